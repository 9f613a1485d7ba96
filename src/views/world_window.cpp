/*
 * Lays out the world view once in build() and, on each refresh(), copies a freshly built
 * WorldPageContent into those widgets, hiding lines whose text is empty. Activation, showing,
 * stepping and opening another window over the view all run ActivateWorldView before refresh or
 * display; display also offers the first-name prompt for an unnamed world. Clicks are dropped
 * while the context is not idle, and are otherwise passed to the page functions whose results the
 * shared follow helpers act on. world_ and system_ hold what the last refresh showed, and a world_
 * of 0 makes every world-bound action do nothing. TechTransferWindow is a modal dialog that
 * rebuilds its twelve choices from CurrentWorld and applies each click at once.
 */
#include "views/world_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/option_button_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"
#include "views/world_page.h"

namespace corvane {

using namespace kit;

namespace {

// Each spec gives the widget's object name, then a fixed text and a tool tip, with nullptr where
// there is none; most labels get their text later from refresh().
constexpr ControlSpec kImgWorld{"imgWorld", nullptr, nullptr};
constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kLblSystem{"lblSystem", nullptr, nullptr};
constexpr ControlSpec kLblDescription{"lblDescription", nullptr, nullptr};
constexpr ControlSpec kImgFlag{"imgFlag", nullptr, nullptr};
constexpr ControlSpec kLblControl{"lblControl", nullptr, nullptr};
constexpr ControlSpec kLblOwnPoints{"lblOwnPoints", nullptr, nullptr};
constexpr ControlSpec kLblTotalPoints{"lblTotalPoints", nullptr, nullptr};
constexpr ControlSpec kLblAlliedPoints{"lblAlliedPoints", nullptr, nullptr};
constexpr ControlSpec kLblEnemyPoints{"lblEnemyPoints", nullptr, nullptr};
constexpr ControlSpec kLblRadiation{"lblRadiation", nullptr, nullptr};
constexpr ControlSpec kLblPopulation{"lblPopulation", nullptr, nullptr};
constexpr ControlSpec kLblPopRoom{"lblPopRoom", nullptr, nullptr};
constexpr ControlSpec kLblIndustry{"lblIndustry", nullptr, nullptr};
constexpr ControlSpec kLblProduction{"lblProduction", nullptr, nullptr};
constexpr ControlSpec kLblStockpile{"lblStockpile", nullptr, nullptr};
constexpr ControlSpec kLblMining{"lblMining", nullptr, nullptr};
constexpr ControlSpec kLblDefenses{"lblDefenses", nullptr, nullptr};
constexpr ControlSpec kLblBuild{"lblBuild", nullptr, nullptr};
constexpr ControlSpec kLblBuildProgress{"lblBuildProgress", nullptr, nullptr};
constexpr ControlSpec kLblLifeSupport{"lblLifeSupport", nullptr, nullptr};
constexpr ControlSpec kLblHomeworldOf{"lblHomeworldOf", "Homeworld of", nullptr};
constexpr ControlSpec kLblHomeworldPower{"lblHomeworldPower", nullptr, nullptr};
constexpr ControlSpec kImgTrade{"imgTrade", nullptr, nullptr};
constexpr ControlSpec kLblTrade{"lblTrade", nullptr, nullptr};
constexpr ControlSpec kLblTerraforming{"lblTerraforming", nullptr, kTerraformingTip};
constexpr ControlSpec kCmdBldOrd{"cmdBldOrd", "Change Build Orders", nullptr};
constexpr ControlSpec kCmdChgName{"cmdChgName", "Change World Name", nullptr};
constexpr ControlSpec kCmdMineReport{"cmdMineReport", "Mining Report", nullptr};
constexpr ControlSpec kCmdTransCon{"cmdTransCon", "Transfer Control of This World to an Ally", nullptr};
constexpr ControlSpec kCmdColRep{"cmdColRep", "Colonial Report", nullptr};
constexpr ControlSpec kCmdTech{"cmdTech", "Transfer Technology to this World", nullptr};
constexpr ControlSpec kCmdPrevious{"cmdPrevious", "Previous World", nullptr};
constexpr ControlSpec kCmdNext{"cmdNext", "Next World", nullptr};
constexpr ControlSpec kCmdSystem{"cmdSystem", "View System", nullptr};
constexpr ControlSpec kCmdPower{"cmdPower", "Go to Power Home Page", nullptr};

// Names of windows opened over this view; the same names go to ApplyButton for the matching
// buttons.
constexpr char kBuildWindow[] = "frmOrdBuild";
constexpr char kMiningReport[] = "frmComRepMine";
constexpr char kTransferControl[] = "frmOrdTransWorld";
constexpr char kColonialReport[] = "frmComDistColMods";
constexpr char kArmyList[] = "frmComArmyList";
// The place number is appended to form the name: slot 3 gives "frmComShipList:3".
constexpr char kShipList[] = "frmComShipList:";  // + the place, 1-12

}  // namespace

// RefreshOnActivation runs ActivateWorldView before refresh, so every activation sets ReturnView
// and CurrentSystem for this world before the page is read; a menu reload only refreshes, without
// activating.
WorldWindow::WorldWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmWorld"));
    kit::RefreshOnActivation(this, [this] {
        ActivateWorldView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("World"));
    menu_ = new NavigationMenu(c_, View::World, this);
    setMenuBar(menu_->menuBar());
    menu_->onReloaded = [this] { refresh(); };
    build();
    resize(1040, 600);
}

// Only creates and wires widgets; their text, pictures and visibility are all set by refresh().
void WorldWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(12, 8, 12, 12);
    root->setSpacing(8);

