/*
 * Builds six modal order windows of a power: research, public works, technology transfer, treasury
 * transfer, alliance and world transfer. Each constructor lays out its widgets once and wires
 * every click or list selection through act() to one Do* function that changes the session.
 * refresh() rebuilds captions, texts, greyed looks and checked options from the matching
 * Build*Page content, so what a window shows comes from the session, not from widget state.
 * showEvent overrides load list rows, or the population, before the base showEvent. The transfer
 * windows replace finish with a check that can keep them open.
 */
#include "orders/power_order_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/chosen_row_ui.h"
#include "kit/fit_ui.h"
#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/option_button_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "orders/power_orders_page.h"

namespace corvane {

using namespace kit;

namespace {

// ---- frmOrdResearch
constexpr ControlSpec kLblMod{"lblMod", nullptr, nullptr};
// Captions are null: refresh sets these labels' texts from the page content.
constexpr ControlSpec kLblReseach{"lblReseach", nullptr, nullptr};
constexpr ControlSpec kLblCost{"lblCost", nullptr, nullptr};
// An entry's index is the order number given to DoResearchOrder and the index into the page's
// enabled flags and selected value; the 13 entries match the 13 buttons built below.
constexpr const char* kResearchOptions[13] = {"No Reseach",
                                              "Research Interplanetary Travel",
                                              "Research Interstellar Travel",
                                              "Research Force Field Technology",
                                              "Research Xeno Technology Studies",
                                              "Research Damage Control",
                                              "Research ECM",
                                              "Research ECCM",
                                              "Research Terraforming",
                                              "Research Surface Warfare",
                                              "Research Assimilation",
                                              "Research Scanner Technology",
                                              "Conduct General Research"};

// ---- frmOrdPubWks
constexpr ControlSpec kLblExpense{"lblExpense", nullptr, nullptr};
constexpr ControlSpec kLblHappy{"lblHappy", nullptr, nullptr};
constexpr ControlSpec kLblVPgain{"lblVPgain", nullptr, nullptr};
constexpr ControlSpec kLblCont{"lblCont", nullptr, nullptr};
constexpr ControlSpec kLblHppy{"lblHppy", nullptr, nullptr};
// The index goes to DoBasicWorks; entries 1 and 2 are greyed by the page's content and very-happy
// flags.
constexpr const char* kBasicOptions[3] = {"Spend nothing", "Make citizens content", "Make citizens very happy"};
// Index 0 raises and 1 lowers; passed to DoTuneWorks and greyed by increaseEnabled and
// decreaseEnabled.
constexpr const char* kTuneOptions[2] = {"Increase expenditure", "Decrease expenditure"};

// ---- transfers and alliance
constexpr ControlSpec kLblOrders{"lblOrders", nullptr, nullptr};
constexpr ControlSpec kLblAlliance{"lblAlliance", nullptr, nullptr};
constexpr ControlSpec kLblOrder{"lblOrder", nullptr, nullptr};
// Both cancel specs share the object name cmdCancel; only the caption differs between the transfer
// windows and the alliance window.
constexpr ControlSpec kCmdCancelTransfer{"cmdCancel", "Cancel Pending Transfer", nullptr};
constexpr ControlSpec kCmdCancelAlliance{"cmdCancel", "Cancel Pending Alliance", nullptr};
constexpr ControlSpec kLbl01{
    "lbl01",
    "Select a power from the list below to order an alliance to be formed with that power (note that the alliance "
    "will not take place unless the other power also orders an alliance this turn).",
    nullptr};
// Only entries 1 to 11 become buttons, so entry 0 is never shown and each index equals the
// technology number given to DoTechTransferTech.
constexpr const char* kTechOptions[12] = {"",
                                          "Interplanetary Travel",
                                          "Interstellar Travel",
                                          "Force Field Technology",
                                          "Xeno Technology Studies",
                                          "Damage Control",
                                          "ECM",
                                          "ECCM",
                                          "Teraforming",
                                          "Surface Warfare",
                                          "Assimilation",
                                          "Scanner Technology"};
// Column i of the treasury arrows: the up button adds kSteps[i], the down button subtracts it.
constexpr int kSteps[3] = {100, 10, 1};
constexpr const char* kStepCaptions[3] = {"Change 100's", "Change 10's", "Change 1's"};

// Builds one kit::OptionButton under parent with a Latin-1 caption, passed through Normal, then
// gives it the object name.
QRadioButton* Option(QWidget* parent, const QString& name, const char* caption) {
    auto* o = Normal(new kit::OptionButton(QString::fromLatin1(caption), parent));
    o->setObjectName(name);
    return o;
}

// One row per power, keyed by p.power, with its text as the only column.
ListContent PowerRows(const std::vector<PowerChoice>& powers) {
    ListContent list;
    list.headers = {"Power"};
    for (const PowerChoice& p : powers) list.rows.push_back({p.power, {p.text}, false, {}});
    return list;
}

// A single headerless column stretched to the panel width, at least 360 by 160 pixels.
ListPanel* PowerList(QWidget* parent, const char* name) {
    auto* panel = new ListPanel(parent, name, false);
    panel->table()->horizontalHeader()->hide();
    panel->table()->horizontalHeader()->setStretchLastSection(true);
    panel->setMinimumSize(360, 160);
    return panel;
}

// Word wrap with a 360-pixel floor, so long texts wrap instead of squeezing the label.
QLabel* Wrapped(QLabel* l) {
    l->setWordWrap(true);
    l->setMinimumWidth(360);
    return l;
}

}  // namespace

// ---- research

ResearchWindow::ResearchWindow(WindowContext& context, QWidget* parent)
    : OrderDialog(context, "frmOrdResearch", parent) {
    auto* root = new QVBoxLayout(this);
    // The fixed-size constraint makes the dialog take its layout's size, growing or shrinking as
    // texts change.
    root->setSizeConstraint(QLayout::SetFixedSize);
    modifier_ = Label(this, kLblMod);
    research_ = Label(this, kLblReseach);
    cost_ = Label(this, kLblCost);
    Emphasise(research_, 1.0, true);
    for (QLabel* l : {modifier_, research_, cost_}) root->addWidget(l);
    auto* frame = Group(this, QStringLiteral("Research Orders"));
    auto* fl = new QVBoxLayout(frame);
    fl->setSpacing(2);
    for (int i = 0; i < 13; ++i) {
        options_[static_cast<size_t>(i)] = Option(frame, QStringLiteral("optResearch%1").arg(i), kResearchOptions[i]);
        // i is captured by value, so each button sends its own order number.
        connect(options_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { act([this, i] { return DoResearchOrder(s_, i); }); });
        fl->addWidget(options_[static_cast<size_t>(i)]);
    }
    root->addWidget(frame);
    root->addWidget(finishedButton());
}

void ResearchWindow::refresh() {
    const ResearchPageContent c = BuildResearchPage(s_);
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    // modifier is optional: when absent the label keeps whatever text it already has.
    if (c.modifier) modifier_->setText(GameText(*c.modifier));
    research_->setText(GameText(c.research));
    cost_->setText(GameText(c.cost));
    for (int i = 0; i < 13; ++i) {
        QRadioButton* o = options_[static_cast<size_t>(i)];
        // A disabled option is only greyed, never disabled; a click on it still reaches
        // DoResearchOrder, which decides.
        Look(o, c.enabled[static_cast<size_t>(i)] ? nullptr : &kGreyOption);
        // Only the button at c.selected is checked; a selected value outside 0-12 leaves none
        // checked.
        o->setChecked(i == c.selected);
    }
}

// ---- public works

PublicWorksWindow::PublicWorksWindow(WindowContext& context, QWidget* parent)
    : OrderDialog(context, "frmOrdPubWks", parent) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    expense_ = Label(this, kLblExpense);
    happy_ = Label(this, kLblHappy);
    victoryPoints_ = Label(this, kLblVPgain);
    Emphasise(expense_, 1.0, true);
    for (QLabel* l : {expense_, happy_, victoryPoints_}) root->addWidget(l);

