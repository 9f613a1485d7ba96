/*
 * Drives two modal dialogs that share one WindowContext. RouteWindow lists the routes of the
 * current ship's system and lets the player choose one or assign it. CreateRouteWindow gathers a
 * name and a loading and unloading slot into its own RouteDraft. Each click handler returns early
 * unless the context is idle, passes the work to a Do… function of the route page, shows the
 * Outcome, and then either accepts the dialog or refreshes it. Every refresh rebuilds all widgets
 * from the session through BuildRoutePage or BuildCreateRoutePage, so the only state the dialogs
 * keep is the draft.
 */
#include "orders/route_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/chosen_row_ui.h"
#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblAvailable{"lblAvailable", "Available Routes"};
constexpr ControlSpec kLstRoutes{"lstRoutes", nullptr, "Click a route to make it the active route"};
constexpr ControlSpec kLblActive{"lblActive", "Active Route:"};
constexpr ControlSpec kLblRoute{"lblRoute"};
constexpr ControlSpec kLblStart{"lblStart", "Departure World (load here)"};
constexpr ControlSpec kTxtStart{"txtStart"};
constexpr ControlSpec kLblEnd{"lblEnd", "Destination World (unload)"};
constexpr ControlSpec kTxtEnd{"txtEnd"};
constexpr ControlSpec kCmdCreate{"cmdCreate", "Create New Route",
                                 "Define a new route between two worlds of this system"};
constexpr ControlSpec kCmdAssign{"cmdAssign", "Assign This Route", "Give this ship the active route"};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", "Close without assigning a route"};

constexpr ControlSpec kLblName{"lblName", "Designate a name for this route (no more than 15 characters)"};
constexpr ControlSpec kTxtName{"txtName"};
constexpr ControlSpec kLblLoading{"lblLoading", "Loading World"};
constexpr ControlSpec kLblUnloading{"lblUnloading", "Unloading World"};
constexpr ControlSpec kLblStartList{"lblStartList", "Select Loading World"};
constexpr ControlSpec kLstStart{"lstStart", nullptr, "Click the world where cargo is loaded"};
constexpr ControlSpec kLblEndList{"lblEndList", "Select Unloading World"};
constexpr ControlSpec kLstEnd{"lstEnd", nullptr, "Click the world where cargo is unloaded"};
constexpr ControlSpec kCmdFinished{"cmdFinished", "Finished", "Create the route"};
constexpr ControlSpec kCmdCancel{"cmdCancel", "Cancel", "Close without creating a route"};

// Purple text for lblRoute while an active route is set; refresh restores the dialog's palette
// otherwise, so the colour never outlives the route.
constexpr Rgb kActiveRoute{128, 0, 128};

// Display-only fields: the object name comes from the spec so the field keeps its control name,
// and being read-only, its text changes only through refresh.
QLineEdit* ReadOnly(QWidget* parent, const ControlSpec& control) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(control.name));
    e->setReadOnly(true);
    return e;
}

// Both dialogs build their lists this way; a row click arrives as ListPanel::unitSelected with an
// int, which the handlers take as a route number in lstRoutes and as a slot in lstStart and
// lstEnd.
ListPanel* List(QWidget* parent, const ControlSpec& control) {
    auto* l = new ListPanel(parent, control.name, false);
    l->setToolTip(QString::fromLatin1(control.toolTip));
    return l;
}

}  // namespace

RouteWindow::RouteWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmSchedRoute"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setModal(true);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    QLabel* available = Label(this, kLblAvailable);
    left->addWidget(available);
    routes_ = List(this, kLstRoutes);
    routes_->nameAfter(available);
    connect(routes_, &ListPanel::unitSelected, this, &RouteWindow::routeClicked);
    left->addWidget(routes_, 1);
    root->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    auto* activeRow = new QHBoxLayout;
    auto* activeCaption = Label(this, kLblActive);
    Emphasise(activeCaption, 1.0, true);
    active_ = Label(this, kLblRoute);
    Emphasise(active_, 1.1, true);
    activeRow->addWidget(activeCaption);
    activeRow->addWidget(active_, 1);
    right->addLayout(activeRow);
    start_ = ReadOnly(this, kTxtStart);
    end_ = ReadOnly(this, kTxtEnd);
    right->addWidget(FieldLabel(this, kLblStart.name, QString::fromLatin1(kLblStart.caption), start_));
    right->addWidget(start_);
    right->addWidget(FieldLabel(this, kLblEnd.name, QString::fromLatin1(kLblEnd.caption), end_));
    right->addWidget(end_);
    right->addStretch(1);
    create_ = Button(this, kCmdCreate);
    assign_ = Button(this, kCmdAssign);
    auto* exit = Button(this, kCmdExit);
    // Enter activates whichever of the three buttons has focus; Exit rejects the dialog without
    // writing anything.
    for (QPushButton* b : {create_, assign_, exit}) {
        kit::EnterPressesWhenFocused(b);
        right->addWidget(b);
    }
    connect(create_, &QPushButton::clicked, this, &RouteWindow::create);
    connect(assign_, &QPushButton::clicked, this, &RouteWindow::assign);
    connect(exit, &QPushButton::clicked, this, &RouteWindow::reject);
    root->addLayout(right, 1);
    resize(560, 340);
}

