/*
 * Provides the list reports as top-level windows that share one frame: a hidden caption label, a
 * list, a footer for each report's own figures and a Return button. A subclass supplies fill(),
 * which sets the caption and returns the rows; refresh() calls it and copies the caption into the
 * window title. Showing restores the scroll position kept in the session, through a member pointer
 * to a ReportRows field, and hiding stores it back. Row clicks jump to the row's view, while
 * Return, Escape and the window manager's close all leave through exitReport, which hides the
 * window and steps the views back.
 */
#include "reports/report_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/fit_ui.h"
#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"
#include "reports/industry_page.h"
#include "reports/trade_page.h"
#include "reports/world_reports_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Return", "Click here to return to the window this report was opened from"};
constexpr char kRowTip[] = "Click a row to go to that world's data window";

// Industrial report totals.
constexpr ControlSpec kLblTreasCaption{"lblTreasCaption", "Beginning Treasury", nullptr};
constexpr ControlSpec kLblIncomeCaption{"lblIncomeCaption", "Expected Income", nullptr};
constexpr ControlSpec kLblExpensesCaption{"lblExpensesCaption", "Planned Expenses", nullptr};
constexpr ControlSpec kLblTotCaption{"lblTotCaption", "Expected Treasury", nullptr};
constexpr ControlSpec kLblTreas{"lblTreas", nullptr, "The treasury of this power now"};
constexpr ControlSpec kLblIncome{"lblIncome", nullptr, "What the listed worlds are expected to pay into the treasury"};
constexpr ControlSpec kLblExpenses{"lblExpenses", nullptr,
                                   "Research, maintenance, life support and public works ordered for this turn"};
constexpr ControlSpec kLblTot{"lblTot", nullptr, "The treasury expected after this turn"};
constexpr ControlSpec kLblPlus{"lblPlus", "+", nullptr};
constexpr ControlSpec kLblMinus{"lblMinus", "-", nullptr};
constexpr ControlSpec kLblEquals{"lblEquals", "=", nullptr};

// Trade report total.
constexpr ControlSpec kLblTradeCaption{"lblTradeCaption", "Total Trade Points:", nullptr};
constexpr ControlSpec kLblTradeTotal{"lblTradeTotal", nullptr,
                                     "Trade points this power's trading posts bring in, rounded"};

}  // namespace

// The window has no parent and stands as its own top-level window. firstRow picks the
// Session::ReportRows field that remembers this report's scroll position.
ReportWindow::ReportWindow(WindowContext& context, const char* name, const char* title, RowMember firstRow,
                           View rowsView)
    : QWidget(nullptr, Qt::Window), c_(context), firstRow_(firstRow), rowsView_(rowsView) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QString::fromLatin1(title));
    auto* root = new QVBoxLayout(this);
    // The report's caption is its window title; the label only carries it.
    caption_ = Label(this, kLblCaption);
    caption_->hide();
    list_ = new ListPanel(this, "lstReport", true);
    list_->nameAfter(caption_);
    // The tooltip is set only when a row click leads somewhere; the systems report replaces its
    // text.
    if (rowsView_ != View::Power) list_->table()->setToolTip(QString::fromLatin1(kRowTip));
    root->addWidget(list_, 1);
    footer_ = new QWidget(this);
    root->addWidget(footer_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    exit_ = Button(this, kCmdExit);
    buttons->addWidget(exit_);
    root->addLayout(buttons);
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) exitReport();
    });
    // Both a selection and a choice open the row's view.
    connect(list_, &ListPanel::unitSelected, this, [this](int u) { open(u); });
    connect(list_, &ListPanel::unitChosen, this, [this](int u) { open(u); });
    resize(1000, 560);
}

void ReportWindow::refresh() {
    // fill() writes the caption label first, so the window title read from it afterwards is
    // current.
    list_->setContent(fill(*caption_));
    setWindowTitle(caption_->text());
}

