/*
 * Builds the modal order window of CurrentShip and keeps it in step with the session: every click
 * goes to a page handler that writes at once, the window shows the returned outcome, then
 * `refresh` rebuilds every widget from `BuildShipOrdersPage`. The window holds no order state of
 * its own, only widgets keyed by option number, so a refused click is undone simply by refreshing.
 * Activation numbers the target lists before the first refresh of each showing, and "Finished",
 * Esc and the close button all take one path that closes only when the page handler allows it.
 */
#include "orders/ship_orders_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "kit/chosen_row_ui.h"
#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/option_button_ui.h"
#include "kit/widgets_ui.h"
#include "orders/ship_orders_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblSpecLoc{"lblSpecLoc"};
constexpr ControlSpec kLblSysLoc{"lblSysLoc"};
constexpr ControlSpec kLblCurCargo{"lblCurCargo"};
constexpr ControlSpec kLblLoadOrd{"lblLoadOrd"};
constexpr ControlSpec kLblLoadCargo{"lblLoadCargo"};
constexpr ControlSpec kLblOrdersCaption{"lblOrdersCaption", "Orders:"};
constexpr ControlSpec kLblOrders{"lblOrders"};
constexpr ControlSpec kFraOrders{"fraOrders", "Select Orders"};
constexpr ControlSpec kFraLoad{"fraLoad", "Loading Orders"};
constexpr ControlSpec kLbl02{"lbl02", "Note:  Some load orders may be dis-allowed on execution"};
constexpr ControlSpec kLstTarget{"lstTarget", nullptr, "Click an entry to choose it"};
constexpr ControlSpec kCmdFinished{"cmdFinished", "Finished", "Click here when this ship's orders are complete"};
// The top-to-bottom order of the load options: 6 sits between 2 and 3, and the marine assault (11)
// comes last.
constexpr int kLoadOrder[] = {0, 1, 2, 6, 3, 4, 5, 7, 8, 9, 11};

constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kMarineRed{255, 0, 0};

// Passing no colour restores the parent's text colour, so a button greyed earlier turns normal
// again on the next refresh.
void SetOptionColour(QRadioButton* b, std::optional<Rgb> c) {
    QPalette p = b->palette();
    const QColor normal =
        b->parentWidget() ? b->parentWidget()->palette().color(QPalette::WindowText) : QColor(Qt::black);
    const QColor colour = c ? ToColor(*c) : normal;
    // The disabled look stays Qt's own: a hand-off whose window is missing reads as closed.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(group, role, colour);
    b->setPalette(p);
}

}  // namespace

ShipOrdersWindow::ShipOrdersWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmOrdShip"));
    // Refreshes on each activation, so changes made in other windows show when focus comes back.
    kit::RefreshOnActivation(this, [this] { refresh(); });
    // The window's only way out is "Finished" (or Esc / close, which take the same path).
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setModal(true);
    build();
    refresh();
}