    auto* basic = Group(this, QStringLiteral("Basic Works Expenditure"));
    auto* bl = new QGridLayout(basic);
    // The cost labels sit in row 1 under the content and very-happy options, columns 1 and 2, and
    // are greyed along with them.
    contentCost_ = Normal(Label(basic, kLblCont));
    veryHappyCost_ = Normal(Label(basic, kLblHppy));
    for (int i = 0; i < 3; ++i) {
        basic_[static_cast<size_t>(i)] = Option(basic, QStringLiteral("optBasic%1").arg(i), kBasicOptions[i]);
        connect(basic_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { act([this, i] { return DoBasicWorks(s_, i, population_); }); });
        bl->addWidget(basic_[static_cast<size_t>(i)], 0, i);
    }
    bl->addWidget(contentCost_, 1, 1);
    bl->addWidget(veryHappyCost_, 1, 2);
    root->addWidget(basic);

    // Small changes sit side by side, each sending its index to DoTuneWorks.
    auto* tune = Group(this, QStringLiteral("Make Small Changes"));
    auto* tl = new QHBoxLayout(tune);
    for (int i = 0; i < 2; ++i) {
        tune_[static_cast<size_t>(i)] = Option(tune, QStringLiteral("optTune%1").arg(i), kTuneOptions[i]);
        connect(tune_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { act([this, i] { return DoTuneWorks(s_, i); }); });
        tl->addWidget(tune_[static_cast<size_t>(i)]);
    }
    root->addWidget(tune);
    root->addWidget(finishedButton());
}

