/*
 * Builds and drives three Qt windows for a squadron: a main view with ten member rows and a scroll
 * bar, fire, move and load order radio buttons, a target list and a grid of navigation buttons; a
 * modal dialog to join or form a squadron; and a modal dialog that lists ships to add. Each window
 * fills its widgets from a content struct that BuildSquadronPage, BuildSquadronSelectPage or
 * BuildAddShipsPage returns on refresh. Each user action checks c_.idle() first, calls a Do...
 * function on the session, shows the returned Outcome through the context, then refreshes or moves
 * to another view through c_.views.go. The squadron view keeps its view state and first visible
 * row across refreshes, and resets both when it is shown by code.
 */
#include "views/squadron_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/option_button_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"

namespace corvane {

using namespace kit;

namespace {

// Each ControlSpec gives an object name, a caption and a tooltip, with nullptr where the control
// has none.
constexpr ControlSpec kLblSquadOrds{"lblSquadOrds", nullptr, "The orders the squadron was given last"};
constexpr ControlSpec kLblTotShips{"lblTotShips", nullptr, nullptr};
constexpr ControlSpec kLblOrdersCaption{"lblOrdersCaption", "Squadron orders:", nullptr};
// The remove, description and data specs give base names only; build appends the row index, so the
// remove label of row 3 is named "lblRemoveShip3".
constexpr ControlSpec kLblRemoveShip{"lblRemoveShip", "X", "Click here to remove this ship from the squadron"};
constexpr ControlSpec kLblShipDescr{"lblShipDescr", nullptr, "Click here to view this ship"};
constexpr ControlSpec kLblShipData{"lblShipData", nullptr, "Click here to view this ship"};
constexpr ControlSpec kVsbShips{"vsbShips", nullptr, "Scroll through the ships of the squadron"};
constexpr ControlSpec kFraFire{"fraFire", "Squadron Fire", nullptr};
constexpr ControlSpec kFraMove{"fraMove", "Squadron Move", nullptr};
constexpr ControlSpec kFraLoad{"fraLoad", "Squadron Loading", nullptr};
constexpr ControlSpec kLstTarget{"lstTarget", nullptr, "Click an entry to choose it"};
constexpr ControlSpec kCmdRename{"cmdRename", "Rename Squadron", "Click here to give this squadron a new name"};
constexpr ControlSpec kCmdNext{"cmdNext", "Next Squadron", "Click here to view the next squadron of this power"};
constexpr ControlSpec kCmdPrev{"cmdPrev", "Previous Squadron",
                               "Click here to view the previous squadron of this power"};
constexpr ControlSpec kCmdDisband{"cmdDisband", "Disband Squadron",
                                  "Click here to release every ship of this squadron (their orders stay)"};
constexpr ControlSpec kCmdViewType{"cmdViewType", "Show Ship Details",
                                   "Click here to switch between the ships' orders and their details"};
constexpr ControlSpec kCmdSystem{"cmdSystem", "View System", "Click here to view the system of this squadron"};
constexpr ControlSpec kCmdWorld{"cmdWorld", "View World", "Click here to view the world where this squadron is"};
constexpr ControlSpec kCmdPower{"cmdPower", "View Power", "Click here to return to the power home page"};
constexpr ControlSpec kCmdFleetRep{"cmdFleetRep", "View Fleet Report",
                                   "Click here to view the Fleet Report for this power"};
constexpr ControlSpec kCmdAddShips{"cmdAddShips", "Select Additional Ship(s)",
                                   "Click here to add other ships at this location to the squadron"};

// Controls of the "Select a Squadron" dialog.
constexpr ControlSpec kLblHeader{"lblHeader", nullptr, nullptr};
constexpr ControlSpec kLblClick{"lblClick", "(click on the squadron to join:)", nullptr};
constexpr ControlSpec kLstSquadrons{"lstSquadrons", nullptr, "Click on a squadron to join it"};
constexpr ControlSpec kCmdForm{"cmdForm", "Form New Squadron", "Click here to form a new squadron with this ship"};
constexpr ControlSpec kCmdCancel{"cmdCancel", "Cancel and Exit", "Click here to return to the ship"};

// Controls of the add-ships dialog.
constexpr ControlSpec kLblAddNote{"lblNote", "Click on a ship in the listing below to add it to the active squadron",
                                  nullptr};
constexpr ControlSpec kLstShips{"lstShips", nullptr, "Click on a ship to add it to the squadron"};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", "Click here to return to the squadron"};

// Object names looked up in c_.windows; kAddShipsWindow is also the object name given to
// SquadronAddShipsWindow.
constexpr char kGoToWindow[] = "frmComSquadGoToSys";
constexpr char kFleetReport[] = "frmComRepNav";
constexpr char kAddShipsWindow[] = "frmComSquadAddShips";

// Text colour of order options that are not available.
constexpr Rgb kGrey{128, 128, 128};

// Appends the decimal index to a base name: Indexed("optOrd", 101) gives "optOrd101".
QByteArray Indexed(const char* name, int i) { return QByteArray(name) + QByteArray::number(i); }

// An unavailable option stays clickable but is drawn grey for both active and inactive states. An
// available one takes its parent's window text colour, and turns grey if it has no parent. The
// state is also stored in the "greyed" property.
void SetOptionLook(QRadioButton* b, bool available) {
    QPalette p = b->palette();
    const QColor colour =
        available && b->parentWidget() ? b->parentWidget()->palette().color(QPalette::WindowText) : ToColor(kGrey);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) p.setColor(group, role, colour);
    b->setPalette(p);
    b->setProperty("greyed", !available);
}

// Turns target entries into one-column list content under the given header; each row is keyed by
// the entry's value, which is what unitSelected later hands to the click handlers.
ListContent Entries(const std::vector<TargetEntry>& entries, const char* header) {
    ListContent list;
    list.headers = {header};
    for (const TargetEntry& e : entries) list.rows.push_back({e.value, {e.text}, false, {}});
    return list;
}

// A standard button that also fires on Enter while it has focus.
QPushButton* PlainButton(QWidget* parent, const ControlSpec& control) {
    QPushButton* b = Button(parent, control);
    kit::EnterPressesWhenFocused(b);
    return b;
}

}  // namespace

