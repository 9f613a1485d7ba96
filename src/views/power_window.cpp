/*
 * Builds and drives the power home page window. The constructor lays out every control once
 * through build(), then refresh() asks BuildPowerPage for a PowerPageContent and copies each field
 * onto its widget, so the window keeps no game figures of its own. refresh() runs on construction,
 * on each show, after a reload, after an order window opened from the page and after a submission;
 * each run first clears public works for a power without population. A one-minute timer, running
 * only while the window is shown, recomputes just the deadline countdown. The click handlers do
 * nothing unless c_.idle() holds.
 */
#include "views/power_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/game_text_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "orders/order_file.h"
#include "views/find_lists.h"
#include "views/navigation.h"
#include "views/power_page.h"

namespace corvane {

using namespace kit;

namespace {

// The page's controls: object name, caption, tool tip.
constexpr ControlSpec kCmdHomeworld{"cmdHomeworld", "Choose Homeworld",
                                    "Click here to choose a new homeworld for this power"};
constexpr ControlSpec kCmdColors{"cmdColors", "Change Colors",
                                 "Click here to access the menu for choosing a new color to represent this power"};
constexpr ControlSpec kCmdResearch{"cmdResearch", "Research Orders", "Click here to access the Research Orders menu"};
constexpr ControlSpec kCmdPubWks{"cmdPubWks", "Public Works Orders",
                                 "Click here to access the Public Works Orders menu"};
constexpr ControlSpec kCmdAlly{
    "cmdAlly", "Alliance Orders",
    "Click here to access a menu allowing this power to order an alliance with another power"};
constexpr ControlSpec kCmdTransTreas{
    "cmdTransTreas", "Transfer Treasury",
    "Click here to access a menu allowing this power to transfer treasury points to another power"};
constexpr ControlSpec kCmdTransTech{
    "cmdTransTech", "Transfer Technology",
    "Click here to access a menu allowing this power to transfer technology to another power"};
constexpr ControlSpec kCmdMsg{
    "cmdMsg", "Diplomatic Messages",
    "Click here to access the Dipomatic Messages window (used for both outgoing and incomming messages)"};
constexpr ControlSpec kCmdSubmit{"cmdSubmit", " Submit Orders",
                                 "Click here to submit your orders over the internet (you must have an internet "
                                 "connection for the orders to be transmitted)"};
// No tool tip: a null pointer in a ControlSpec leaves that part unset, as the name-only specs
// below do.
constexpr ControlSpec kCmdScn{"cmdScn", "Scenario Special Rules", nullptr};
// Labels with a null caption start blank; their text comes only from refresh().
constexpr ControlSpec kImgShip0{"imgShip0", nullptr, nullptr};
constexpr ControlSpec kLblPower{"lblPower", nullptr, nullptr};
constexpr ControlSpec kLblTurn{"lblTurn", nullptr, nullptr};
constexpr ControlSpec kLblGameID{"lblGameID", nullptr, nullptr};
constexpr ControlSpec kLblVP{"lblVP", nullptr, nullptr};
constexpr ControlSpec kLblTreas{"lblTreas", nullptr, nullptr};
constexpr ControlSpec kLblDipRep{"lblDipRep", nullptr, nullptr};
constexpr ControlSpec kLblDipType{"lblDipType", nullptr, nullptr};
constexpr ControlSpec kLblHomeworld{"lblHomeworld", nullptr, nullptr};
// The picture carries a tool tip but no caption; it is passed to PictureLabel separately, along
// with its alt text.
constexpr ControlSpec kImgWorld{"imgWorld", nullptr,
                                "Click here to go directly to the World Data window for this power's homeworld"};
constexpr ControlSpec kImgShip1{"imgShip1", nullptr, nullptr};
constexpr ControlSpec kImgShip2{"imgShip2", nullptr, nullptr};
constexpr ControlSpec kLblTechTot{"lblTechTot", nullptr, nullptr};
constexpr ControlSpec kLblTotPop{"lblTotPop", nullptr, nullptr};
constexpr ControlSpec kLblTotWorlds{"lblTotWorlds", nullptr, "Click here for a breakdown of controlled world types"};
constexpr ControlSpec kLblTotInd{"lblTotInd", nullptr, nullptr};
constexpr ControlSpec kLblTotShips{"lblTotShips", nullptr, nullptr};
constexpr ControlSpec kLblTotStarShips{"lblTotStarShips", nullptr, nullptr};
constexpr ControlSpec kLblTotArmies{"lblTotArmies", nullptr, nullptr};
constexpr ControlSpec kLbl01{"lbl01", "Projected Expenditures for upcoming turn", nullptr};
constexpr ControlSpec kLblMaint{"lblMaint", nullptr,
                                "These are the currently projected costs for maintaining ships and armies"};
constexpr ControlSpec kLblLifeSup{
    "lblLifeSup", nullptr,
    "These are the projected costs for maintaining life support for civilians on barren and hostile controlled worlds"};
constexpr ControlSpec kLblResearch{"lblResearch", nullptr, "These are the projected costs for ordered research"};
constexpr ControlSpec kLblPubWks{"lblPubWks", nullptr, "These are the projected costs for ordered public works"};
constexpr ControlSpec kLblAllies{"lblAllies", "Allied Powers", nullptr};
constexpr ControlSpec kLbl04{"lbl04", "Next Turn Deadline:", nullptr};
constexpr ControlSpec kLblDLLen{"lblDLLen", nullptr, nullptr};
constexpr ControlSpec kLblTimeLeft{"lblTimeLeft", nullptr, "Time left until the deadline of this turn (Zulu time)"};
constexpr ControlSpec kLblLastSub{"lblLastSub", nullptr, nullptr};
constexpr ControlSpec kLblOldTurn{"lblOldTurn", nullptr, nullptr};
constexpr ControlSpec kLblDamaged{"lblDamaged", nullptr, nullptr};

// Window names handed to c_.windows.has and c_.windows.open; has() decides whether the matching
// button starts enabled.
constexpr char kSelectHomeworld[] = "frmSelectHomeworld";
constexpr char kChangeColors[] = "frmChangeColors";
constexpr char kTitle[] = "Power Home Page";

}  // namespace

// CustomizeWindowHint with only the title and minimize hints gives a title bar without maximize or
// close buttons.
PowerWindow::PowerWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      c_(context),
      s_(context.session) {
    setObjectName(QStringLiteral("frmPower"));
    // Refreshes on activation as well, so figures changed in other windows show up when the page
    // regains focus.
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setWindowTitle(QString::fromLatin1(kTitle));
    menu_ = new NavigationMenu(c_, View::Power, this);
    setMenuBar(menu_->menuBar());
    menu_->onReloaded = [this] { refresh(); };
    // The menu's submit follows the same rule as the button: it runs only while idle and while the
    // Submit button is enabled.
    menu_->onSubmit = [this] {
        if (c_.idle() && submit_->isEnabled()) submit();
    };
    // Ticks once a minute, the finest step TimeLeftText reports below a day; each tick redraws the
    // countdown alone, not the whole page.
    countdown_ = new QTimer(this);
    countdown_->setObjectName(QStringLiteral("tmrTimeLeft"));
    countdown_->setInterval(60 * 1000);
    connect(countdown_, &QTimer::timeout, this, [this] {
        // Without a Zulu clock the label keeps what the last refresh gave it.
        if (c_.zuluNow) showTimeLeft(CountdownFor(s_, c_.zuluNow()));
    });
    // build() must come first because refresh() writes into the widgets it creates; refresh() then
    // runs before sizeHint() so the labels are measured with real figures, and the width is kept
    // at no less than 960.
    build();
    refresh();  // the figures decide the labels' widths
    const QSize hint = sizeHint();
    resize(std::max(960, hint.width()), hint.height());
}

// Lays out a header, two warning lines, three columns and a bottom row; the text widgets stay
// empty until refresh() fills them.
void PowerWindow::build() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(12, 8, 12, 12);
    root->setSpacing(10);