void ReportWindow::open(int unit) {
    // Nothing happens while the context is busy, for the diplomatic report whose rows open
    // nothing, or for a row with unit 0.
    if (!c_.idle() || rowsView_ == View::Power || unit == 0) return;
    // leaving_ stays set while the view switch runs. A close event that reaches this window
    // meanwhile then closes it, instead of being turned into a Return.
    leaving_ = true;
    c_.views.go(rowsView_, unit, this);
    leaving_ = false;
}

void ReportWindow::exitReport() {
    // Hiding runs hideEvent, which saves the first visible row before views.back() moves on.
    // leaving_ lets a close that arrives during the hide pass through.
    leaving_ = true;
    hide();
    leaving_ = false;
    c_.views.back();
}

void ReportWindow::showEvent(QShowEvent* e) {
    refresh();
    // The width is adjusted after refresh, once the title and columns hold this showing's text.
    WideEnoughForTitle(this);
    WidenToColumns(this, list_);
    // Reads the remembered first row through the member pointer. A value of 0 means no remembered
    // position, and the list starts at the top.
    const int row = c_.session.reportRows.*firstRow_;
    if (row > 0) list_->scrollToRow(row);
    else list_->table()->scrollToTop();
    QWidget::showEvent(e);
}

void ReportWindow::hideEvent(QHideEvent* e) {
    // Saves the row on every hide, whichever path hid the window.
    c_.session.reportRows.*firstRow_ = list_->firstVisibleRow();
    QWidget::hideEvent(e);
}

void ReportWindow::closeEvent(QCloseEvent* e) {
    // The window manager's close takes the Return path, so the player lands on a view.
    if (!leaving_ && isVisible()) {
        // Ignoring the event keeps the window alive. exitReport then hides it and restores the
        // previous view, but only while the context is idle.
        e->ignore();
        if (c_.idle()) exitReport();
        return;
    }
    QWidget::closeEvent(e);
}

void ReportWindow::keyPressEvent(QKeyEvent* e) {
    // Escape takes the Return path instead of the default key handling.
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) exitReport();
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---- planetary defenses, visible worlds, visible systems

DefenseReportWindow::DefenseReportWindow(WindowContext& c)
    : ReportWindow(c, "frmComRepPla", "Planetary Defenses", &Session::ReportRows::DefenseReportRow, View::World) {}

ListContent DefenseReportWindow::fill(QLabel& caption) {
    // The three world and system reports only set the caption and hand over the built list.
    WorldReportContent r = BuildDefenseReport(c_.session);
    caption.setText(GameText(r.caption));
    return std::move(r.list);
}

VisibleWorldsWindow::VisibleWorldsWindow(WindowContext& c)
    : ReportWindow(c, "frmComVisPla", "Visible Worlds", &Session::ReportRows::VisibleWorldsRow, View::World) {}

ListContent VisibleWorldsWindow::fill(QLabel& caption) {
    WorldReportContent r = BuildVisibleWorldsReport(c_.session);
    caption.setText(GameText(r.caption));
    return std::move(r.list);
}

VisibleSystemsWindow::VisibleSystemsWindow(WindowContext& c)
    : ReportWindow(c, "frmComVisSys", "Visible Systems", &Session::ReportRows::VisibleSystemsRow, View::System) {
    list().table()->setToolTip(QStringLiteral("Click a row to go to that system's data window"));
}

ListContent VisibleSystemsWindow::fill(QLabel& caption) {
    WorldReportContent r = BuildVisibleSystemsReport(c_.session);
    caption.setText(GameText(r.caption));
    return std::move(r.list);
}

// ---- industrial report