void PublicWorksWindow::showEvent(QShowEvent* e) {
    // Taken once per showing, before the base showEvent runs, so the page and DoBasicWorks use the
    // same population while the window stays open.
    population_ = PublicWorksPopulation(s_);
    OrderDialog::showEvent(e);
}

void PublicWorksWindow::refresh() {
    const PublicWorksPageContent c = BuildPublicWorksPage(s_, population_);
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    expense_->setText(GameText(c.expense));
    happy_->setText(GameText(c.happy));
    victoryPoints_->setText(GameText(c.victoryPoints));
    contentCost_->setText(GameText(c.contentCost));
    veryHappyCost_->setText(GameText(c.veryHappyCost));
    // Every option is unchecked after each refill; the chosen spending shows only in the labels.
    for (QRadioButton* o : basic_) o->setChecked(false);
    for (QRadioButton* o : tune_) o->setChecked(false);
    Look(basic_[1], c.contentEnabled ? nullptr : &kGreyOption);
    Look(contentCost_, c.contentEnabled ? nullptr : &kGreyOption);
    Look(basic_[2], c.veryHappyEnabled ? nullptr : &kGreyOption);
    Look(veryHappyCost_, c.veryHappyEnabled ? nullptr : &kGreyOption);
    Look(tune_[0], c.increaseEnabled ? nullptr : &kGreyOption);
    Look(tune_[1], c.decreaseEnabled ? nullptr : &kGreyOption);
}

// ---- technology transfer