    // Header: flag, name, turn and game.
    auto* header = new QFrame(central);
    header->setObjectName(QStringLiteral("fraHeader"));
    header->setFrameShape(QFrame::StyledPanel);
    header->setAutoFillBackground(true);
    {
        QPalette p = header->palette();
        // Dark blue panel with white text, so the power name stands out as a banner.
        p.setColor(QPalette::Window, QColor(24, 36, 72));
        p.setColor(QPalette::WindowText, Qt::white);
        header->setPalette(p);
    }
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(12, 8, 16, 8);
    // pictures_ follows the order of ColourPictureNames: flag, ship as others see it, army.
    pictures_[0] = PictureLabel(header, kImgShip0.name, "Flag of the power");
    hl->addWidget(pictures_[0]);
    hl->addSpacing(8);
    power_ = Label(header, kLblPower);
    {
        QFont f = power_->font();
        f.setPointSizeF(f.pointSizeF() * 1.9);
        f.setBold(true);
        power_->setFont(f);
    }
    hl->addWidget(power_, 1);
    auto* tg = new QVBoxLayout;
    turn_ = Label(header, kLblTurn);
    gameId_ = Label(header, kLblGameID);
    {
        QFont f = turn_->font();
        f.setPointSizeF(f.pointSizeF() * 1.15);
        f.setBold(true);
        turn_->setFont(f);
    }
    turn_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gameId_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tg->addWidget(turn_);
    tg->addWidget(gameId_);
    hl->addLayout(tg);
    root->addWidget(header);