    // Header: the world, its system and who controls it.
    auto* header = new QHBoxLayout;
    picture_ = PictureLabel(central, kImgWorld.name, "World");
    header->addWidget(picture_);
    auto* names = new QVBoxLayout;
    caption_ = Label(central, kLblCaption);
    Emphasise(caption_, 1.7, true);
    systemLine_ = Label(central, kLblSystem);
    description_ = Label(central, kLblDescription);
    description_->setWordWrap(true);
    homeworldCaption_ = Label(central, kLblHomeworldOf);
    homeworldOf_ = Label(central, kLblHomeworldPower);
    Emphasise(homeworldOf_, 1.0, true);
    auto* home = new QHBoxLayout;
    home->addWidget(homeworldCaption_);
    home->addWidget(homeworldOf_);
    home->addStretch(1);
    names->addWidget(caption_);
    names->addWidget(systemLine_);
    names->addWidget(description_);
    names->addLayout(home);
    header->addLayout(names, 1);

    auto* control = Group(central, QStringLiteral("Control"));
    auto* cl = new QGridLayout(control);
    flag_ = PictureLabel(control, kImgFlag.name, "Flag of the controlling power");
    controlledBy_ = Normal(Label(control, kLblControl));
    ownPoints_ = Normal(Label(control, kLblOwnPoints));
    totalPoints_ = Normal(Label(control, kLblTotalPoints));
    alliedPoints_ = Normal(Label(control, kLblAlliedPoints));
    enemyPoints_ = Normal(Label(control, kLblEnemyPoints));
    // The flag spans rows 0 to 2 of column 0, while the five control lines stack in rows 0 to 4 of
    // column 1.
    cl->addWidget(flag_, 0, 0, 3, 1, Qt::AlignTop);
    cl->addWidget(controlledBy_, 0, 1);
    cl->addWidget(ownPoints_, 1, 1);
    cl->addWidget(totalPoints_, 2, 1);
    cl->addWidget(alliedPoints_, 3, 1);
    cl->addWidget(enemyPoints_, 4, 1);
    header->addWidget(control);
    root->addLayout(header);