TechTransferOrderWindow::TechTransferOrderWindow(WindowContext& context, QWidget* parent)
    : OrderDialog(context, "frmOrdTransTech", parent) {
    // Grid: order text across both columns in row 0, power list left and technology options right
    // in row 1, buttons across row 2.
    auto* root = new QGridLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    orders_ = Wrapped(Label(this, kLblOrders));
    Emphasise(orders_, 1.0, true);
    root->addWidget(orders_, 0, 0, 1, 2);
    auto* left = new QVBoxLayout;
    QLabel* caption = new QLabel(QStringLiteral("Select Recieving Power"), this);
    left->addWidget(caption);
    powers_ = PowerList(this, "lstPowers");
    powers_->nameAfter(caption);
    connect(powers_, &ListPanel::unitSelected, this,
            [this](int p) { act([this, p] { return DoTechTransferTo(s_, p); }); });
    left->addWidget(powers_, 1);
    root->addLayout(left, 1, 0);
    auto* frame = Group(this, QStringLiteral("Select Technology to Transfer"));
    auto* fl = new QVBoxLayout(frame);
    fl->setSpacing(2);
    // Buttons exist only for indexes 1-11; options_[0] is never set or read here.
    for (int i = 1; i <= 11; ++i) {
        options_[static_cast<size_t>(i)] = Option(frame, QStringLiteral("optTech%1").arg(i), kTechOptions[i]);
        connect(options_[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { act([this, i] { return DoTechTransferTech(s_, i); }); });
        fl->addWidget(options_[static_cast<size_t>(i)]);
    }
    root->addWidget(frame, 1, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* cancel = Button(this, kCmdCancelTransfer);
    kit::EnterPressesWhenFocused(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { act([this] { return DoCancelTechTransfer(s_); }); });
    buttons->addWidget(cancel);
    buttons->addWidget(finishedButton());
    root->addLayout(buttons, 2, 0, 1, 2);
}

void TechTransferOrderWindow::showEvent(QShowEvent* e) {
    // The list is rebuilt from the met powers on every showing, before the base showEvent, so the
    // chosen row can be marked on fresh rows.
    powers_->setContent(PowerRows(MetPowers(s_)));
    OrderDialog::showEvent(e);
}

void TechTransferOrderWindow::refresh() {
    const TechTransferPageContent c = BuildTechTransferPage(s_);
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    kit::ShowChosen(*powers_, c.chosen);
    orders_->setText(GameText(c.orders));
    for (int i = 1; i <= 11; ++i) {
        QRadioButton* o = options_[static_cast<size_t>(i)];
        Look(o, c.enabled[static_cast<size_t>(i)] ? nullptr : &kGreyOption);
        o->setChecked(i == c.selected);
    }
}

void TechTransferOrderWindow::finish() {
    // Reached from the finished button and, since reject calls finish, from Esc and the window
    // close. When not idle the request is dropped and the window stays open.
    if (!c_.idle()) return;
    const Outcome o = FinishTechTransfer(s_);
    c_.show(o);
    // Closes only when FinishTechTransfer accepts; otherwise its outcome is shown and the player
    // can change the order.
    if (o.ok()) OrderDialog::finish();
}

// ---- treasury transfer

TreasuryTransferWindow::TreasuryTransferWindow(WindowContext& context, QWidget* parent)
    : OrderDialog(context, "frmOrdTransTreas", parent) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    orders_ = Wrapped(Label(this, kLblOrders));
    Emphasise(orders_, 1.0, true);
    root->addWidget(orders_);
    QLabel* listCaption = new QLabel(QStringLiteral("Select Receiving Power"), this);
    root->addWidget(listCaption);
    powers_ = PowerList(this, "lstPowers");
    powers_->nameAfter(listCaption);
    connect(powers_, &ListPanel::unitSelected, this,
            [this](int p) { act([this, p] { return DoTreasuryTransferTo(s_, p); }); });
    root->addWidget(powers_);
    // Arrow grid: three columns for steps 100, 10 and 1, up arrows in row 0, down arrows in row 1.
    auto* arrows = new QGridLayout;
    Pictures& pictures = Pictures::shared();
    for (int i = 0; i < 3; ++i) {
        for (int down = 0; down < 2; ++down) {
            // Example: i=1 and down=1 give step -10 for the button in row 1, column 1.
            const int step = down ? -kSteps[i] : kSteps[i];
            auto* b = new QPushButton(this);
            // Object names run imgUp0-imgUp2 and imgDown0-imgDown2; accessible names read like
            // Raise 100 or Lower 1.
            b->setObjectName(QStringLiteral("%1%2").arg(down ? "imgDown" : "imgUp").arg(i));
            b->setIcon(QIcon(pictures.get(down ? "0ArrowDown" : "0ArrowUp")));
            b->setAccessibleName(QStringLiteral("%1 %2").arg(down ? "Lower" : "Raise").arg(kSteps[i]));
            kit::EnterPressesWhenFocused(b);
            connect(b, &QPushButton::clicked, this,
                    [this, step] { act([this, step] { return DoTreasuryStep(s_, step); }); });
            arrows->addWidget(b, down, i);
        }
        auto* caption = new QLabel(QString::fromLatin1(kStepCaptions[i]), this);
        caption->setAlignment(Qt::AlignCenter);
        // Step captions fill row 2 under each pair of arrows.
        arrows->addWidget(caption, 2, i);
    }
    root->addLayout(arrows);
    auto* buttons = new QHBoxLayout;
    QPushButton* cancel = Button(this, kCmdCancelTransfer);
    kit::EnterPressesWhenFocused(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { act([this] { return DoCancelTreasuryTransfer(s_); }); });
    buttons->addWidget(cancel);
    buttons->addWidget(finishedButton());
    root->addLayout(buttons);
}

void TreasuryTransferWindow::showEvent(QShowEvent* e) {
    powers_->setContent(PowerRows(MetPowers(s_)));
    OrderDialog::showEvent(e);
}

void TreasuryTransferWindow::refresh() {
    const TreasuryTransferPageContent c = BuildTreasuryTransferPage(s_);
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    // Only the chosen power and the order text change; the arrows have no state to show.
    kit::ShowChosen(*powers_, c.chosen);
    orders_->setText(GameText(c.orders));
}

// Same close rule as the technology transfer window, with FinishTreasuryTransfer deciding.
void TreasuryTransferWindow::finish() {
    if (!c_.idle()) return;
    const Outcome o = FinishTreasuryTransfer(s_);
    c_.show(o);
    if (o.ok()) OrderDialog::finish();
}

// ---- alliance

AllianceWindow::AllianceWindow(WindowContext& context, QWidget* parent) : OrderDialog(context, "frmOrdAlly", parent) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(Wrapped(Label(this, kLbl01)));
    alliance_ = Wrapped(Label(this, kLblAlliance));
    Emphasise(alliance_, 1.0, true);
    root->addWidget(alliance_);
    powers_ = PowerList(this, "lstPowers");
    // This list is named after the window title, as it has no caption label of its own.
    powers_->nameAfterWindowTitle();
    connect(powers_, &ListPanel::unitSelected, this,
            [this](int p) { act([this, p] { return DoAllianceOrder(s_, p); }); });
    root->addWidget(powers_);
    auto* buttons = new QHBoxLayout;
    QPushButton* cancel = Button(this, kCmdCancelAlliance);
    kit::EnterPressesWhenFocused(cancel);
    connect(cancel, &QPushButton::clicked, this, [this] { act([this] { return DoCancelAlliance(s_); }); });
    buttons->addWidget(cancel);
    buttons->addWidget(finishedButton());
    root->addLayout(buttons);
}