void RouteWindow::refresh() {
    // This must run before BuildRoutePage, so that a CurrentRoute of another system is dropped
    // before the page, the marked row and the colour are read.
    KeepCurrentRouteInSystem(c_.session);
    const RoutePageContent c = BuildRoutePage(c_.session);
    setWindowTitle(GameText(c.caption));
    routes_->setContent(c.routes);
    // CurrentRoute marks its row only while the page reports it as active; otherwise 0 is passed.
    kit::ShowChosen(*routes_, c.activeSet ? c_.session.CurrentRoute : 0);
    active_->setText(GameText(c.active));
    // One branch runs on every refresh: the else side sets the dialog's own palette, removing the
    // purple left by an earlier refresh.
    if (c.activeSet) SetTextColour(active_, kActiveRoute);
    else active_->setPalette(palette());
    start_->setText(GameText(c.start));
    end_->setText(GameText(c.end));
    // Assign appears only when the page offers it; Create needs a valid ship and a registered
    // creation window, which create() opens by the name kCreateWindow.
    assign_->setVisible(c.assign);
    create_->setEnabled(c.valid && c_.windows.has(kCreateWindow));
}

void RouteWindow::routeClicked(int route) {
    // Clicks are dropped while the context is not idle; the outcome is shown whether or not the
    // choice took, and refresh then redraws from the session.
    if (!c_.idle()) return;
    c_.show(DoChooseRoute(c_.session, route));
    refresh();
}

void RouteWindow::assign() {
    if (!c_.idle()) return;
    const Outcome o = DoAssignRoute(c_.session);
    c_.show(o);
    // Only a successful assignment closes the dialog as accepted; a refusal leaves it open and
    // redrawn.
    if (o.ok()) {
        accept();
        return;
    }
    refresh();
}

void RouteWindow::create() {
    if (!c_.idle()) return;
    c_.windows.open(kCreateWindow);
    refresh();
}

void RouteWindow::showEvent(QShowEvent* e) {
    // The page is rebuilt before Qt shows the dialog, so it never appears with an earlier
    // opening's content.
    refresh();
    QDialog::showEvent(e);
}

CreateRouteWindow::CreateRouteWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmCreateRoute"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setModal(true);
    auto* root = new QVBoxLayout(this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QString::fromLatin1(kTxtName.name));
    // textEdited fires for typing only, not for setText or clear, so the draft takes the name as
    // typed and showEvent has to reset draft_.name itself.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) { draft_.name = ToGameText(t); });
    root->addWidget(FieldLabel(this, kLblName.name, QString::fromLatin1(kLblName.caption), name_));
    root->addWidget(name_);

    auto* chosen = new QGridLayout;
    start_ = ReadOnly(this, kTxtStart);
    end_ = ReadOnly(this, kTxtEnd);
    chosen->addWidget(FieldLabel(this, kLblLoading.name, QString::fromLatin1(kLblLoading.caption), start_), 0, 0);
    chosen->addWidget(start_, 1, 0);
    chosen->addWidget(FieldLabel(this, kLblUnloading.name, QString::fromLatin1(kLblUnloading.caption), end_), 0, 1);
    chosen->addWidget(end_, 1, 1);
    startList_ = List(this, kLstStart);
    endList_ = List(this, kLstEnd);
    QLabel* startCaption = Label(this, kLblStartList);
    QLabel* endCaption = Label(this, kLblEndList);
    startList_->nameAfter(startCaption);
    endList_->nameAfter(endCaption);
    chosen->addWidget(startCaption, 2, 0);
    chosen->addWidget(startList_, 3, 0);
    chosen->addWidget(endCaption, 2, 1);
    chosen->addWidget(endList_, 3, 1);
    chosen->setRowStretch(3, 1);
    root->addLayout(chosen, 1);
    // A click only records the slot; the chosen world's name reaches txtStart or txtEnd through
    // the refresh that follows.
    connect(startList_, &ListPanel::unitSelected, this, [this](int slot) {
        draft_.loadSlot = slot;
        refresh();
    });
    connect(endList_, &ListPanel::unitSelected, this, [this](int slot) {
        draft_.unloadSlot = slot;
        refresh();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* finished = Button(this, kCmdFinished);
    auto* cancel = Button(this, kCmdCancel);
    for (QPushButton* b : {finished, cancel}) {
        kit::EnterPressesWhenFocused(b);
        buttons->addWidget(b);
    }
    connect(finished, &QPushButton::clicked, this, &CreateRouteWindow::finish);
    connect(cancel, &QPushButton::clicked, this, &CreateRouteWindow::reject);
    root->addLayout(buttons);
    resize(520, 360);
}

void CreateRouteWindow::refresh() {
    const CreateRouteContent c = BuildCreateRoutePage(c_.session, draft_);
    setWindowTitle(GameText(c.caption));
    startList_->setContent(c.worlds);
    endList_->setContent(c.worlds);
    start_->setText(GameText(c.start));
    end_->setText(GameText(c.end));
}

void CreateRouteWindow::finish() {
    if (!c_.idle()) return;
    // DoCreateRoute writes nothing for an incomplete draft; the window then stays open and
    // redrawn, with the draft kept, so the user can complete it.
    const Outcome o = DoCreateRoute(c_.session, draft_);
    c_.show(o);
    if (o.ok()) {
        accept();
        return;
    }
    refresh();
}

// Each opening starts a new draft for the current ship's system; nothing is taken until "Finished".
void CreateRouteWindow::showEvent(QShowEvent* e) {
    draft_ = RouteDraft{BuildRoutePage(c_.session).system, {}, 0, 0};
    // Cleared to match the empty name of the new draft; clear does not raise textEdited, so it
    // leaves the draft alone.
    name_->clear();
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
