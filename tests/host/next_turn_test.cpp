// The sample host's next turn: the client finds the host ahead, and a player sees his uploads taken up.
#include <gtest/gtest.h>

#include "data/file_io.h"
#include "data/loader.h"
#include "data/session.h"
#include "data/text.h"
#include "host/host_rules.h"
#include "host/sample_game.h"
#include "orders/order_file.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// Reads the 80 bytes from pos as characters and trims trailing padding, the layout the message
// lines below use.
std::string Line(const Bytes& b, long pos) {
    std::string s;
    for (long i = 0; i < 80; ++i) s += static_cast<char>(fileio::GetU8(b, pos + i));
    return TrimRight(s);
}

// Writes exactly `width` bytes from pos. The loop reads t[i] for every i < width, so it depends on
// FixedText returning a string of that length.
void PutText(Bytes& b, long pos, const std::string& text, size_t width) {
    const std::string t = FixedText(text, width);
    for (size_t i = 0; i < width; ++i) fileio::PutU8(b, pos + static_cast<long>(i), static_cast<unsigned char>(t[i]));
}

// Each test starts from a sample game at turn 3 with seed 5, loaded for power 1 the way the client
// loads it: units are counted first, then LoadGameData runs.
class NextTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::NewGameOptions o;
        o.root = dir.path();
        // Starting at turn 3 lets the tests see the turn reach 4, and lets an upload marked with
        // turn 2 count as earlier than the current turn.
        o.turn = 3;
        o.seed = 5;
        const auto r = host::NewGame(o);
        ASSERT_TRUE(r.ok()) << r.error;
        folder = r.folder;
        // The tests call the store's getters after NextTurn without reloading, so these getters
        // reflect what the host has written to this folder.
        store.setFolder(folder);
        UnitCounter(store);
        LoadGameData(store, 1);
    }

    // Uploads of power p as its client writes them: the order file with renames, the message file.
    void Upload(int p, const std::vector<std::tuple<int, int, std::string>>& renames,
                const std::vector<std::pair<int, std::string>>& messages) {
        // The Session is given power p and the current turn; ResetOrderFile and ResetMessageFile
        // then write the blank upload files, which are reopened and filled in below.
        Session s;
        s.store.setFolder(folder);
        s.store.tables().TurnNumber = store.GetTurnNumber();
        s.CurrentPower = p;
        ResetOrderFile(s);
        ResetMessageFile(s);
        const fs::path xpo = folder / PowerFileName("XPO", p), xms = folder / PowerFileName("XMS", p);
        Bytes orders = fileio::ReadAll(xpo);
        // The user name (15 bytes at offset 3) and password (10 bytes at offset 18) are copied
        // from what the store holds for p, so the upload carries p's own credentials.
        PutText(orders, 3, store.GetStoredUserName(p), 15);
        PutText(orders, 18, store.GetStoredPassword(p), 10);
        int slot = 0;
        for (const auto& [kind, unit, name] : renames) {
            // Rename slot k starts at 20k+31, so slot 1 is at 51 and slot 2 at 71. Each slot holds
            // a kind byte, the unit as 16 bits at +1 and a 15-byte name at +3.
            const long at = 20L * ++slot + 31;
            fileio::PutU8(orders, at, kind);
            fileio::PutI16(orders, at + 1, unit);
            PutText(orders, at + 3, name, 15);
        }
        fileio::WriteAll(xpo, orders);
        Bytes mail = fileio::ReadAll(xms);
        // The message to power `to` is an 80-byte line at 170*to-119; for power 2 that is offset
        // 221.
        for (const auto& [to, text] : messages) PutText(mail, 170L * to - 119, text, 80);
        fileio::WriteAll(xms, mail);
    }

    // Returns the lowest-numbered ship of power p, or 0 if p owns none of ships 1..ShipCount.
    int ShipOf(int p) const {
        for (int s = 1; s <= store.tables().ShipCount; ++s)
            if (store.tables().ShipOwner[s] == p) return s;
        return 0;
    }

    testing::TempDir dir;
    fs::path folder;
    GameStore store;
};

