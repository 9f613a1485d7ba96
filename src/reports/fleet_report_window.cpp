/*
 * Qt windows for the four unit lists. UnitListWindow owns the list panel and the shared flow: on
 * show it calls activate, refresh, the size fitting and then opened, and a selected row passes
 * through the subclass's choose into a Go, which follow either shows as a message or turns into
 * navigation. The subclasses add their menus or buttons and fill refresh from the page builders.
 * The fleet and army reports start over in Details mode on each show and save their first visible
 * row when hidden, so reopening returns to the same place.
 */
#include "reports/fleet_report_window.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/fit_ui.h"
#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

constexpr int kSizingRows = 100;
constexpr ControlSpec kCmdReturn{"cmdReturn", "Return", "Click here to return to the last view"};
constexpr ControlSpec kCmdExit{"cmdExit", "Return to System View", "Click here to return to the system view"};
constexpr ControlSpec kCmdWorld{"cmdWorld", "Return to World View", "Click here to return to the world view"};

QPushButton* AddButton(QDialog* w, QHBoxLayout* row, const ControlSpec& control) {
    QPushButton* b = Button(w, control);
    // The button's Enter behaviour is set here, so every button added to a row gets it.
    kit::EnterPressesWhenFocused(b);
    row->addWidget(b);
    return b;
}

}  // namespace

// ---- shared

UnitListWindow::UnitListWindow(WindowContext& context, const char* name, const char* listName)
    : QDialog(nullptr), c_(context) {
    setObjectName(QString::fromLatin1(name));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    root_ = new QVBoxLayout(this);
    root_->setContentsMargins(10, 6, 10, 10);
    list_ = new ListPanel(this, listName, true);
    list_->nameAfterWindowTitle();
    // Columns are sized from the first rows only: measuring every row of a fleet costs more
    // than a refresh may take.
    list_->table()->horizontalHeader()->setResizeContentsPrecision(kSizingRows);
    root_->addWidget(list_, 1);
    connect(list_, &ListPanel::unitSelected, this, [this](int unit) {
        // A selection that arrives while the context is busy is dropped, not queued.
        if (!c_.idle()) return;
        follow(choose(unit));
    });
    resize(980, 560);
}

void UnitListWindow::follow(const Go& go) {
    // A message wins over a view; a Go with neither, such as Go::stay, does nothing.
    if (go.message) {
        c_.dialogs.inform(go.message->title, go.message->text);
        return;
    }
    if (go.view) c_.views.go(*go.view, go.unit, this);
}

void UnitListWindow::returnToView() {
    // Calls the base reject directly, skipping the subclasses' overrides, and then returns to the
    // previous view.
    QDialog::reject();
    c_.views.back();
}

void UnitListWindow::showEvent(QShowEvent* e) {
    // activate runs before refresh so a mode reset is used by the first build, and the sizing runs
    // after the content is in.
    activate();
    refresh();
    WideEnoughForTitle(this);
    WidenToColumns(this, list_);
    QDialog::showEvent(e);
    opened();
}

void UnitListWindow::opened() { list_->table()->scrollToTop(); }

// ---- fleet report

FleetReportWindow::FleetReportWindow(WindowContext& context) : UnitListWindow(context, "frmComRepNav", "lstShips") {
    auto* bar = new QMenuBar(this);
    root_->setMenuBar(bar);
    QMenu* filter = bar->addMenu(QStringLiteral("Unit Type Filter"));
    filter->setObjectName(QStringLiteral("mnuFilter"));
    QMenu* one = nullptr;
    for (const FleetFilter& f : FleetFilters()) {
        // The submenu is created at the first one-type entry; every later one-type entry goes into
        // it, and any other entry goes into the main menu.
        if (f.oneType && !one) {
            one = filter->addMenu(QStringLiteral("Show Only One Type of Ship:"));
            one->setObjectName(QStringLiteral("mnuOneType"));
        }
        QAction* a = (f.oneType ? one : filter)->addAction(QString::fromLatin1(f.caption));
        a->setObjectName(QString::fromLatin1(f.menuName));
        a->setCheckable(true);
        // The filter value is captured by copy, one per action.
        connect(a, &QAction::triggered, this, [this, value = f.value] {
            if (!c_.idle()) return;
            SetFleetFilter(c_.session, value);
            refresh();
            // SetFleetFilter reset the saved row, so the view starts at the top to match.
            list_->table()->scrollToTop();
        });
    }
    type_ = bar->addAction(QString());
    type_->setObjectName(QStringLiteral("mnuType"));
    connect(type_, &QAction::triggered, this, [this] {
        if (!c_.idle()) return;
        mode_ = mode_ == ReportMode::Details ? ReportMode::Orders : ReportMode::Details;
        refresh();
    });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    connect(AddButton(this, row, kCmdReturn), &QPushButton::clicked, this, [this] {
        if (c_.idle()) returnToView();
    });
    root_->addLayout(row);
    resize(1240, 600);
}

