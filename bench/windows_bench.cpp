// Opens each window offscreen on the full-size sample game, signed in as the power with the most
// units, and prints the median time of one refresh per window (goal: under 8 ms each; a line
// over it is marked).
//   build/bench/windows_bench [rounds]
// A new window adds one line to kWindows.
#include <unistd.h>
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "host/sample_game.h"
#include "kit/window_context_ui.h"
#include "messages/messages_window.h"
#include "orders/army_orders_window.h"
#include "orders/build_window.h"
#include "orders/goto_window.h"
#include "orders/power_order_window.h"
#include "orders/route_window.h"
#include "orders/ship_orders_window.h"
#include "paths/jump_path_window.h"
#include "reports/fleet_report_window.h"
#include "reports/mining_window.h"
#include "reports/print_data_page.h"
#include "reports/rankings_page.h"
#include "reports/rankings_window.h"
#include "reports/report_window.h"
#include "rules/rules_window.h"
#include "tools/colony_window.h"
#include "views/army_window.h"
#include "views/find_window.h"
#include "views/power_window.h"
#include "views/ship_window.h"
#include "views/squadron_window.h"
#include "views/system_window.h"
#include "views/visited_window.h"
#include "views/world_window.h"

namespace {
using namespace corvane;
namespace fs = std::filesystem;

// Answers every question with its refusing choice and shows nothing. A window that asks or informs
// during a refresh therefore never waits for a person and takes the same branch each round.
class SilentDialogs : public Dialogs {
public:
    void inform(const std::string&, const std::string&) override {}
    bool okCancel(const std::string&, const std::string&) override { return false; }
    bool yesNo(const std::string&, const std::string&) override { return false; }
};
// exitNow ends the process outright; startDetached starts nothing and reports failure.
class NoProgram : public Program {
public:
    [[noreturn]] void exitNow(int code) override { std::exit(code); }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};
// Every job reports failure or does nothing, and busy is always false, so no window reaches the
// network while it is measured.
class NoTransfers : public Transfers {
public:
    bool FetchHostEnvironment() override { return false; }
    void DownloadGameData() override {}
    void UploadOrders() override {}
    void UpdateProgram() override {}
    bool busy() const override { return false; }
};

// One line of the report: the name printed in the first column and the opener that builds the
// window once, before its rounds.
struct Window {
    const char* name;
    // Makes the window for the context and returns its refresh.
    std::function<std::function<void()>(WindowContext&, std::vector<std::unique_ptr<QWidget>>&)> open;
};

// Opens W on the context as it stands. keep owns the widget, so the raw pointer captured by the
// returned refresh stays valid for all rounds and while every later window is measured.
template <typename W>
Window Plain(const char* name) {
    return {name, [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<W>(c);
                W* raw = w.get();
                keep.push_back(std::move(w));
                return std::function<void()>([raw] { raw->refresh(); });
            }};
}

// An order window as the player opens it: on the power's first world, shown again each round so
// that what it counts or lists on activation is measured with the refresh.
template <typename W>
Window Order(const char* name) {
    return {name, [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                const GameTables& t = c.session.store.tables();
                // The loop runs downward, so the last assignment is the lowest-numbered world the
                // power owns; with none, CurrentWorld keeps the value an earlier window left.
                for (int w = t.WorldCount; w >= 1; --w)
                    if (t.WorldOwner[w] == c.session.CurrentPower) c.session.CurrentWorld = w;
                auto win = std::make_unique<W>(c);
                W* raw = win.get();
                keep.push_back(std::move(win));
                // Hiding and showing again, instead of calling refresh, so each timed round
                // includes the work the window does on being shown.
                return std::function<void()>([raw] {
                    raw->hide();
                    raw->show();
                });
            }};
}

// The same, with the selection globals set first by `select`.
template <typename W>
Window Selected(const char* name, std::function<void(Session&)> select) {
    // The selection runs once, before the window is built; the inner name is empty because only
    // the outer Window's name is printed.
    return {name, [select](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                select(c.session);
                return Plain<W>("").open(c, keep);
            }};
}

// The place of the power's that holds most of its ships, and the world with most armies.
void Busiest(Session& s) {
    const GameTables& t = s.store.tables();
    // best starts at -1, so the first ship is always taken; the strict > keeps the earliest ship
    // on ties. With no ships, CurrentShip and CurrentSystem keep their earlier values.
    int best = -1;
    for (int ship : s.index.ShipsOf(s.CurrentPower)) {
        const int n = static_cast<int>(s.index.ShipsAt(t.ShipSystem[ship], t.ShipPlace[ship]).size());
        if (n > best) best = n, s.CurrentShip = ship, s.CurrentSystem = t.ShipSystem[ship];
    }
    best = -1;
    for (int army : s.index.ArmiesOf(s.CurrentPower)) {
        const int w = t.ArmyWorld[army];
        // An army not on a world counts 0 and leaves CurrentWorld as it was, but it still becomes
        // CurrentArmy when it is the first army seen.
        const int n = w > 0 ? static_cast<int>(s.index.ArmiesOn(w).size()) : 0;
        if (n > best) best = n, s.CurrentArmy = army, s.CurrentWorld = w > 0 ? w : s.CurrentWorld;
    }
}

// A ranking window as the View menu entry `entry` opens it.
Window Ranking(const char* name, int entry) {
    return {name, [entry](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<RankingWindow>(c);
                RankingWindow* raw = w.get();
                // The menu entry goes through RankingOfMenuEntry, as the View menu does, before
                // the first refresh.
                raw->setRanking(RankingOfMenuEntry(entry));
                keep.push_back(std::move(w));
                return std::function<void()>([raw] { raw->refresh(); });
            }};
}

// The mining report over the power's first world.
Window Mining() {
    return {"frmComRepMine", [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                const auto worlds = c.session.index.WorldsOf(c.session.CurrentPower);
                // A power that owns no world falls back to world 1, so the report still has a
                // world to show.
                c.session.CurrentWorld = worlds.empty() ? 1 : worlds.front();
                auto w = std::make_unique<MiningReportWindow>(c);
                MiningReportWindow* raw = w.get();
                keep.push_back(std::move(w));
                return std::function<void()>([raw] { raw->refresh(); });
            }};
}

// What "All Available Data" puts together, without the disk write.
Window PrintAll() {
    // Builds no widget and keeps nothing; the refresh captures the context by reference, and main
    // keeps the context alive through every round.
    return {"frmPrintData (all data)", [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>&) {
                return std::function<void()>([&c] {
                    // Storing the line count in a volatile keeps the compiler from dropping a call
                    // whose result is otherwise unused.
                    volatile size_t n = PrintableLines(c.session, AllDataSections()).size();
                    (void)n;
                });
            }};
}

// Like Plain, but `set` runs on the session and the new window after construction and before the
// first timed refresh, for settings only the window itself takes.
template <typename W>
Window Configured(const char* name, std::function<void(Session&, W&)> set) {
    return {name, [set](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                auto w = std::make_unique<W>(c);
                W* raw = w.get();
                set(c.session, *raw);
                keep.push_back(std::move(w));
                return std::function<void()>([raw] { raw->refresh(); });
            }};
}

// The same, after `select` has pointed the selection globals at what the window shows.
template <typename W>
Window Selecting(const char* name, std::function<void(Session&)> select) {
    return {name, [select](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
                select(c.session);
                auto w = std::make_unique<W>(c);
                W* raw = w.get();
                keep.push_back(std::move(w));
                return std::function<void()>([raw] { raw->refresh(); });
            }};
}

// The power's ship with the most company at its place, and its army on the most crowded world.
void SelectBusiestShip(Session& s) {
    // most starts at 0 and the test is strict, so a ship is chosen only when its place holds at
    // least one ship, and ties keep the earlier ship. With no ships, CurrentShip stays as an
    // earlier window left it.
    size_t most = 0;
    for (int sh : s.index.ShipsOf(s.CurrentPower)) {
        const auto& t = s.store.tables();
        const size_t here = s.index.ShipsAt(t.ShipSystem[sh], t.ShipPlace[sh]).size();
        if (here > most) most = here, s.CurrentShip = sh;
    }
    s.store.SetShipOrder(s.CurrentShip, 2);  // the ship list shows
}
void SelectBusiestArmy(Session& s) {
    size_t most = 0;
    for (int a : s.index.ArmiesOf(s.CurrentPower)) {
        const int w = s.store.tables().ArmyWorld[a];
        // Armies not on a world are skipped, so CurrentArmy ends as an army on a world or keeps
        // its earlier value.
        if (w < 1) continue;
        if (s.index.ArmiesOn(w).size() > most) most = s.index.ArmiesOn(w).size(), s.CurrentArmy = a;
    }
    s.store.SetArmyOrder(s.CurrentArmy, 3);  // the army list shows
    // The world follows the chosen army and the system follows the current ship; CurrentShip here
    // is whatever an earlier selection left.
    s.CurrentWorld = s.store.tables().ArmyWorld[s.CurrentArmy];
    s.CurrentSystem = s.store.tables().ShipSystem[s.CurrentShip];
}

// Squadron 1 of the power: every own ship at the place where most of its ships stand.
void FormBusiestSquadron(Session& s) {
    // Busiest picks the ship whose place holds most of the power's ships; that ship's system and
    // place become squadron 1's.
    Busiest(s);
    const GameTables& t = s.store.tables();
    const int system = t.ShipSystem[s.CurrentShip], place = t.ShipPlace[s.CurrentShip];
    s.store.SetSquadronName(s.CurrentPower, 1, "Bench");
    s.store.SetSquadronSystem(s.CurrentPower, 1, system);
    s.store.SetSquadronPlace(s.CurrentPower, 1, place);
    // Only ships of the current power join, and the current ship itself is left out of the
    // SetShipSquadron calls.
    for (int sh : s.index.ShipsAt(system, place))
        if (t.ShipOwner[sh] == s.CurrentPower && sh != s.CurrentShip) s.store.SetShipSquadron(sh, 1);
    s.CurrentSquadron = 1;
}

// Windows open in this order on one shared Session and store. A selection or store change made for
// one window (CurrentShip, ship and army orders, the squadron formed for frmComSquad) is still in
// place when later windows open, so moving a line can change what a later window shows and how
// long it takes.
const std::vector<Window> kWindows = {
    Plain<PowerWindow>("frmPower"),
    Selected<SystemWindow>("frmSystem", Busiest),
    Selected<WorldWindow>("frmWorld", Busiest),
    Selected<TechTransferWindow>("frmWorldTech", Busiest),
    Selected<ShipWindow>("frmShip", Busiest),
    Selected<ArmyWindow>("frmArmy", Busiest),
    Selected<VisitedWindow>("frmVisited", Busiest),
    Plain<FindWindowOf<FindWindow::Kind::System>>("frmFindSystem"),
    Plain<FindWindowOf<FindWindow::Kind::World>>("frmFindWorld"),
    Plain<FindWindowOf<FindWindow::Kind::Ship>>("frmFindShip"),
    Plain<FindWindowOf<FindWindow::Kind::Army>>("frmFindArmy"),
    Plain<FindWindowOf<FindWindow::Kind::Squadron>>("frmFindSquadron"),
    Plain<SelectHomeworldWindow>("frmSelectHomeworld"),
    Plain<ChangeColorsWindow>("frmChangeColors"),
    Plain<SelectColorPowerWindow>("frmSelectColorPower"),
    Order<BuildWindow>("frmOrdBuild"),
    Order<ResearchWindow>("frmOrdResearch"),
    Order<PublicWorksWindow>("frmOrdPubWks"),
    Order<TechTransferOrderWindow>("frmOrdTransTech"),
    Order<TreasuryTransferWindow>("frmOrdTransTreas"),
    Order<AllianceWindow>("frmOrdAlly"),
    Order<WorldTransferWindow>("frmOrdTransWorld"),
    Plain<DefenseReportWindow>("frmComRepPla"),
    Plain<VisibleWorldsWindow>("frmComVisPla"),
    Plain<VisibleSystemsWindow>("frmComVisSys"),
    Plain<IndustryReportWindow>("frmComRepInd"),
    Plain<TradeReportWindow>("frmComRepTrade"),
    Plain<DiplomaticReportWindow>("frmComRepDip"),
    Plain<PlayerRatingWindow>("frmComPlyrRating"),
    Plain<WorldBreakdownWindow>("frmComWorldBreakDown"),
    Ranking("frmTop5:0 winning", 0),
    Ranking("frmTop5:4 populous", 4),
    Ranking("frmTop5:6 trading", 6),
    Ranking("frmTop5:7 villains", 7),
    Mining(),
    PrintAll(),
    Plain<MessagesWindow>("frmMsg"),
    Configured<MessageSendWindow>("frmMsgSend",
                                  [](Session& s, MessageSendWindow&) {
                                      // the first power met on a world
                                      for (int p = 1; p <= kMaxPower && s.MessageRecipient == 0; ++p)
                                          if (p != s.CurrentPower && s.store.tables().PowerMetOnWorld[p])
                                              s.MessageRecipient = p;
                                  }),
    Plain<EventsWindow>("frmEvents"),
    Plain<ColonyCalcWindow>("frmComColCalc"),
    Configured<ColonyModifiersWindow>("frmComDistColMods",
                                      [](Session& s, ColonyModifiersWindow&) {
                                          // the power's last world: a colony, far from home
                                          for (int w = 1; w <= s.store.tables().WorldCount; ++w)
                                              if (s.store.tables().WorldOwner[w] == s.CurrentPower) s.CurrentWorld = w;
                                      }),
    Configured<RulesWindow>("frmRules:2", [](Session&, RulesWindow& w) { w.setSection(2); }),
    Selecting<ShipOrdersWindow>("frmOrdShip", SelectBusiestShip),
    Selecting<ArmyOrdersWindow>("frmOrdArmy", SelectBusiestArmy),
    Selecting<RouteWindow>("frmSchedRoute", Busiest),
    Configured<CreateRouteWindow>("frmCreateRoute",
                                  [](Session& s, CreateRouteWindow& w) {
                                      // The route window starts from the busiest place and is
                                      // shown before its first refresh.
                                      Busiest(s);
                                      w.show();
                                  }),
    Configured<ShipGoToWindow>("frmComShipGoToSys (jumps shown)",
                               [](Session& s, ShipGoToWindow& w) {
                                   Busiest(s);
                                   w.setSwitches({true, false});
                               }),
    Configured<SquadronGoToWindow>("frmComSquadGoToSys (worlds, jumps shown)",
                                   [](Session& s, SquadronGoToWindow& w) {
                                       // The loop runs downward, so the lowest-numbered squadron
                                       // with a system set becomes current; with none,
                                       // CurrentSquadron keeps its earlier value.
                                       for (int q = kSquadronsPerPower; q >= 1; --q)
                                           if (s.store.GetSquadronSystem(s.CurrentPower, q) > 0) s.CurrentSquadron = q;
                                       w.setSwitches({true, true});
                                   }),
    Plain<GroupOrdersWindow>("frmComArmGrpOrd"),
    Plain<FleetReportWindow>("frmComRepNav"),
    {"frmComRepNav orders",
     [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
         auto w = std::make_unique<FleetReportWindow>(c);
         // The orders mode is switched on through the window's own menu action, found by its
         // object name, so the window is in the state the menu choice leaves.
         w->findChild<QAction*>(QStringLiteral("mnuType"))->trigger();  // the orders mode
         FleetReportWindow* raw = w.get();
         keep.push_back(std::move(w));
         return std::function<void()>([raw] { raw->refresh(); });
     }},
    Plain<ArmyReportWindow>("frmComRepArm"),
    {"frmComShipList",
     [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
         const auto& t = c.session.store.tables();
         // CurrentShip is whatever earlier windows selected; the list opens on that ship's system
         // and place.
         c.session.CurrentSystem = t.ShipSystem[c.session.CurrentShip];
         auto w = std::make_unique<ShipListWindow>(c);
         w->setPlace(t.ShipPlace[c.session.CurrentShip]);
         ShipListWindow* raw = w.get();
         keep.push_back(std::move(w));
         return std::function<void()>([raw] { raw->refresh(); });
     }},
    Plain<ArmyListWindow>("frmComArmyList"),
    {"frmComJumpPathMenu",
     [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
         Busiest(c.session);
         auto w = std::make_unique<JumpPathMenuWindow>(c);
         // The start system is the one Busiest chose.
         w->chooseStart(c.session.CurrentSystem);
         JumpPathMenuWindow* raw = w.get();
         keep.push_back(std::move(w));
         return std::function<void()>([raw] { raw->refresh(); });
     }},
    {"frmComJumpPathResuts",
     [](WindowContext& c, std::vector<std::unique_ptr<QWidget>>& keep) {
         // From the busiest system to the charted system farthest from it.
         Busiest(c.session);
         const Game g(c.session.store, c.session.index);
         int farthest = 0, most = 0;
         // Every system number is tried, and only a strictly longer path replaces the best, so the
         // lowest-numbered system at the greatest jump count wins. If no path is longer than 0
         // jumps, the target stays 0.
         for (int n = 1; n <= kMaxSystem; ++n)
             if (const int jumps = JumpPathLength(g, c.session.CurrentSystem, n, c.session.CurrentPower); jumps > most)
                 most = jumps, farthest = n;
         auto w = std::make_unique<JumpPathResultsWindow>(c);
         w->setSystems(c.session.CurrentSystem, farthest);
         JumpPathResultsWindow* raw = w.get();
         keep.push_back(std::move(w));
         return std::function<void()>([raw] { raw->refresh(); });
     }},
    Selecting<SquadronWindow>("frmComSquad", FormBusiestSquadron),
    Selecting<SquadronSelectWindow>("frmComSquadSel", FormBusiestSquadron),
    Selecting<SquadronAddShipsWindow>("frmComSquadAddShips", FormBusiestSquadron),
};

}  // namespace

