#include "app/shell_ui.h"

#include <QApplication>

#include "orders/order_file.h"
#include "kit/pictures_ui.h"
#include "signin/signin_window.h"
#include "orders/army_orders_window.h"
#include "orders/ship_orders_window.h"
#include "reports/fleet_report_window.h"
#include "views/power_window.h"

namespace corvane {

AppShell::AppShell(const Settings& settings)
    : settings_(settings),
      jobs_(session_, settings_, dialogs_, progress_, status_, program_),
      flow_(session_, dialogs_, program_, jobs_, progress_),
      views_(session_),
      context_{session_, dialogs_, program_, jobs_, progress_, status_, views_, openers_, LocalDateNow} {
    session_.DataRoot = settings_.dataRoot;
    qApp->installEventFilter(new BusyInputFilter(session_, qApp));
    registerWindows();
    signIn_ = std::make_unique<SignInWindow>(flow_, program_, Pictures::shared().get("LOGO"));
    QObject::connect(signIn_.get(), &SignInWindow::gameStarted, [this] {
        signIn_->hide();
        views_.go(View::Power, 0, nullptr);
    });
}

AppShell::~AppShell() {
    windows_.clear();
    signIn_.reset();
}

void AppShell::start() { signIn_->show(); }

// Every window of the program, by the name its menu entries and buttons open it with.
void AppShell::registerWindows() {
    addView<PowerWindow>(View::Power, "frmPower");
    addWindow<ShipOrdersWindow>("frmOrdShip", [](ShipOrdersWindow& w) { w.exec(); });
    addWindow<ArmyOrdersWindow>("frmOrdArmy", [](ArmyOrdersWindow& w) { w.exec(); });
    addWindow<GroupOrdersWindow>("frmComArmGrpOrd", [](GroupOrdersWindow& w) { w.exec(); });
    addWindow<FleetReportWindow>("frmComRepNav", [](FleetReportWindow& w) { w.exec(); });
    addWindow<ArmyReportWindow>("frmComRepArm", [](ArmyReportWindow& w) { w.exec(); });
    addWindow<ArmyListWindow>("frmComArmyList", [](ArmyListWindow& w) { w.exec(); });
    // The ship list shows one place of the current system: one opener per place.
    for (int place = 1; place <= 12; ++place)
        addWindow<ShipListWindow>("frmComShipList:" + std::to_string(place), [place](ShipListWindow& w) {
            w.setPlace(place);
            w.exec();
        });
}

QWidget* AppShell::window(const std::string& name) {
    if (auto it = windows_.find(name); it != windows_.end()) return it->second.get();
    auto maker = makers_.find(name);
    if (maker == makers_.end()) return nullptr;
    return (windows_[name] = maker->second()).get();
}

template <typename W>
void AppShell::addView(View v, const std::string& name) {
    makers_[name] = [this] { return std::make_unique<W>(context_); };
    views_.setView(v, [this, name] {
        QWidget* w = window(name);
        w->show();
        w->raise();
        w->activateWindow();
    });
}

template <typename W>
void AppShell::addWindow(const std::string& name, std::function<void(W&)> show) {
    makers_[name] = [this] { return std::make_unique<W>(context_); };
    openers_.add(name, [this, name, show = std::move(show)] { show(static_cast<W&>(*window(name))); });
}

}  // namespace corvane