    // Shown while the game host is known to be at a later turn than the data on this computer.
    oldTurn_ = Label(central, kLblOldTurn);
    oldTurn_->setWordWrap(true);
    Emphasise(oldTurn_, 1.0, true);
    SetTextColour(oldTurn_, kDarkRed);
    root->addWidget(oldTurn_);

    // Shown while the last load found game files damaged; the tool tip lists them.
    damaged_ = Label(central, kLblDamaged);
    damaged_->setWordWrap(true);
    Emphasise(damaged_, 1.0, true);
    SetTextColour(damaged_, kDarkRed);
    root->addWidget(damaged_);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    root->addLayout(columns, 1);

    // Left column: standing and homeworld.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 10);
    auto* standing = Group(central, QStringLiteral("Standing"));
    auto* sl = new QVBoxLayout(standing);
    vp_ = Normal(Label(standing, kLblVP));
    treasury_ = Normal(Label(standing, kLblTreas));
    reputation_ = Normal(Label(standing, kLblDipRep));
    reputation_->setWordWrap(true);
    dipType_ = Normal(Label(standing, kLblDipType));
    for (QLabel* l : {vp_, treasury_}) {
        QFont f = l->font();
        f.setPointSizeF(f.pointSizeF() * 1.1);
        l->setFont(f);
        sl->addWidget(l);
    }
    sl->addSpacing(4);
    sl->addWidget(reputation_);
    sl->addWidget(dipType_);
    sl->addStretch(1);
    left->addWidget(standing);

