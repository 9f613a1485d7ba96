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
#include <QVBoxLayout>
#include <algorithm>

#include "kit/game_text_ui.h"
#include "orders/order_file.h"
#include "views/navigation.h"
#include "kit/pictures_ui.h"
#include "views/power_page.h"

namespace corvane {

namespace {

QColor ToColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QLabel* Label(QWidget* parent, const char* name, const char* toolTip = nullptr) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);  // power and world names are typed by players
    if (toolTip) l->setToolTip(QString::fromLatin1(toolTip));
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const char* toolTip, bool enabled) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (toolTip) b->setToolTip(QString::fromLatin1(toolTip));
    b->setEnabled(enabled);  // the order windows behind the others are not part of the program yet
    return b;
}

void SetTextColour(QLabel* l, Rgb c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToColor(c));
    l->setPalette(p);
}

void SetButtonColour(QPushButton* b, const QColor* c) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c ? *c : b->parentWidget()->palette().color(QPalette::Button));
    b->setPalette(p);
}

QGroupBox* Group(QWidget* parent, const QString& title) {
    auto* g = new QGroupBox(title, parent);
    QFont f = g->font();
    f.setBold(true);
    g->setFont(f);
    return g;
}

// Group boxes pass their bold title font on; the contents stay normal.
template <typename W>
W* Normal(W* w) {
    QFont f = w->font();
    f.setBold(false);
    w->setFont(f);
    return w;
}

}  // namespace