void ShipOrdersWindow::build() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 12);
    place_ = Label(this, kLblSpecLoc);
    Emphasise(place_, 1.15, true);
    system_ = Label(this, kLblSysLoc);
    root->addWidget(place_);
    root->addWidget(system_);

    auto* cargo = new QGridLayout;
    curCargo_ = Label(this, kLblCurCargo);
    loadOrder_ = Label(this, kLblLoadOrd);
    loadCargo_ = Label(this, kLblLoadCargo);
    cargo->addWidget(curCargo_, 0, 0, 1, 2);
    cargo->addWidget(loadOrder_, 1, 0);
    cargo->addWidget(loadCargo_, 1, 1);
    cargo->setColumnStretch(1, 1);
    root->addLayout(cargo);

    auto* ordersRow = new QHBoxLayout;
    auto* ordersCaption = Label(this, kLblOrdersCaption);
    Emphasise(ordersCaption, 1.0, true);
    orders_ = Label(this, kLblOrders);
    orders_->setWordWrap(true);
    ordersRow->addWidget(ordersCaption);
    ordersRow->addWidget(orders_, 1);
    root->addLayout(ordersRow);

    auto* body = new QHBoxLayout;
    ordersFrame_ = Group(this, QString::fromLatin1(kFraOrders.caption));
    ordersFrame_->setObjectName(QString::fromLatin1(kFraOrders.name));
    auto* og = new QGridLayout(ordersFrame_);
    int i = 0;
    const auto& options = ShipOrderOptions();
    // Splits the options into two columns, the first filled top to bottom before the second: with
    // 16 options each column holds 8, so option 9 goes to row 0, column 1; with 15 the second
    // column holds 7.
    const int perColumn = static_cast<int>((options.size() + 1) / 2);
    for (const auto& [index, caption] : options) {
        auto* b = Normal(new kit::OptionButton(QString::fromLatin1(caption), ordersFrame_));
        b->setObjectName(QStringLiteral("optOrd%1").arg(index));
        og->addWidget(b, i % perColumn, i / perColumn);
        // Captures a copy of the option number, since the loop variable is a structured binding;
        // the click passes the order code, not the button's position.
        connect(b, &QRadioButton::clicked, this, [this, index = index] { orderClicked(index); });
        // Keyed by order code, so `refresh` finds each button by the index the page content gives;
        // that index must be one built here, or `at` throws.
        orderOptions_[index] = b;
        ++i;
    }
    body->addWidget(ordersFrame_);

    auto* loadColumn = new QVBoxLayout;
    loadFrame_ = Group(this, QString::fromLatin1(kFraLoad.caption));
    loadFrame_->setObjectName(QString::fromLatin1(kFraLoad.name));
    auto* lg = new QVBoxLayout(loadFrame_);
    // Every load button is made once here; `refresh` only shows or hides them as the page offers
    // them.
    for (int k : kLoadOrder) {
        auto* b = Normal(new kit::OptionButton(QString::fromStdString(ShipLoadOptionCaption(k)), loadFrame_));
        b->setObjectName(QStringLiteral("optLoad%1").arg(k));
        if (k == 11) {
            Emphasise(b, 1.0, true);
            SetOptionColour(b, kMarineRed);
        }
        lg->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this, k] { loadClicked(k); });
        loadOptions_[k] = b;
    }
    loadColumn->addWidget(loadFrame_);
    note_ = Label(this, kLbl02);
    note_->setWordWrap(true);
    loadColumn->addWidget(note_);
    loadColumn->addStretch(1);
    body->addLayout(loadColumn);

    targets_ = new ListPanel(this, kLstTarget.name, false);
    targets_->nameAfterHeading();
    targets_->setToolTip(QString::fromLatin1(kLstTarget.toolTip));
    targets_->setMinimumWidth(340);
    // The list reports the clicked row's unit number, which `refresh` sets to the target entry's
    // value.
    connect(targets_, &ListPanel::unitSelected, this, &ShipOrdersWindow::targetClicked);
    body->addWidget(targets_, 1);
    root->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* finished = Button(this, kCmdFinished);
    kit::EnterPressesWhenFocused(finished);
    connect(finished, &QPushButton::clicked, this, &ShipOrdersWindow::finish);
    buttons->addWidget(finished);
    root->addLayout(buttons);
    resize(900, 520);
}

