/*
 * Checks the printable data file and the texts it is built from. The fixed tests pin the
 * experience words and the visit report sentences at each band edge. The PrintGame fixture builds
 * one game with four systems, four worlds, two ships, two armies and three visit records. Its
 * expected text is rebuilt line by line from the same figure functions that DoWritePrintable uses.
 * The later tests cover the default file name, overwriting on each write, a section with no rows,
 * and a failed write that leaves any old file in place.
 */
#include "reports/print_data_page.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/file_io.h"
#include "views/browse_fixture.h"
#include "views/power_page.h"

namespace corvane {
namespace {

TEST(PrintTextsTest, ExperienceWords) {
    // Each band starts at its lower edge, so 9 is still a Recruit and 10 a Regular. Only exactly
    // 200 reads "Ace"; 201 and above get no word, which is why the 230-experience Hauler prints
    // none.
    const std::pair<int, const char*> cases[] = {{0, "Recruit, "},  {9, "Recruit, "},   {10, "Regular, "},
                                                 {99, "Regular, "}, {100, "Veteran, "}, {199, "Veteran, "},
                                                 {200, "Ace, "},    {201, ""},          {255, ""}};
    for (const auto& [e, text] : cases) EXPECT_EQ(PrintExperience(e), text) << e;
}

TEST(PrintTextsTest, VisitReports) {
    // w is the number of worlds, h the number that are habitable and j the known jump points. The
    // wording changes with these counts: one world reads "the one world", two worlds give
    // "neither" or "both", more give "none", and h of 1 takes "was".
    const struct {
        int w, h, j;
        const char* text;
    } cases[] = {
        {1, 1, 0, "reported that the one world in the system was habitable. One jump point is known to exist."},
        {1, 0, 1, "reported that the one world in the system was not habitable. One jump point is known to exist."},
        {2, 0, 2,
         "reported that neither of the 2 worlds in the system were habitable. 2 jump points are known to exist."},
        {2, 1, 2, "reported that 1 of the 2 worlds in the system was habitable. 2 jump points are known to exist."},
        {2, 2, 2, "reported that both of the 2 worlds in the system were habitable. 2 jump points are known to exist."},
        {3, 2, 4, "reported that 2 of the 3 worlds in the system were habitable. 4 jump points are known to exist."},
        {5, 0, 6, "reported that none of the 5 worlds in the system were habitable. 6 jump points are known to exist."},
        {5, 1, 6, "reported that 1 of the 5 worlds in the system was habitable. 6 jump points are known to exist."},
    };
    for (const auto& c : cases) EXPECT_EQ(VisitReportText(c.w, c.h, c.j), c.text);
}

class PrintGame : public testing::BrowseGame {
protected:
    // A fixture whose expected file has a line from every section. The world counts in the Known
    // Systems lines come from the visited() records, not from the slots. Sol has no record, so it
    // reports 0 of 0 worlds, and its two jump() entries give its 2 jump points.
    PrintGame() {
        s.DataRoot = dir.path() / "root";
        fileio::CreateFolderQuietly(s.DataRoot);
        s.GameNumber = 12;
        st().SetGameId(12);
        st().SetPowerVictoryPoints(kMe, 57);
        st().SetPowerTreasury(kMe, 310);
        st().SetPowerForceField(kMe, 2);
        system(1, "Sol");
        system(2, "Vega");
        system(3, "Rigel");
        system(4, "Deneb");
        jump(1, 1, 2);
        jump(1, 2, 0);
        // Terra's other civilians are the ally's 15 plus the foe's 5, which gives the "20 other
        // civilians" in the expected line.
        world(1, "Terra", kMe, 500, 2, 2);
        st().SetWorldIndustry(1, 12);
        civilians(1, 2, kAlly, 15);
        civilians(1, 3, kFoe, 5);
        world(2, "Cinder", kMe, 0, 0, 1);
        civilians(2, 1, kFoe, 4);  // no citizens of mine: all six groups are others
        world(3, "Castor", kFoe, 80, 1, 3);
        world(4, "Dust", 0, 0, 1, 0);
        slot(1, 1, 1);
        slot(1, 2, 2);
        slot(2, 1, 3);
        slot(2, 2, 4);
        ship(1, kMe, 4, 2, 1, "Valiant");
        // 150 falls in the Veteran band, while the Hauler's 230 is above every band and prints no
        // experience word.
        st().SetShipExperience(1, 150);
        st().SetShipScanner(1, 3);
        ship(2, kMe, 2, 2, 2, "Hauler");
        st().SetShipExperience(2, 230);
        st().SetShipCargo(2, 2);
        st().SetShipCargoRef(2, 2);
        army(1, kMe, 1, 1, "First");
        army(2, kMe, 1, 0, "Second");
        // The first army keeps its unset experience and so prints "Recruit"; this one at exactly
        // 200 prints "Ace".
        st().SetArmyExperience(2, 200);
        visited(3, 195, 3, 2);
        // Four jump entries make Rigel's report say "4 jump points", alongside the 3 worlds and 2
        // habitable of its visited() record.
        for (int k = 1; k <= 4; ++k) jump(3, k, 0);
        visited(4, 200, 1, 1);
        visited(2, 190, 2, 2);
    }

