/*
 * Qt dialogs that show the lists built in find_lists and act on the row chosen. FindWindow serves
 * all five find kinds through one table of object name, column header, refusal view, builder and
 * chooser, looked up by Kind. openList remembers and hides the view the player was on. chooseRow
 * either shows a message and goes back or opens the chosen view in its place. Select Homeworld and
 * Select Power for Color Change are modal lists, and the second opens the modal colour window for
 * the chosen power; every button and row handler does nothing unless the context is idle.
 */
#include "views/find_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/pictures_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"
#include "views/navigation.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblFixed{"lblFixed", nullptr, nullptr};
constexpr ControlSpec kCmdCancel{"cmdCancel", "Cancel", nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", nullptr};
constexpr ControlSpec kLblPower{"lblPower", nullptr, nullptr};
constexpr ControlSpec kLblCurrent{"lblCurrent", "Current Colors in Use:", nullptr};
constexpr ControlSpec kLblSelect{"lblSelect", "Select Color to be Used:", nullptr};

// The number of rows the header samples when it sizes its column to its contents.
constexpr int kMeasuredRows = 50;

// One entry per find kind: the dialog's object name, its column header, the view whose FindRefusal
// may forbid opening, and the functions that build the rows and choose one.
struct FindKind {
    const char* name;
    const char* header;
    View refusalView;  // Power: never refused
    FoundList (*build)(const Session&);
    Go (*choose)(const Session&, int);
};

const FindKind& KindOf(FindWindow::Kind k) {
    // Indexed by the Kind value, so the entries must stay in the enum's order: System, World,
    // Ship, Army, Squadron.
    static const std::array<FindKind, 5> kinds = {{
        {"frmFindSystem", "System", View::Power, BuildSystemFindList, ChooseFoundSystem},
        {"frmFindWorld", "World", View::World, BuildWorldFindList, ChooseFoundWorld},
        {"frmFindShip", "Ship", View::Ship, BuildShipFindList, ChooseFoundShip},
        {"frmFindArmy", "Army", View::Army, BuildArmyFindList, ChooseFoundArmy},
        {"frmFindSquadron", "Squadron", View::Power, BuildSquadronFindList, ChooseFoundSquadron},
    }};
    return kinds[static_cast<size_t>(k)];
}

// The view the player looks at: the window a list hides when it opens another view.
QWidget* ActiveView(const QWidget* self) {
    QWidget* w = QApplication::activeWindow();
    // Null when the active window is the list itself or is hidden, so openList never hides the
    // list it is about to show.
    return w && w != self && w->isVisible() ? w : nullptr;
}

}  // namespace

// One column per row; the unit travels with its text, so a chosen row maps back to its unit, and 0
// stands for a placeholder.
ListContent ToListContent(const FoundList& found, const char* header) {
    ListContent out;
    out.headers = {header};
    out.rows.reserve(found.rows.size());
    for (const FoundRow& r : found.rows) {
        ListRow row;
        row.unit = r.unit;
        row.cells = {r.text};
        out.rows.push_back(std::move(row));
    }
    return out;
}

// ---- find lists

FindWindow::FindWindow(WindowContext& context, Kind kind, QWidget* parent) : QDialog(parent), c_(context), kind_(kind) {
    setObjectName(QString::fromLatin1(KindOf(kind).name));
    auto* root = new QHBoxLayout(this);
    list_ = new ListPanel(this, "lstFound", true);
    list_->nameAfterWindowTitle();
    list_->setMinimumWidth(500);
    // One column that fills the width: measuring a thousand ship names for it would cost a frame.
    list_->table()->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    // The list and the side panel share the width 3 to 2.
    root->addWidget(list_, 3);
    auto* side = new QVBoxLayout;
    fixed_ = Label(this, kLblFixed);
    fixed_->setWordWrap(true);
    fixed_->setMinimumWidth(200);
    side->addWidget(fixed_);
    side->addStretch(1);
    QPushButton* cancel = Button(this, kCmdCancel);
    side->addWidget(cancel, 0, Qt::AlignRight);
    root->addLayout(side, 2);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    // Click, double click and ListPanel's own choice all end in chooseRow; unitChosen's value is
    // ignored, and the unit is read again from the current row.
    const auto row = [this](const QModelIndex& i) { chooseRow(i.row()); };
    connect(list_->table(), &QTableView::clicked, this, row);
    connect(list_->table(), &QTableView::doubleClicked, this, row);
    connect(list_, &ListPanel::unitChosen, this, [this](int) { chooseRow(list_->table()->currentIndex().row()); });
    resize(820, 460);
}