void ShipOrdersWindow::refresh() {
    const ShipOrdersContent c = BuildShipOrdersPage(c_.session);
    setWindowTitle(GameText(c.caption));
    place_->setText(GameText(c.placeText));
    system_->setText(GameText(c.systemText));
    curCargo_->setText(GameText(c.curCargo));
    loadOrder_->setText(GameText(c.loadOrder));
    loadCargo_->setText(GameText(c.loadCargo));
    // The three cargo labels appear or hide together, apart from the load frame.
    for (QLabel* l : {curCargo_, loadOrder_, loadCargo_}) l->setVisible(c.loadLabels);
    orders_->setText(GameText(c.orders));
    ordersFrame_->setVisible(c.valid && c.ordersFrame);
    for (const OrderOption& o : c.orderOptions) {
        QRadioButton* b = orderOptions_.at(o.index);
        b->setChecked(o.selected);
        // Grey only changes the colour and a property; the button stays clickable, so a click on
        // it reaches the handler and its refusal is shown.
        b->setProperty("greyed", !o.available);
        SetOptionColour(b, o.available ? std::nullopt : std::optional<Rgb>(kGrey));
        // The hand-offs stay grey and closed until their windows are part of the program.
        if (o.index == 200) b->setEnabled(c_.windows.has(kRouteWindow));
        if (o.index == 210) b->setEnabled(c_.windows.has(kGoToWindow));
    }
    loadFrame_->setVisible(c.loadFrame);
    note_->setVisible(c.loadFrame);
    // A load option not offered now is hidden and unchecked, so a check from an earlier state
    // cannot linger.
    for (auto& [k, b] : loadOptions_) {
        const auto it = std::find_if(c.loadOptions.begin(), c.loadOptions.end(),
                                     [k = k](const OrderOption& o) { return o.index == k; });
        b->setVisible(it != c.loadOptions.end());
        b->setChecked(it != c.loadOptions.end() && it->selected);
    }
    ListContent list;
    list.headers = {c.role == TargetRole::Destination ? "Destination" : "Target"};
    // Each row carries the entry's value as its unit, which comes back through `targetClicked` on
    // a click.
    for (const TargetEntry& e : c.targets) list.rows.push_back({e.value, {e.text}, false, {}});
    targets_->setContent(std::move(list));
    // Highlights the row whose value is the one the order names now; 0 highlights none.
    kit::ShowChosen(*targets_, c.chosen);
    targets_->setVisible(c.list != TargetKind::None);
}

void ShipOrdersWindow::orderClicked(int option) {
    // Ignores clicks while the context is not idle; the same guard opens every handler of this
    // window.
    if (!c_.idle()) return;
    if ((option == 200 && !c_.windows.has(kRouteWindow)) || (option == 210 && !c_.windows.has(kGoToWindow))) {
        // A hand-off without its window writes nothing; the refresh only undoes the check the
        // click put on the button.
        refresh();
        return;
    }
    const Outcome o = DoShipOrderOption(c_.session, c_.dialogs, option);
    c_.show(o);
    // Refreshes before opening the hand-off window, so the page already shows the new order behind
    // it.
    refresh();
    if (o.ok() && option == 200) c_.windows.open(kRouteWindow);
    if (o.ok() && option == 210) c_.windows.open(kGoToWindow);
    // Rebuilds once more after the hand-off window opens, from the session as it stands then.
    if (o.ok() && (option == 200 || option == 210)) refresh();
}

void ShipOrdersWindow::loadClicked(int k) {
    if (!c_.idle()) return;
    c_.show(DoShipLoadOption(c_.session, k));
    // Refreshes even on refusal, so the clicked button loses its check and the session's load
    // shows again.
    refresh();
}

void ShipOrdersWindow::targetClicked(int value) {
    if (!c_.idle()) return;
    c_.show(DoShipTarget(c_.session, c_.dialogs, value));
    refresh();
}

void ShipOrdersWindow::finish() {
    if (!c_.idle()) return;
    const Outcome o = DoShipFinished(c_.session);
    if (o.ok()) {
        // Closes through `done` directly; calling `reject` here would loop back into `finish`.
        QDialog::done(QDialog::Accepted);
        return;
    }
    // On refusal the window stays open and shows why.
    c_.show(o);
    refresh();
}

// Esc and the close button run the same checks as "Finished", so the window cannot be left with an
// unfinished order.
void ShipOrdersWindow::reject() { finish(); }

void ShipOrdersWindow::showEvent(QShowEvent* e) {
    // Numbers the ships and armies before the refresh, so the target lists built there use the new
    // numbers.
    ActivateShipOrders(c_.session);
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
