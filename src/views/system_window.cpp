/*
 * Builds and runs the Qt system view, showing six world rows, six jump point rows and twelve ship
 * strips with their counts, then a home line and three buttons. Each refresh asks BuildSystemPage
 * for a fresh snapshot of CurrentSystem and copies it onto widgets made once in build(). The
 * number of the system drawn is kept in system_, so later clicks act on what is on screen. A click
 * is dropped unless the context is idle. Otherwise the system page functions turn it into a Go,
 * and FollowClick carries it out with display() as the way back. display() differs from refresh()
 * only in offering the naming prompt first.
 */
#include "views/system_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"
#include "views/system_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kCmdPrevious{"cmdPrevious", "Previous Visible System", nullptr};
constexpr ControlSpec kCmdNext{"cmdNext", "Next Visible System", nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Go to the Power Home Page", "Click here to return to the power home page"};
constexpr ControlSpec kLblHome{"lblHome", nullptr, nullptr};
// Ship list windows are keyed by this prefix plus the 1-based place, so place 3 opens
// "frmComShipList:3".
constexpr char kShipList[] = "frmComShipList:";  // + the place, 1-12
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPale{200, 210, 230};

// Object names for repeated widgets run from 0, so Indexed("imgWorld", 0) gives "imgWorld0", while
// slots and places passed to the game run from 1.
QString Indexed(const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i); }

}  // namespace

SystemWindow::SystemWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmSystem"));
    // Activation marks this view as the return view before refreshing, the same pair showEvent
    // runs. The title set next is replaced by the system caption on the first refresh.
    kit::RefreshOnActivation(this, [this] {
        ActivateSystemView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("System"));
    menu_ = new NavigationMenu(c_, View::System, this);
    setMenuBar(menu_->menuBar());
    // After the menu reloads the game, the widgets are refilled from the new store without
    // offering the naming prompt.
    menu_->onReloaded = [this] { refresh(); };
    build();
    resize(760, 680);
}

