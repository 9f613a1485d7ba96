/*
 * The Qt main window for the ship view. build creates the labels and a two-row grid of twelve
 * buttons; refresh copies a freshly built ShipPageContent into them each time it runs. Activation
 * and program-requested shows both run ActivateShipView before filling the page, so the session's
 * current system and squadron match the ship shown. display adds the naming prompt for an unnamed
 * ship ahead of refresh. The button handlers act on ship_, world_, system_ and squadron_ as cached
 * by the last refresh, and most of them do nothing unless the context is idle.
 */
#include "views/ship_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"
#include "views/ship_page.h"

namespace corvane {

using namespace kit;

namespace {

// Object names for the controls, some with a caption text, from which build creates each label and
// button.
constexpr ControlSpec kImgShip{"imgShip", nullptr, nullptr};
constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kLblTravel{"lblTravel", nullptr, nullptr};
constexpr ControlSpec kLblCargo{"lblCargo", nullptr, nullptr};
constexpr ControlSpec kLblExperience{"lblExperience", nullptr, nullptr};
constexpr ControlSpec kLblDamage{"lblDamage", nullptr, nullptr};
constexpr ControlSpec kLblLocation{"lblLocation", nullptr, nullptr};
constexpr ControlSpec kLblSystem{"lblSystem", nullptr, nullptr};
constexpr ControlSpec kLblOrdersCaption{"lblOrdersCaption", "Current orders:", nullptr};
constexpr ControlSpec kLblOrders{"lblOrders", nullptr, nullptr};
constexpr ControlSpec kLblHistory{"lblHistory", nullptr, nullptr};
constexpr ControlSpec kLblSquadron{"lblSquadron", nullptr, nullptr};
constexpr ControlSpec kCmdOrders{"cmdOrders", "Change Ship Orders", nullptr};
constexpr ControlSpec kCmdSquad{"cmdSquad", "Join Squadron", nullptr};
constexpr ControlSpec kCmdWorld{"cmdWorld", "View World", nullptr};
constexpr ControlSpec kCmdSystem{"cmdSystem", "View System", nullptr};
constexpr ControlSpec kCmdFleetRep{"cmdFleetRep", "View Fleet Report", nullptr};
constexpr ControlSpec kCmdPower{"cmdPower", "View Power", nullptr};
constexpr ControlSpec kCmdNext{"cmdNext", "Next Ship", nullptr};
constexpr ControlSpec kCmdPrev{"cmdPrev", "Previous Ship", nullptr};
constexpr ControlSpec kCmdNextLoc{"cmdNextLoc", "Next Same Location", nullptr};
constexpr ControlSpec kCmdPrevLoc{"cmdPrevLoc", "Prev Same Location", nullptr};
constexpr ControlSpec kCmdNextOrderless{"cmdNextOrderless", "Next Orderless Ship", nullptr};
constexpr ControlSpec kCmdPrevOrderless{"cmdPrevOrderless", "Prev Orderless Ship", nullptr};

// Names of windows reached from this view: openModal and openSquadron check and open them through
// c_.windows, and refresh passes them to ApplyButton with their buttons.
constexpr char kOrderWindow[] = "frmOrdShip";
constexpr char kJoinSquadronWindow[] = "frmComSquadSel";
constexpr char kFleetReport[] = "frmComRepNav";

}  // namespace

ShipWindow::ShipWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmShip"));
    // Every activation runs ActivateShipView and then refresh, so the page and the session follow
    // changes made while another window was active. It calls refresh, not display, so coming back
    // to the window does not prompt for a name again.
    kit::RefreshOnActivation(this, [this] {
        ActivateShipView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("Ship"));
    menu_ = new NavigationMenu(c_, View::Ship, this);
    setMenuBar(menu_->menuBar());
    // After the navigation menu reloads the data, the page is refilled from the new tables.
    menu_->onReloaded = [this] { refresh(); };
    build();
    resize(800, 360);
}

void ShipWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(12, 8, 12, 12);