    auto* columns = new QHBoxLayout;
    root->addLayout(columns);
    auto* economy = Group(central, QStringLiteral("Economy"));
    auto* el = new QVBoxLayout(economy);
    el->setSpacing(2);
    radiation_ = Normal(Label(economy, kLblRadiation));
    population_ = Normal(Label(economy, kLblPopulation));
    populationRoom_ = Normal(Label(economy, kLblPopRoom));
    industry_ = Normal(Label(economy, kLblIndustry));
    production_ = Normal(Label(economy, kLblProduction));
    stockpile_ = Normal(Label(economy, kLblStockpile));
    mining_ = Normal(Label(economy, kLblMining));
    defenses_ = Normal(Label(economy, kLblDefenses));
    buildStatus_ = Label(economy, kLblBuild);
    buildProgress_ = Normal(Label(economy, kLblBuildProgress));
    lifeSupport_ = Normal(Label(economy, kLblLifeSupport));
    terraforming_ = Normal(Label(economy, kLblTerraforming));
    // The order of this list is the top-to-bottom order of the economy column.
    for (QLabel* l : {radiation_, population_, populationRoom_, industry_, production_, stockpile_, mining_, defenses_,
                      buildStatus_, buildProgress_, lifeSupport_, terraforming_}) {
        l->setWordWrap(true);
        el->addWidget(l);
    }
    auto* trade = new QHBoxLayout;
    tradeFlag_ = PictureLabel(economy, kImgTrade.name, "Flag of the trading power");
    trade_ = Normal(Label(economy, kLblTrade));
    trade->addWidget(tradeFlag_);
    trade->addWidget(trade_, 1);
    el->addLayout(trade);
    // Always created, but refresh() shows it only when the page sets xenoVisible.
    xeno_ = new ClickLabel(economy, QStringLiteral("lblXeno"), QStringLiteral("Xeno Diplomacy"), kXenoTip);
    xeno_->setText(QStringLiteral("Xeno Diplomacy"));
    xeno_->setCursor(Qt::PointingHandCursor);
    SetTextColour(xeno_, kBlue);
    el->addWidget(xeno_);
    el->addStretch(1);
    columns->addWidget(economy, 3);

    auto* techBox = Group(central, QStringLiteral("Technology"));
    auto* tl = new QVBoxLayout(techBox);
    tl->setSpacing(2);
    // Label i is filled from c.tech[i] in refresh(). Auto-fill background is needed because
    // without it the light-green Window colour set for the highlighted technology would never be
    // painted.
    for (int i = 0; i < kTechCount; ++i) {
        const QByteArray name = "lblTech" + QByteArray::number(i);
        QLabel* l = Normal(Label(techBox, {name.constData()}));
        l->setAutoFillBackground(true);
        tech_[static_cast<size_t>(i)] = l;
        tl->addWidget(l);
    }
    tl->addStretch(1);
    columns->addWidget(techBox, 2);

    auto* people = Group(central, QStringLiteral("Population"));
    auto* pl = new QGridLayout(people);
    // Six rows, one for each entry of WorldPageContent::populations; the stretch on row 6 keeps
    // the rows packed at the top.
    for (int k = 0; k < 6; ++k) {
        const QByteArray flag = "imgPopFlag" + QByteArray::number(k);
        const QByteArray line = "lblPop" + QByteArray::number(k);
        popFlags_[static_cast<size_t>(k)] = PictureLabel(people, flag.constData(), "Flag of the population's power");
        popLines_[static_cast<size_t>(k)] = Normal(Label(people, {line.constData()}));
        pl->addWidget(popFlags_[static_cast<size_t>(k)], k, 0);
        pl->addWidget(popLines_[static_cast<size_t>(k)], k, 1);
    }
    pl->setRowStretch(6, 1);
    pl->setColumnStretch(1, 1);
    columns->addWidget(people, 2);