// Every widget is created here once; refresh() only shows, hides and refills them. Grid rows 0-5
// hold worlds and rows 6-11 hold jump points in columns 0-2. Every row 0-11 also carries a ship
// strip in column 3 and a count in column 4, so grid row p belongs to place p + 1.
void SystemWindow::build() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fraSpace"));
    central->setAutoFillBackground(true);
    {
        QPalette p = central->palette();
        // The starfield picture becomes the central widget's window brush, and text defaults to
        // white over it.
        p.setBrush(QPalette::Window, QBrush(Picture(kSystemBackground)));
        p.setColor(QPalette::WindowText, Qt::white);
        central->setPalette(p);
    }
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(10, 8, 10, 10);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    root->addLayout(grid);

    // Gives a label the hand cursor and returns it, so creation and styling fit in one expression.
    const auto clickable = [](ClickLabel* l) {
        l->setCursor(Qt::PointingHandCursor);
        return l;
    };
    for (int k = 0; k < 6; ++k) {
        WorldRow& r = worlds_[static_cast<size_t>(k)];
        // The world picture sits inside this frame, and refresh() colours the frame's background
        // to mark a world the power sees.
        r.highlight = new QFrame(central);
        r.highlight->setObjectName(Indexed("shpHighlight", k));
        r.highlight->setAutoFillBackground(true);
        auto* hl = new QHBoxLayout(r.highlight);
        hl->setContentsMargins(3, 3, 3, 3);
        r.picture =
            clickable(new ClickLabel(r.highlight, Indexed("imgWorld", k), QStringLiteral("World"), kWorldPictureTip));
        hl->addWidget(r.picture);
        r.flag =
            clickable(new ClickLabel(central, Indexed("imgFlag", k), QStringLiteral("Flag of the controlling power")));
        r.name = clickable(new ClickLabel(central, Indexed("lblWorld", k), QStringLiteral("World name")));
        Emphasise(r.name, 1.05, true);
        r.population = clickable(new ClickLabel(central, Indexed("lblPop", k), QStringLiteral("Population")));
        r.industry = clickable(new ClickLabel(central, Indexed("lblInd", k), QStringLiteral("Industry")));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        for (QLabel* l :
             {static_cast<QLabel*>(r.name), static_cast<QLabel*>(r.population), static_cast<QLabel*>(r.industry)}) {
            // The name is drawn in white, and population and industry in the paler shade.
            SetTextColour(l, l == r.name ? kWhite : kPale);
            texts->addWidget(l);
        }
        grid->addWidget(r.highlight, k, 0, Qt::AlignCenter);
        grid->addWidget(r.flag, k, 1, Qt::AlignCenter);
        grid->addLayout(texts, k, 2);
        // Any of the five parts of a row opens the same slot. k is captured by value, so row k
        // reports slot k + 1.
        for (ClickLabel* l : {r.picture, r.flag, r.name, r.population, r.industry})
            connect(l, &ClickLabel::clicked, this, [this, k] { clickWorld(k + 1); });
        // One stop per world for Tab: its name.
        for (ClickLabel* l : {r.picture, r.flag, r.population, r.industry}) l->setFocusPolicy(Qt::NoFocus);
    }
    for (int k = 0; k < 6; ++k) {
        JumpRow& r = jumps_[static_cast<size_t>(k)];
        r.picture =
            clickable(new ClickLabel(central, Indexed("imgJump", k), QStringLiteral("Jump point"), kJumpPictureTip));
        // Every jump point shows the same picture; only visibility and the label change on
        // refresh.
        r.picture->setPixmap(Picture(kJumpPicture));
        r.label = Label(central, {nullptr});
        r.label->setObjectName(Indexed("lblJump", k));
        SetTextColour(r.label, kPale);
        grid->addWidget(r.picture, 6 + k, 0, Qt::AlignCenter);
        grid->addWidget(r.label, 6 + k, 1, 1, 2);
        connect(r.picture, &ClickLabel::clicked, this, [this, k] { clickJump(7 + k); });
    }
    for (int p = 0; p < 12; ++p) {
        // Markers are named imgAct0 to imgAct11, one per strip.
        const QByteArray marker = "imgAct" + QByteArray::number(p);
        // Each strip's ten picture slots are numbered from p * 10, so strip 0 holds imgShip0 to
        // imgShip9 and strip 11 holds imgShip110 to imgShip119.
        UnitStrip* strip = new UnitStrip(central, "imgShip", p * kShipPicturesPerPlace, kShipPicturesPerPlace,
                                         kShipPicturesPerPlace + 1, marker.constData(), "Ship");
        ships_[static_cast<size_t>(p)] = strip;
        // Strips report the ship number rather than a picture slot, so the handlers need no place
        // arithmetic.
        connect(strip, &UnitStrip::unitClicked, this, [this](int ship) { clickShip(ship); });
        connect(strip, &UnitStrip::markerClicked, this, [this](int ship) { clickMarker(ship); });
        grid->addWidget(strip, p, 3);
        auto* count = new ClickLabel(central, Indexed("lblCount", p), QStringLiteral("Ships here"), kShipCountTip);
        SetTextColour(count, kWhite);
        counts_[static_cast<size_t>(p)] = count;
        // p is captured by value, so the count of grid row p asks for the list of place p + 1.
        connect(count, &ClickLabel::clicked, this, [this, p] { clickCount(p + 1); });
        grid->addWidget(count, p, 4);
    }
    grid->setColumnStretch(5, 1);  // the counts stay beside their ships
    // Keeps the text column wide enough that world names do not squeeze the ship strips.
    grid->setColumnMinimumWidth(2, 170);

    home_ = Label(central, kLblHome);
    Emphasise(home_, 1.1, true);
    root->addSpacing(6);
    root->addWidget(home_);
    auto* buttons = new QHBoxLayout;
    previous_ = Button(central, kCmdPrevious);
    next_ = Button(central, kCmdNext);
    exit_ = Button(central, kCmdExit);
    buttons->addWidget(previous_);
    buttons->addWidget(next_);
    buttons->addStretch(1);
    buttons->addWidget(exit_);
    root->addLayout(buttons);
    connect(previous_, &QPushButton::clicked, this, [this] { step(false); });
    connect(next_, &QPushButton::clicked, this, [this] { step(true); });
    // The exit button, Escape and the close box all lead home through goHome, and each of them
    // waits for the context to be idle.
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) goHome();
    });
}

// The content is built once only to learn whether the system wants a name. The prompt then runs
// with NameSystem as its handler. refresh() builds the content anew rather than reusing c, which
// predates any name the prompt stores. Without write permission the prompt is skipped and the
// unnamed system is shown.
void SystemWindow::display() {
    const SystemPageContent c = BuildSystemPage(s_);
    if (c.namePrompt && s_.busy.mayWrite()) {
        // The number is captured by value, so the handler names the system the prompt was raised
        // for even if CurrentSystem changes meanwhile.
        const int system = c.system;
        RunNaming(c_, *c.namePrompt,
                  [this, system](const std::optional<std::string>& typed) { return NameSystem(s_, system, typed); });
    }
    refresh();
}