void AllianceWindow::showEvent(QShowEvent* e) {
    // Rows come from AllianceCandidates rather than MetPowers and are rebuilt on every showing.
    powers_->setContent(PowerRows(AllianceCandidates(s_)));
    OrderDialog::showEvent(e);
}

void AllianceWindow::refresh() {
    const AlliancePageContent c = BuildAlliancePage(s_);
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    kit::ShowChosen(*powers_, c.chosen);
    alliance_->setText(GameText(c.alliance));
}

// ---- world transfer

WorldTransferWindow::WorldTransferWindow(WindowContext& context, QWidget* parent)
    : OrderDialog(context, "frmOrdTransWorld", parent) {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    order_ = Wrapped(Label(this, kLblOrder));
    Emphasise(order_, 1.0, true);
    root->addWidget(order_);
    QLabel* caption = new QLabel(QStringLiteral("Select one of the eligible allies:"), this);
    root->addWidget(caption);
    allies_ = PowerList(this, "lstAllies");
    allies_->nameAfter(caption);
    connect(allies_, &ListPanel::unitSelected, this,
            [this](int p) { act([this, p] { return DoWorldTransfer(s_, p); }); });
    root->addWidget(allies_);
    auto* buttons = new QHBoxLayout;
    QPushButton* cancel = Button(this, kCmdCancelTransfer);
    kit::EnterPressesWhenFocused(cancel);
    // Runs without act: after showing the outcome and refilling, a successful cancel also closes
    // the window through OrderDialog::finish.
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        const Outcome o = DoCancelWorldTransfer(s_);
        c_.show(o);
        refresh();
        if (o.ok()) OrderDialog::finish();
    });
    buttons->addWidget(cancel);
    buttons->addWidget(finishedButton());
    root->addLayout(buttons);
}

void WorldTransferWindow::showEvent(QShowEvent* e) {
    // Only the allies from WorldTransferAllies are listed.
    allies_->setContent(PowerRows(WorldTransferAllies(s_)));
    OrderDialog::showEvent(e);
}

void WorldTransferWindow::refresh() {
    const WorldTransferPageContent c = BuildWorldTransferPage(s_);
    // When the page is not valid nothing is updated: title, order text and chosen row stay as they
    // were.
    if (!c.valid) return;
    setWindowTitle(GameText(c.caption));
    kit::WideEnoughForTitle(this);
    order_->setText(GameText(c.order));
    kit::ShowChosen(*allies_, c.chosen);
}

}  // namespace corvane