Go FleetReportWindow::choose(int unit) { return Go::to(View::Ship, unit); }

void FleetReportWindow::activate() { mode_ = ReportMode::Details; }

void FleetReportWindow::refresh() {
    ReportContent c = BuildFleetReport(c_.session, mode_);
    setWindowTitle(GameText(c.caption));
    type_->setText(GameText(c.modeCaption));
    for (const FleetFilter& f : FleetFilters())
        if (auto* a = findChild<QAction*>(QString::fromLatin1(f.menuName)))
            a->setChecked(f.value == c_.session.reports.ShipReportFilter);
    list_->setContent(std::move(c.list));
}

void FleetReportWindow::opened() {
    list_->table()->scrollToTop();
    // The saved row is 1-based and the panel's row 0-based, so the first visible row is saved plus
    // one and restored minus one.
    list_->scrollToRow(c_.session.reports.FleetReportRow - 1);
}

void FleetReportWindow::hideEvent(QHideEvent* e) {
    c_.session.reports.FleetReportRow = list_->firstVisibleRow() + 1;
    UnitListWindow::hideEvent(e);
}

void FleetReportWindow::reject() {
    // Esc and the close box return to the last view only while the context is idle.
    if (c_.idle()) returnToView();
}

// ---- army report

ArmyReportWindow::ArmyReportWindow(WindowContext& context) : UnitListWindow(context, "frmComRepArm", "lstArmies") {
    auto* bar = new QMenuBar(this);
    root_->setMenuBar(bar);
    type_ = bar->addAction(QString());
    type_->setObjectName(QStringLiteral("mnuType"));
    connect(type_, &QAction::triggered, this, [this] {
        if (!c_.idle()) return;
        mode_ = mode_ == ReportMode::Details ? ReportMode::Orders : ReportMode::Details;
        refresh();
    });
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    connect(AddButton(this, row, kCmdReturn), &QPushButton::clicked, this, [this] {
        if (c_.idle()) returnToView();
    });
    root_->addLayout(row);
}

Go ArmyReportWindow::choose(int unit) { return Go::to(View::Army, unit); }

void ArmyReportWindow::activate() { mode_ = ReportMode::Details; }

void ArmyReportWindow::refresh() {
    ReportContent c = BuildArmyReport(c_.session, mode_);
    setWindowTitle(GameText(c.caption));
    type_->setText(GameText(c.modeCaption));
    list_->setContent(std::move(c.list));
}

void ArmyReportWindow::opened() {
    list_->table()->scrollToTop();
    list_->scrollToRow(c_.session.reports.ArmyReportRow - 1);
}

void ArmyReportWindow::hideEvent(QHideEvent* e) {
    c_.session.reports.ArmyReportRow = list_->firstVisibleRow() + 1;
    UnitListWindow::hideEvent(e);
}

void ArmyReportWindow::reject() {
    if (c_.idle()) returnToView();
}

// ---- ship list

ShipListWindow::ShipListWindow(WindowContext& context) : UnitListWindow(context, "frmComShipList", "lstShips") {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    worldButton_ = AddButton(this, row, kCmdWorld);
    connect(worldButton_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        // world_ is the world of the last refresh; the button is hidden when BuildShipList gave
        // none.
        c_.views.go(View::World, world_, this);
    });
    connect(AddButton(this, row, kCmdExit), &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        // Unit 0 goes with the system view, as with the world view in the army list.
        c_.views.go(View::System, 0, this);
    });
    root_->addLayout(row);
    resize(720, 520);
}

Go ShipListWindow::choose(int unit) { return ChooseListedShip(c_.session, unit); }

void ShipListWindow::refresh() {
    ShipListContent c = BuildShipList(c_.session, place_);
    setWindowTitle(GameText(c.caption));
    world_ = c.world;
    // The world button shows only over a world where the power is present.
    worldButton_->setVisible(c.worldButton);
    list_->setContent(std::move(c.list));
}

// ---- army list

ArmyListWindow::ArmyListWindow(WindowContext& context) : UnitListWindow(context, "frmComArmyList", "lstArmies") {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    connect(AddButton(this, row, kCmdWorld), &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        c_.views.go(View::World, 0, this);
    });
    root_->addLayout(row);
    resize(640, 480);
}

Go ArmyListWindow::choose(int unit) { return ChooseListedArmy(c_.session, unit); }

void ArmyListWindow::refresh() {
    ArmyListContent c = BuildArmyList(c_.session);
    setWindowTitle(GameText(c.caption));
    list_->setContent(std::move(c.list));
}

}  // namespace corvane