// ---- the squadron view

SquadronWindow::SquadronWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmComSquad"));
    // Each activation calls ActivateSquadronView and rebuilds the page, so changes made in other
    // windows show up here.
    kit::RefreshOnActivation(this, [this] {
        ActivateSquadronView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("Squadron"));
    menu_ = new NavigationMenu(c_, View::Squadron, this);
    setMenuBar(menu_->menuBar());
    // A reload from the menu rebuilds the page from the session.
    menu_->onReloaded = [this] { refresh(); };
    // build must run before any refresh, since refresh and showRows use the widgets it creates.
    build();
    resize(980, 560);
}

// Creates every widget once. Later, refresh and showRows only change text, checks, enabled state
// and visibility, so all row labels, radio buttons and buttons must exist by the end of this call.
void SquadronWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(12, 8, 12, 12);

    auto* top = new QHBoxLayout;
    QLabel* caption = Label(central, kLblOrdersCaption);
    Emphasise(caption, 1.0, true);
    orders_ = Label(central, kLblSquadOrds);
    Emphasise(orders_, 1.15, true);
    orders_->setWordWrap(true);
    total_ = Label(central, kLblTotShips);
    top->addWidget(caption);
    top->addWidget(orders_, 1);
    top->addWidget(total_);
    root->addLayout(top);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    auto* ships = Group(central, QStringLiteral("Ships"));
    auto* rows = new QGridLayout(ships);
    rows->setVerticalSpacing(4);
    // A fixed set of screen rows. Each row's labels are bound to the screen index i, not to a
    // member; removeRow and openShip add first_ to find the member.
    for (int i = 0; i < kSquadronRows; ++i) {
        const auto idx = static_cast<size_t>(i);
        remove_[idx] = new ClickLabel(ships, QString::fromLatin1(Indexed(kLblRemoveShip.name, i)),
                                      QStringLiteral("Remove ship"), kLblRemoveShip.toolTip);
        remove_[idx]->setText(QString::fromLatin1(kLblRemoveShip.caption));
        Emphasise(remove_[idx], 1.0, true);
        SetTextColour(remove_[idx], Rgb{192, 0, 0});
        remove_[idx]->setFrameShape(QFrame::Box);
        remove_[idx]->setAlignment(Qt::AlignCenter);
        // A fixed size keeps the remove column the same width whether or not rows are shown.
        remove_[idx]->setFixedSize(22, 20);
        descr_[idx] = new ClickLabel(ships, QString::fromLatin1(Indexed(kLblShipDescr.name, i)), QStringLiteral("Ship"),
                                     kLblShipDescr.toolTip);
        data_[idx] = new ClickLabel(ships, QString::fromLatin1(Indexed(kLblShipData.name, i)),
                                    QStringLiteral("Ship orders or details"), kLblShipData.toolTip);
        Normal(descr_[idx]);
        Normal(data_[idx]);
        descr_[idx]->setMinimumWidth(200);
        for (ClickLabel* l : {remove_[idx], descr_[idx], data_[idx]}) l->setCursor(Qt::PointingHandCursor);
        rows->addWidget(remove_[idx], i, 0, Qt::AlignVCenter);
        rows->setRowStretch(i, 1);  // the ten rows share the height: no empty block under them
        rows->addWidget(descr_[idx], i, 1);
        rows->addWidget(data_[idx], i, 2);
        connect(remove_[idx], &ClickLabel::clicked, this, [this, i] { removeRow(i); });
        connect(descr_[idx], &ClickLabel::clicked, this, [this, i] { openShip(i); });
        connect(data_[idx], &ClickLabel::clicked, this, [this, i] { openShip(i); });
    }
    // The data column takes the spare width.
    rows->setColumnStretch(2, 1);
    scroll_ = new QScrollBar(Qt::Vertical, ships);
    scroll_->setObjectName(QString::fromLatin1(kVsbShips.name));
    scroll_->setToolTip(QString::fromLatin1(kVsbShips.toolTip));
    // The scroll bar spans every row in column 3.
    rows->addWidget(scroll_, 0, 3, kSquadronRows, 1);
    // Scrolling only moves first_ and repaints the rows; the content is not rebuilt. refresh
    // blocks this signal while it resets the range.
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) {
        first_ = v;
        showRows();
    });
    body->addWidget(ships, 3);

    auto* orderColumn = new QVBoxLayout;
    const auto frame = [&](const ControlSpec& control) {
        QGroupBox* g = Group(central, QString::fromLatin1(control.caption));
        g->setObjectName(QString::fromLatin1(control.name));
        return g;
    };
    // Adds one OptionButton per option, named prefix plus index, and stores it in the map under
    // its index. A click calls the given member function with that index. Fire and move options
    // share orderOptions_ and the prefix, so their indices must differ, or a later button replaces
    // an earlier one in the map. Load options use their own map, so their indices may repeat the
    // fire ones.
    const auto options = [&](QGroupBox* g, const std::vector<OrderOption>& list, const char* prefix,
                             std::map<int, QRadioButton*>& into, void (SquadronWindow::*clicked)(int)) {
        auto* l = new QVBoxLayout(g);
        l->setSpacing(2);
        for (const OrderOption& o : list) {
            auto* b = Normal(new kit::OptionButton(QString::fromStdString(o.caption), g));
            b->setObjectName(QString::fromLatin1(Indexed(prefix, o.index)));
            l->addWidget(b);
            connect(b, &QRadioButton::clicked, this, [this, clicked, k = o.index] { (this->*clicked)(k); });
            into[o.index] = b;
        }
    };
    // The options are fixed; a page of an empty session still names them all.
    const auto captions = [](std::initializer_list<std::pair<int, const char*>> list) {
        // Each caption becomes an OrderOption with its fixed index and the flags true and false;
        // refresh later sets the real selection and availability.
        std::vector<OrderOption> out;
        for (const auto& [k, text] : list) out.push_back({k, text, true, false});
        return out;
    };
    fireFrame_ = frame(kFraFire);
    options(fireFrame_,
            captions({{0, "Return fire"},
                      {1, "Hold fire"},
                      {2, "Fire at ships"},
                      {3, "Fire at armies"},
                      {4, "Fire at industry"},
                      {5, "Fire at civilians"}}),
            "optOrd", orderOptions_, &SquadronWindow::orderClicked);
    // The go-to option must be created here, because refresh reads it with at(), which throws
    // std::out_of_range for a missing key.
    moveFrame_ = frame(kFraMove);
    options(moveFrame_,
            captions({{10, "Patrol"},
                      {101, "Move"},
                      {102, "Move and jump"},
                      {103, "Jump"},
                      {kSquadronGoToOrder, "Go To System"}}),
            "optOrd", orderOptions_, &SquadronWindow::orderClicked);
    loadFrame_ = frame(kFraLoad);
    // Load indices live in loadOptions_ and go to loadClicked, not orderClicked.
    options(loadFrame_,
            captions({{0, "No Changes"},
                      {1, "Unload"},
                      {2, "Load Resource Pts"},
                      {kLoadCivilians, "Load Civilians"},
                      {4, "Load Army Corps"}}),
            "optLoad", loadOptions_, &SquadronWindow::loadClicked);
    orderColumn->addWidget(fireFrame_);
    orderColumn->addWidget(moveFrame_);
    orderColumn->addStretch(1);
    body->addLayout(orderColumn);

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(loadFrame_);
    targets_ = new ListPanel(central, kLstTarget.name, false);
    targets_->nameAfterHeading();
    targets_->setToolTip(QString::fromLatin1(kLstTarget.toolTip));
    targets_->setMinimumWidth(240);
    connect(targets_, &ListPanel::unitSelected, this, &SquadronWindow::targetClicked);
    // The loading options keep their height; the list, when shown, takes the rest.
    loadFrame_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The stretch of 100 against the trailing 1 gives nearly all spare height to the list.
    listColumn->addWidget(targets_, 100);
    listColumn->addStretch(1);
    body->addLayout(listColumn, 2);

    rename_ = PlainButton(central, kCmdRename);
    next_ = PlainButton(central, kCmdNext);
    prev_ = PlainButton(central, kCmdPrev);
    disband_ = PlainButton(central, kCmdDisband);
    viewType_ = PlainButton(central, kCmdViewType);
    addShips_ = PlainButton(central, kCmdAddShips);
    system_ = PlainButton(central, kCmdSystem);
    world_ = PlainButton(central, kCmdWorld);
    fleet_ = PlainButton(central, kCmdFleetRep);
    power_ = PlainButton(central, kCmdPower);
    auto* buttons = new QGridLayout;
    // Laid out row by row in two rows of five: entry i goes to row i / 5 and column i % 5, so
    // addShips_ at index 9 lands in row 1, column 4.
    const std::array<QPushButton*, 10> grid = {rename_, prev_,  next_,  disband_, viewType_,
                                               system_, world_, fleet_, power_,   addShips_};
    for (size_t i = 0; i < grid.size(); ++i)
        buttons->addWidget(grid[i], static_cast<int>(i / 5), static_cast<int>(i % 5));
    root->addLayout(buttons);

    connect(rename_, &QPushButton::clicked, this, &SquadronWindow::rename);
    connect(next_, &QPushButton::clicked, this, [this] { step(true); });
    connect(prev_, &QPushButton::clicked, this, [this] { step(false); });
    connect(disband_, &QPushButton::clicked, this, &SquadronWindow::disband);
    // Flips between orders and details in the member rows; ignored while the context is busy.
    connect(viewType_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        view_.details = !view_.details;
        refresh();
    });
    connect(system_, &QPushButton::clicked, this, [this] {
        // Needs a valid squadron; the world button below also needs a nonzero world, and add-ships
        // needs content_.addShips.
        if (c_.idle() && content_.valid) leave(View::System, content_.system);
    });
    connect(world_, &QPushButton::clicked, this, [this] {
        if (c_.idle() && content_.world) leave(View::World, content_.world);
    });
    connect(power_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) leave(View::Power, 0);
    });
    connect(fleet_, &QPushButton::clicked, this, [this] {
        // The fleet report and the add-ships list open through openHidden, which hides this view
        // while they run.
        if (c_.idle()) openHidden(kFleetReport);
    });
    connect(addShips_, &QPushButton::clicked, this, [this] {
        if (c_.idle() && content_.addShips) openHidden(kAddShipsWindow);
    });
}