PowerWindow::PowerWindow(Session& s, Dialogs& dialogs, Program& program, Transfers& transfers, Progress& progress,
                         QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint),
      s_(s), dialogs_(dialogs), program_(program), transfers_(transfers), progress_(progress), views_(s),
      now_(LocalDateNow) {
    setObjectName(QStringLiteral("frmPower"));
    setWindowTitle(QStringLiteral("Power Home Page"));
    menu_ = new NavigationMenu({s_, dialogs_, program_, views_, &transfers_, &progress_}, View::Power, this);
    setMenuBar(menu_->menuBar());
    menu_->onReloaded = [this] { refresh(); };
    views_.setView(View::Power, [this] {
        show();
        raise();
        activateWindow();
    });
    build();
    refresh();  // the figures decide the labels' widths
    const QSize hint = sizeHint();
    resize(std::max(960, hint.width()), hint.height());
}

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
        p.setColor(QPalette::Window, QColor(24, 36, 72));
        p.setColor(QPalette::WindowText, Qt::white);
        header->setPalette(p);
    }
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(12, 8, 16, 8);
    pictures_[0] = Label(header, "imgShip0");
    hl->addWidget(pictures_[0]);
    hl->addSpacing(8);
    power_ = Label(header, "lblPower");
    {
        QFont f = power_->font();
        f.setPointSizeF(f.pointSizeF() * 1.9);
        f.setBold(true);
        power_->setFont(f);
    }
    hl->addWidget(power_, 1);
    auto* tg = new QVBoxLayout;
    turn_ = Label(header, "lblTurn");
    gameId_ = Label(header, "lblGameID");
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
    oldTurn_ = Label(central, "lblOldTurn");
    oldTurn_->setWordWrap(true);
    {
        QFont f = oldTurn_->font();
        f.setBold(true);
        oldTurn_->setFont(f);
    }
    SetTextColour(oldTurn_, kDarkRed);
    root->addWidget(oldTurn_);

    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    root->addLayout(columns, 1);

    // Left column: standing and homeworld.
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 10);
    auto* standing = Group(central, QStringLiteral("Standing"));
    auto* sl = new QVBoxLayout(standing);
    vp_ = Normal(Label(standing, "lblVP"));
    treasury_ = Normal(Label(standing, "lblTreas"));
    reputation_ = Normal(Label(standing, "lblDipRep"));
    reputation_->setWordWrap(true);
    dipType_ = Normal(Label(standing, "lblDipType"));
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
    homeworld_ = Normal(Label(home, "lblHomeworld"));
    world_ = Label(home, "imgWorld",
                   "Click here to go directly to the World Data window for this power's homeworld");
    world_->installEventFilter(this);
    chooseHomeworld_ = Normal(Button(home, "cmdHomeworld", "Choose Homeworld",
                                     "Click here to choose a new homeworld for this power", false));
    colors_ = Normal(Button(home, "cmdColors", "Change Colors",
                            "Click here to access the menu for choosing a new color to represent this power", false));
    pictures_[1] = Label(home, "imgShip1");
    pictures_[2] = Label(home, "imgShip2");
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
    for (int i = 0; i < kTechCount; ++i) {
        const QByteArray name = "lblTech" + QByteArray::number(i);
        tech_[i] = Normal(Label(techBox, name.constData(), kTechLabels[i].toolTip));
        tl->addWidget(tech_[i]);
    }
    tl->addSpacing(6);
    techTotal_ = Label(techBox, "lblTechTot");
    tl->addWidget(techTotal_);
    tl->addStretch(1);
    columns->addWidget(techBox, 11);

    // Right column: totals and the coming turn's costs.
    auto* right = new QVBoxLayout;
    columns->addLayout(right, 10);
    auto* totals = Group(central, QStringLiteral("Empire"));
    auto* ol = new QVBoxLayout(totals);
    ol->setSpacing(3);
    population_ = Normal(Label(totals, "lblTotPop"));
    worlds_ = Normal(Label(totals, "lblTotWorlds", "Click here for a breakdown of controlled world types"));
    industry_ = Normal(Label(totals, "lblTotInd"));
    ships_ = Normal(Label(totals, "lblTotShips"));
    starShips_ = Normal(Label(totals, "lblTotStarShips"));
    armies_ = Normal(Label(totals, "lblTotArmies"));
    for (QLabel* l : {population_, worlds_, industry_, ships_, starShips_, armies_}) ol->addWidget(l);
    right->addWidget(totals);

    auto* costs = Group(central, QString());
    auto* cl = new QVBoxLayout(costs);
    cl->setSpacing(3);
    QLabel* caption = Label(costs, "lbl01");
    caption->setText(QStringLiteral("Projected Expenditures for upcoming turn"));
    cl->addWidget(caption);
    maintenance_ = Normal(Label(costs, "lblMaint", "These are the currently projected costs for maintaining ships and armies"));
    lifeSupport_ = Normal(Label(costs, "lblLifeSup",
                                "These are the projected costs for maintaining life support for civilians on barren and "
                                "hostile controlled worlds"));
    research_ = Normal(Label(costs, "lblResearch", "These are the projected costs for ordered research"));
    publicWorksCost_ = Normal(Label(costs, "lblPubWks", "These are the projected costs for ordered public works"));
    for (QLabel* l : {maintenance_, lifeSupport_, research_, publicWorksCost_}) cl->addWidget(l);
    cl->addSpacing(6);
    auto* ob = new QHBoxLayout;
    researchOrders_ = Normal(Button(costs, "cmdResearch", "Research Orders",
                                    "Click here to access the Research Orders menu", false));
    publicWorks_ = Normal(Button(costs, "cmdPubWks", "Public Works Orders",
                                 "Click here to access the Public Works Orders menu", false));
    ob->addWidget(researchOrders_);
    ob->addWidget(publicWorks_);
    cl->addLayout(ob);
    right->addWidget(costs);
    right->addStretch(1);

    // Bottom row: diplomacy, deadline and submission.
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(10);
    root->addLayout(bottom);

    auto* diplomacy = Group(central, QStringLiteral("Diplomacy"));
    auto* dl = new QGridLayout(diplomacy);
    QLabel* alliesCaption = Normal(Label(diplomacy, "lblAllies"));
    alliesCaption->setText(QStringLiteral("Allied Powers"));
    allies_ = Normal(new QComboBox(diplomacy));
    allies_->setObjectName(QStringLiteral("cmbAllies"));
    allies_->setToolTip(
        QStringLiteral("Click the arrow to view a list of all powers with which this power is currently allied"));
    allies_->setEditable(true);  // shows its own text over the list of names
    allies_->lineEdit()->setReadOnly(true);
    allies_->setInsertPolicy(QComboBox::NoInsert);
    allies_->setMinimumWidth(220);
    ally_ = Normal(Button(diplomacy, "cmdAlly", "Alliance Orders",
                          "Click here to access a menu allowing this power to order an alliance with another power",
                          false));
    transTreas_ = Normal(Button(diplomacy, "cmdTransTreas", "Transfer Treasury",
                                "Click here to access a menu allowing this power to transfer treasury points to "
                                "another power",
                                false));
    transTech_ = Normal(Button(diplomacy, "cmdTransTech", "Transfer Technology",
                               "Click here to access a menu allowing this power to transfer technology to another "
                               "power",
                               false));
    messages_ = Normal(Button(diplomacy, "cmdMsg", "Diplomatic Messages",
                              "Click here to access the Dipomatic Messages window (used for both outgoing and "
                              "incomming messages)",
                              false));
    dl->addWidget(alliesCaption, 0, 0);
    dl->addWidget(allies_, 0, 1, 1, 2);
    dl->addWidget(ally_, 1, 0);
    dl->addWidget(transTreas_, 1, 1);
    dl->addWidget(transTech_, 1, 2);
    dl->addWidget(messages_, 2, 0, 1, 3);
    bottom->addWidget(diplomacy, 3);

    auto* turnBox = Group(central, QStringLiteral("This Turn"));
    auto* ul = new QGridLayout(turnBox);
    QLabel* deadline = Normal(Label(turnBox, "lbl04"));
    deadline->setText(QStringLiteral("Next Turn Deadline:"));
    dlDate_ = Normal(new QLineEdit(turnBox));
    dlDate_->setObjectName(QStringLiteral("txtDLDate"));
    dlTime_ = Normal(new QLineEdit(turnBox));
    dlTime_->setObjectName(QStringLiteral("txtDLTime"));
    for (QLineEdit* e : {dlDate_, dlTime_}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignCenter);
        e->setMinimumWidth(100);
    }
    turnLength_ = Normal(Label(turnBox, "lblDLLen"));
    submit_ = Normal(Button(turnBox, "cmdSubmit", " Submit Orders",
                            "Click here to submit your orders over the internet (you must have an internet "
                            "connection for the orders to be transmitted)",
                            true));
    {
        QFont f = submit_->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.1);
        submit_->setFont(f);
        submit_->setMinimumHeight(34);
    }
    connect(submit_, &QPushButton::clicked, this, &PowerWindow::submit);
    lastSub_ = Label(turnBox, "lblLastSub");
    scenario_ = Normal(Button(turnBox, "cmdScn", "Scenario Special Rules", nullptr, true));
    connect(scenario_, &QPushButton::clicked, this, [this] { ScenarioStatus(s_, dialogs_); });
    ul->addWidget(deadline, 0, 0);
    ul->addWidget(dlDate_, 0, 1);
    ul->addWidget(dlTime_, 0, 2);
    ul->addWidget(turnLength_, 1, 0, 1, 3);
    ul->addWidget(submit_, 2, 0);
    ul->addWidget(lastSub_, 2, 1, 1, 2);
    ul->addWidget(scenario_, 3, 0);
    ul->setColumnStretch(2, 1);
    bottom->addWidget(turnBox, 2);
}