// The turn goes from 3 to 4. The deadline and environment date each move 7 days forward, power 1's
// treasury grows, every catalogue file keeps its size, and the per-power mail and event files are
// rewritten for turn 4.
TEST_F(NextTurnTest, TheHostIsAheadWithANewDeadlineAndIncome) {
    const Bytes localEnviron = fileio::ReadAll(folder / "Environ.Dat");
    // The deadline is compared as a count of days, so +7 still holds across a month or year
    // boundary.
    const long deadline =
        host::detail::DaysFromCivil(store.GetDeadlineYear(), store.GetDeadlineMonth(), store.GetDeadlineDay());
    const int treasury = store.GetPowerTreasury(1);
    const double date = store.GetEnvironDate();

    const auto r = host::NextTurn(dir.path(), 1);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.turn, 4);
    EXPECT_EQ(store.GetTurnNumber(), 4);
    EXPECT_GT(store.GetTurnNumber(), fileio::GetI16(localEnviron, 1));  // the client's currency test downloads
    EXPECT_EQ(host::detail::DaysFromCivil(store.GetDeadlineYear(), store.GetDeadlineMonth(), store.GetDeadlineDay()),
              deadline + 7);
    EXPECT_EQ(store.GetEnvironDate(), date + 7);
    EXPECT_GT(store.GetPowerTreasury(1), treasury);
    for (FileId f : kGameFiles)
        EXPECT_EQ(fs::file_size(folder / FileName(f)), static_cast<uintmax_t>(CatalogueSize(f)));
    // Mail files must be 30640 bytes and visit files 1200 bytes for each of powers 1 to 5.
    for (const char* prefix : {"XMR", "XSV"})
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(fs::file_size(folder / PowerFileName(prefix, p)), std::string(prefix) == "XMR" ? 30640u : 1200u);
    EXPECT_EQ(fileio::GetI16(fileio::ReadAll(folder / "XMR001.Dat"), 1), 4);
    const Bytes xpe = fileio::ReadAll(folder / "XPE001.Dat");
    // rfind with start position 0 can only match at the start, so this checks that the event file
    // begins with the new-turn line.
    EXPECT_EQ(std::string(xpe.begin(), xpe.end()).rfind("Turn 4 has begun", 0), 0u);

    // Loaded again, the demo power still has messages waiting, now of the new turn.
    UnitCounter(store);
    LoadGameData(store, 1);
    EXPECT_TRUE(store.tables().HasNewMessages);
}

// After one turn, a system where power 1 is present reads 200, ages 0 and 1 stay as they were, and
// every other age drops by exactly one.
TEST_F(NextTurnTest, VisitsAgeByOneTurn) {
    std::vector<int> before(kMaxSystem + 1);
    for (int n = 1; n <= kMaxSystem; ++n) before[static_cast<size_t>(n)] = store.GetVisitAge(1, n);
    ASSERT_TRUE(host::NextTurn(dir.path(), 1).ok());
    int aged = 0;
    for (int n = 1; n <= kMaxSystem; ++n) {
        const int was = before[static_cast<size_t>(n)], now = store.GetVisitAge(1, n);
        // Presence is read from the store after NextTurn, so it is the host's new presence that
        // decides the expected age.
        if (store.tables().SystemPresence(n, 1)) {
            EXPECT_EQ(now, 200) << "system " << n;
        } else if (was == 0 || was == 1) {
            EXPECT_EQ(now, was) << "system " << n;
        } else {
            EXPECT_EQ(now, was - 1) << "system " << n;
            ++aged;
        }
    }
    // At least one system must have been in the aging range, or the loop above proves nothing.
    EXPECT_GT(aged, 0);
}