void SquadronWindow::refresh() {
    // content_ is rebuilt on every call, so later handlers that read rows, system or world see the
    // state of the last refresh.
    content_ = BuildSquadronPage(s_, view_);
    const SquadronContent& c = content_;
    // For a squadron that no longer exists, the page keeps a plain title and a message, and the
    // controls below are disabled.
    if (!c.valid) {
        setWindowTitle(QStringLiteral("Squadron"));
        orders_->setText(QStringLiteral("This squadron is no longer active."));
        total_->clear();
    } else {
        setWindowTitle(GameText(c.caption));
        orders_->setText(GameText(c.orders));
        total_->setText(GameText(c.totalShips));
    }
    // world_, power_ and addShips_ are not in this list: power stays usable, and the other two are
    // handled below; fleet_ is set again below with an extra condition.
    for (QWidget* w : std::initializer_list<QWidget*>{fireFrame_, moveFrame_, rename_, next_, prev_, disband_,
                                                      viewType_, system_, fleet_})
        w->setEnabled(c.valid);
    // Only options listed in the content are updated, each by its index; an index with no button
    // makes at() throw.
    for (const std::vector<OrderOption>* list : {&c.fireOptions, &c.moveOptions})
        for (const OrderOption& o : *list) {
            QRadioButton* b = orderOptions_.at(o.index);
            b->setChecked(o.selected);
            SetOptionLook(b, o.available);
        }
    // With no valid squadron, every fire and move check is cleared so no old order stays shown.
    if (!c.valid)
        for (auto& [k, b] : orderOptions_) b->setChecked(false);
    // The go-to-system window writes that order; without it the option stays closed.
    orderOptions_.at(kSquadronGoToOrder)->setEnabled(c_.windows.has(kGoToWindow));
    // Needs both a valid squadron and a registered report window.
    fleet_->setEnabled(c.valid && c_.windows.has(kFleetReport));

    // The load frame and the world button share the c.loadFrame flag.
    loadFrame_->setVisible(c.loadFrame);
    world_->setVisible(c.loadFrame);
    // Load checks come from view_.pendingLoad, not from the content, so the choice held in view_
    // is what stays checked.
    for (auto& [k, b] : loadOptions_) b->setChecked(k == view_.pendingLoad);
    // The list heading follows the list kind; TargetKind::None hides the list.
    targets_->setContent(Entries(c.targets, c.list == TargetKind::Civilians ? "Civilians" : "Destination"));
    targets_->setVisible(c.list != TargetKind::None);
    // Without a valid squadron, the button shows its default caption.
    viewType_->setText(GameText(c.valid ? c.viewTypeCaption : std::string(kCmdViewType.caption)));
    addShips_->setVisible(c.addShips);
    addShips_->setEnabled(c_.windows.has(kAddShipsWindow));

    const int members = static_cast<int>(c.rows.size());
    // Largest first row that still fills the rows, which comes to members minus kSquadronRows, or
    // 0 if smaller: 13 members give 3, so members 3 to 12 are shown, and 7 members give 0.
    const int last = std::max(0, members - (kSquadronRows - 1) - 1);
    // Pulls first_ back in range when the squadron has lost members since the last scroll.
    first_ = std::clamp(first_, 0, last);
    {
        // Blocking stops valueChanged from moving first_ and repainting halfway through; showRows
        // runs once below.
        const QSignalBlocker quiet(scroll_);
        scroll_->setRange(0, last);
        scroll_->setPageStep(kSquadronRows);
        scroll_->setValue(first_);
    }
    // The scroll bar appears only when the members don't fit in the rows.
    scroll_->setVisible(members > kSquadronRows);
    showRows();
}