    auto* home = Group(central, QStringLiteral("Homeworld"));
    auto* hw = new QGridLayout(home);
    homeworld_ = Normal(Label(home, kLblHomeworld));
    // Clickable by mouse through eventFilter and by keyboard through KeyboardClickable; both paths
    // end in openHomeworld().
    world_ = PictureLabel(home, kImgWorld.name, "Homeworld", kImgWorld.toolTip);
    world_->installEventFilter(this);
    KeyboardClickable(world_, [this] { openHomeworld(); });
    chooseHomeworld_ = Normal(Button(home, kCmdHomeworld, c_.windows.has(kSelectHomeworld)));
    colors_ = Normal(Button(home, kCmdColors, c_.windows.has(kChangeColors)));
    connect(chooseHomeworld_, &QPushButton::clicked, this, [this] {
        // The homeworld choice needs a confirmation; on Cancel nothing opens and the page is not
        // refreshed.
        if (!c_.idle() || !c_.dialogs.okCancel(kConfirmHomeworldTitle, kConfirmHomeworldText)) return;
        c_.windows.open(kSelectHomeworld);
        // Refreshes after the window is opened so the page shows any new homeworld or colours.
        refresh();
    });
    connect(colors_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        c_.windows.open(kChangeColors);
        refresh();
    });
    pictures_[1] = PictureLabel(home, kImgShip1.name, "Ships of the power as other powers see them");
    pictures_[2] = PictureLabel(home, kImgShip2.name, "Army corps of the power");
    auto* beside = new QVBoxLayout;
    beside->addWidget(homeworld_);
    beside->addWidget(chooseHomeworld_, 0, Qt::AlignLeft);
    beside->addStretch(1);
    hw->addWidget(world_, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    hw->addLayout(beside, 0, 1);
    auto* colours = new QHBoxLayout;
    colours->addWidget(pictures_[1]);
    colours->addWidget(pictures_[2]);
    colours->addSpacing(8);
    colours->addWidget(colors_, 0, Qt::AlignVCenter);
    colours->addStretch(1);
    hw->addLayout(colours, 1, 0, 1, 2);
    hw->setColumnStretch(1, 1);
    left->addWidget(home);
    left->addStretch(1);

    // Middle column: technology.
    auto* techBox = Group(central, QStringLiteral("Technology"));
    auto* tl = new QVBoxLayout(techBox);
    tl->setSpacing(3);
    // Object names lblTech0..lblTech10 match the order of kTechLabels, so tech_[i] takes the i-th
    // tool tip; refresh() supplies the text.
    for (int i = 0; i < kTechCount; ++i) {
        const QByteArray name = "lblTech" + QByteArray::number(i);
        tech_[i] = Normal(Label(techBox, {name.constData(), nullptr, kTechLabels[i].toolTip}));
        tl->addWidget(tech_[i]);
    }
    tl->addSpacing(6);
    techTotal_ = Label(techBox, kLblTechTot);
    tl->addWidget(techTotal_);
    tl->addStretch(1);
    columns->addWidget(techBox, 11);

    // Right column: totals and the coming turn's costs.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 10);
    auto* totals = Group(central, QStringLiteral("Empire"));
    auto* ol = new QVBoxLayout(totals);
    ol->setSpacing(3);
    population_ = Normal(Label(totals, kLblTotPop));
    worlds_ = Normal(Label(totals, kLblTotWorlds));
    worlds_->installEventFilter(this);
    // Same breakdown window as the mouse path in eventFilter.
    KeyboardClickable(worlds_, [this] {
        if (c_.idle()) c_.windows.open("frmComWorldBreakDown");
    });
    industry_ = Normal(Label(totals, kLblTotInd));
    ships_ = Normal(Label(totals, kLblTotShips));
    starShips_ = Normal(Label(totals, kLblTotStarShips));
    armies_ = Normal(Label(totals, kLblTotArmies));
    for (QLabel* l : {population_, worlds_, industry_, ships_, starShips_, armies_}) ol->addWidget(l);
    right->addWidget(totals);

    auto* costs = Group(central, QString());
    auto* cl = new QVBoxLayout(costs);
    cl->setSpacing(3);
    QLabel* caption = Label(costs, kLbl01);
    cl->addWidget(caption);
    maintenance_ = Normal(Label(costs, kLblMaint));
    lifeSupport_ = Normal(Label(costs, kLblLifeSup));
    research_ = Normal(Label(costs, kLblResearch));
    publicWorksCost_ = Normal(Label(costs, kLblPubWks));
    for (QLabel* l : {maintenance_, lifeSupport_, research_, publicWorksCost_}) cl->addWidget(l);
    cl->addSpacing(6);
    auto* ob = new QHBoxLayout;
    // Order buttons start disabled; each refresh() enables a button only while its window exists.
    researchOrders_ = Normal(Button(costs, kCmdResearch, false));
    publicWorks_ = Normal(Button(costs, kCmdPubWks, false));
    ob->addWidget(researchOrders_);
    ob->addWidget(publicWorks_);
    // Pairs each order button with the window it opens; refresh() uses the pairs for enabling, and
    // the loop further down for the click handlers.
    orderButtons_ = {{researchOrders_, "frmOrdResearch"}, {publicWorks_, "frmOrdPubWks"}};
    cl->addLayout(ob);
    right->addWidget(costs);
    right->addStretch(1);

    // Bottom row: diplomacy, deadline and submission.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    root->addLayout(bottom);

    auto* diplomacy = Group(central, QStringLiteral("Diplomacy"));
    auto* dl = new QGridLayout(diplomacy);
    QLabel* alliesCaption = Normal(Label(diplomacy, kLblAllies));
    allies_ = Normal(new QComboBox(diplomacy));
    allies_->setObjectName(QStringLiteral("cmbAllies"));
    allies_->setToolTip(
        QStringLiteral("Click the arrow to view a list of all powers with which this power is currently allied"));
    // Editable but read-only, so the summary text can sit over the list of ally names without the
    // user typing into it.
    allies_->setEditable(true);  // shows its own text over the list of names
    allies_->lineEdit()->setReadOnly(true);
    allies_->setInsertPolicy(QComboBox::NoInsert);
    allies_->setMinimumWidth(220);
    ally_ = Normal(Button(diplomacy, kCmdAlly, false));
    transTreas_ = Normal(Button(diplomacy, kCmdTransTreas, false));
    transTech_ = Normal(Button(diplomacy, kCmdTransTech, false));
    messages_ = Normal(Button(diplomacy, kCmdMsg, c_.windows.has("frmMsg")));
    connect(messages_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) c_.windows.open("frmMsg");
    });
    dl->addWidget(alliesCaption, 0, 0);
    dl->addWidget(allies_, 0, 1, 1, 2);
    orderButtons_.push_back({ally_, "frmOrdAlly"});
    orderButtons_.push_back({transTreas_, "frmOrdTransTreas"});
    orderButtons_.push_back({transTech_, "frmOrdTransTech"});
    // Must run after all five buttons are pushed, or the diplomacy buttons would get no handler.
    for (const auto& [button, name] : orderButtons_)
        connect(button, &QPushButton::clicked, this, [this, name = name] {
            if (!c_.idle()) return;
            c_.windows.open(name);
            refresh();
        });
    dl->addWidget(ally_, 1, 0);
    dl->addWidget(transTreas_, 1, 1);
    dl->addWidget(transTech_, 1, 2);
    dl->addWidget(messages_, 2, 0, 1, 3);
    bottom->addWidget(diplomacy, 3);

    auto* turnBox = Group(central, QStringLiteral("This Turn"));
    auto* ul = new QGridLayout(turnBox);
    QLabel* deadline = Normal(Label(turnBox, kLbl04));
    dlDate_ = Normal(new QLineEdit(turnBox));
    dlDate_->setObjectName(QStringLiteral("txtDLDate"));
    dlTime_ = Normal(new QLineEdit(turnBox));
    dlTime_->setObjectName(QStringLiteral("txtDLTime"));
    for (QLineEdit* e : {dlDate_, dlTime_}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setMinimumWidth(100);
    }
    turnLength_ = Normal(Label(turnBox, kLblDLLen));
    timeLeft_ = Label(turnBox, kLblTimeLeft);
    timeLeft_->setAlignment(Qt::AlignCenter);
    // Unlike the order buttons, Submit starts enabled.
    submit_ = Normal(Button(turnBox, kCmdSubmit, true));
    {
        QFont f = submit_->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.1);
        submit_->setFont(f);
        submit_->setMinimumHeight(34);
    }
    connect(submit_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) submit();
    });
    lastSub_ = Label(turnBox, kLblLastSub);
    scenario_ = Normal(Button(turnBox, kCmdScn, true));
    connect(scenario_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) ScenarioStatus(s_, c_.dialogs);
    });
    ul->addWidget(deadline, 0, 0);
    ul->addWidget(dlDate_, 0, 1);
    ul->addWidget(dlTime_, 0, 2);
    ul->addWidget(turnLength_, 1, 0);
    ul->addWidget(timeLeft_, 1, 1, 1, 2);
    ul->addWidget(submit_, 2, 0);
    ul->addWidget(lastSub_, 2, 1, 1, 2);
    ul->addWidget(scenario_, 3, 0);
    ul->setColumnStretch(2, 1);
    bottom->addWidget(turnBox, 2);
}