// Power 1 uploads three renames: its own ship, system 5, and a ship of power 2. It also sends
// messages to power 2 and to power 8. Only its own ship and the system may change, and no mail
// file may appear for power 8.
TEST_F(NextTurnTest, RenamesAndMessagesOfGenuineUploadsAreTakenUp) {
    const int own = ShipOf(1), foreign = ShipOf(2);
    // The test needs a ship for both powers; 0 means the power has none.
    ASSERT_TRUE(own && foreign);
    const std::string oldName = store.GetShipName(own), foreignName = store.GetShipName(foreign);
    // Kind 4 renames a ship and kind 11 a system, as the checks after NextTurn show.
    Upload(1, {{4, own, "Renamed Ship"}, {11, 5, "New Haven"}, {4, foreign, "Stolen"}},
           {{2, "Hello from the Terran Union."}, {8, "Nobody plays power 8."}});
    // Power 3 sends with another power's credentials, power 4 for an earlier turn: both ignored.
    Upload(3, {{4, ShipOf(3), "Forged"}}, {{1, "Forged message."}});
    {
        // Power 3's message file gets power 1's user name, and its order file gets power 1's
        // password, so neither file carries power 3's own credentials.
        Bytes forged = fileio::ReadAll(folder / "XMS003.Dat");
        PutText(forged, 3, store.GetStoredUserName(1), 15);
        fileio::WriteAll(folder / "XMS003.Dat", forged);
        Bytes xpo = fileio::ReadAll(folder / "XPO003.Dat");
        PutText(xpo, 18, store.GetStoredPassword(1), 10);
        fileio::WriteAll(folder / "XPO003.Dat", xpo);
    }
    Upload(4, {{4, ShipOf(4), "Too Late"}}, {{1, "An old message."}});
    {
        Bytes old = fileio::ReadAll(folder / "XMS004.Dat");
        // Offset 1 is set to turn 2 in both files, one turn before the current turn 3.
        fileio::PutI16(old, 1, 2);
        fileio::WriteAll(folder / "XMS004.Dat", old);
        Bytes xpo = fileio::ReadAll(folder / "XPO004.Dat");
        fileio::PutI16(xpo, 1, 2);
        fileio::WriteAll(folder / "XPO004.Dat", xpo);
    }
    // The names are taken before NextTurn so the checks can show that the forged and stale renames
    // had no effect.
    const std::string ship3 = store.GetShipName(ShipOf(3)), ship4 = store.GetShipName(ShipOf(4));

    const auto r = host::NextTurn(dir.path(), 1);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(store.GetShipName(own), "Renamed Ship");
    EXPECT_EQ(store.GetSystemName(5), "New Haven");
    EXPECT_EQ(store.GetShipName(foreign), foreignName);
    EXPECT_EQ(store.GetShipName(ShipOf(3)), ship3);
    EXPECT_EQ(store.GetShipName(ShipOf(4)), ship4);

    const Bytes to2 = fileio::ReadAll(folder / "XMR002.Dat");
    EXPECT_EQ(fileio::GetI16(to2, 1), 4);
    // Power 1's message to power 2 fills the line at 170*1-119 = 51; the second line, at 170*1-39
    // = 131, stays empty.
    EXPECT_EQ(Line(to2, 170L * 1 - 119), "Hello from the Terran Union.");
    EXPECT_EQ(Line(to2, 170L * 1 - 39), "");
    const Bytes to1 = fileio::ReadAll(folder / "XMR001.Dat");
    // Power 1's mail slots for senders 3 and 4 must not contain the texts of the rejected uploads.
    EXPECT_NE(Line(to1, 170L * 3 - 119), "Forged message.");
    EXPECT_NE(Line(to1, 170L * 4 - 119), "An old message.");
    EXPECT_FALSE(fs::exists(folder / "XMR008.Dat"));

    const Bytes xpe = fileio::ReadAll(folder / "XPE001.Dat");
    const std::string events(xpe.begin(), xpe.end());
    // The rename event quotes the old and new names and ends with the "\r\n \r\n" separator. The
    // delivery note names the recipient power, and the rejected rename of power 2's ship leaves no
    // trace.
    EXPECT_NE(events.find("'" + oldName + "' is now known as 'Renamed Ship'.\r\n \r\n"), std::string::npos) << events;
    EXPECT_NE(events.find("Your message to the " + store.GetPowerName(2) + " power was delivered."), std::string::npos);
    EXPECT_EQ(events.find("Stolen"), std::string::npos);
    // The result's notes list what the host took up this turn; the following turn, with nothing
    // new, leaves them empty.
    EXPECT_FALSE(r.notes.empty());

    // Uploads of a turn count once: the next turn leaves the names alone.
    store.SetShipName(own, "Changed Locally");
    // The local rename survives this turn only if the turn-3 uploads are not applied a second
    // time.
    const auto again = host::NextTurn(dir.path(), 1);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.turn, 5);
    EXPECT_TRUE(again.notes.empty());
    EXPECT_EQ(store.GetShipName(own), "Changed Locally");
}

