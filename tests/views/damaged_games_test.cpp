// Seeded damaged copies of the small sample game (cut files, flipped bytes, noise, extreme 16-bit
// values in the power's own records, damaged side files), each loaded and shown by every page
// builder of every window. A few copies run with the suite; more under the sanitizers with
//   CORVANE_DAMAGED_COPIES=300 build-asan/tests/corvane_core_tests --gtest_filter='DamagedGames.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "data/file_io.h"
#include "messages/message_page.h"
#include "orders/army_orders_page.h"
#include "orders/build_page.h"
#include "orders/goto_page.h"
#include "orders/power_orders_page.h"
#include "orders/route_page.h"
#include "orders/ship_orders_page.h"
#include "paths/jump_path_page.h"
#include "reports/fleet_report_page.h"
#include "reports/industry_page.h"
#include "reports/print_data_page.h"
#include "reports/rankings_page.h"
#include "reports/trade_page.h"
#include "reports/world_reports_page.h"
#include "support/sample_games.h"
#include "support/temp_dir.h"
#include "tools/colony_page.h"
#include "views/army_page.h"
#include "views/find_lists.h"
#include "views/power_page.h"
#include "views/ship_page.h"
#include "views/squadron_page.h"
#include "views/system_page.h"
#include "views/visited_page.h"
#include "views/world_page.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;
using host::GameSize;
using testing::kDemoPower;

// An unset variable gives 6 copies; any text atoi reads as zero, negative or not a number is
// raised to 1, so "300" gives 300 and "abc" gives 1.
int Copies() {
    const char* n = std::getenv("CORVANE_DAMAGED_COPIES");
    return n ? std::max(1, std::atoi(n)) : 6;
}

