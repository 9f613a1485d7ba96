/*
 * Two Qt dialogs over the army order pages: each builds its content from the session through
 * BuildArmyOrdersPage or BuildGroupOrdersPage and redraws every label, option and list from it.
 * Every click handler does nothing unless the context is idle, otherwise it passes the click to
 * the matching Do function, shows the returned Outcome through the context and refreshes, so the
 * session stays the only store of the chosen order. The single-army dialog numbers the units at
 * the army's world each time it is shown, and lets Esc or closing the window go through
 * "Finished". The worldwide dialog keeps its own GroupOrderState and resets it on each showing.
 */
#include "orders/army_orders_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/chosen_row_ui.h"
#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/option_button_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblOrdersCaption{"lblOrdersCaption", "Orders:"};
constexpr ControlSpec kLblOrders{"lblOrders"};
constexpr ControlSpec kFraOrders{"fraOrders", "Select Orders"};
constexpr ControlSpec kLstTarget{"lstTarget", nullptr, "Click an entry to choose it"};
constexpr ControlSpec kCmdFinished{"cmdFinished", "Finished", "Click here when this corps' orders are complete"};

constexpr ControlSpec kLbl01{"lbl01"};
constexpr ControlSpec kLblOrds{"lblOrds"};
constexpr ControlSpec kFraOrds{"fraOrds", "Orders"};
constexpr ControlSpec kCmdArmy{"cmdArmy", "Return to Active Army", "Click here to return to the army view"};
constexpr ControlSpec kCmdWorld{"cmdWorld", "View World", "Click here to view this world"};
constexpr std::pair<int, const char*> kGroupOptions[] = {
    {0, "Return fire"},    {1, "Hold fire"},        {2, "Fire at ships"},
    {3, "Fire at armies"}, {4, "Fire at industry"}, {5, "Fire at civilians"},
};

// Turns target entries into a one-column list: each row is keyed by the entry's value, so a click
// reports that value back through unitSelected.
ListContent Entries(const std::vector<TargetEntry>& entries, const char* header) {
    ListContent list;
    list.headers = {header};
    for (const TargetEntry& e : entries) list.rows.push_back({e.value, {e.text}, false, {}});
    return list;
}

// Both dialogs use this emphasised "Orders:" caption in front of their orders label.
QLabel* OrdersCaption(QWidget* parent) {
    QLabel* l = Label(parent, kLblOrdersCaption);
    Emphasise(l, 1.0, true);
    return l;
}

}  // namespace

// ---- frmOrdArmy

ArmyOrdersWindow::ArmyOrdersWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmOrdArmy"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(OrdersCaption(this));
    orders_ = Label(this, kLblOrders);
    orders_->setWordWrap(true);
    row->addWidget(orders_, 1);
    root->addLayout(row);
    auto* body = new QHBoxLayout;
    auto* frame = Group(this, QString::fromLatin1(kFraOrders.caption));
    frame->setObjectName(QString::fromLatin1(kFraOrders.name));
    auto* fl = new QVBoxLayout(frame);
    for (const auto& [index, caption] : ArmyOrderOptions()) {
        auto* b = Normal(new kit::OptionButton(QString::fromLatin1(caption), frame));
        b->setObjectName(QStringLiteral("optOrd%1").arg(index));
        fl->addWidget(b);
        // Structured bindings cannot be captured by a lambda before C++20, so the index is copied
        // into an init-capture.
        connect(b, &QRadioButton::clicked, this, [this, index = index] { optionClicked(index); });
        options_[index] = b;
    }
    body->addWidget(frame);
    targets_ = new ListPanel(this, kLstTarget.name, false);
    targets_->nameAfterHeading();
    targets_->setToolTip(QString::fromLatin1(kLstTarget.toolTip));
    targets_->setMinimumWidth(320);
    connect(targets_, &ListPanel::unitSelected, this, &ArmyOrdersWindow::targetClicked);
    body->addWidget(targets_, 1);
    root->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* finished = Button(this, kCmdFinished);
    kit::EnterPressesWhenFocused(finished);
    connect(finished, &QPushButton::clicked, this, &ArmyOrdersWindow::finish);
    buttons->addWidget(finished);
    root->addLayout(buttons);
    resize(720, 420);
    refresh();
}

void ArmyOrdersWindow::refresh() {
    const ArmyOrdersContent c = BuildArmyOrdersPage(c_.session);
    setWindowTitle(GameText(c.caption));
    orders_->setText(GameText(c.orders));
    // options_.at throws std::out_of_range if the page reports an option index that
    // ArmyOrderOptions did not create a button for, so both must use the same indexes.
    for (const OrderOption& o : c.options) options_.at(o.index)->setChecked(o.selected);
    targets_->setContent(Entries(c.targets, "Target"));
    // Called after setContent, so the chosen entry is marked among the rows just loaded; a chosen
    // value of 0 names no entry.
    kit::ShowChosen(*targets_, c.chosen);
    // The target list is shown only while the current order takes a target kind other than None.
    targets_->setVisible(c.list != TargetKind::None);
}

