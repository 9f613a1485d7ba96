#include "kit/progress_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/game_text_ui.h"

namespace corvane {
namespace {

constexpr int kCellWidth = 12;
constexpr int kCellHeight = 16;
constexpr int kCellGap = 2;

QLabel* CentredLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// A hidden widget keeps its place, so the visible cells stay put at the left of the track.
void KeepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

}  // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(QStringLiteral("Corvane"));
    setCursor(Qt::WaitCursor);
    // Shown only while a load or transfer runs: nothing else takes input meanwhile.
    setWindowModality(Qt::ApplicationModal);

    title_ = CentredLabel(QStringLiteral("lblTitle"), this);
    QFont bold = title_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    title_->setFont(bold);

    percent_ = CentredLabel(QStringLiteral("lblPercent"), this);
    QFont percentFont = percent_->font();
    percentFont.setBold(true);
    percent_->setFont(percentFont);
    KeepPlaceWhenHidden(percent_);

    auto* track = new QFrame(this);
    track->setObjectName(QStringLiteral("fraTrack"));
    track->setFrameShape(QFrame::StyledPanel);
    track->setFrameShadow(QFrame::Sunken);
    track->setStyleSheet(
        QStringLiteral("#fraTrack { background: #f4f6fa; border: 1px solid #8a94a6; border-radius: 2px; }"));
    auto* row = new QHBoxLayout(track);
    row->setContentsMargins(3, 3, 3, 3);
    row->setSpacing(kCellGap);
    for (int i = 0; i < kCells; ++i) {
        auto* cell = new QFrame(track);
        cell->setObjectName(QStringLiteral("txtInd%1").arg(i));
        cell->setFixedSize(kCellWidth, kCellHeight);
        cell->setStyleSheet(
            QStringLiteral("QFrame { border: 1px solid #0b3a8c; border-radius: 1px;"
                           " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6ea8ff, stop:0.5 #1f5fd6, "
                           "stop:1 #17479f); }"));
        KeepPlaceWhenHidden(cell);
        row->addWidget(cell);
        cells_[i] = cell;
    }
    track->setFixedSize(track->sizeHint());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addWidget(title_);
    layout->addWidget(percent_);
    layout->addWidget(track, 0, Qt::AlignHCenter);

    setTitle(" \n ");  // room for two lines before the first title arrives
    setValue(0);
    setFixedSize(std::max(sizeHint().width(), 320), sizeHint().height());
}

ProgressWindow::~ProgressWindow() { releaseCursor(); }

void ProgressWindow::setTitle(const std::string& title) {
    title_->setText(GameLines(title));
    if (isVisible()) flush();
}

void ProgressWindow::setValue(int percent) {
    const int v = std::clamp(percent, 0, 100);
    const bool grew = v > value_;
    value_ = v;
    const int shown = v / 5;
    for (int i = 0; i < kCells; ++i) cells_[i]->setVisible(i < shown);
    percent_->setText(QStringLiteral("%1%").arg(v));
    percent_->setVisible(v != 0);
    if (grew || v == 0) flush();
}

void ProgressWindow::show() {
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::show();
    raise();
    if (!cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
    flush();
}

void ProgressWindow::hide() { QWidget::hide(); }

void ProgressWindow::hideEvent(QHideEvent* event) {
    releaseCursor();
    QWidget::hideEvent(event);
}

// The job that showed the window hides it; nothing else closes it from under the job.
void ProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void ProgressWindow::releaseCursor() {
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}

// The loader runs without turning the event loop, so the window is drawn here and now. Input and
// sockets wait: a click must not start a second job, and the transfer engine reads its sockets
// only in its own wait loops.
void ProgressWindow::flush() {
    if (!isVisible()) return;
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

}  // namespace corvane