void PowerWindow::refresh() {
    s_.ReturnView = View::Power;
    const PowerPageContent c = BuildPowerPage(s_, now_());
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
    if (!c.worldPicture.empty()) world_->setPixmap(pictures.get(c.worldPicture));
    world_->setVisible(!c.worldPicture.empty());
    world_->setCursor(views_.available(View::World) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    chooseHomeworld_->setVisible(c.chooseHomeworldVisible);

    publicWorks_->setVisible(c.publicWorksColour.has_value());
    if (c.publicWorksColour) {
        const QColor colour = ToColor(*c.publicWorksColour);
        SetButtonColour(publicWorks_, &colour);
    }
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

    allies_->clear();
    for (const std::string& name : c.allies) allies_->addItem(GameText(name));
    allies_->setEditText(GameText(c.alliesText));
    {
        QPalette p = allies_->parentWidget()->palette();
        if (!c.allies.empty()) p.setColor(QPalette::Base, ToColor(kLightGreen));
        allies_->setPalette(p);
        allies_->lineEdit()->setPalette(p);
    }

    const QDate date(c.deadlineYear, c.deadlineMonth, c.deadlineDay);
    dlDate_->setText(date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString());
    dlTime_->setText(GameText(c.deadlineTime));
    turnLength_->setText(GameText(c.turnLength));

    const QColor cyan = ToColor(kLightCyan);
    SetButtonColour(messages_, c.newMessages ? &cyan : nullptr);
    dipType_->setText(GameText(c.diplomacy));

    lastSub_->setText(GameText(c.submission.text));
    lastSub_->setToolTip(GameText(c.submission.toolTip));
    SetTextColour(lastSub_, c.submission.colour);
    {
        QFont f = lastSub_->font();
        f.setBold(true);
        lastSub_->setFont(f);
    }
    if (c.scenarioButton) scenario_->setVisible(*c.scenarioButton);
    oldTurn_->setText(GameText(c.oldTurn));
    oldTurn_->setVisible(!c.oldTurn.empty());
}

void PowerWindow::showEvent(QShowEvent* e) {
    refresh();
    QMainWindow::showEvent(e);
}

void PowerWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && !refreshing_) {
        refreshing_ = true;
        refresh();
        refreshing_ = false;
    }
    QMainWindow::changeEvent(e);
}

void PowerWindow::closeEvent(QCloseEvent* e) {
    // No close box: the run ends through "Exit Game" or after a submission.
    if (e->spontaneous()) e->ignore();
    else QMainWindow::closeEvent(e);
}

bool PowerWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == world_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        openHomeworld();
        return true;
    }
    return QMainWindow::eventFilter(watched, e);
}

void PowerWindow::openHomeworld() {
    const int h = s_.store.GetPowerHomeworld(s_.CurrentPower);
    if (h != 0) views_.go(View::World, h, this);
}

void PowerWindow::submit() {
    SubmitOptions options;
    options.now = now_;
    options.status = status_;
    SubmitOrders(s_, transfers_, dialogs_, program_, options);
    refresh();
}

}  // namespace corvane