    auto* units = new QHBoxLayout;
    root->addLayout(units, 1);
    auto* armyBox = Group(central, QStringLiteral("Armies"));
    auto* al = new QVBoxLayout(armyBox);
    // Up to kWorldArmyPictures pictures, matching the page's cap of 80 armies; the ship strip
    // below uses kWorldShipPictures in the same way.
    armies_ = new UnitStrip(armyBox, "imgArmy", 0, kWorldArmyPictures, 16, "imgArmyAct", "Army corps");
    armyTotal_ =
        new ClickLabel(armyBox, QStringLiteral("lblArmyTotal"), QStringLiteral("Armies on this world"), kArmyTotalTip);
    Normal(armyTotal_);
    al->addWidget(armies_);
    al->addWidget(armyTotal_);
    al->addStretch(1);
    units->addWidget(armyBox, 3);
    auto* shipBox = Group(central, QStringLiteral("Ships in Orbit"));
    auto* sl = new QVBoxLayout(shipBox);
    ships_ = new UnitStrip(shipBox, "imgShip", 0, kWorldShipPictures, 9, "imgShipAct", "Ship");
    shipTotal_ = new ClickLabel(shipBox, QStringLiteral("lblShipTotal"), QStringLiteral("Ships orbiting this world"),
                                kShipTotalTip);
    Normal(shipTotal_);
    sl->addWidget(ships_);
    sl->addWidget(shipTotal_);
    sl->addStretch(1);
    units->addWidget(shipBox, 2);

    auto* buttons = new QGridLayout;
    buildOrders_ = Button(central, kCmdBldOrd, false);
    changeName_ = Button(central, kCmdChgName);
    miningReport_ = Button(central, kCmdMineReport, false);
    transferControl_ = Button(central, kCmdTransCon, false);
    colonialReport_ = Button(central, kCmdColRep, false);
    transferTech_ = Button(central, kCmdTech, false);
    previous_ = Button(central, kCmdPrevious);
    next_ = Button(central, kCmdNext);
    system_b_ = Button(central, kCmdSystem);
    power_ = Button(central, kCmdPower);
    int i = 0;
    // transferControl_ comes last in the first row, after transferTech_, not in the order the
    // buttons were created.
    for (QPushButton* b : {buildOrders_, changeName_, miningReport_, colonialReport_, transferTech_, transferControl_})
        buttons->addWidget(b, 0, i++);
    i = 0;
    for (QPushButton* b : {previous_, next_, system_b_, power_}) buttons->addWidget(b, 1, i++);
    root->addLayout(buttons);

    // Each handler checks c_.idle() first, so clicks made while other work is running are dropped;
    // the step buttons check this inside step().
    connect(buildOrders_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) buildOrders();
    });
    connect(changeName_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) rename();
    });
    connect(miningReport_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openOver(kMiningReport);
    });
    connect(transferControl_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openOver(kTransferControl);
    });
    connect(colonialReport_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openOver(kColonialReport);
    });
    connect(transferTech_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) openOver(kTechTransferWindow);
    });
    connect(previous_, &QPushButton::clicked, this, [this] { step(false); });
    connect(next_, &QPushButton::clicked, this, [this] { step(true); });
    connect(system_b_, &QPushButton::clicked, this, [this] {
        // A system_ of 0 means the last refresh found no system, so the button does nothing.
        if (c_.idle() && system_) c_.views.go(View::System, system_, this);
    });
    connect(power_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
    });
    connect(armies_, &UnitStrip::unitClicked, this, [this](int a) {
        if (c_.idle()) go(WorldArmyClick(s_, a));
    });
    connect(armies_, &UnitStrip::markerClicked, this, [this](int a) {
        if (c_.idle()) go(WorldArmyMarkerClick(s_, a));
    });
    connect(ships_, &UnitStrip::unitClicked, this, [this](int sh) {
        if (c_.idle()) go(WorldShipClick(s_, sh));
    });
    connect(ships_, &UnitStrip::markerClicked, this, [this](int sh) {
        if (c_.idle()) go(WorldShipMarkerClick(s_, sh));
    });
    connect(armyTotal_, &ClickLabel::clicked, this, [this] {
        // With no world shown (world_ 0) the army list is not opened.
        if (c_.idle() && world_) c_.windows.open(kArmyList);
    });
    // The ship list is chosen by the world's first slot, which comes from the index; a slot below
    // 1 opens nothing. CurrentSystem is set to the shown world's system before the list opens.
    connect(shipTotal_, &ClickLabel::clicked, this, [this] {
        if (!c_.idle() || !world_) return;
        const int slot = s_.index.FirstSlotOfWorld(world_);
        if (slot < 1) return;
        s_.CurrentSystem = system_;
        c_.windows.open(kShipList + std::to_string(slot));
    });
    connect(xeno_, &ClickLabel::clicked, this, [this] {
        if (!c_.idle() || !world_) return;
        // XenoReport gives a title and text to show as information; when it gives nothing, no
        // dialog appears.
        if (auto report = XenoReport(s_, world_)) c_.dialogs.inform(report->title, report->text);
    });
}

