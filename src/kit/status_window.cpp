/*
 * Keeps a read-only list of status lines: add trims each line's ends and scrolls it into view, and
 * lines reads the entries back. show places the window only while it is hidden, so a repeated show
 * leaves it where it is.
 */
#include "kit/status_window.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"

namespace corvane {

StatusWindow::StatusWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmComFTP_Rep"));
    setWindowTitle(QStringLiteral("Communications Link Status"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstStat"));
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setUniformItemSizes(true);
    // The style hint picks a fixed-pitch fallback when no font of this family is installed.
    QFont mono(QStringLiteral("Monospace"));
    mono.setStyleHint(QFont::TypeWriter);
    mono.setPointSizeF(font().pointSizeF() * 0.95);
    list_->setFont(mono);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(list_);
    resize(460, 240);
}

void StatusWindow::clear() { list_->clear(); }

void StatusWindow::add(const std::string& line) {
    // Reply lines keep their line ends as received; the list shows one line per entry.
    QString text = GameText(line);
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
    list_->addItem(text);
    list_->scrollToBottom();
    // Repainted now instead of on a later turn of the event loop.
    if (isVisible()) list_->viewport()->repaint();
}

void StatusWindow::show() {
    if (!isVisible()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            // Centred across, a fifth down: in a 1920 by 1080 area at the origin, a 460-wide
            // window goes to 730, 216.
            move(area.left() + area.width() / 2 - width() / 2, area.top() + area.height() / 5);
        }
    }
    QWidget::show();
    raise();
}

void StatusWindow::hide() { QWidget::hide(); }

QStringList StatusWindow::lines() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

}  // namespace corvane