// Clearing public works comes before BuildPowerPage, so the cost line and button colour reflect a
// cleared order. Without a Zulu clock zuluNow is left empty.
void PowerWindow::refresh() {
    s_.ReturnView = View::Power;
    clearPublicWorks();
    const PowerPageContent c =
        BuildPowerPage(s_, c_.now(), c_.zuluNow ? std::optional<double>(c_.zuluNow()) : std::nullopt);
    Pictures& pictures = Pictures::shared();

    power_->setText(GameText(c.power));
    turn_->setText(GameText(c.turn));
    gameId_->setText(GameText(c.gameId));
    vp_->setText(GameText(c.victoryPoints));
    treasury_->setText(GameText(c.treasury));
    for (int i = 0; i < kTechCount; ++i) tech_[i]->setText(GameText(c.tech[i]));
    techTotal_->setText(GameText(c.techTotal));
    reputation_->setText(GameText(c.reputation.text));
    SetTextColour(reputation_, c.reputation.colour);

    homeworld_->setText(GameText(c.homeworldText));
    // A picture is set only for a non-empty name; an empty name hides the picture instead.
    if (!c.worldPicture.empty()) world_->setPixmap(pictures.get(c.worldPicture));
    world_->setVisible(!c.worldPicture.empty());
    // The pointer cursor only hints that a click will lead somewhere; the clicks themselves are
    // handled whatever the cursor.
    world_->setCursor(c_.views.available(View::World) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    worlds_->setCursor(c_.windows.has("frmComWorldBreakDown") ? Qt::PointingHandCursor : Qt::ArrowCursor);
    chooseHomeworld_->setVisible(c.chooseHomeworldVisible);

    for (const auto& [button, name] : orderButtons_) button->setEnabled(c_.windows.has(name));
    publicWorks_->setVisible(c.publicWorksColour.has_value());
    // Button colour is changed only while the button is shown, which needs population.
    if (c.publicWorksColour) SetButtonColour(publicWorks_, c.publicWorksColour);
    for (int i = 0; i < 3; ++i) pictures_[i]->setPixmap(pictures.get(c.pictures[i]));

    population_->setText(GameText(c.population));
    worlds_->setText(GameText(c.worlds));
    industry_->setText(GameText(c.industry));
    ships_->setText(GameText(c.ships));
    starShips_->setText(GameText(c.starShips));
    armies_->setText(GameText(c.armies));
    maintenance_->setText(GameText(c.maintenance));
    lifeSupport_->setText(GameText(c.lifeSupport));
    research_->setText(GameText(c.research));
    publicWorksCost_->setText(GameText(c.publicWorks));

    // Refilling the list changes the combo's text, so setEditText comes after it to put the
    // summary back on top.
    allies_->clear();
    for (const std::string& name : c.allies) allies_->addItem(GameText(name));
    allies_->setEditText(GameText(c.alliesText));
    {
        // Starts from the parent's palette on each refresh, so a green background from an earlier
        // refresh with allies is dropped once none are left.
        QPalette p = allies_->parentWidget()->palette();
        if (!c.allies.empty()) p.setColor(QPalette::Base, ToColor(kLightGreen));
        allies_->setPalette(p);
        allies_->lineEdit()->setPalette(p);
    }

    // The content leaves all three parts at 0 when there is no valid date; QDate(0, 0, 0) is
    // invalid, so the field shows empty.
    const QDate date(c.deadlineYear, c.deadlineMonth, c.deadlineDay);
    dlDate_->setText(date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString());
    dlTime_->setText(GameText(c.deadlineTime));
    turnLength_->setText(GameText(c.turnLength));
    showTimeLeft(c.timeLeft);

    // Light cyan marks new messages; an empty colour returns the button to its usual look.
    SetButtonColour(messages_, c.newMessages ? std::optional<Rgb>(kLightCyan) : std::nullopt);
    dipType_->setText(GameText(c.diplomacy));

    lastSub_->setText(GameText(c.submission.text));
    lastSub_->setToolTip(GameText(c.submission.toolTip));
    SetTextColour(lastSub_, c.submission.colour);
    {
        QFont f = lastSub_->font();
        f.setBold(true);
        lastSub_->setFont(f);
    }
    // No value leaves the scenario button as it was; true or false shows or hides it.
    if (c.scenarioButton) scenario_->setVisible(*c.scenarioButton);
    oldTurn_->setText(GameText(c.oldTurn));
    oldTurn_->setVisible(!c.oldTurn.empty());
    damaged_->setText(GameText(c.damage.text));
    damaged_->setToolTip(GameText(c.damage.toolTip));
    damaged_->setVisible(!c.damage.text.empty());
}

// Hidden when there is no countdown. Without a colour the parent's palette is restored, so a
// warning colour from an earlier call does not stick.
void PowerWindow::showTimeLeft(const DeadlineCountdown& t) {
    timeLeft_->setText(GameText(t.text));
    timeLeft_->setVisible(!t.text.empty());
    if (t.colour) SetTextColour(timeLeft_, *t.colour);
    else timeLeft_->setPalette(timeLeft_->parentWidget()->palette());
    const QString title = QString::fromLatin1(kTitle);
    // While the countdown warns, its text joins the window title, so it shows even when the page
    // is minimized.
    setWindowTitle(t.warning ? title + QStringLiteral(" - ") + GameText(t.text) : title);
}

// The timer runs only while the window is visible; hideEvent stops it, and each show refreshes the
// page before the first tick.
void PowerWindow::showEvent(QShowEvent* e) {
    refresh();
    countdown_->start();
    QMainWindow::showEvent(e);
}

void PowerWindow::hideEvent(QHideEvent* e) {
    countdown_->stop();
    QMainWindow::hideEvent(e);
}

// Closes from the window system, marked spontaneous, are ignored; a close() called from the
// program's own code still goes through.
void PowerWindow::closeEvent(QCloseEvent* e) {
    // No close box: the run ends through "Exit Game" or after a submission.
    if (e->spontaneous()) e->ignore();
    else QMainWindow::closeEvent(e);
}

// A left-button release on the homeworld picture or the worlds total is consumed here; any other
// event goes on to the base class.
bool PowerWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == world_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        openHomeworld();
        return true;
    }
    if (watched == worlds_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (c_.idle()) c_.windows.open("frmComWorldBreakDown");
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

// The key is (power, turn, ordered amount). When clearing cannot be saved, the message appears
// once for that key; later refreshes with the same key skip the attempt. For example, (3, 12, 50)
// fails and is stored, so the next refresh returns early, but an amount changed to 40 tries again.
void PowerWindow::clearPublicWorks() {
    const std::tuple<int, int, int> state{s_.CurrentPower, s_.store.tables().TurnNumber,
                                          s_.store.tables().PowerPublicWorks[s_.CurrentPower]};
    if (state == failedClear_) return;  // told once already; the file still holds the order
    const Outcome o = ClearPublicWorksWithoutPopulation(s_);
    // Only a NotSaved outcome is shown and remembered; any other outcome returns quietly.
    if (o.kind != Outcome::Kind::NotSaved) return;
    failedClear_ = state;
    c_.show(o);
}

// A homeworld of 0 means the power has none, and the click does nothing.
void PowerWindow::openHomeworld() {
    if (!c_.idle()) return;
    const int h = s_.store.GetPowerHomeworld(s_.CurrentPower);
    if (h != 0) c_.views.go(View::World, h, this);
}

// The submission gets the local clock and the status display through its options. refresh()
// afterwards updates the last-submission line and the countdown colour.
void PowerWindow::submit() {
    SubmitOptions options;
    options.now = c_.now;
    options.status = &c_.status;
    SubmitOrders(s_, c_.transfers, c_.dialogs, c_.program, options);
    refresh();
}

}  // namespace corvane
