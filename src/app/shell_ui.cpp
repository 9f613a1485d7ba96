/*
 * AppShell builds the program's shared objects, then registers every window as a maker under a
 * name. It also puts an opener for each window in the view switcher or in the openers. A window is
 * made on its first open by window() and cached in windows_ until the shell ends. The constructor
 * prepares the sign-in window, and start() shows it. When sign-in reports a started game, the
 * shell switches to the Power view, and everything else opens by name from there.
 */
#include "app/shell_ui.h"

#include <QApplication>

#include "kit/pictures_ui.h"
#include "messages/messages_window.h"
#include "orders/army_orders_window.h"
#include "orders/build_window.h"
#include "orders/goto_window.h"
#include "orders/order_file.h"
#include "orders/power_order_window.h"
#include "orders/route_window.h"
#include "orders/ship_orders_window.h"
#include "paths/jump_path_window.h"
#include "reports/fleet_report_window.h"
#include "reports/mining_window.h"
#include "reports/print_data_window.h"
#include "reports/rankings_page.h"
#include "reports/rankings_window.h"
#include "reports/report_window.h"
#include "rules/rules_text.h"
#include "rules/rules_window.h"
#include "signin/signin_window.h"
#include "tools/colony_window.h"
#include "views/army_window.h"
#include "views/find_window.h"
#include "views/power_window.h"
#include "views/ship_window.h"
#include "views/squadron_window.h"
#include "views/system_window.h"
#include "views/visited_window.h"
#include "views/world_window.h"