IndustryReportWindow::IndustryReportWindow(WindowContext& c)
    : ReportWindow(c, "frmComRepInd", "Industrial Report", &Session::ReportRows::IndustryReportRow, View::World) {
    // Captions sit in row 0 and figures in row 1, in the even columns 0, 2, 4 and 6. The +, - and
    // = signs fill the odd columns across both rows, so the footer reads treasury + income -
    // expenses = total.
    auto* g = new QGridLayout(footer());
    g->setContentsMargins(0, 4, 0, 4);
    const ControlSpec* captions[] = {&kLblTreasCaption, &kLblIncomeCaption, &kLblExpensesCaption, &kLblTotCaption};
    const ControlSpec* figures[] = {&kLblTreas, &kLblIncome, &kLblExpenses, &kLblTot};
    const ControlSpec* signs[] = {&kLblPlus, &kLblMinus, &kLblEquals};
    QLabel* values[4];
    for (int i = 0; i < 4; ++i) {
        QLabel* caption = Label(footer(), *captions[i]);
        caption->setAlignment(Qt::AlignCenter);
        values[i] = Label(footer(), *figures[i]);
        values[i]->setAlignment(Qt::AlignCenter);
        Emphasise(values[i], 1.4, true);
        g->addWidget(caption, 0, 2 * i);
        g->addWidget(values[i], 1, 2 * i);
        if (i < 3) {
            QLabel* sign = Label(footer(), *signs[i]);
            Emphasise(sign, 2.0, true);
            sign->setAlignment(Qt::AlignCenter);
            g->addWidget(sign, 0, 2 * i + 1, 2, 1);
        }
    }
    treasury_ = values[0];
    income_ = values[1];
    expenses_ = values[2];
    total_ = values[3];
    // Expenses are always red; the total turns red only when it is negative.
    SetTextColour(expenses_, kRed);
}

ListContent IndustryReportWindow::fill(QLabel& caption) {
    IndustryReportContent r = BuildIndustryReport(c_.session);
    caption.setText(GameText(r.caption));
    treasury_->setText(GameText(r.treasury));
    income_->setText(GameText(r.income));
    expenses_->setText(GameText(r.expenses));
    total_->setText(GameText(r.total));
    // The total's palette is first reset to the footer's, so red left from an earlier negative
    // total does not stay once the total turns positive.
    total_->setPalette(footer()->palette());
    if (r.totalNegative) SetTextColour(total_, kRed);
    return std::move(r.list);
}

// ---- trade and diplomatic reports

TradeReportWindow::TradeReportWindow(WindowContext& c)
    : ReportWindow(c, "frmComRepTrade", "Trade Report", &Session::ReportRows::TradeReportRow, View::World) {
    auto* h = new QHBoxLayout(footer());
    h->setContentsMargins(0, 4, 0, 4);
    // The stretch pushes the caption and the total to the right edge.
    h->addStretch(1);
    h->addWidget(Label(footer(), kLblTradeCaption));
    total_ = Label(footer(), kLblTradeTotal);
    Emphasise(total_, 1.3, true);
    h->addWidget(total_);
}

ListContent TradeReportWindow::fill(QLabel& caption) {
    TradeReportContent r = BuildTradeReport(c_.session);
    caption.setText(GameText(r.caption));
    total_->setText(GameText(r.total));
    return std::move(r.list);
}

DiplomaticReportWindow::DiplomaticReportWindow(WindowContext& c)
    : ReportWindow(c, "frmComRepDip", "Diplomatic Report", &Session::ReportRows::DiplomaticReportRow, View::Power) {
    // The saved row is reset here, so the first showing starts at the top. Later showings reuse
    // the row saved at the last hide.
    c.session.reportRows.DiplomaticReportRow = 0;  // this report starts at its top when first made
    // The diplomatic report has no figures of its own, so its footer is hidden.
    footer()->hide();
}

ListContent DiplomaticReportWindow::fill(QLabel& caption) {
    DiplomaticReportContent r = BuildDiplomaticReport(c_.session);
    caption.setText(GameText(r.caption));
    return std::move(r.list);
}

}  // namespace corvane