// display is passed to FollowClick as the redisplay callback, so a click that ends on this view
// runs the naming prompt and refresh again.
void WorldWindow::go(const Go& g) {
    FollowClick(c_, g, this, View::World, [this] { display(); });
}

// Builds the page only to check for the first-name prompt, and prompts only when the session may
// write. refresh() then builds the page again, so a name just given appears. The world is captured
// by value so the naming call targets the world that was prompted.
void WorldWindow::display() {
    const WorldPageContent c = BuildWorldPage(s_);
    if (c.namePrompt && s_.busy.mayWrite()) {
        const int world = c.world;
        RunNaming(c_, *c.namePrompt,
                  [this, world](const std::optional<std::string>& typed) { return NameWorld(s_, world, typed); });
    }
    refresh();
}

// world_ and system_ are stored before the refusal check, so a refused page leaves both at the
// content's defaults of 0 and disables world actions. On a refusal only the caption changes; the
// other widgets keep their previous contents.
void WorldWindow::refresh() {
    const WorldPageContent c = BuildWorldPage(s_);
    world_ = c.world;
    system_ = c.system;
    if (c.refusal) {
        caption_->setText(GameText(c.refusal->text));
        return;
    }
    setWindowTitle(GameText(c.caption));
    picture_->setPixmap(Picture(c.picture));
    caption_->setText(GameText(c.caption));
    systemLine_->setText(GameText(c.systemLine));
    description_->setText(GameText(c.description));
    // An uncontrolled world has an empty flag, so the flag picture is hidden rather than left
    // showing an old one.
    flag_->setVisible(!c.flag.empty());
    if (!c.flag.empty()) flag_->setPixmap(Picture(c.flag));
    controlledBy_->setText(GameText(c.controlledBy));
    ownPoints_->setText(GameText(c.ownPoints));
    totalPoints_->setText(GameText(c.totalPoints));
    alliedPoints_->setText(GameText(c.alliedPoints));
    enemyPoints_->setText(GameText(c.enemyPoints));

    // Shows a label only when its text is non-empty, which is how the page's "" hidden fields take
    // effect.
    const auto line = [](QLabel* l, const std::string& text) {
        l->setVisible(!text.empty());
        l->setText(GameText(text));
    };
    line(radiation_, c.radiation);
    line(population_, c.population);
    line(populationRoom_, c.populationRoom);
    line(industry_, c.industry);
    line(production_, c.production);
    line(stockpile_, c.stockpile);
    line(mining_, c.mining);
    line(defenses_, c.defenses);
    line(buildStatus_, c.build.status);
    line(buildProgress_, c.build.progress);
    line(lifeSupport_, c.lifeSupport);
    line(terraforming_, c.terraforming);
    // The fixed "Homeworld of" caption follows the power name, so both hide together.
    homeworldCaption_->setVisible(!c.homeworldOf.empty());
    line(homeworldOf_, c.homeworldOf);
    tradeFlag_->setVisible(!c.tradingPostFlag.empty());
    if (!c.tradingPostFlag.empty()) tradeFlag_->setPixmap(Picture(c.tradingPostFlag));
    trade_->setText(GameText(c.tradingPost));
    xeno_->setVisible(c.xenoVisible);

    for (size_t i = 0; i < tech_.size(); ++i) {
        QLabel* l = tech_[i];
        l->setText(GameText(c.tech[i].text));
        l->setToolTip(GameText(c.tech[i].toolTip));
        // The palette starts again from the parent's palette each time, so a line that was
        // highlighted goes back to normal once it is no longer the ordered technology.
        QPalette p = l->parentWidget()->palette();
        if (c.tech[i].highlight) p.setColor(QPalette::Window, ToColor(kLightGreen));
        l->setPalette(p);
    }
    for (size_t k = 0; k < 6; ++k) {
        const PopulationLine& pop = c.populations[k];
        // A population line may be visible with no flag (Helots), so its flag is shown only when
        // the line is visible and has a flag.
        popFlags_[k]->setVisible(pop.visible && !pop.flag.empty());
        if (pop.visible && !pop.flag.empty()) popFlags_[k]->setPixmap(Picture(pop.flag));
        popLines_[k]->setVisible(pop.visible);
        popLines_[k]->setText(GameText(pop.text));
    }
    armies_->setPictures(c.armies, kArmyMarkerTip);
    line(armyTotal_, c.armyTotal);
    // The cursor hints whether the army list window exists; the click handler itself does not
    // check this.
    armyTotal_->setCursor(c_.windows.has(kArmyList) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ships_->setPictures(c.ships, kShipMarkerTip);
    line(shipTotal_, c.shipTotal);
    // Only the place-1 ship list is checked for the cursor, whatever slot a click would open.
    shipTotal_->setCursor(c_.windows.has(std::string(kShipList) + "1") ? Qt::PointingHandCursor : Qt::ArrowCursor);

    ApplyButton(buildOrders_, c.buildOrders, c_, kBuildWindow);
    ApplyButton(changeName_, c.changeName, c_);
    ApplyButton(miningReport_, c.miningReport, c_, kMiningReport);
    ApplyButton(transferControl_, c.transferControl, c_, kTransferControl);
    ApplyButton(colonialReport_, c.colonialReport, c_, kColonialReport);
    ApplyButton(transferTech_, c.transferTech, c_, kTechTransferWindow);
    ApplyButton(previous_, c.previous, c_);
    ApplyButton(next_, c.next, c_);
    ApplyButton(system_b_, c.viewSystem, c_);
    ApplyButton(power_, c.power, c_);
}

// Does nothing while busy or when no world is shown. The first callback moves CurrentWorld and
// re-activates, so CurrentSystem follows the new world; the second runs display(), which prompts
// for a name if the new world is unnamed.
void WorldWindow::step(bool forward) {
    if (!c_.idle() || world_ == 0) return;
    FollowStep(
        c_, StepWorld(s_, world_, forward),
        [this](int w) {
            s_.CurrentWorld = w;
            ActivateWorldView(s_);
        },
        [this] { display(); });
}

// The page is built again because refresh() keeps only the displayed fields, not renamePrompt.
// world_ is copied first so the naming call targets the world shown when the prompt opened.
void WorldWindow::rename() {
    if (world_ == 0) return;
    const WorldPageContent c = BuildWorldPage(s_);
    const int world = world_;
    RunNaming(c_, c.renamePrompt,
              [this, world](const std::optional<std::string>& typed) { return RenameWorld(s_, world, typed); });
    refresh();
}

// A refusal is shown as a message and the build order window stays closed.
void WorldWindow::buildOrders() {
    if (world_ == 0) return;
    if (auto refusal = BuildOrdersRefusal(s_, world_)) {
        c_.dialogs.inform(refusal->title, refusal->text);
        return;
    }
    openOver(kBuildWindow);
}

// Sets CurrentWorld to the shown world before opening, since the opened window may read it (the
// technology transfer dialog does). If this view is still visible afterwards, it re-activates and
// refreshes so its session values and buttons match the new state.
void WorldWindow::openOver(const char* window) {
    if (world_ == 0) return;
    s_.CurrentWorld = world_;
    c_.windows.open(window);
    if (isVisible()) {
        ActivateWorldView(s_);
        refresh();
    }
}

void WorldWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Shows the system triggers itself, such as restoring from minimised, are skipped; only shows
    // made by the program activate the view and run display(), including the naming prompt.
    if (e->spontaneous()) return;
    ActivateWorldView(s_);
    display();
}

void WorldWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as the exit does.
    e->ignore();
    // While busy the close is still ignored, so the click does nothing at all.
    if (c_.idle()) c_.views.go(View::Power, 0, this);
}

void WorldWindow::keyPressEvent(QKeyEvent* e) {
    // Escape behaves like the close box: it goes to the power home page only when idle.
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) c_.views.go(View::Power, 0, this);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

// ---- technology transfer

TechTransferWindow::TechTransferWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QString::fromLatin1(kTechTransferWindow));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* frame = Group(this, QStringLiteral("Select Technology to Transfer"));
    auto* fl = new QVBoxLayout(frame);
    // Button ids 0 to 11 equal the choice index and the technology number passed to choose(); id 0
    // is "no transfer".
    group_ = new QButtonGroup(this);
    for (int i = 0; i < 12; ++i) {
        auto* b = Normal(new kit::OptionButton(QString(), frame));
        b->setObjectName(QStringLiteral("optTech") + QString::number(i));
        choices_[static_cast<size_t>(i)] = b;
        group_->addButton(b, i);
        fl->addWidget(b);
    }
    root->addWidget(frame);
    order_ = Label(this, {"lblOrder"});
    root->addWidget(order_);
    QPushButton* confirm = Button(this, {"cmdConfirm", "Confirm Orders and Exit"});
    root->addWidget(confirm, 0, Qt::AlignRight);
    connect(confirm, &QPushButton::clicked, this, [this] {
        // Confirm only closes the dialog; each choice was already applied by choose() when it was
        // clicked.
        if (c_.idle()) accept();
    });
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) { choose(id); });
}