// Threshold for each window's median; a median at or above it is printed as OVER.
constexpr double kGoalMs = 8.0;

int main(int argc, char** argv) {
    // The optional argument gives the rounds. atoi turns text that is not a number into 0, which
    // std::max raises to 1, so at least one refresh is timed; with no argument, 50 are.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    // Set before QApplication is built, since the platform plugin is chosen in its constructor;
    // windows then draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The process id keeps parallel runs from sharing a game folder.
    const fs::path root = fs::temp_directory_path() / ("corvane-windows-bench-" + std::to_string(::getpid()));
    host::NewGameOptions opt;
    opt.root = root;
    opt.size = host::GameSize::Full;
    const auto game = host::NewGame(opt);
    if (!game.ok()) {
        std::fprintf(stderr, "windows_bench: %s\n", game.error.c_str());
        return 1;
    }
    Session s;
    s.store.setFolder(game.folder);
    s.CurrentPower = 1;
    // The first load, as power 1, fills the index so the units of every power can be counted.
    LoadGame(s);
    size_t most = 0;
    // The strict > keeps the lowest-numbered power on ties; if every power has 0 units, power 1
    // stays.
    for (int p = 1; p <= kMaxPower; ++p) {
        const size_t units = s.index.ShipsOf(p).size() + s.index.ArmiesOf(p).size();
        if (units > most) most = units, s.CurrentPower = p;
    }
    // Loaded again so the session holds the chosen power's view of the game.
    LoadGame(s);
    std::printf("full sample game, power %d (%zu ships and armies), median of %d refreshes\n", s.CurrentPower, most,
                rounds);

    SilentDialogs dialogs;
    NoProgram program;
    NoTransfers transfers;
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views(s);
    WindowOpeners openers;
    WindowContext context{s, dialogs, program, transfers, progress, status, views, openers, [] { return 47000.0; }};
    std::vector<std::unique_ptr<QWidget>> keep;
    for (const Window& w : kWindows) {
        // The window is built outside the timed loop; only its refresh is timed.
        const std::function<void()> refresh = w.open(context, keep);
        std::vector<double> ms;
        for (int i = 0; i < rounds; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            refresh();
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        // nth_element puts the middle value at size/2. With 50 rounds that is index 25, the upper
        // of the two middle values rather than their mean; with 1 round it is the only value.
        std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
        const double median = ms[ms.size() / 2];
        std::printf("%-24s %8.3f ms  %s\n", w.name, median, median < kGoalMs ? "under 8 ms" : "OVER 8 ms  <<<");
    }
    // The windows are destroyed before their game folder is removed.
    keep.clear();
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing, and the result is not
    // checked.
    fs::remove_all(root, ec);
    return 0;
}