// One kind of damage per copy, chosen and placed by the seed.
void Damage(const fs::path& folder, std::mt19937& rng) {
    // pick draws from the closed range [lo, hi]; every draw advances the one rng, so a seed always
    // yields the same file, kind of damage and positions.
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const GameStore g(folder);
    std::vector<fs::path> files;
    for (FileId f : kGameFiles) files.push_back(g.filePath(f));
    // This file is only damaged by cases 0 to 2, which break to the write at the end; cases 3 to 5
    // return without writing it.
    const fs::path file = files[static_cast<size_t>(pick(0, static_cast<int>(files.size()) - 1))];
    Bytes b = fileio::ReadAll(file);
    switch (pick(0, 5)) {
        case 0:  // cut short, emptied, or longer
            // The new length runs from 0 to 100 bytes past the old one, so the file may be
            // emptied, cut or lengthened.
            b.resize(static_cast<size_t>(pick(0, static_cast<int>(b.size()) + 100)));
            break;
        case 1:  // flipped bytes
            // Each chosen byte is XORed with a nonzero mask, so it changes unless the same
            // position is picked again; the empty check keeps pick from being asked for the range
            // 0 to -1.
            for (int i = pick(1, 40); i > 0 && !b.empty(); --i)
                b[static_cast<size_t>(pick(0, static_cast<int>(b.size()) - 1))] ^=
                    static_cast<unsigned char>(pick(1, 255));
            break;
        case 2:  // a run of noise
            if (!b.empty()) {
                const int at = pick(0, static_cast<int>(b.size()) - 1);
                // The run never passes the file's end and never reaches more than 4000 bytes past
                // its start.
                for (int i = at; i < std::min(static_cast<int>(b.size()), at + pick(1, 4000)); ++i)
                    b[static_cast<size_t>(i)] = static_cast<unsigned char>(pick(0, 255));
            }
            break;
        case 3: {  // extreme 16-bit values in the power's own records and the game values
            // A second store writes typed values through its setters instead of raw bytes.
            GameStore own(folder);
            // The first three are the signed 16-bit limits and -1; each value is equally likely
            // from x.
            const int extremes[] = {-32768, -1, 32767, 0x7fff - 1, 1201, 4801, 3001, 401};
            const auto x = [&] { return extremes[pick(0, 7)]; };
            // Twelve draws among ten setters, so a field may be hit more than once and its last
            // write stays.
            for (int i = 0; i < 12; ++i) {
                switch (pick(0, 9)) {
                    case 0: own.SetPowerTreasury(kDemoPower, x()); break;
                    case 1: own.SetPowerHomeworld(kDemoPower, x()); break;
                    case 2: own.SetTurnNumber(x()); break;
                    case 3: own.SetShipSystem(pick(1, 300), x()); break;
                    case 4: own.SetShipOrderTarget(pick(1, 300), x()); break;
                    case 5: own.SetArmyWorld(pick(1, 300), x()); break;
                    case 6: own.SetCivilianCount1(pick(1, 100), x()); break;
                    case 7: own.SetSystemWorlds(pick(1, 60), pick(1, 6), x()); break;
                    case 8: own.SetReputation(kDemoPower, x()); break;
                    default: own.SetPowerName(kDemoPower, std::string(20, '\xff')); break;
                }
            }
            return;
        }
        case 4: {  // side files: visits, messages, events, Temp.Dat
            // Visits, two per-power side files and Temp.Dat are damaged here instead of a main
            // game file.
            const fs::path side[] = {g.filePath(FileId::Visited, kDemoPower), g.path(PowerFileName("XMR", kDemoPower)),
                                     g.path(PowerFileName("XPE", kDemoPower)), g.filePath(FileId::Temp)};
            const fs::path f = side[pick(0, 3)];
            Bytes s = fileio::ReadAll(f);
            // The file becomes 0 to 20000 bytes long, any growth filled with one random byte
            // value, then each byte has a 1 in 21 chance of being overwritten.
            s.resize(static_cast<size_t>(pick(0, 20000)), static_cast<unsigned char>(pick(0, 255)));
            for (auto& c : s)
                if (pick(0, 20) == 0) c = static_cast<unsigned char>(pick(0, 255));
            fileio::WriteAll(f, s);
            return;
        }
        default:  // Environ.Dat's credentials and values
            b = fileio::ReadAll(g.filePath(FileId::Environ));
            // Zeroes 1 to 8 bytes within the first 6401 only while the file is longer than 6400
            // bytes, so every index stays inside it; a shorter file is written back unchanged.
            for (int i = pick(1, 8); i > 0 && b.size() > 6400; --i) b[static_cast<size_t>(pick(0, 6400))] = 0;
            fileio::WriteAll(g.filePath(FileId::Environ), b);
            return;
    }
    // Only cases 0 to 2 reach this write.
    fileio::WriteAll(file, b);
}