namespace corvane {

// Members are built in header declaration order, not in the order listed here. jobs_ gets
// settings_, the shell's own copy, and context_ gets views_ and openers_; these work only because
// those members are declared earlier in the header. Reordering the header would hand out
// references to unbuilt members.
AppShell::AppShell(const Settings& settings)
    : settings_(settings),
      jobs_(session_, settings_, dialogs_, progress_, status_, program_),
      flow_(session_, dialogs_, program_, jobs_, progress_),
      memory_(settings_.configDir, settings_.rememberSignIn),
      views_(session_),
      context_{session_, dialogs_, program_, jobs_, progress_, status_, views_, openers_, LocalDateNow, ZuluDateNow} {
    // The session takes these two settings before any window can be made and read them.
    session_.DataRoot = settings_.dataRoot;
    session_.DeadlineWarningHours = settings_.deadlineWarningHours;
    // It gets qApp as its parent but is deleted by the destructor, because it must not outlive the
    // session it was given.
    busyFilter_ = new BusyInputFilter(session_, qApp);
    // Installed on the application object, so it sees the events of every window.
    qApp->installEventFilter(busyFilter_);
    // Runs before the sign-in window exists, so the Power view is already known to the switcher
    // when gameStarted fires.
    registerWindows();
    // memory_ is declared after flow_, so it cannot be passed to flow_'s constructor; it is handed
    // over here once both exist.
    flow_.setMemory(&memory_);
    // The title picture is drawn once the window shows: the window appears sooner.
    signIn_ = std::make_unique<SignInWindow>(
        flow_, program_, [] { return Pictures::shared().get("LOGO"); }, Pictures::sizeOf("LOGO"));
    // The connection goes with signIn_, which the destructor drops before the rest of the shell.
    QObject::connect(signIn_.get(), &SignInWindow::gameStarted, [this] {
        signIn_->hide();
        views_.go(View::Power, 0, nullptr);
    });
}

// Windows go before the sign-in window, and both go before the context, session and seams they
// were built with.
AppShell::~AppShell() {
    delete busyFilter_;  // it reads the session, which goes with the shell
    windows_.clear();
    signIn_.reset();
}

void AppShell::start() { signIn_->show(); }

// Every window of the program, by the name its menu entries and buttons open it with.
void AppShell::registerWindows() {
    addView<PowerWindow>(View::Power, "frmPower");
    addView<SystemWindow>(View::System, "frmSystem");
    addView<WorldWindow>(View::World, "frmWorld");
    addView<ShipWindow>(View::Ship, "frmShip");
    addView<ArmyWindow>(View::Army, "frmArmy");
    addView<VisitedWindow>(View::Visited, "frmVisited");
    // Each open refreshes the window before running it modally, so it shows the current data.
    addWindow<TechTransferWindow>(kTechTransferWindow, [](TechTransferWindow& w) {
        w.refresh();
        w.exec();
    });
    using Find = FindWindow::Kind;
    // The five find kinds are separate types, each with its own name and window. Their lambdas
    // take the common FindWindow&, which std::function<void(W&)> accepts for the derived W.
    addWindow<FindWindowOf<Find::System>>("frmFindSystem", [](FindWindow& w) { w.openList(); });
    addWindow<FindWindowOf<Find::World>>("frmFindWorld", [](FindWindow& w) { w.openList(); });
    addWindow<FindWindowOf<Find::Ship>>("frmFindShip", [](FindWindow& w) { w.openList(); });
    addWindow<FindWindowOf<Find::Army>>("frmFindArmy", [](FindWindow& w) { w.openList(); });
    addWindow<FindWindowOf<Find::Squadron>>("frmFindSquadron", [](FindWindow& w) { w.openList(); });
    addWindow<SelectHomeworldWindow>("frmSelectHomeworld", [](SelectHomeworldWindow& w) {
        w.refresh();
        w.exec();
    });
    addWindow<ChangeColorsWindow>("frmChangeColors", [](ChangeColorsWindow& w) {
        w.setPower(0);
        w.refresh();
        w.exec();
    });
    addWindow<SelectColorPowerWindow>("frmSelectColorPower", [](SelectColorPowerWindow& w) {
        w.refresh();
        w.exec();
    });
    addWindow<BuildWindow>("frmOrdBuild", [](BuildWindow& w) { w.open(); });
    addWindow<ResearchWindow>("frmOrdResearch", [](ResearchWindow& w) { w.exec(); });
    addWindow<PublicWorksWindow>("frmOrdPubWks", [](PublicWorksWindow& w) { w.exec(); });
    addWindow<TechTransferOrderWindow>("frmOrdTransTech", [](TechTransferOrderWindow& w) { w.exec(); });
    addWindow<TreasuryTransferWindow>("frmOrdTransTreas", [](TreasuryTransferWindow& w) { w.exec(); });
    addWindow<AllianceWindow>("frmOrdAlly", [](AllianceWindow& w) { w.exec(); });
    addWindow<WorldTransferWindow>("frmOrdTransWorld", [](WorldTransferWindow& w) { w.exec(); });

    // One lambda serves every window below that derives from QDialog and needs nothing before
    // exec().
    const auto modal = [](QDialog& w) { w.exec(); };
    addWindow<PrintDataWindow>("frmPrintData", modal);
    addWindow<PlayerRatingWindow>("frmComPlyrRating", modal);
    addWindow<WorldBreakdownWindow>("frmComWorldBreakDown", modal);
    addWindow<MiningReportWindow>("frmComRepMine", modal);
    // Each ranking is its own window and name, for example entry 2 becomes "frmTop5:2", made on
    // its first open. The entry is captured by value, so each opener keeps its own.
    for (int entry = 0; entry < kRankingCount; ++entry)
        addWindow<RankingWindow>("frmTop5:" + std::to_string(entry), [entry](RankingWindow& w) {
            w.setRanking(RankingOfMenuEntry(entry));
            w.exec();
        });
    // The menu reports take the place of the view they are opened from; Return brings a view back.
    const auto report = [](ReportWindow& w) {
        // The active window is read before show(); afterwards it would be the report itself. The
        // from != &w test keeps a report that is opened again while active from hiding itself.
        QWidget* from = QApplication::activeWindow();
        w.show();
        w.raise();
        w.activateWindow();
        if (from && from != &w) from->hide();
    };
    // The same for the modal ones: their exit shows the view again.
    const auto inPlace = [](QDialog& w) {
        // The hiding has to come before exec(), because exec() does not return until the dialog
        // closes.
        QWidget* from = QApplication::activeWindow();
        if (from && from != &w && from->isVisible()) from->hide();
        w.exec();
    };
    addWindow<DefenseReportWindow>("frmComRepPla", report);
    addWindow<VisibleWorldsWindow>("frmComVisPla", report);
    addWindow<VisibleSystemsWindow>("frmComVisSys", report);
    addWindow<IndustryReportWindow>("frmComRepInd", report);
    addWindow<TradeReportWindow>("frmComRepTrade", report);
    addWindow<DiplomaticReportWindow>("frmComRepDip", report);
    addWindow<MessagesWindow>("frmMsg", [](MessagesWindow& w) { w.exec(); });
    addWindow<MessageSendWindow>("frmMsgSend", [](MessageSendWindow& w) { w.exec(); });
    addWindow<EventsWindow>("frmEvents", [](EventsWindow& w) { w.exec(); });
    addWindow<ColonyCalcWindow>("frmComColCalc", inPlace);
    addWindow<ColonyModifiersWindow>("frmComDistColMods", [](ColonyModifiersWindow& w) { w.exec(); });
    // One viewer for all sections: each Information entry sets its section, then shows it.
    addWindow<RulesWindow>("frmRules", [](RulesWindow& w) { w.exec(); });
    // These openers add no windows of their own: all sections share the single "frmRules" window.
    // The cast holds because that name's maker makes a RulesWindow.
    for (int n = 0; n < kRulesSectionCount; ++n)
        openers_.add("frmRules:" + std::to_string(n), [this, n] {
            auto& w = static_cast<RulesWindow&>(*window("frmRules"));
            w.setSection(n);
            w.exec();
        });
    addWindow<ShipOrdersWindow>("frmOrdShip", [](ShipOrdersWindow& w) { w.exec(); });
    addWindow<RouteWindow>("frmSchedRoute", [](RouteWindow& w) { w.exec(); });
    addWindow<CreateRouteWindow>("frmCreateRoute", [](CreateRouteWindow& w) { w.exec(); });
    addWindow<ShipGoToWindow>("frmComShipGoToSys", [](ShipGoToWindow& w) { w.exec(); });
    addWindow<SquadronGoToWindow>("frmComSquadGoToSys", [](SquadronGoToWindow& w) { w.exec(); });
    addWindow<ArmyOrdersWindow>("frmOrdArmy", [](ArmyOrdersWindow& w) { w.exec(); });
    addWindow<GroupOrdersWindow>("frmComArmGrpOrd", [](GroupOrdersWindow& w) { w.exec(); });
    addWindow<FleetReportWindow>("frmComRepNav", inPlace);
    addWindow<ArmyReportWindow>("frmComRepArm", inPlace);
    addWindow<ArmyListWindow>("frmComArmyList", [](ArmyListWindow& w) { w.exec(); });
    // The ship list shows one place of the current system: one opener per place.
    for (int place = 1; place <= 12; ++place)
        addWindow<ShipListWindow>("frmComShipList:" + std::to_string(place), [place](ShipListWindow& w) {
            w.setPlace(place);
            w.exec();
        });
    // Beside the system and world views, modal over the others; either way it takes the view's place.
    addWindow<JumpPathMenuWindow>("frmComJumpPathMenu", [](JumpPathMenuWindow& w) { w.openFromView(); });
    addView<SquadronWindow>(View::Squadron, "frmComSquad");
    addWindow<SquadronSelectWindow>("frmComSquadSel", [](SquadronSelectWindow& w) { w.exec(); });
    addWindow<SquadronAddShipsWindow>("frmComSquadAddShips", [](SquadronAddShipsWindow& w) { w.exec(); });
}

// A name with neither a cached window nor a maker gives nullptr. Otherwise the window is made once
// and the same pointer is returned on every later call.
QWidget* AppShell::window(const std::string& name) {
    if (auto it = windows_.find(name); it != windows_.end()) return it->second.get();
    auto maker = makers_.find(name);
    if (maker == makers_.end()) return nullptr;
    return (windows_[name] = maker->second()).get();
}

template <typename W>
void AppShell::addView(View v, const std::string& name) {
    // The view callback reads window(name), which cannot be null here because the maker under that
    // name was just registered.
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
    // The cast to W relies on the maker under the same name producing a W, so each name must stay
    // registered with a single type.
    openers_.add(name, [this, name, show = std::move(show)] { show(static_cast<W&>(*window(name))); });
}

}  // namespace corvane