void ArmyOrdersWindow::optionClicked(int option) {
    // While the context is not idle, clicks are dropped rather than queued.
    if (!c_.idle()) return;
    c_.show(DoArmyOrderOption(c_.session, c_.dialogs, option));
    refresh();
}

void ArmyOrdersWindow::targetClicked(int value) {
    if (!c_.idle()) return;
    c_.show(DoArmyTarget(c_.session, c_.dialogs, value));
    refresh();
}

void ArmyOrdersWindow::finish() {
    if (!c_.idle()) return;
    const Outcome o = DoArmyFinished(c_.session);
    // On success the dialog closes without a refresh; a refusal is shown and the dialog stays open
    // on the redrawn page.
    if (o.ok()) {
        QDialog::done(QDialog::Accepted);
        return;
    }
    c_.show(o);
    refresh();
}

// Esc and the close button take the same path as "Finished", so the dialog cannot be closed while
// DoArmyFinished refuses.
void ArmyOrdersWindow::reject() { finish(); }

void ArmyOrdersWindow::showEvent(QShowEvent* e) {
    // The units must be numbered before refresh, so that the target list built from them shows the
    // current numbers.
    ActivateArmyOrders(c_.session);
    refresh();
    QDialog::showEvent(e);
}

// ---- frmComArmGrpOrd

GroupOrdersWindow::GroupOrdersWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComArmGrpOrd"));
    setWindowTitle(QStringLiteral("Worldwide Army Orders"));
    auto* root = new QVBoxLayout(this);
    explanation_ = Label(this, kLbl01);
    explanation_->setWordWrap(true);
    root->addWidget(explanation_);
    auto* row = new QHBoxLayout;
    row->addWidget(OrdersCaption(this));
    orders_ = Label(this, kLblOrds);
    row->addWidget(orders_, 1);
    root->addLayout(row);
    auto* body = new QHBoxLayout;
    auto* frame = Group(this, QString::fromLatin1(kFraOrds.caption));
    frame->setObjectName(QString::fromLatin1(kFraOrds.name));
    auto* fl = new QVBoxLayout(frame);
    for (const auto& [index, caption] : kGroupOptions) {
        auto* b = Normal(new kit::OptionButton(QString::fromLatin1(caption), frame));
        b->setObjectName(QStringLiteral("optOrd%1").arg(index));
        fl->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, index = index] { optionClicked(index); });
        options_[index] = b;
    }
    body->addWidget(frame);
    targets_ = new ListPanel(this, kLstTarget.name, false);
    targets_->nameAfterHeading();
    targets_->setMinimumWidth(260);
    connect(targets_, &ListPanel::unitSelected, this, &GroupOrdersWindow::civiliansClicked);
    body->addWidget(targets_, 1);
    root->addLayout(body, 1);
    auto* buttons = new QHBoxLayout;
    auto* army = Button(this, kCmdArmy);
    auto* world = Button(this, kCmdWorld);
    kit::EnterPressesWhenFocused(army);
    kit::EnterPressesWhenFocused(world);
    connect(army, &QPushButton::clicked, this, &GroupOrdersWindow::toArmy);
    connect(world, &QPushButton::clicked, this, &GroupOrdersWindow::toWorld);
    buttons->addStretch(1);
    buttons->addWidget(army);
    buttons->addWidget(world);
    root->addLayout(buttons);
    resize(640, 400);
    // Built once here and again in showEvent, so each showing starts on CurrentArmy's world with
    // no order chosen.
    state_ = StartGroupOrders(c_.session);
    refresh();
}

void GroupOrdersWindow::refresh() {
    const GroupOrdersContent c = BuildGroupOrdersPage(c_.session, state_);
    explanation_->setText(GameText(c.explanation));
    orders_->setText(GameText(c.orders));
    // Only the button whose index equals selected is checked; a selected value of -1 matches none
    // of the indexes 0 to 5.
    for (auto& [k, b] : options_) b->setChecked(k == c.selected);
    targets_->setContent(Entries(c.civilians, "Civilians"));
    // The civilians list is shown only while the page asks for it.
    targets_->setVisible(c.list);
}

void GroupOrdersWindow::optionClicked(int k) {
    if (!c_.idle()) return;
    c_.show(DoGroupOrder(c_.session, state_, k));
    refresh();
}

void GroupOrdersWindow::civiliansClicked(int power) {
    if (!c_.idle()) return;
    c_.show(DoGroupCivilians(c_.session, state_, power));
    refresh();
}

void GroupOrdersWindow::toArmy() {
    if (!c_.idle()) return;
    hide();
    c_.views.go(View::Army, 0, nullptr);
}

void GroupOrdersWindow::toWorld() {
    if (!c_.idle()) return;
    // The world is read from the state before the window hides, then passed to the world view.
    const int world = state_.world;
    hide();
    c_.views.go(View::World, world, nullptr);
}

// Esc and close return to the army view, the same as "Return to Active Army".
void GroupOrdersWindow::reject() { toArmy(); }

void GroupOrdersWindow::showEvent(QShowEvent* e) {
    state_ = StartGroupOrders(c_.session);
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