// On a refusal only system_ and the title are cleared, and the widgets keep what they showed.
// system_ = 0 then makes world, jump and count clicks do nothing until a valid system is drawn.
void SystemWindow::refresh() {
    const SystemPageContent c = BuildSystemPage(s_);
    if (c.refusal) {
        system_ = 0;
        setWindowTitle(QString());
        return;
    }
    system_ = c.system;
    setWindowTitle(GameText(c.caption));
    for (int k = 0; k < 6; ++k) {
        const WorldSlotContent& w = c.worlds[static_cast<size_t>(k)];
        WorldRow& r = worlds_[static_cast<size_t>(k)];
        r.highlight->setVisible(w.visible);
        // The picture is a child of the highlight frame, so hiding the frame hides it too. Only
        // the frame and the four labels need toggling.
        for (QLabel* l : {r.flag, r.name, r.population, r.industry}) l->setVisible(w.visible);
        if (!w.visible) continue;
        QPalette p = r.highlight->palette();
        // A seen world gets a solid fill behind its picture. Otherwise the fill is fully
        // transparent, so the starfield shows through.
        p.setColor(QPalette::Window, w.highlight ? QColor(70, 150, 90) : QColor(0, 0, 0, 0));
        r.highlight->setPalette(p);
        r.picture->setPixmap(Picture(w.picture));
        // An uncontrolled world has an empty flag name, so its flag stays hidden and no picture is
        // looked up.
        r.flag->setVisible(!w.flag.empty());
        if (!w.flag.empty()) r.flag->setPixmap(Picture(w.flag));
        r.name->setText(GameText(w.name));
        r.population->setText(GameText(w.population));
        r.industry->setText(GameText(w.industry));
        // The row's one Tab stop reads the whole row, as the eye takes it in.
        r.name->setAccessibleName(
            QStringList{r.name->text(), r.population->text(), r.industry->text()}.join(QStringLiteral(", ")));
        r.picture->setAccessibleName(r.name->text());
    }
    for (int k = 0; k < 6; ++k) {
        const JumpPointContent& j = c.jumps[static_cast<size_t>(k)];
        jumps_[static_cast<size_t>(k)].picture->setVisible(j.visible);
        jumps_[static_cast<size_t>(k)].label->setVisible(j.visible);
        jumps_[static_cast<size_t>(k)].label->setText(GameText(j.label));
    }
    // Whether the list window of place 1 is registered decides for all twelve counts: only then
    // does the cursor over a count show a hand.
    const bool lists = c_.windows.has(std::string(kShipList) + "1");
    for (int p = 0; p < 12; ++p) {
        const ShipPlaceContent& place = c.places[static_cast<size_t>(p)];
        // Each strip's pictures are replaced by the first ten ships at its place, in number order.
        ships_[static_cast<size_t>(p)]->setPictures(place.pictures, nullptr);
        ClickLabel* count = counts_[static_cast<size_t>(p)];
        count->setVisible(place.countVisible);
        // The text is set even while hidden. countVisible needs two or more ships, so a lone ship
        // shows no count.
        count->setText(QString::number(place.count) + QStringLiteral(" ships here"));
        count->setCursor(lists ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    home_->setVisible(c.homeLine.has_value());
    if (c.homeLine) {
        home_->setText(GameText(c.homeLine->text));
        SetTextColour(home_, c.homeLine->colour);
    }
    ApplyButton(previous_, c.previous, c_);
    ApplyButton(next_, c.next, c_);
    ApplyButton(exit_, c.exit, c_);
}

// A click while busy, or while no valid system is drawn, is ignored. Otherwise the result of
// WorldSlotClick for the drawn system is followed.
void SystemWindow::clickWorld(int slot) {
    if (!c_.idle() || system_ == 0) return;
    FollowClick(c_, WorldSlotClick(s_, system_, slot), this, View::System, [this] { display(); });
}

// Places 7-12 come from the row lambdas, and JumpPointClick decides where the click leads.
void SystemWindow::clickJump(int place) {
    if (!c_.idle() || system_ == 0) return;
    FollowClick(c_, JumpPointClick(s_, system_, place), this, View::System, [this] { display(); });
}

// Ship clicks do not check system_, since the ship number alone names the unit.
void SystemWindow::clickShip(int ship) {
    if (!c_.idle()) return;
    FollowClick(c_, SystemShipClick(s_, ship), this, View::System, [this] { display(); });
}

void SystemWindow::clickMarker(int ship) {
    if (!c_.idle()) return;
    FollowClick(c_, SystemMarkerClick(s_, ship), this, View::System, [this] { display(); });
}

void SystemWindow::clickCount(int place) {
    // The list window shows the ships at one place of CurrentSystem.
    if (!c_.idle() || system_ == 0) return;
    // Set before opening because the list window, keyed only by place, reads the system from the
    // session; this makes it show the system on screen.
    s_.CurrentSystem = system_;
    c_.windows.open(kShipList + std::to_string(place));
}

// Steps from the drawn system, or from CurrentSystem when none is drawn. A result of 0 leaves
// everything unchanged. Moving goes through display(), so a newly reached unnamed system is
// offered for naming.
void SystemWindow::step(bool forward) {
    if (!c_.idle()) return;
    const int next = StepSystem(s_, system_ != 0 ? system_ : s_.CurrentSystem, forward);
    if (next == 0) return;
    s_.CurrentSystem = next;
    display();
}

// Asks the view switcher for the power home page, passing this window as the one being left.
void SystemWindow::goHome() { c_.views.go(View::Power, 0, this); }

// Spontaneous show events come from the window system, such as restoring a minimised window, and
// are skipped. Only shows caused by the program reactivate the view and run display(), naming
// prompt included.
void SystemWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    ActivateSystemView(s_);
    display();
}

void SystemWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as the exit does.
    e->ignore();
    if (c_.idle()) goHome();
}

// Escape is consumed even while busy, so it never reaches the base class; other keys go on as
// usual.
void SystemWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) goHome();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace corvane
