// `corvane-host inspect`: every field of a file by its name, values as the client's store reads them.
#include <gtest/gtest.h>

#include <sstream>

#include "data/file_io.h"
#include "data/game_store.h"
#include "host/inspect.h"
#include "host/sample_game.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// Each test gets its own sample game, created in a fresh temporary directory; Run returns what
// inspect prints for one path.
class InspectTest : public ::testing::Test {
protected:
    // Only the root is set, so every other option keeps its default; NewGame must succeed before
    // any test body runs, and its reported folder is kept so tests can address files by name.
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir.path();
        const auto r = host::NewGame(o);
        ASSERT_TRUE(r.ok());
        folder = r.folder;
    }
    // The output goes to a string stream and the error text is kept in `error`, which is empty on
    // success; each test checks both. `all` is passed through to InspectOptions.
    std::string Run(const fs::path& target, bool all = false) {
        std::ostringstream out;
        host::InspectOptions o;
        o.all = all;
        error = host::Inspect(target, out, o);
        return out.str();
    }
    testing::TempDir dir;
    fs::path folder;
    std::string error;
};

// For every catalogue file, each field with a segment in that file must appear by name. Arity-0
// fields are printed as "Name = value", arity-1 fields as "Name=" inside per-record lines, and
// arity-2 fields are skipped.
TEST_F(InspectTest, NamesEveryFieldOfTheFileFromTheFieldTable) {
    for (FileId f : kGameFiles) {
        const std::string text = Run(folder / FileName(f), true);
        ASSERT_EQ(error, "") << FileName(f);
        for (const FieldDesc& d : AllFields()) {
            bool inFile = false;
            // A field can be split into segments in different files; it counts as belonging to
            // this file if any of its segments does.
            for (int k = 0; k < d.nseg; ++k) inFile = inFile || d.seg[static_cast<size_t>(k)].file == f;
            if (!inFile || d.arity == 2) continue;
            EXPECT_NE(text.find(std::string(d.name) + (d.arity == 0 ? " = " : "=")), std::string::npos)
                << d.name << " missing from " << FileName(f);
        }
    }
}

// The expected text is built from GameStore getters on the same folder, so inspect's output and
// the client's store must agree.
TEST_F(InspectTest, ShowsTheValuesTheStoreReads) {
    GameStore store(folder);
    const std::string ships = Run(folder / "Ship1.Dat");
    ASSERT_EQ(error, "");
    const std::string line =
        "ship 1: ShipName=\"" + store.GetShipName(1) + "\" ShipOwner=" + std::to_string(store.GetShipOwner(1)) + " ";
    EXPECT_NE(ships.find(line), std::string::npos) << line;
    // Without `all`, ship records that hold no data are left out, and a note in the output says
    // so.
    EXPECT_NE(ships.find("ship entries without data not shown"), std::string::npos);

    const std::string env = Run(folder / "Environ.Dat");
    EXPECT_NE(env.find("TurnNumber = 1\n"), std::string::npos);
    EXPECT_NE(env.find("NewestClientVersion = 50\n"), std::string::npos);
    // Turn, newest client version and environment date are fixed values of the default sample
    // game; the date is printed as a calendar date and time.
    EXPECT_NE(env.find("EnvironDate = 2027-01-04 06:00\n"), std::string::npos);
    EXPECT_NE(env.find("Reputation=" + std::to_string(store.GetReputation(1)) + "\n"), std::string::npos);

    const std::string visited = Run(folder / "XSV001.Dat");
    // For power 1's visit file, system 1 shows age 200 and 5 worlds.
    EXPECT_NE(visited.find("system 1: VisitAge=200 VisitWorlds=5 "), std::string::npos) << visited.substr(0, 300);

    const std::string allies = Run(folder / "Allies.Dat");
    EXPECT_NE(allies.find("power 1: AlliancePair[2]=1 AlliancePair[4]=1\n"), std::string::npos)
        << allies.substr(0, 300);
}