// Every page builder of every window, over the power's first units and a few others.
void ShowEveryPage(Session& s) {
    const GameTables& t = s.store.tables();
    const auto ships = s.index.ShipsOf(kDemoPower);
    const auto armies = s.index.ArmiesOf(kDemoPower);
    const auto worlds = s.index.WorldsOf(kDemoPower);
    // If damage left the power with no ships or armies, unit 1 stands in, and with no worlds the
    // recorded homeworld, so every builder still gets a number.
    const int someShip = ships.empty() ? 1 : ships.front(), someArmy = armies.empty() ? 1 : armies.front();
    const int someWorld = worlds.empty() ? t.PowerHomeworld[kDemoPower] : worlds.front();
    // The first pass uses the power's own units; the second moves to the next ship and army and to
    // the world the army stands on, a value damage may have made extreme.
    for (int pass = 0; pass < 2; ++pass) {
        s.CurrentShip = pass ? s.CurrentShip + 1 : someShip;
        s.CurrentArmy = pass ? someArmy + 1 : someArmy;
        s.CurrentWorld = pass ? t.ArmyWorld[someArmy] : someWorld;
        s.CurrentSystem = t.ShipSystem[someShip];
        s.CurrentSquadron = 1;
        s.CurrentRoute = 1;
        (void)BuildPowerPage(s, 45292.5, 45292.5);
        (void)BuildSystemPage(s);
        (void)BuildWorldPage(s);
        (void)BuildTechTransfer(s, s.CurrentWorld);
        (void)BuildShipPage(s);
        (void)BuildArmyPage(s);
        (void)BuildVisitedPage(s);
        (void)BuildSquadronPage(s, SquadronViewState{});
        (void)BuildSquadronSelectPage(s);
        (void)BuildAddShipsPage(s);
        (void)BuildSystemFindList(s);
        (void)BuildWorldFindList(s);
        (void)BuildShipFindList(s);
        (void)BuildArmyFindList(s);
        (void)BuildSquadronFindList(s);
        (void)BuildHomeworldList(s);
        (void)BuildColourPowerList(s);
        (void)BuildColourPage(s, kDemoPower);
        (void)BuildShipOrdersPage(s);
        (void)BuildArmyOrdersPage(s);
        (void)BuildGroupOrdersPage(s, GroupOrderState{s.CurrentWorld, 5, 2});
        (void)BuildGoToPage(s, GoToUnit::Ship, GoToSwitches{true, false});
        (void)BuildGoToPage(s, GoToUnit::Squadron, GoToSwitches{false, true});
        (void)BuildRoutePage(s);
        (void)BuildCreateRoutePage(s, RouteDraft{s.CurrentSystem, "Run", 1, 2});
        (void)BuildBuildPage(s, 1);
        (void)BuildResearchPage(s);
        (void)BuildPublicWorksPage(s, 100);
        (void)BuildTechTransferPage(s);
        (void)BuildTreasuryTransferPage(s);
        (void)BuildAlliancePage(s);
        (void)BuildWorldTransferPage(s);
        (void)BuildJumpPathMenu(s, OpenJumpPathMenu(s));
        (void)BuildJumpPathResults(s, s.CurrentSystem, 1);
        (void)BuildColonyModifiers(s, s.CurrentWorld);
        (void)BuildReceivedMessages(s);
        (void)BuildMessagesToSend(s);
        (void)BuildMessageSendPage(s);
        (void)BuildEventsPage(s);
        (void)BuildDefenseReport(s);
        (void)BuildVisibleWorldsReport(s);
        (void)BuildVisibleSystemsReport(s);
        (void)BuildTradeReport(s);
        (void)BuildDiplomaticReport(s);
        (void)BuildMiningReport(s);
        (void)BuildFleetReport(s, ReportMode::Details);
        (void)BuildArmyReport(s, ReportMode::Orders);
        // All twelve ship-list places and all eight ranking pages are built.
        for (int place = 1; place <= 12; ++place) (void)BuildShipList(s, place);
        (void)BuildArmyList(s);
        (void)BuildIndustryReport(s);
        for (int r = 1; r <= 8; ++r) (void)BuildRankingPage(s, r);
        (void)BuildPlayerRating(s);
        (void)BuildWorldBreakdown(s);
        (void)PrintableLines(s, AllDataSections());
    }
}

TEST(DamagedGames, EveryPageShowsEveryDamagedCopy) {
    const int copies = Copies();
    int named = 0;
    // Seeds 1 to copies make every copy reproducible, and the trace puts the seed into any failure
    // message.
    for (int seed = 1; seed <= copies; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        testing::TempDir dir;
        // Each seed damages a fresh copy in its own folder, so damage never adds up across seeds.
        const fs::path folder = testing::CopySample(GameSize::Small, dir.path());
        std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
        Damage(folder, rng);
        Session s;
        testing::LoadDemo(s, folder);
        ShowEveryPage(s);
        // Counts the copies whose session reports any damage after loading.
        named += s.damage.any();
    }
    // Most damage is of a kind the loader can see; a flipped byte in a name or an order may not be.
    EXPECT_GT(named, copies / 3) << named << " of " << copies;
    std::printf("[ damaged ] %d copies shown, %d named as damaged\n", copies, named);
}

}  // namespace
}  // namespace corvane