    auto* header = new QHBoxLayout;
    picture_ = PictureLabel(central, kImgShip.name, "Ship");
    caption_ = Label(central, kLblCaption);
    Emphasise(caption_, 1.5, true);
    caption_->setWordWrap(true);
    header->addWidget(picture_);
    header->addSpacing(8);
    header->addWidget(caption_, 1);
    root->addLayout(header);

    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);
    auto* ship = Group(central, QStringLiteral("Ship"));
    auto* sl = new QVBoxLayout(ship);
    travel_ = Normal(Label(ship, kLblTravel));
    cargo_ = Normal(Label(ship, kLblCargo));
    cargo_->setWordWrap(true);
    experience_ = Normal(Label(ship, kLblExperience));
    damage_ = Normal(Label(ship, kLblDamage));
    Emphasise(damage_, 1.0, true);
    for (QLabel* l : {travel_, cargo_, experience_, damage_}) sl->addWidget(l);
    sl->addSpacing(6);
    // The five tech labels get the object names lblTech0 to lblTech4, in the same order as the
    // five tech lines of ShipPageContent that refresh copies into them by index.
    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "lblTech" + QByteArray::number(i);
        tech_[static_cast<size_t>(i)] = Normal(Label(ship, {name.constData()}));
        sl->addWidget(tech_[static_cast<size_t>(i)]);
    }
    sl->addStretch(1);
    columns->addWidget(ship, 1);

    auto* where = Group(central, QStringLiteral("Location and Orders"));
    auto* wl = new QVBoxLayout(where);
    location_ = Normal(Label(where, kLblLocation));
    systemLine_ = Normal(Label(where, kLblSystem));
    squadronLine_ = Normal(Label(where, kLblSquadron));
    QLabel* ordersCaption = Label(where, kLblOrdersCaption);
    orders_ = Normal(Label(where, kLblOrders));
    history_ = Normal(Label(where, kLblHistory));
    for (QLabel* l : {location_, orders_, history_}) l->setWordWrap(true);
    for (QLabel* l : {location_, systemLine_, squadronLine_}) wl->addWidget(l);
    wl->addSpacing(6);
    wl->addWidget(ordersCaption);
    wl->addWidget(orders_);
    wl->addWidget(history_);
    wl->addStretch(1);
    columns->addWidget(where, 1);
    where->setMinimumWidth(340);

    auto* buttons = new QGridLayout;
    orders_b_ = Button(central, kCmdOrders, false);
    squad_ = Button(central, kCmdSquad, false);
    world_b_ = Button(central, kCmdWorld);
    system_b_ = Button(central, kCmdSystem);
    fleet_ = Button(central, kCmdFleetRep, false);
    power_ = Button(central, kCmdPower);
    prev_ = Button(central, kCmdPrev);
    next_ = Button(central, kCmdNext);
    prevLoc_ = Button(central, kCmdPrevLoc);
    nextLoc_ = Button(central, kCmdNextLoc);
    prevOrderless_ = Button(central, kCmdPrevOrderless);
    nextOrderless_ = Button(central, kCmdNextOrderless);
    // The grid is filled row by row, six columns wide: i / 6 gives the row and i % 6 the column,
    // so index 7 (next_) lands in row 1, column 1. The order of this array sets where each button
    // appears.
    const std::array<QPushButton*, 12> grid = {orders_b_, squad_, world_b_, system_b_, fleet_,         power_,
                                               prev_,     next_,  prevLoc_, nextLoc_,  prevOrderless_, nextOrderless_};
    for (size_t i = 0; i < grid.size(); ++i)
        buttons->addWidget(grid[i], static_cast<int>(i / 6), static_cast<int>(i % 6));
    root->addLayout(buttons);

    // The orders window opens without hiding this one; the fleet report passes hideFirst, so this
    // window is hidden while it is open (see openModal).
    connect(orders_b_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openModal(kOrderWindow, false);
    });
    connect(squad_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openSquadron();
    });
    connect(fleet_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openModal(kFleetReport, true);
    });
    connect(world_b_, &QPushButton::clicked, this, [this] {
        // world_ and system_ are the values cached by the last refresh; 0 means there is nowhere
        // to go, so the click does nothing.
        if (c_.idle() && world_) c_.views.go(View::World, world_, this);
    });
    connect(system_b_, &QPushButton::clicked, this, [this] {
        if (c_.idle() && system_) c_.views.go(View::System, system_, this);
    });
    connect(power_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
    });
    // The lambda captures forward and mode by value because the stepper's own arguments are gone
    // once build returns; the mode travels to step as an int and is cast back there.
    const auto stepper = [this](QPushButton* b, bool forward, StepMode mode) {
        connect(b, &QPushButton::clicked, this, [this, forward, mode] { step(forward, static_cast<int>(mode)); });
    };
    stepper(next_, true, StepMode::All);
    stepper(prev_, false, StepMode::All);
    stepper(nextLoc_, true, StepMode::SameLocation);
    stepper(prevLoc_, false, StepMode::SameLocation);
    stepper(nextOrderless_, true, StepMode::Orderless);
    stepper(prevOrderless_, false, StepMode::Orderless);
}

// The prompt runs only while writes are allowed. refresh follows in every case, so the page shows
// the name just stored, or the unchanged page after a cancel.
void ShipWindow::display() {
    const ShipPageContent c = BuildShipPage(s_);
    if (c.namePrompt && s_.busy.mayWrite()) {
        const int ship = c.ship;
        RunNaming(
            c_, *c.namePrompt,
            [this, ship](const std::optional<std::string>& typed) { return NameShip(s_, ship, typed); },
            [this, ship](const std::string& typed) { return NameShipAnyway(s_, ship, typed); });
    }
    refresh();
}

