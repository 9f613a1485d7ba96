/*
 * Builds the three small comparison dialogs and fills them from the rankings page builders. Each
 * constructor lays out its labels or list and registers refresh() to run on activation. showEvent
 * also refreshes before the dialog appears, so the figures follow the current session.
 * RankingWindow shows whichever ranking setRanking last chose and takes its title from it; with
 * ranking 0 the page comes back empty. Every Close button rejects its dialog only while the window
 * context is idle.
 */
#include "reports/rankings_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"
#include "reports/rankings_page.h"

namespace corvane {

using namespace kit;

namespace {

// Both buttons read "Close"; the object name of the ranking window's button differs from the one
// used by the two other dialogs.
constexpr ControlSpec kCmdClose{"cmdClose", "Close", nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Close", nullptr};
constexpr ControlSpec kLblRating01{"lbl01", nullptr, nullptr};
constexpr ControlSpec kLblRating02{"lbl02", nullptr, nullptr};
constexpr ControlSpec kLblRating03{"lbl03", "Your current rating is:", nullptr};
constexpr ControlSpec kLblRating{"lblRating", nullptr, nullptr};
// These reuse the object names lbl01 and lbl03 of the rating labels, but in the breakdown window.
constexpr ControlSpec kLblControls{"lbl01", "This power controls:", nullptr};
constexpr ControlSpec kLblGrandTotal{"lbl03", "For a grand total of:", nullptr};

constexpr Rgb kPurple{128, 0, 128};
constexpr Rgb kTeal{0, 128, 128};
constexpr Rgb kOlive{128, 128, 0};

struct BreakdownRow {
    const char* caption;
    Rgb colour;
};
// Rows follow the order of WorldBreakdownContent::counts, so row i's colour and caption go with
// counts[i].
constexpr BreakdownRow kBreakdownRows[] = {{"Hostile worlds", kDarkRed},
                                           {"Barren worlds", kOlive},
                                           {"Fecund worlds", kTeal},
                                           {"Controlled worlds", kDarkGreen}};

// Modal windows of this file fill themselves whenever they become active.

}  // namespace

RankingWindow::RankingWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmTop5"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    auto* root = new QVBoxLayout(this);
    list_ = new ListPanel(this, "lstPowers", false);
    list_->nameAfterWindowTitle();
    // The list holds one column of whole sentences, so the header and grid lines are hidden.
    list_->table()->horizontalHeader()->setVisible(false);
    list_->table()->setShowGrid(false);
    root->addWidget(list_, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* close = Button(this, kCmdClose);
    close->setDefault(true);
    row->addWidget(close);
    row->addStretch(1);
    root->addLayout(row);
    // Clicks while the context is busy are ignored, and the dialog stays open.
    connect(close, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    resize(520, 260);
}

void RankingWindow::refresh() {
    const RankingPageContent c = BuildRankingPage(c_.session, ranking_);
    // The ranking decides the title, so the title is set on every refresh rather than once in the
    // constructor.
    setWindowTitle(GameText(c.title));
    ListContent list;
    list.headers = {"Power"};
    // Each sentence of the page becomes its own one-cell row.
    for (const std::string& line : c.lines) list.rows.push_back({0, {line}, false, {}});
    list_->setContent(std::move(list));
}

void RankingWindow::showEvent(QShowEvent* e) {
    // Refreshing before the base show means the dialog never appears with stale or empty text.
    refresh();
    QDialog::showEvent(e);
}

PlayerRatingWindow::PlayerRatingWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComPlyrRating"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setWindowTitle(QStringLiteral("Current Player Rating"));
    auto* root = new QVBoxLayout(this);
    took_ = Label(this, kLblRating01);
    now_ = Label(this, kLblRating02);
    // The two sentences can be long, so they wrap inside the window's width.
    for (QLabel* l : {took_, now_}) {
        l->setWordWrap(true);
        root->addWidget(l);
    }
    root->addSpacing(8);
    QLabel* lead = Label(this, kLblRating03);
    SetTextColour(lead, kBlue);
    lead->setAlignment(Qt::AlignCenter);
    root->addWidget(lead);
    rating_ = Label(this, kLblRating);
    Emphasise(rating_, 2.5, true);
    SetTextColour(rating_, kPurple);
    rating_->setAlignment(Qt::AlignCenter);
    root->addWidget(rating_);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* close = Button(this, kCmdExit);
    close->setDefault(true);
    row->addWidget(close);
    row->addStretch(1);
    root->addLayout(row);
    connect(close, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    resize(520, 260);
}

void PlayerRatingWindow::refresh() {
    const PlayerRatingContent c = BuildPlayerRating(c_.session);
    took_->setText(GameText(c.took));
    now_->setText(GameText(c.now));
    rating_->setText(GameText(c.rating));
}

void PlayerRatingWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

WorldBreakdownWindow::WorldBreakdownWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComWorldBreakDown"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label(this, kLblControls));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // Counts and captions carry the numbered object names lblNoWorlds0-3 and lblWorldType0-3. The
    // first three types take grid rows 0-2. Row 3 holds the grand-total caption across both
    // columns, and the total itself goes to row 4.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "lblNoWorlds" + QByteArray::number(i);
        counts_[static_cast<size_t>(i)] = Label(this, {name.constData(), nullptr, nullptr});
        const QByteArray captionName = "lblWorldType" + QByteArray::number(i);
        QLabel* caption = Label(this, {captionName.constData(), kBreakdownRows[i].caption, nullptr});
        for (QLabel* l : {counts_[static_cast<size_t>(i)], caption}) SetTextColour(l, kBreakdownRows[i].colour);
        counts_[static_cast<size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Emphasise(counts_[static_cast<size_t>(i)], 1.2, true);
        const int row = i < 3 ? i : 4;
        if (i == 3) grid->addWidget(Label(this, kLblGrandTotal), 3, 0, 1, 2);
        grid->addWidget(counts_[static_cast<size_t>(i)], row, 0);
        grid->addWidget(caption, row, 1);
    }
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* close = Button(this, kCmdExit);
    close->setDefault(true);
    row->addWidget(close);
    row->addStretch(1);
    root->addLayout(row);
    connect(close, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    setMinimumWidth(420);  // room for the power's name in the title
}

// The title depends on the current power, so it is set on every refresh along with the four
// counts.
void WorldBreakdownWindow::refresh() {
    const WorldBreakdownContent c = BuildWorldBreakdown(c_.session);
    setWindowTitle(GameText(c.title));
    for (size_t i = 0; i < 4; ++i) counts_[i]->setText(QString::number(c.counts[i]));
}

void WorldBreakdownWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