    // The file as the player should get it, put together from the figure functions.
    std::string expectedAllData() {
        // The ship location texts need a Game view over the same store and index that the page
        // reads.
        const Game g(s.store, s.index);
        const GameTables& tt = t();
        std::vector<std::string> l;
        l.push_back("Data available for the 'Aurelian League' power in game #12 as of turn #9");
        l.push_back(" ");
        l.push_back(ReputationLine(PageReputation(s.store, kMe)).text);
        l.push_back("57 Current Victory Points");
        l.push_back("310 Current Treasury Points");
        l.push_back(std::to_string(PowerTechTotal(s.store, kMe)) + " Total Tech Levels");
        l.push_back(" ");
        l.insert(l.end(), {"Owned World List:", " "});
        // The part before the name comes from WorldDescription, so a change to how worlds are
        // described does not break this comparison.
        l.push_back(WorldDescription(tt, 1) +
                    " 'Terra,' in the 'Sol' system, 12 industry, 500 citizens, 20 other civilians");
        // Cinder has no citizens, so its line leaves out the citizens figure entirely rather than
        // printing 0 citizens. Castor below has 80 and keeps the figure.
        l.push_back(WorldDescription(tt, 2) + " 'Cinder,' in the 'Sol' system, 0 industry, 4 other civilians");
        l.push_back(" ");
        l.insert(l.end(), {"Ship List:", " "});
        l.push_back(ShipTypeName(4) +
                    " 'Valiant,' Veteran, Force Field: 0, Dam Contr: 0, ECM: 0, ECCM: 0, Scanners: 3, " +
                    ShipLocationText(g, 1) + " in Vega system");
        l.push_back(ShipTypeName(2) + " 'Hauler,' Force Field: 0, Dam Contr: 0, ECM: 0, ECCM: 0, Scanners: 0, " +
                    ShipLocationText(g, 2) + " in Vega system");
        l.push_back(" ");
        l.insert(l.end(), {"Army List:", " "});
        l.push_back("'First' army, Recruit, Force Field: 0, Xeno-Tech: 0, Surface Warfare: 0, On world 'Terra'");
        l.push_back("'Second' army, Ace, Force Field: 0, Xeno-Tech: 0, Surface Warfare: 0, Onboard ship 'Hauler'");
        l.push_back(" ");
        l.insert(l.end(), {"Known Systems:", " "});
        l.push_back("'Sol' system, currently visible, " + VisitReportText(0, 0, 2));
        l.push_back("'Vega' system, currently visible, " + VisitReportText(2, 2, 0));
        // Written out in full to pin the exact sentence, instead of going through VisitReportText.
        l.push_back(
            "'Rigel' system, last visited 6 turns ago, reported that 2 of the 3 worlds in the system were "
            "habitable. 4 jump points are known to exist.");
        l.push_back("'Deneb' system, visited last turn, " + VisitReportText(1, 1, 0));
        l.push_back(" ");
        l.insert(l.end(), {"Other Visible Worlds:", " "});
        l.push_back(WorldDescription(tt, 3) +
                    " 'Castor,' owned by the 'Hegemony' power, in the 'Vega' system, 0 industry, 80 citizens, 0 other "
                    "civilians");
        l.push_back(WorldDescription(tt, 4) +
                    " 'Dust,' uncontrolled, in the 'Vega' system, 0 industry, 0 other civilians");
        l.push_back(" ");
        std::string text;
        // Every line ends in "\r\n", the last one included, so the file ends with a blank-line
        // CRLF.
        for (const std::string& line : l) text += line + "\r\n";
        return text;
    }
    std::string read(const std::filesystem::path& f) {
        const fileio::Bytes b = fileio::ReadAll(f);
        return std::string(b.begin(), b.end());
    }
};

TEST_F(PrintGame, DefaultFileIsInTheDataRootWithoutLeadingZeros) {
    load();
    // The name is "Corvane", the game number, "T" and the turn, with no padding. It sits directly
    // under DataRoot.
    EXPECT_EQ(DefaultPrintFile(s), s.DataRoot / "Corvane12T9.txt");
    // Changing the store after load still changes the name, so DefaultPrintFile reads the game id
    // and turn at each call.
    st().SetGameId(3);
    st().SetTurnNumber(7);
    EXPECT_EQ(DefaultPrintFile(s).filename(), "Corvane3T7.txt");
}

TEST_F(PrintGame, AllAvailableDataEqualsTheFileBuiltFromTheFigures) {
    load();
    const auto file = DefaultPrintFile(s);
    ASSERT_TRUE(DoWritePrintable(s, file, AllDataSections()).ok());
    EXPECT_EQ(read(file), expectedAllData());
}

TEST_F(PrintGame, EachButtonStartsANewFile) {
    load();
    const auto file = s.DataRoot / "out.txt";
    ASSERT_TRUE(DoWritePrintable(s, file, AllDataSections()).ok());
    // A later write of the Ships section alone replaces the whole file; it does not append to it.
    ASSERT_TRUE(DoWritePrintable(s, file, {PrintSection::Ships}).ok());
    const std::string once = read(file);
    // Writing the same section again gives identical bytes, so nothing from an earlier write is
    // left behind.
    ASSERT_TRUE(DoWritePrintable(s, file, {PrintSection::Ships}).ok());
    EXPECT_EQ(read(file), once);
    // Even a single-section file starts with the title line.
    EXPECT_EQ(once.find("Data available for the 'Aurelian League'"), 0u);
    EXPECT_EQ(once.find("Army List:"), std::string::npos);
}

TEST_F(PrintGame, NoShipsWritesTheTitleAndBlankLines) {
    // The ally owns no ships in this fixture, so the section has only its heading and blank lines.
    s.CurrentPower = kAlly;
    load();
    const auto file = s.DataRoot / "ships.txt";
    ASSERT_TRUE(DoWritePrintable(s, file, {PrintSection::Ships}).ok());
    EXPECT_EQ(
        read(file),
        "Data available for the 'Tharsis Compact' power in game #12 as of turn #9\r\n \r\nShip List:\r\n \r\n \r\n");
}

TEST_F(PrintGame, AFailedWriteKeepsTheOldFileAndSaysSo) {
    load();
    const auto missing = s.DataRoot / "no such folder" / "x.txt";
    const Outcome o = DoWritePrintable(s, missing, AllDataSections());
    // A destination inside a folder that does not exist is refused, and the outcome carries the
    // print failure title.
    EXPECT_EQ(o.kind, Outcome::Kind::Refused);
    EXPECT_EQ(o.title, kPrintFailedTitle);
    // A read-only folder: the old file stays as it was.
    const auto folder = s.DataRoot / "locked";
    fileio::CreateFolderQuietly(folder);
    const auto file = folder / "old.txt";
    const fileio::Bytes old = {'o', 'l', 'd'};
    ASSERT_TRUE(fileio::WriteAll(file, old));
    ::chmod(folder.c_str(), 0500);
    const bool refused = !DoWritePrintable(s, file, AllDataSections()).ok();
    ::chmod(folder.c_str(), 0700);
    // Root ignores folder permissions and may be able to write anyway, so the refusal is only
    // required for other users.
    if (::geteuid() != 0) {
        EXPECT_TRUE(refused);
    }
    // Whenever the write was refused, the earlier file must still hold its old three bytes.
    if (refused) {
        EXPECT_EQ(read(file), "old");
    }
}

}  // namespace
}  // namespace corvane
