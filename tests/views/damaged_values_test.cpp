/*
 * Checks that values pushed out of range in a copy of the small sample game reach the pages as
 * question marks or the unknown-location text rather than as raw numbers. It also checks that the
 * home page's damage notice names cut or emptied files and falls back to a count once five are
 * damaged, and that the full sample's printable data names deep positions without doubled words.
 * Each case copies a sample, damages it through GameStore setters or by resizing files, reloads a
 * Session and searches the built text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calc/texts.h"
#include "reports/print_data_page.h"
#include "support/sample_games.h"
#include "support/temp_dir.h"
#include "views/power_page.h"
#include "views/world_page.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using host::GameSize;
using testing::kDemoPower;

// One fixed value is passed to every BuildPowerPage call, so each build in this file gets the same
// one.
constexpr double kNow = 45292.5;

// Every line gets a trailing newline, the last included, so a case can match a whole line by
// ending its text with "\n"; no lines give "".
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// What the home page, the world view of the homeworld and the printable data show, as one text
// per place, so that a case can look for its words wherever they belong.
struct Shown {
    std::string home, world, printable;
};

// The home page is built before CurrentWorld is moved to the homeworld; only the world page
// depends on that move, and only its population line is kept.
Shown ShowAll(Session& s) {
    const PowerPageContent home = BuildPowerPage(s, kNow);
    s.CurrentWorld = s.store.tables().PowerHomeworld[kDemoPower];
    const WorldPageContent world = BuildWorldPage(s);
    Shown out;
    out.home = Joined({home.turn, home.treasury, home.population, home.worlds, home.ships, home.armies});
    out.world = world.population;
    out.printable = Joined(PrintableLines(s, AllDataSections()));
    return out;
}

TEST(DamagedValues, OutOfRangeValuesShowAsQuestionMarksOrUnknownLocations) {
    // The first own ship and the first own army standing on a world, in the pristine game.
    Session pristine;
    testing::LoadDemo(pristine, testing::PristineSample(GameSize::Small).folder);
    // front() needs the pristine power to own at least one ship; the army must be the first one
    // standing on a world (ArmyWorld of 1 or more), or the assertion below stops the test.
    const int ship = pristine.index.ShipsOf(kDemoPower).front();
    int army = 0;
    for (int a : pristine.index.ArmiesOf(kDemoPower))
        if (pristine.store.tables().ArmyWorld[a] >= 1 && !army) army = a;
    const int home = pristine.store.tables().PowerHomeworld[kDemoPower];
    ASSERT_GT(army, 0);
    // The citizen cases damage the homeworld's first civilian count, which only touches the
    // power's own totals if that first civilian entry belongs to the power.
    ASSERT_EQ(pristine.store.tables().CivilianPower(home, 1), kDemoPower);

    // Each case holds a damage, a member pointer picking which Shown text to search, words that
    // must appear and words that must not; the lambdas capture home, ship and army by reference.
    const struct {
        const char* name;
        std::function<void(GameStore&)> damage;
        std::string Shown::*where;
        std::vector<std::string> shown, notShown;
    } cases[] = {
        {"turn -1", [](GameStore& g) { g.SetTurnNumber(-1); }, &Shown::home, {"Turn Number ?\n"}, {"-1"}},
        {"turn -1, printed",
         [](GameStore& g) { g.SetTurnNumber(-1); },
         &Shown::printable,
         {"as of turn #?\n"},
         {"#-1"}},
        {"treasury",
         [](GameStore& g) { g.SetPowerTreasury(kDemoPower, -32768); },
         &Shown::home,
         {"? Current Treasury Points\n"},
         {"-32768"}},
        {"treasury, printed",
         [](GameStore& g) { g.SetPowerTreasury(kDemoPower, -32768); },
         &Shown::printable,
         {"? Current Treasury Points\n"},
         {"-32768"}},
        {"citizens",
         [&](GameStore& g) { g.SetCivilianCount1(home, -32768); },
         &Shown::home,
         {"? Total controlled population\n"},
         {"-"}},
        {"citizens, world view",
         [&](GameStore& g) { g.SetCivilianCount1(home, -32768); },
         &Shown::world,
         {"? Total Population"},
         {"-"}},
        {"citizens, printed",
         [&](GameStore& g) { g.SetCivilianCount1(home, -32768); },
         &Shown::printable,
         {"? citizens, "},
         {"-32768"}},
        {"other civilians, printed",
         [&](GameStore& g) { g.SetCivilianCount6(home, -32768); },
         &Shown::printable,
         {"? other civilians"},
         {"-32768", "-3"}},
        {"ship in system -32768",
         [&](GameStore& g) { g.SetShipSystem(ship, -32768); },
         &Shown::printable,
         {std::string(", ") + kUnknownLocation + "\n"},
         {"  in  system", " in  system"}},
        {"army on world 1201",
         [&](GameStore& g) { g.SetArmyWorld(army, 1201); },
         &Shown::printable,
         {std::string(", ") + kUnknownLocation + "\n"},
         {"On world ''"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const fs::path folder = testing::CopySample(GameSize::Small, dir.path());
        // The damage is written into the copy before the session loads it, so the loader reads the
        // damaged values.
        GameStore g(folder);
        c.damage(g);
        Session s;
        testing::LoadDemo(s, folder);
        // .* applies the case's member pointer, choosing the home, world or printable text.
        const std::string text = ShowAll(s).*c.where;
        for (const std::string& want : c.shown) EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
        for (const std::string& not_ : c.notShown)
            EXPECT_EQ(text.find(not_), std::string::npos) << not_ << "\n" << text;
    }
}

TEST(DamagedValues, TheHomePageNamesDamagedFilesAndTheWayOut) {
    testing::TempDir dir;
    const fs::path folder = testing::CopySample(GameSize::Small, dir.path());
    Session s;
    testing::LoadDemo(s, folder);
    // An undamaged copy must give an empty notice.
    EXPECT_TRUE(BuildPowerPage(s, kNow).damage.text.empty());

    // Ship1 is emptied and World1 cut to 12000 bytes; the expected tool tip gives 30000 as
    // World1's whole size.
    fs::resize_file(GameStore(folder).filePath(FileId::Ship1), 0);
    fs::resize_file(GameStore(folder).filePath(FileId::World1), 12000);
    testing::LoadDemo(s, folder);
    const DamageNotice n = BuildPowerPage(s, kNow).damage;
    EXPECT_EQ(n.text,
              "Some game files on this computer look damaged: World1.Dat, Ship1.Dat.  Sign in with \"Emergency "
              "Download\" to fetch the game host's copy.");
    EXPECT_EQ(n.toolTip,
              "Damaged game files (\"Emergency Download\" on the sign-in window replaces them):\n"
              "World1.Dat: cut short: 12000 of 30000 bytes\n"
              "Ship1.Dat: empty (a whole file has 32000 bytes)");

    // Restoring World1 to its whole length leaves only Ship1 named, so the notice turns singular;
    // rfind at 0 equal to 0 is a starts-with test.
    fs::resize_file(GameStore(folder).filePath(FileId::World1), 30000);
    testing::LoadDemo(s, folder);
    EXPECT_EQ(BuildPowerPage(s, kNow).damage.text.rfind("A game file on this computer looks damaged: Ship1.Dat.", 0),
              0u);

    // Past four files the line counts them and the tool tip names them.
    for (FileId f : {FileId::Army1, FileId::Army2, FileId::Army3, FileId::Sched})
        fs::resize_file(GameStore(folder).filePath(f), 0);
    // Ship1 plus the four files emptied above make five, past the four the text names, so it
    // counts them instead.
    testing::LoadDemo(s, folder);
    const DamageNotice many = BuildPowerPage(s, kNow).damage;
    EXPECT_EQ(many.text.rfind("5 game files on this computer look damaged (point here for the list).  Sign in with "
                              "\"Emergency Download\"",
                              0),
              0u)
        << many.text;
    // The tool tip still names each file even when the line only counts them.
    EXPECT_NE(many.toolTip.find("\nArmy3.Dat: empty"), std::string::npos);
}

TEST(PrintableData, ThePointsDeepInASystemNameItOnce) {
    // The full game stands ships deep in systems hundreds of times.
    Session s;
    // The pristine full sample must show at least one deep position, no doubled "in in" and no
    // unknown location at all.
    testing::LoadDemo(s, testing::PristineSample(GameSize::Full).folder);
    const std::string text = Joined(PrintableLines(s, AllDataSections()));
    EXPECT_EQ(text.find("in in"), std::string::npos);
    EXPECT_NE(text.find(", Deep in the "), std::string::npos);
    EXPECT_EQ(text.find(kUnknownLocation), std::string::npos);
}

}  // namespace
}  // namespace corvane