// Screen row i shows member first_ + i; rows past the last member hide all three labels. With 5
// members and first_ at 0, rows 0 to 4 are shown and rows 5 to 9 are hidden.
void SquadronWindow::showRows() {
    const auto& rows = content_.rows;
    for (int i = 0; i < kSquadronRows; ++i) {
        const auto idx = static_cast<size_t>(i);
        const size_t m = static_cast<size_t>(first_ + i);
        const bool shown = m < rows.size();
        for (ClickLabel* l : {remove_[idx], descr_[idx], data_[idx]}) l->setVisible(shown);
        if (!shown) continue;
        descr_[idx]->setText(GameText(rows[m].description));
        data_[idx]->setText(GameText(rows[m].data));
        // Accessible names are set after the new text, so they describe the member now shown in
        // the row.
        remove_[idx]->setAccessibleName(QStringLiteral("Remove ") + descr_[idx]->text());
        descr_[idx]->setAccessibleName(descr_[idx]->text() + QStringLiteral(", ") + data_[idx]->text());
    }
}

void SquadronWindow::orderClicked(int option) {
    if (!c_.idle()) return;
    // Clicking a radio button has already checked it; this refresh restores the checks from the
    // content when the go-to window is missing.
    if (option == kSquadronGoToOrder && !c_.windows.has(kGoToWindow)) {
        refresh();
        return;
    }
    const Outcome o = DoSquadronOrderOption(s_, c_.dialogs, option);
    c_.show(o);
    // The first refresh shows the new order; after the go-to window closes, the page is refreshed
    // again because that window writes the order.
    refresh();
    if (o.ok() && option == kSquadronGoToOrder) {
        c_.windows.open(kGoToWindow);
        refresh();
    }
}