void FindWindow::openList() {
    const FindKind& k = KindOf(kind_);
    // System and squadron lists have View::Power here and skip this check; the others show the
    // refusal and stay closed.
    if (k.refusalView != View::Power) {
        if (auto refusal = FindRefusal(c_.session, k.refusalView)) {
            c_.dialogs.inform(refusal->title, refusal->text);
            return;
        }
    }
    // Taken before show() and activateWindow(), which would make the list itself the active
    // window.
    from_ = ActiveView(this);
    refresh();
    // The filter is cleared each time the list opens, after the rows are rebuilt.
    list_->findBox()->clear();
    show();
    raise();
    activateWindow();
    list_->findBox()->setFocus();
    // The list takes the place of the view: Cancel brings a view back, a row opens the next one.
    if (from_) from_->hide();
}

// Rebuilds the caption, fixed text and rows from the session on each call, so the list follows the
// current tables.
void FindWindow::refresh() {
    const FindKind& k = KindOf(kind_);
    const FoundList found = k.build(c_.session);
    setWindowTitle(GameText(found.caption));
    fixed_->setText(GameText(found.fixedText));
    list_->setContent(ToListContent(found, k.header));
}

void FindWindow::chooseRow(int row) {
    // Rows outside the model, such as -1 from an invalid current index, are ignored.
    if (!c_.idle() || row < 0 || row >= list_->model().rowCount()) return;
    const Go go = KindOf(kind_).choose(c_.session, list_->model().unitAt(row));
    if (go.view && !c_.views.available(*go.view)) return;  // the squadron view is not part of the program yet
    hide();
    if (go.message) {
        c_.dialogs.inform(go.message->title, go.message->text);
        // After the message the list goes back, the same step reject() takes.
        c_.views.back();
        return;
    }
    if (!go.view) return;
    Follow(c_.session, go);
    // Follow gets the session and the Go before the view opens; from_, the view that openList hid,
    // goes along to the navigation.
    c_.views.go(*go.view, go.unit, from_);
}

void FindWindow::reject() {
    // Cancel and Esc both end here; while the context is busy the dialog stays open.
    if (!c_.idle()) return;
    QDialog::reject();
    c_.views.back();
}

// ---- homeworld

SelectHomeworldWindow::SelectHomeworldWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmSelectHomeworld"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    list_ = new ListPanel(this, "lstWorlds", true);
    list_->nameAfterWindowTitle();
    root->addWidget(list_, 1);
    QPushButton* cancel = Button(this, kCmdCancel);
    root->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    // Only ListPanel's own choice selects a homeworld; no single-click handler is connected here.
    connect(list_, &ListPanel::unitChosen, this, [this](int world) { choose(world); });
    resize(360, 420);
}

void SelectHomeworldWindow::refresh() {
    const FoundList found = BuildHomeworldList(c_.session);
    setWindowTitle(GameText(found.caption));
    list_->setContent(ToListContent(found, "World"));
}

void SelectHomeworldWindow::choose(int world) {
    // Unit 0 names no world and is ignored.
    if (!c_.idle() || world == 0) return;
    const Outcome o = ChooseHomeworld(c_.session, world);
    // Every outcome is shown; only success closes the dialog, so after a refusal the list stays
    // open for another choice.
    c_.show(o);
    if (o.ok()) accept();
}

// ---- colours

