/*
 * Qt main window of the army view. build lays out the labels and the ten buttons once. Each
 * activation or programmatic show runs ActivateArmyView and then fills the widgets from
 * BuildArmyPage. refresh caches army_, world_ and system_ from the page, so the button handlers
 * act on the army that was shown rather than re-reading CurrentArmy. Handlers act only when
 * c_.idle(), move between views through c_.views.go and open other windows through c_.windows. The
 * close box and Escape both lead to the power view instead of closing the window.
 */
#include "views/army_window.h"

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
#include "views/army_page.h"
#include "views/browse_ui.h"

namespace corvane {

using namespace kit;

namespace {

// Object names and starting captions of the controls; refresh later replaces texts from the page
// content, and ApplyButton keeps a caption only when the page's caption is empty.
constexpr ControlSpec kImgArmy{"imgArmy", nullptr, nullptr};
constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kLblType{"lblType", nullptr, nullptr};
constexpr ControlSpec kLblExperience{"lblExperience", nullptr, nullptr};
constexpr ControlSpec kLblLocation{"lblLocation", nullptr, nullptr};
constexpr ControlSpec kLblSystem{"lblSystem", nullptr, nullptr};
constexpr ControlSpec kLblOrdersCaption{"lblOrdersCaption", "Current orders:", nullptr};
constexpr ControlSpec kLblOrders{"lblOrders", nullptr, nullptr};
constexpr ControlSpec kCmdOrders{"cmdOrders", "Change Army Orders", nullptr};
constexpr ControlSpec kCmdGrpOrders{"cmdGrpOrders", "Worldwide Army Orders", nullptr};
constexpr ControlSpec kCmdWorld{"cmdWorld", "View World", nullptr};
constexpr ControlSpec kCmdSystem{"cmdSystem", "View System", nullptr};
constexpr ControlSpec kCmdPrevLoc{"cmdPrevLoc", "Prev Same Location", nullptr};
constexpr ControlSpec kCmdNextLoc{"cmdNextLoc", "Next Same Location", nullptr};
constexpr ControlSpec kCmdArmyRep{"cmdArmyRep", "View Army Report", nullptr};
constexpr ControlSpec kCmdPrev{"cmdPrev", "Previous Army", nullptr};
constexpr ControlSpec kCmdNext{"cmdNext", "Next Army", nullptr};
constexpr ControlSpec kCmdPower{"cmdPower", "View Power", nullptr};

// Windows opened by the orders, group and report buttons; refresh passes them to ApplyButton, so
// those buttons are enabled only while c_.windows has the window.
constexpr char kOrderWindow[] = "frmOrdArmy";
constexpr char kGroupWindow[] = "frmComArmGrpOrd";
constexpr char kArmyReport[] = "frmComRepArm";

}  // namespace

ArmyWindow::ArmyWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmArmy"));
    // ActivateArmyView has to run before refresh so that CurrentWorld and CurrentSystem already
    // follow the army when the page is built.
    kit::RefreshOnActivation(this, [this] {
        ActivateArmyView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("Army"));
    menu_ = new NavigationMenu(c_, View::Army, this);
    setMenuBar(menu_->menuBar());
    // After the menu reloads the game, the view is rebuilt from the new tables.
    menu_->onReloaded = [this] { refresh(); };
    build();
    resize(780, 340);
}

void ArmyWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(12, 8, 12, 12);

    auto* header = new QHBoxLayout;
    picture_ = PictureLabel(central, kImgArmy.name, "Army corps");
    caption_ = Label(central, kLblCaption);
    Emphasise(caption_, 1.5, true);
    caption_->setWordWrap(true);
    header->addWidget(picture_);
    header->addSpacing(8);
    header->addWidget(caption_, 1);
    root->addLayout(header);

