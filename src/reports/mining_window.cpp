/*
 * Builds the mining report dialog: six right-aligned figures, each beside its caption, with a
 * connecting word ("plus", "equal", ...) on its own row between them, then two wrapped notes and
 * an Exit button. refresh pulls MiningReportContent from the session and fills the title, figures
 * and notes. showEvent calls refresh before every showing, so the figures match the current game
 * state.
 */
#include "reports/mining_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/fit_ui.h"
#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"
#include "reports/trade_page.h"

namespace corvane {

using namespace kit;

namespace {

// These labels are created without text; refresh fills them.
constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kLblNext{"lblNext", nullptr, nullptr};
constexpr ControlSpec kLblLast{"lblLast", nullptr, nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", nullptr};

// Each figure with the caption beside it and the word leading to the next line.
struct FigureRow {
    const char* caption;
    const char* then;
};
// The row order must match the values array in refresh: mined, citizens, others, workers,
// industry, miners.
constexpr FigureRow kRows[] = {
    {"Resource points are expected to be mined in the next turn", nullptr},
    {"Citizens are available for work", "plus"},
    {"Other civilians available for work", "equal"},
    {"Total worker points available on this world", "minus"},
    {"Industry points to be worked", "result in "},
    {"Worker points available for mining", nullptr},
};

}  // namespace

MiningReportWindow::MiningReportWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComRepMine"));
    setWindowTitle(QStringLiteral("Mining Report"));
    auto* root = new QVBoxLayout(this);
    // The caption is the window title; the label only carries it.
    caption_ = Label(this, kLblCaption);
    caption_->hide();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    // The grid row runs ahead of i because of the gap and the connecting rows. Figures land on
    // rows 0, 2, 4, 6, 8 and 10, the words on rows 3, 5, 7 and 9, and row 1 stays empty.
    int row = 0;
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "lblFigure" + QByteArray::number(i);
        figures_[static_cast<size_t>(i)] = Label(this, {name.constData(), nullptr, nullptr});
        figures_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Emphasise(figures_[static_cast<size_t>(i)], 1.1, true);
        const QByteArray captionName = "lblFigureCaption" + QByteArray::number(i);
        grid->addWidget(figures_[static_cast<size_t>(i)], row, 0);
        grid->addWidget(Label(this, {captionName.constData(), kRows[i].caption, nullptr}), row, 1);
        ++row;
        if (i == 0) ++row;  // a gap between the result and how it comes about
        if (kRows[i].then) {
            const QByteArray thenName = "lblThen" + QByteArray::number(i);
            grid->addWidget(Label(this, {thenName.constData(), kRows[i].then, nullptr}), row++, 1);
        }
    }
    grid->setColumnStretch(1, 1);
    // Row 1 holds no widget, so without a minimum height the gap after the result would collapse.
    grid->setRowMinimumHeight(1, 8);
    root->addLayout(grid);
    next_ = Label(this, kLblNext);
    last_ = Label(this, kLblLast);
    for (QLabel* l : {next_, last_}) {
        l->setWordWrap(true);
        root->addWidget(l);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* exit = Button(this, kCmdExit);
    exit->setDefault(true);
    buttons->addWidget(exit);
    root->addLayout(buttons);
    // Exit is ignored while the context is busy; reject only hides the dialog.
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    resize(560, 360);
}

void MiningReportWindow::refresh() {
    const MiningReportContent c = BuildMiningReport(c_.session);
    caption_->setText(GameText(c.caption));
    setWindowTitle(caption_->text());
    kit::WideEnoughForTitle(this);
    const int values[] = {c.mined, c.citizens, c.others, c.workers, c.industry, c.miners};
    // The six values map one-to-one onto figures_, in kRows order.
    for (size_t i = 0; i < 6; ++i) figures_[i]->setText(QString::number(values[i]));
    next_->setText(GameText(c.nextStep));
    // Only the next-step note hides when empty; the last note stays in the layout even without
    // text.
    next_->setVisible(!c.nextStep.empty());
    last_->setText(GameText(c.last));
}

void MiningReportWindow::showEvent(QShowEvent* e) {
    // Refreshing before the base event means the dialog never appears with stale figures.
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