TEST_F(InspectTest, ANameOfZeroBytesShowsAsData) {
    // A zero-filled record is a unit in use to the client; inspect must not hide it.
    fileio::Bytes ships = fileio::ReadAll(folder / "Ship1.Dat");
    // Writes 32 zero bytes starting at 32*99 = 3168, where ship 100's record starts under a
    // 32-byte stride; the rest of the file is left as generated.
    for (int i = 0; i < 32; ++i) ships[static_cast<size_t>(32 * 99 + i)] = 0;  // ship 100
    fileio::WriteAll(folder / "Ship1.Dat", ships);
    const std::string text = Run(folder / "Ship1.Dat");
    // The zero bytes are printed as \x00 escapes, so ship 100 is listed, while ship 101, which has
    // no data, is not.
    EXPECT_NE(text.find("ship 100: ShipName=\"\\x00\\x00\\x00"), std::string::npos);
    EXPECT_EQ(text.find("ship 101:"), std::string::npos);
}

// XPO001.Dat is built from 32060 zero bytes, with one rename slot at offset 51 and one order
// record at 5*1+1046 = 1051.
TEST_F(InspectTest, MessagesEventsAndOrders) {
    const std::string mail = Run(folder / "XMR001.Dat");
    EXPECT_NE(mail.find("turn = 1\nfrom power "), std::string::npos) << mail;
    const std::string events = Run(folder / "XPE001.Dat");
    EXPECT_NE(events.find("Turn 1 events for the Terran Union power"), std::string::npos);
    fileio::Bytes xpo(32060, 0);
    fileio::PutI16(xpo, 1, 1);
    // Rename slot 1: kind byte 4 at 51, unit 12 as a 16-bit value at 52, then a 15-byte name at 54
    // that holds "Swift" followed by ten spaces, which inspect drops.
    fileio::PutU8(xpo, 51, 4);
    fileio::PutI16(xpo, 52, 12);
    for (int i = 0; i < 15; ++i) fileio::PutU8(xpo, 54 + i, i < 5 ? "Swift"[i] : ' ');
    // Order record 1: kind 7 at 1051, unit 12 at 1052 and value 102 at 1054, each field following
    // the one before it.
    fileio::PutU8(xpo, 5 * 1 + 1046, 7);
    fileio::PutI16(xpo, 5 * 1 + 1047, 12);
    fileio::PutI16(xpo, 5 * 1 + 1049, 102);
    fileio::WriteAll(folder / "XPO001.Dat", xpo);
    const std::string orders = Run(folder / "XPO001.Dat");
    EXPECT_NE(orders.find("rename 1: kind 4 unit 12 \"Swift\"\n"), std::string::npos) << orders;
    EXPECT_NE(orders.find("order 1: kind 7 unit 12 value 102\n"), std::string::npos);
    // The count line matches the single order record written above.
    EXPECT_NE(orders.find("(1 order records)"), std::string::npos);
}

TEST_F(InspectTest, FoldersAndRoots) {
    const std::string game = Run(folder);
    ASSERT_EQ(error, "");
    const size_t allies = game.find("== Allies.Dat"), world2 = game.find("== World2.Dat"),
                 xmr = game.find("== XMR001.Dat");
    ASSERT_NE(allies, std::string::npos);
    ASSERT_NE(world2, std::string::npos);
    ASSERT_NE(xmr, std::string::npos);
    EXPECT_LT(allies, world2);
    EXPECT_LT(world2, xmr);
    const std::string root = Run(dir.path());
    EXPECT_EQ(error, "");
    EXPECT_NE(root.find("#### G00001\n== Allies.Dat"), std::string::npos);
}

// Three refusals, each leaving a non-empty error: a path that does not exist, a file whose name is
// not a game file's, and an empty directory.
TEST_F(InspectTest, RefusesWhatIsNotAGame) {
    Run(dir.path() / "nothing-here");
    EXPECT_NE(error, "");
    fileio::WriteAll(dir.path() / "notes.txt", fileio::Bytes(4, 'x'));
    Run(dir.path() / "notes.txt");
    EXPECT_NE(error.find("not a game file"), std::string::npos);
    testing::TempDir empty;
    Run(empty.path());
    EXPECT_NE(error, "");
}

}  // namespace
}  // namespace corvane