    auto* columns = new QHBoxLayout;
    root->addLayout(columns, 1);
    auto* corps = Group(central, QStringLiteral("Corps"));
    auto* cl = new QVBoxLayout(corps);
    type_ = Normal(Label(corps, kLblType));
    experience_ = Normal(Label(corps, kLblExperience));
    cl->addWidget(type_);
    cl->addWidget(experience_);
    cl->addSpacing(6);
    // Three labels, lblTech0 to lblTech2, matching the three lines of ArmyPageContent::tech.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "lblTech" + QByteArray::number(i);
        tech_[static_cast<size_t>(i)] = Normal(Label(corps, {name.constData()}));
        cl->addWidget(tech_[static_cast<size_t>(i)]);
    }
    cl->addStretch(1);
    columns->addWidget(corps, 1);

    auto* where = Group(central, QStringLiteral("Location and Orders"));
    auto* wl = new QVBoxLayout(where);
    location_ = Normal(Label(where, kLblLocation));
    systemLine_ = Normal(Label(where, kLblSystem));
    QLabel* ordersCaption = Label(where, kLblOrdersCaption);
    orders_ = Normal(Label(where, kLblOrders));
    orders_->setWordWrap(true);
    wl->addWidget(location_);
    wl->addWidget(systemLine_);
    wl->addSpacing(6);
    wl->addWidget(ordersCaption);
    wl->addWidget(orders_);
    wl->addStretch(1);
    where->setMinimumWidth(300);
    columns->addWidget(where, 1);

    auto* buttons = new QGridLayout;
    orders_b_ = Button(central, kCmdOrders, false);
    group_ = Button(central, kCmdGrpOrders, false);
    world_b_ = Button(central, kCmdWorld);
    system_b_ = Button(central, kCmdSystem);
    report_ = Button(central, kCmdArmyRep, false);
    prevLoc_ = Button(central, kCmdPrevLoc);
    nextLoc_ = Button(central, kCmdNextLoc);
    prev_ = Button(central, kCmdPrev);
    next_ = Button(central, kCmdNext);
    power_ = Button(central, kCmdPower);
    const std::array<QPushButton*, 10> grid = {orders_b_, group_, world_b_, system_b_, report_,
                                               prev_,     next_,  prevLoc_, nextLoc_,  power_};
    // Two rows of five: i / 5 gives the row and i % 5 the column, so prevLoc_ at index 7 lands in
    // row 1, column 2.
    for (size_t i = 0; i < grid.size(); ++i)
        buttons->addWidget(grid[i], static_cast<int>(i / 5), static_cast<int>(i % 5));
    root->addLayout(buttons);

    connect(orders_b_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) changeOrders();
    });
    connect(group_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) open(kGroupWindow, false);
    });
    connect(report_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) open(kArmyReport, true);
    });
    connect(world_b_, &QPushButton::clicked, this, [this] {
        // world_ and system_ are 0 for a loaded army or a refused page, so these clicks then do
        // nothing.
        if (c_.idle() && world_) c_.views.go(View::World, world_, this);
    });
    connect(system_b_, &QPushButton::clicked, this, [this] {
        if (c_.idle() && system_) c_.views.go(View::System, system_, this);
    });
    connect(power_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
    });
    // The step handlers need no idle check here because step makes it itself.
    connect(next_, &QPushButton::clicked, this, [this] { step(true, false); });
    connect(prev_, &QPushButton::clicked, this, [this] { step(false, false); });
    connect(nextLoc_, &QPushButton::clicked, this, [this] { step(true, true); });
    connect(prevLoc_, &QPushButton::clicked, this, [this] { step(false, true); });
}

// The page is built twice: once here to see whether the army still needs a name, and again in
// refresh, so the refresh shows the name just stored.
void ArmyWindow::display() {
    const ArmyPageContent c = BuildArmyPage(s_);
    // The naming dialog is offered only when the session may write; otherwise the unnamed army is
    // just shown.
    if (c.namePrompt && s_.busy.mayWrite()) {
        const int army = c.army;
        RunNaming(
            c_, *c.namePrompt,
            [this, army](const std::optional<std::string>& typed) { return NameArmy(s_, army, typed); },
            [this, army](const std::string& typed) { return NameArmyAnyway(s_, army, typed); });
    }
    refresh();
}