// Rename kind 100 names a free route. Three order records with kinds 101, 102 and 103, all aimed
// at that route, then set its system to 1, its load slot to 3 and its unload slot to 4.
TEST_F(NextTurnTest, RouteCreatedByAPlayerOpens) {
    int free = 0;
    // The first route with an empty name is taken as free, and the loop stops as soon as one is
    // found.
    for (int r = 1; r <= kMaxRoute && !free; ++r)
        if (store.GetRouteName(r).empty()) free = r;
    ASSERT_NE(free, 0);
    Upload(1, {{100, free, "Sol Shuttle"}}, {});
    Bytes xpo = fileio::ReadAll(folder / "XPO001.Dat");
    const int records[3][2] = {{101, 1}, {102, 3}, {103, 4}};
    for (int k = 1; k <= 3; ++k) {
        // Order record k is at 5k+1046, so the three records land at 1051, 1056 and 1061.
        const long at = 5L * k + 1046;
        fileio::PutU8(xpo, at, records[k - 1][0]);
        fileio::PutI16(xpo, at + 1, free);
        fileio::PutI16(xpo, at + 3, records[k - 1][1]);
    }
    fileio::WriteAll(folder / "XPO001.Dat", xpo);
    ASSERT_TRUE(host::NextTurn(dir.path(), 1).ok());
    EXPECT_EQ(store.GetRouteName(free), "Sol Shuttle");
    EXPECT_EQ(store.GetRouteSystem(free), 1);
    EXPECT_EQ(store.GetRouteLoadSlot(free), 3);
    EXPECT_EQ(store.GetRouteUnloadSlot(free), 4);
}

// NextTurn fails when no game folder exists and when asked for game 0. With Ship2.Dat cut to 100
// bytes it also fails, names that file in its error, and leaves Environ.Dat byte for byte as it
// was.
TEST(NextTurn, RefusesAMissingOrDamagedGame) {
    testing::TempDir dir;
    EXPECT_FALSE(host::NextTurn(dir.path(), 1).ok());
    EXPECT_FALSE(host::NextTurn(dir.path(), 0).ok());
    host::NewGameOptions o;
    o.root = dir.path();
    ASSERT_TRUE(host::NewGame(o).ok());
    // Without o.game set, the game is game 1, whose folder GameFolder returns.
    const fs::path folder = host::GameFolder(dir.path(), 1);
    Bytes ships = fileio::ReadAll(folder / "Ship2.Dat");
    ships.resize(100);
    fileio::WriteAll(folder / "Ship2.Dat", ships);
    const Bytes envBefore = fileio::ReadAll(folder / "Environ.Dat");
    const auto r = host::NextTurn(dir.path(), 1);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("Ship2.Dat"), std::string::npos);
    EXPECT_EQ(fileio::ReadAll(folder / "Environ.Dat"), envBefore);
}

}  // namespace
}  // namespace corvane