void SquadronWindow::loadClicked(int k) {
    if (!c_.idle()) return;
    // view_ is passed along; refresh then checks the load option equal to view_.pendingLoad.
    c_.show(DoSquadronLoadOption(s_, c_.dialogs, k, view_));
    refresh();
}

void SquadronWindow::targetClicked(int value) {
    if (!c_.idle()) return;
    c_.show(DoSquadronTarget(s_, value, view_));
    refresh();
}

void SquadronWindow::rename() {
    if (!c_.idle() || !content_.valid) return;
    // RunNaming shows the prompt and hands the typed text, or none, to RenameSquadron; the page is
    // refreshed either way.
    RunNaming(c_, SquadronNamePrompt(s_),
              [this](const std::optional<std::string>& typed) { return RenameSquadron(s_, typed); });
    refresh();
}

void SquadronWindow::step(bool forward) {
    if (!c_.idle() || !content_.valid) return;
    // StepSquadron gives 0 when there is no squadron to move to, and then nothing changes;
    // otherwise the new squadron becomes current and the rows start at the top.
    const int q = StepSquadron(s_, forward);
    if (q == 0) return;
    s_.CurrentSquadron = q;
    first_ = 0;
    ActivateSquadronView(s_);
    refresh();
}

void SquadronWindow::removeRow(int row) {
    if (!c_.idle()) return;
    // A screen row is turned into a member index; clicks on rows past the last member are ignored.
    const size_t m = static_cast<size_t>(first_ + row);
    if (m >= content_.rows.size()) return;
    const int ship = content_.rows[m].ship;
    const SquadronLeft left = DoRemoveSquadronShip(s_, ship);
    c_.show(left.outcome);
    // When the result reports the ship released, the view moves to that ship; otherwise the page
    // is rebuilt.
    if (left.released) leave(View::Ship, ship);
    else refresh();
}