ChangeColorsWindow::ChangeColorsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmChangeColors"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    powerLine_ = Label(this, kLblPower);
    Emphasise(powerLine_, 1.2, true);
    root->addWidget(powerLine_);
    root->addWidget(Label(this, kLblCurrent));
    auto* current = new QHBoxLayout;
    const char* names[] = {"imgCurFlag", "imgCurShip", "imgCurArmy"};
    const char* accessible[] = {"Flag", "Ship", "Army corps"};
    for (size_t i = 0; i < 3; ++i) {
        current_[i] = PictureLabel(this, names[i], accessible[i]);
        current->addWidget(current_[i]);
    }
    current->addStretch(1);
    root->addLayout(current);
    root->addSpacing(6);
    root->addWidget(Label(this, kLblSelect));
    auto* grid = new QGridLayout;
    // Nine flags to a row, so i = 9, the tenth flag, sits at row 1, column 0. Object names count
    // from 0; the accessible names and picture sets count from 1.
    for (int i = 0; i < 27; ++i) {
        auto* flag = new ClickLabel(this, QStringLiteral("imgFlag") + QString::number(i),
                                    QStringLiteral("Colors %1").arg(i + 1));
        flag->setCursor(Qt::PointingHandCursor);
        flags_[static_cast<size_t>(i)] = flag;
        grid->addWidget(flag, i / 9, i % 9);
        connect(flag, &ClickLabel::clicked, this, [this, i] { chooseFlag(i + 1); });
    }
    root->addLayout(grid);
    QPushButton* exit = Button(this, kCmdExit);
    root->addWidget(exit, 0, Qt::AlignRight);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.idle()) accept();
    });
}

void ChangeColorsWindow::refresh() {
    // A power of 0 means the current power, and chooseFlag reads it the same way.
    const ColourPageContent c = BuildColourPage(c_.session, power_ ? power_ : c_.session.CurrentPower);
    // On refusal only the title and power line change; the pictures keep whatever they showed
    // before.
    if (c.refusal) {
        setWindowTitle(GameText(c.refusal->title));
        powerLine_->setText(GameText(c.refusal->text));
        return;
    }
    setWindowTitle(GameText(c.caption));
    powerLine_->setText(GameText(c.powerLine));
    for (size_t i = 0; i < 3; ++i) current_[i]->setPixmap(Picture(c.current[i]));
    for (size_t i = 0; i < flags_.size(); ++i) {
        flags_[i]->setPixmap(Picture(c.flags[i]));
        // Each flag's tooltip is its picture name.
        flags_[i]->setToolTip(GameText(c.flags[i]));
    }
}

void ChangeColorsWindow::chooseFlag(int pictureSet) {
    if (!c_.idle()) return;
    c_.show(ChangePowerColour(c_.session, power_ ? power_ : c_.session.CurrentPower, pictureSet));
    // Refreshed after any outcome, so the current pictures show the new set, or stay the same
    // after a refusal.
    refresh();
}

SelectColorPowerWindow::SelectColorPowerWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmSelectColorPower"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    list_ = new ListPanel(this, "lstPowers", false);
    list_->nameAfterWindowTitle();
    root->addWidget(list_, 1);
    QPushButton* exit = Button(this, kCmdExit);
    root->addWidget(exit, 0, Qt::AlignRight);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (c_.idle()) reject();
    });
    // Here a single click also chooses, unlike Select Homeworld.
    const auto row = [this](const QModelIndex& i) { choose(list_->model().unitAt(i.row())); };
    connect(list_->table(), &QTableView::clicked, this, row);
    connect(list_, &ListPanel::unitChosen, this, [this](int power) { choose(power); });
    resize(360, 420);
}

void SelectColorPowerWindow::refresh() {
    const FoundList found = BuildColourPowerList(c_.session);
    setWindowTitle(GameText(found.caption));
    list_->setContent(ToListContent(found, "Power"));
}

void SelectColorPowerWindow::choose(int power) {
    if (!c_.idle() || power == 0) return;
    // This list closes first. The colour window is then a local dialog that exec() runs until it
    // closes, and it is destroyed when choose returns.
    accept();
    ChangeColorsWindow colours(c_, parentWidget());
    colours.setPower(power);
    colours.refresh();
    colours.exec();
}

}  // namespace corvane