// The cached numbers are set before the refusal check, so a refused page leaves ship_ at 0, which
// step, openSquadron and openModal treat as nothing to act on.
void ShipWindow::refresh() {
    const ShipPageContent c = BuildShipPage(s_);
    ship_ = c.ship;
    world_ = c.world;
    system_ = c.system;
    squadron_ = c.squadron;
    if (c.refusal) {
        caption_->setText(GameText(c.refusal->text));
        // On a refusal only the caption changes and every button except power_ is disabled,
        // leaving View Power as the way out; the other labels keep their earlier text.
        for (QPushButton* b : {orders_b_, squad_, world_b_, system_b_, fleet_, next_, prev_, nextLoc_, prevLoc_,
                               nextOrderless_, prevOrderless_})
            b->setEnabled(false);
        return;
    }
    setWindowTitle(GameText(c.caption));
    picture_->setPixmap(Picture(c.picture));
    picture_->setAccessibleName(GameText(c.caption));  // whose ship, its type and name
    caption_->setText(GameText(c.caption));
    travel_->setText(GameText(c.travel));
    cargo_->setVisible(!c.cargo.empty());
    cargo_->setText(GameText(c.cargo));
    for (size_t i = 0; i < tech_.size(); ++i) tech_[i]->setText(GameText(c.tech[i]));
    experience_->setText(GameText(c.experience));
    damage_->setText(GameText(c.damage));
    // Without a colour the label's palette is reset to the window's own, which removes a colour
    // set for an earlier ship.
    if (c.damageColour) SetTextColour(damage_, *c.damageColour);
    else damage_->setPalette(palette());
    location_->setText(GameText(c.location));
    systemLine_->setText(GameText(c.systemLine));
    orders_->setText(GameText(c.orders));
    history_->setText(GameText(c.moveHistory));
    squadronLine_->setVisible(!c.squadronLine.empty());
    squadronLine_->setText(GameText(c.squadronLine));

    ApplyButton(orders_b_, c.changeOrders, c_, kOrderWindow);
    // For a member, the enabled state that ApplyButton sets is then replaced by whether the
    // Squadron view is available; a detached ship's button goes through ApplyButton with the
    // join-squadron window instead.
    if (c.squadron) {
        ApplyButton(squad_, c.squadronButton, c_);
        squad_->setEnabled(c_.views.available(View::Squadron));
    } else {
        ApplyButton(squad_, c.squadronButton, c_, kJoinSquadronWindow);
    }
    ApplyButton(world_b_, c.viewWorld, c_);
    ApplyButton(system_b_, c.viewSystem, c_);
    ApplyButton(fleet_, c.fleetReport, c_, kFleetReport);
    ApplyButton(power_, c.power, c_);
    ApplyButton(next_, c.next, c_);
    ApplyButton(prev_, c.previous, c_);
    ApplyButton(nextLoc_, c.nextLocation, c_);
    ApplyButton(prevLoc_, c.previousLocation, c_);
    ApplyButton(nextOrderless_, c.nextOrderless, c_);
    ApplyButton(prevOrderless_, c.previousOrderless, c_);
}

// Ignored while busy or when no ship is shown. The chosen ship becomes current and is activated in
// the first callback; display, passed after it, refills the page and also prompts if that ship is
// still unnamed.
void ShipWindow::step(bool forward, int mode) {
    if (!c_.idle() || ship_ == 0) return;
    const StepMode m = static_cast<StepMode>(mode);
    const Step st = forward ? NextShip(s_, ship_, m) : PreviousShip(s_, ship_, m);
    FollowStep(
        c_, st,
        [this](int ship) {
            s_.CurrentShip = ship;
            ActivateShipView(s_);
        },
        [this] { display(); });
}

// A member goes to the Squadron view for its own squadron; a detached ship hides this window and
// opens the join window, and nothing happens if that window is not registered.
void ShipWindow::openSquadron() {
    if (ship_ == 0) return;
    if (squadron_) {
        c_.views.go(View::Squadron, squadron_, this);
        return;
    }
    if (!c_.windows.has(kJoinSquadronWindow)) return;
    hide();
    c_.windows.open(kJoinSquadronWindow);
}

// CurrentShip is set to the ship shown here before opening, so the opened window works on this
// ship even if the session's current ship has changed since. After open returns, a hidden window
// is shown again only if ReturnView still names the ship view, meaning no other view took over; a
// window that is still visible is refreshed so that changes made in the opened window appear.
void ShipWindow::openModal(const char* window, bool hideFirst) {
    if (ship_ == 0 || !c_.windows.has(window)) return;
    s_.CurrentShip = ship_;
    if (hideFirst) hide();
    c_.windows.open(window);
    // A modal report that closed without opening another view comes back here.
    if (hideFirst && !isVisible() && s_.ReturnView == View::Ship) show();
    else if (isVisible()) refresh();
}

// Spontaneous shows, which come from the window system (such as restoring a minimised window), are
// passed on without re-activating; only shows the program requests run ActivateShipView and
// display.
void ShipWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    ActivateShipView(s_);
    display();
}

void ShipWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as the exit does.
    e->ignore();
    // When the context is not idle the close box does nothing at all, since the event has already
    // been ignored.
    if (c_.idle()) c_.views.go(View::Power, 0, this);
}

// Escape goes to the power view like the close box, and is consumed even when the context is not
// idle; every other key gets the default handling.
void ShipWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace corvane