void SquadronWindow::disband() {
    if (!c_.idle() || !content_.valid) return;
    // The system is taken from the current content so the system view can open after a release.
    const int system = content_.system;
    const SquadronLeft left = DoDisbandSquadron(s_);
    c_.show(left.outcome);
    if (left.released) leave(View::System, system);
    else refresh();
}

void SquadronWindow::openShip(int row) {
    if (!c_.idle()) return;
    const size_t m = static_cast<size_t>(first_ + row);
    if (m < content_.rows.size()) leave(View::Ship, content_.rows[m].ship);
}

void SquadronWindow::leave(View v, int unit) {
    // If navigation is refused, this view stays and rebuilds.
    if (!c_.views.go(v, unit, this)) refresh();
}

void SquadronWindow::openHidden(const char* window) {
    if (!c_.windows.has(window)) return;
    // Hidden first so the opened window stands alone.
    hide();
    c_.windows.open(window);
    // A modal window that closed without opening another view comes back here.
    if (!isVisible() && s_.ReturnView == View::Squadron) show();
}

void SquadronWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Spontaneous show events, which come from the window system, keep the state; a show called
    // from code starts fresh at the top with default view state.
    if (e->spontaneous()) return;
    view_ = {};
    first_ = 0;
    ActivateSquadronView(s_);
    refresh();
}

void SquadronWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as Esc does.
    e->ignore();
    if (c_.idle()) c_.views.go(View::Power, 0, this);
}

void SquadronWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc is handled here even while busy; it is not passed on.
        if (c_.idle()) c_.views.go(View::Power, 0, this);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---- "Select a Squadron"