// CurrentWorld is read on every refresh, which is why openOver sets it first. A refusal sets
// world_ to 0 and disables every choice, so choose() does nothing.
void TechTransferWindow::refresh() {
    refreshing_ = true;
    world_ = c_.session.CurrentWorld;
    const TechTransferContent c = BuildTechTransfer(c_.session, world_);
    if (c.refusal) world_ = 0;
    setWindowTitle(GameText(c.refusal ? c.refusal->title : c.caption));
    order_->setText(GameText(c.refusal ? c.refusal->text : c.orderLine));
    // Exclusivity is turned off while updating because an exclusive group cannot uncheck its
    // checked button; this lets every button be unchecked when selected is -1.
    group_->setExclusive(false);
    for (size_t i = 0; i < choices_.size(); ++i) {
        QRadioButton* b = choices_[i];
        b->setText(GameText(c.choices[i].caption));
        b->setChecked(static_cast<int>(i) == c.selected);
        // A greyed choice still answers a click: it says why there is nothing to transfer.
        QPalette p = palette();
        // A greyed choice only takes the disabled text colour and stays enabled. The palette
        // starts again from the dialog's palette, so a choice that is no longer greyed goes back
        // to normal.
        if (c.choices[i].greyed) p.setColor(QPalette::WindowText, p.color(QPalette::Disabled, QPalette::WindowText));
        b->setPalette(p);
        b->setEnabled(!c.refusal);
    }
    group_->setExclusive(true);
    refreshing_ = false;
}

void TechTransferWindow::choose(int tech) {
    // refreshing_ blocks reactions to changes made by refresh() itself.
    if (refreshing_ || world_ == 0) return;
    // When busy, refresh() puts the radio selection back to the stored order rather than leaving
    // the clicked button checked.
    if (!c_.idle()) {
        refresh();
        return;
    }
    // After the outcome is shown, refresh() re-reads the order: a technology the power is not
    // ahead on leaves the old order, so the previous choice is checked again.
    c_.show(ChooseTechTransfer(c_.session, world_, tech));
    refresh();
}

}  // namespace corvane