void ArmyWindow::refresh() {
    const ArmyPageContent c = BuildArmyPage(s_);
    // The cached numbers are taken before the refusal check, so a refused page sets army_ to 0 and
    // step, changeOrders and open then return at once.
    army_ = c.army;
    world_ = c.world;
    system_ = c.system;
    if (c.refusal) {
        caption_->setText(GameText(c.refusal->text));
        // power_ is left out so a refused page still has a way back to the power view.
        for (QPushButton* b : {orders_b_, group_, world_b_, system_b_, prevLoc_, nextLoc_, report_, prev_, next_})
            b->setEnabled(false);
        return;
    }
    setWindowTitle(GameText(c.caption));
    picture_->setPixmap(Picture(c.picture));
    picture_->setAccessibleName(GameText(c.caption));
    caption_->setText(GameText(c.caption));
    type_->setText(GameText(c.type));
    for (size_t i = 0; i < tech_.size(); ++i) tech_[i]->setText(GameText(c.tech[i]));
    experience_->setText(GameText(c.experience));
    location_->setText(GameText(c.location));
    // A loaded army has an empty system line, and the label is hidden rather than left blank.
    systemLine_->setVisible(!c.systemLine.empty());
    systemLine_->setText(GameText(c.systemLine));
    orders_->setText(GameText(c.orders));

    ApplyButton(orders_b_, c.changeOrders, c_, kOrderWindow);
    ApplyButton(group_, c.groupOrders, c_, kGroupWindow);
    ApplyButton(world_b_, c.viewWorld, c_);
    ApplyButton(system_b_, c.viewSystem, c_);
    ApplyButton(prevLoc_, c.previousLocation, c_);
    ApplyButton(nextLoc_, c.nextLocation, c_);
    ApplyButton(report_, c.armyReport, c_, kArmyReport);
    ApplyButton(prev_, c.previous, c_);
    ApplyButton(next_, c.next, c_);
    ApplyButton(power_, c.power, c_);
}

void ArmyWindow::step(bool forward, bool sameWorld) {
    if (!c_.idle() || army_ == 0) return;
    const Step st = forward ? NextArmy(s_, army_, sameWorld) : PreviousArmy(s_, army_, sameWorld);
    // The chosen army becomes CurrentArmy and is activated before display runs, so a newly reached
    // unnamed army is asked for its name.
    FollowStep(
        c_, st,
        [this](int army) {
            s_.CurrentArmy = army;
            ActivateArmyView(s_);
        },
        [this] { display(); });
}

// Runs the gate, shows its outcome and opens the order window only on success. The refresh
// afterwards matters because the gate may have reset the army's order, which changes the orders
// text.
void ArmyWindow::changeOrders() {
    if (army_ == 0) return;
    const Outcome o = ArmyOrdersGate(s_, army_);
    c_.show(o);
    if (o.ok()) {
        s_.CurrentArmy = army_;
        c_.windows.open(kOrderWindow);
    }
    if (isVisible()) refresh();
}

// Returns without hiding when the window is not registered. Otherwise CurrentArmy is set to the
// shown army before the window opens, since the opened window reads it.
void ArmyWindow::open(const char* window, bool modal) {
    if (army_ == 0 || !c_.windows.has(window)) return;
    s_.CurrentArmy = army_;
    hide();
    c_.windows.open(window);
    // A modal report that closed without opening another view comes back here.
    if (modal && !isVisible() && s_.ReturnView == View::Army) show();
}

void ArmyWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Shows coming from the window system, such as restoring a minimised window, leave the session
    // alone; only shows made by the program activate and display.
    if (e->spontaneous()) return;
    ActivateArmyView(s_);
    display();
}

void ArmyWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as the exit does.
    e->ignore();
    if (c_.idle()) c_.views.go(View::Power, 0, this);
}

void ArmyWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
        return;
    }
    // Every key other than Escape goes to the usual QMainWindow handling.
    QMainWindow::keyPressEvent(e);
}

}  // namespace corvane