SquadronSelectWindow::SquadronSelectWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComSquadSel"));
    setWindowTitle(QStringLiteral("Select a Squadron"));
    // Modal: it runs while the caller waits.
    setModal(true);
    auto* root = new QVBoxLayout(this);
    header_ = Label(this, kLblHeader);
    header_->setWordWrap(true);
    Emphasise(header_, 1.1, true);
    root->addWidget(header_);
    root->addWidget(Label(this, kLblClick));
    // Rows are keyed by squadron number, which choose receives.
    list_ = new ListPanel(this, kLstSquadrons.name, false);
    list_->nameAfterWindowTitle();
    list_->setToolTip(QString::fromLatin1(kLstSquadrons.toolTip));
    root->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    QPushButton* form = PlainButton(this, kCmdForm);
    QPushButton* cancel = PlainButton(this, kCmdCancel);
    buttons->addWidget(form);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(list_, &ListPanel::unitSelected, this, &SquadronSelectWindow::choose);
    connect(form, &QPushButton::clicked, this, &SquadronSelectWindow::form);
    // Cancel goes through the reject override, which also moves to the ship view.
    connect(cancel, &QPushButton::clicked, this, &SquadronSelectWindow::reject);
    resize(520, 340);
}

void SquadronSelectWindow::refresh() {
    const SquadronSelectContent c = BuildSquadronSelectPage(c_.session);
    header_->setText(GameText(c.header));
    list_->setContent(Entries(c.squadrons, "Squadron"));
    // Clears the selection after a rebuild so no row looks chosen.
    list_->table()->clearSelection();
}

void SquadronSelectWindow::choose(int q) {
    // A key of 0 is ignored.
    if (!c_.idle() || q == 0) return;
    enter(DoJoinSquadron(c_.session, q));
}

void SquadronSelectWindow::form() {
    if (!c_.idle()) return;
    enter(DoFormSquadron(c_.session));
}

// The ship is in its squadron now: the squadron view takes over; otherwise the list shows why not.
void SquadronSelectWindow::enter(const Outcome& o) {
    c_.show(o);
    if (!o.ok()) {
        refresh();
        return;
    }
    // The dialog closes before navigation; the squadron view opens on whatever squadron the
    // session holds as current after the call.
    QDialog::accept();
    c_.views.go(View::Squadron, c_.session.CurrentSquadron, nullptr);
}

void SquadronSelectWindow::reject() {
    // While busy, Cancel and Esc both leave the dialog open, since QDialog sends Esc through
    // reject.
    if (!c_.idle()) return;
    QDialog::reject();
    c_.views.go(View::Ship, 0, nullptr);
}

void SquadronSelectWindow::showEvent(QShowEvent* e) {
    // The content is built before the dialog appears.
    refresh();
    QDialog::showEvent(e);
}

// ---- add ships

SquadronAddShipsWindow::SquadronAddShipsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    // The same string that SquadronWindow uses to look up and open this window.
    setObjectName(QString::fromLatin1(kAddShipsWindow));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    // A blank title until refresh fills it, and again when the content is not valid.
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    QLabel* note = Label(this, kLblAddNote);
    note->setWordWrap(true);
    root->addWidget(note);
    list_ = new ListPanel(this, kLstShips.name, true);
    list_->nameAfter(note);
    list_->setToolTip(QString::fromLatin1(kLstShips.toolTip));
    root->addWidget(list_, 1);
    QPushButton* exit = PlainButton(this, kCmdExit);
    root->addWidget(exit, 0, Qt::AlignRight);
    connect(list_, &ListPanel::unitSelected, this, &SquadronAddShipsWindow::add);
    // Exit and Esc are one way out.
    connect(exit, &QPushButton::clicked, this, [this] {
        // Ignored while the context is busy.
        if (c_.idle()) reject();
    });
    resize(640, 420);
}

void SquadronAddShipsWindow::refresh() {
    const AddShipsContent c = BuildAddShipsPage(c_.session);
    setWindowTitle(c.valid ? GameText(c.caption) : QStringLiteral(" "));
    list_->setContent(Entries(c.ships, "Ship"));
    // Clears the selection so no row looks chosen after the rebuild.
    list_->table()->clearSelection();
}

void SquadronAddShipsWindow::add(int ship) {
    // A key of 0 is ignored; after each add the list is rebuilt and the dialog stays open for
    // more.
    if (!c_.idle() || ship == 0) return;
    c_.show(DoAddSquadronShip(c_.session, ship));
    refresh();
}

void SquadronAddShipsWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
