// The local side files: visited systems, the event files and the key/value table in the data root.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/game_store.h"
#include "data/text.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// Copies the file's bytes into a string unchanged, so the "\r\n" line ends that the event files
// use stay in the text that is compared.
std::string ReadText(const fs::path& file) {
    const Bytes b = fileio::ReadAll(file);
    return std::string(b.begin(), b.end());
}
// Collects only the bare names of the folder's direct entries into a sorted set, so a test can
// compare the exact set of files a call created, whatever order the directory lists them in.
std::set<std::string> Files(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

TEST(VisitedSystems, AgesReadAsStoredInThePowersFile) {
    testing::TempDir dir;
    GameStore store(dir.path());
    // system 10 visited last turn, 11 six turns ago (201 - 195), 12 never
    const Bytes xsv = {200, 3, 1, 195, 2, 0, 0, 0, 0};
    // WriteAt positions are 1-based: byte 28 = (10 - 1) x 3 + 1 is the first of system 10's three
    // bytes (age, worlds, habitable), so system 11 starts at 31 and system 12 at 34, which still
    // lies inside the nine written bytes.
    ASSERT_TRUE(fileio::WriteAt(dir / "XSV004.Dat", 28, xsv.data(), xsv.size()));
    // The getters return the stored byte as it is; no turn arithmetic is done on read.
    EXPECT_EQ(store.GetVisitAge(4, 10), 200);
    EXPECT_EQ(store.GetVisitWorlds(4, 10), 3);
    EXPECT_EQ(store.GetVisitHabitable(4, 10), 1);
    EXPECT_EQ(store.GetVisitAge(4, 11), 195);
    EXPECT_EQ(store.GetVisitWorlds(4, 11), 2);
    EXPECT_EQ(store.GetVisitAge(4, 12), 0);
    // another power's file is another file: missing, so never visited
    EXPECT_EQ(store.GetVisitAge(5, 10), 0);
    // Reading the missing XSV005.Dat created nothing, so the poked file is still the only one.
    EXPECT_EQ(Files(dir.path()), std::set<std::string>{"XSV004.Dat"});
}

// Each setter grows only its power's file up to the byte it writes; powers 0, 181 and 200 create
// no file at all.
TEST(VisitedSystems, SettersWriteOnlyForPowers1To180) {
    testing::TempDir dir;
    GameStore store(dir.path());
    store.SetVisitAge(180, 1, 200);
    store.SetVisitWorlds(1, 400, 6);
    store.SetVisitAge(0, 1, 200);
    store.SetVisitAge(181, 1, 200);
    store.SetVisitAge(200, 1, 200);
    EXPECT_EQ(Files(dir.path()), (std::set<std::string>{"XSV001.Dat", "XSV180.Dat"}));
    EXPECT_EQ(fileio::ReadAll(dir / "XSV180.Dat"), Bytes{200});
    // Worlds of system 400 is the second of its three bytes, (400 - 1) x 3 + 2 = 1199, so the file
    // grows to 1199 bytes with a zero gap before it.
    EXPECT_EQ(fileio::ReadAll(dir / "XSV001.Dat").size(), 1199u);
    EXPECT_EQ(store.GetVisitWorlds(1, 400), 6);
}

// The event routing depends on the user names stored in Environ.Dat: powers 3 and 8 get named
// players, power 9 is given only blanks, and every other power has no name stored.
class Events : public ::testing::Test {
protected:
    // dir is declared before store, so it is built first and its path exists when store is
    // initialised from it.
    Events() : store(dir.path()) {
        store.SetStoredUserName(3, EncodeUserName("alice"));
        store.SetStoredUserName(8, EncodeUserName("bob"));
        store.SetStoredUserName(9, std::string(15, ' '));  // a power without a player
    }
    std::string log(const std::string& name) const { return ReadText(dir / name); }
    bool has(const std::string& name) const { return fileio::Exists(dir / name); }

    testing::TempDir dir;
    GameStore store;
};

// Power 3 is both owner and a civilian of world 5, yet its file gets one copy of the event; each
// event is the text followed by "\r\n \r\n".
TEST_F(Events, WorldEventReachesTheMasterLogOwnerAndCivilians) {
    store.SetWorldOwner(5, 3);
    store.SetCivilianPower1(5, 3);
    store.SetCivilianCount1(5, 10);
    store.SetCivilianPower2(5, 8);
    store.SetCivilianCount2(5, 4);
    store.AppendWorldEvent(5, "Riots on Kappa");
    const std::string once = "Riots on Kappa\r\n \r\n";
    EXPECT_EQ(log("0_GMEvts.Dat"), once);
    EXPECT_EQ(log("XPE003.Dat"), once);
    EXPECT_EQ(log("XPE008.Dat"), once);
    // Environ.Dat comes from the fixture's user names and World1.Dat from the world setters; the
    // event itself adds only the master log and the two named powers' files.
    EXPECT_EQ(Files(dir.path()),
              (std::set<std::string>{"Environ.Dat", "World1.Dat", "0_GMEvts.Dat", "XPE003.Dat", "XPE008.Dat"}));
    // a second event is appended after the first
    store.AppendWorldEvent(5, "Peace");
    // The second event is appended to the same files instead of replacing them.
    EXPECT_EQ(log("XPE008.Dat"), once + "Peace\r\n \r\n");
    EXPECT_EQ(log("0_GMEvts.Dat"), once + "Peace\r\n \r\n");
}

// Owner 9 has a blank name and 200 and 77 have none, so of the four powers tied to the world only
// power 8 gets a file, while the master log still gets the line.
TEST_F(Events, PowersWithoutAPlayerGetNoEventFile) {
    store.SetWorldOwner(605, 9);  // world 605 lies in World2.Dat
    store.SetCivilianPower3(605, 200);
    store.SetCivilianPower4(605, 8);
    store.SetCivilianPower5(605, 77);  // no user name stored at all
    store.AppendWorldEvent(605, "Plague");
    EXPECT_EQ(log("0_GMEvts.Dat"), "Plague\r\n \r\n");
    EXPECT_EQ(log("XPE008.Dat"), "Plague\r\n \r\n");
    EXPECT_FALSE(has("XPE009.Dat"));
    EXPECT_FALSE(has("XPE077.Dat"));
    EXPECT_FALSE(has("XPE200.Dat"));
    // Empty civilian slots hold power 0, which gets no file either.
    EXPECT_FALSE(has("XPE000.Dat"));
}

// No owner was set, so the owner slot reads 0; the master log and the civilian's file are written
// anyway.
TEST_F(Events, UncontrolledWorldStillLogsForTheGameMaster) {
    store.SetCivilianPower6(7, 3);
    store.AppendWorldEvent(7, "Quake");
    EXPECT_EQ(log("0_GMEvts.Dat"), "Quake\r\n \r\n");
    EXPECT_EQ(log("XPE003.Dat"), "Quake\r\n \r\n");
}

// The third argument decides whether the master log also gets the line; with 0 only the power's
// own file is written.
TEST_F(Events, EventLineFlagChoosesTheMasterLog) {
    store.AppendEventLine(3, "Only mine", 0);
    EXPECT_FALSE(has("0_GMEvts.Dat"));
    EXPECT_EQ(log("XPE003.Dat"), "Only mine\r\n \r\n");
    store.AppendEventLine(0, "Nobody's", 1);
    store.AppendEventLine(200, "Helots'", 1);
    store.AppendEventLine(181, "Out of range", 1);
    // Powers 0, 200 and 181 get no file of their own, but with the flag set the master log still
    // receives their lines, in call order.
    EXPECT_EQ(log("0_GMEvts.Dat"), "Nobody's\r\n \r\nHelots'\r\n \r\nOut of range\r\n \r\n");
    EXPECT_FALSE(has("XPE000.Dat"));
    EXPECT_FALSE(has("XPE200.Dat"));
    EXPECT_FALSE(has("XPE181.Dat"));
}

TEST_F(Events, NoSuchWorldWritesNothing) {
    // Ids outside 1 to 1200 are refused before anything is written, including the master log.
    for (int w : {0, -1, 1201}) store.AppendWorldEvent(w, "Nothing");
    EXPECT_FALSE(has("0_GMEvts.Dat"));
}

// PlyrEmal.DAT: entry i at byte 50 i, a 12-character key and a 38-character value.
class PlayerTable : public ::testing::Test {
protected:
    fs::path file() const { return dir / "PlyrEmal.DAT"; }
    // Gives the 50 characters of entry i, which starts at 1-based byte 50 x i; bytes past the end
    // of the file show as '#', so a short file makes the comparison fail visibly.
    std::string entry(int i) const {
        const Bytes b = fileio::ReadAll(file());
        std::string out;
        for (long k = 50L * i; k < 50L * i + 50; ++k)
            out += k <= static_cast<long>(b.size()) ? static_cast<char>(b[static_cast<size_t>(k - 1)]) : '#';
        return out;
    }
    // Builds the expected 50-byte layout: the key cut or padded with spaces to 12, the value to
    // 38.
    static std::string Entry(const std::string& key, const std::string& value) {
        std::string k = key, v = value;
        k.resize(12, ' ');
        v.resize(38, ' ');
        return k + v;
    }
    testing::TempDir dir;
};

TEST_F(PlayerTable, AMissingFileIsAnEmptyTable) {
    EXPECT_EQ(PlayerTableLookup(dir.path(), "alice"), "");
    EXPECT_FALSE(fileio::Exists(file()));
    EXPECT_TRUE(PlayerTableStore(dir.path(), "alice", "alice@example.org"));
    const Bytes b = fileio::ReadAll(file());
    // Bytes 1 to 49 lie before entry 1 and stay zero; entry 1 fills bytes 50 to 99.
    ASSERT_EQ(b.size(), 99u);
    for (int i = 0; i < 49; ++i) EXPECT_EQ(b[static_cast<size_t>(i)], 0) << "byte " << i + 1 << " is not used";
    EXPECT_EQ(entry(1), Entry("alice", "alice@example.org"));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "alice"), "alice@example.org");
}

// One store call, the result it must return and the entry it must land in.
struct StoreStep {
    std::string key, value;
    bool ok;
    int entry;  // where the step lands; 0 none
};

TEST_F(PlayerTable, StoreFindsTheKeyOrTheFirstFreeEntry) {
    const std::vector<StoreStep> steps = {
        {"alice", "a@one", true, 1},
        {"bob", "b@two", true, 2},
        {"alice", "a@three", true, 1},              // same key: same entry, new value
        {"bob   ", "b@four", true, 2},              // trailing blanks do not matter
        {"carol", std::string(45, 'v'), true, 3},   // the value is cut to 38
        {"abcdefghijklmnop", "long key", true, 4},  // the key is cut to 12
        {"abcdefghijklXYZ", "same 12", true, 4},    // and found again by its first 12
        {"", "no key", false, 0},                   // a blank key marks a free entry
        {"    ", "no key", false, 0},
        {" dave", "leading blank", true, 5},  // leading blanks are part of the key
    };
    for (const StoreStep& s : steps) {
        SCOPED_TRACE("'" + s.key + "'");
        // Kept so that a refused step can be checked to leave the file unchanged byte for byte.
        const Bytes before = fileio::ReadAll(file());
        EXPECT_EQ(PlayerTableStore(dir.path(), s.key, s.value), s.ok);
        if (!s.ok) {
            EXPECT_EQ(fileio::ReadAll(file()), before);
            continue;
        }
        // The stored key is at most 12 characters, and trailing blanks are trimmed on both sides
        // because "bob   " is stored as "bob" padded to 12.
        std::string key = s.key.substr(0, 12);
        // Entry("", value).substr(12) is the value padded or cut to 38 characters, the same form
        // the file holds.
        EXPECT_EQ(entry(s.entry).substr(12), Entry("", s.value).substr(12));
        EXPECT_EQ(TrimRight(entry(s.entry).substr(0, 12)), TrimRight(key));
    }
    // Lookups return the value with its padding trimmed; a 16-character key is matched by its
    // first 12, and a key is not found without its leading blank.
    EXPECT_EQ(PlayerTableLookup(dir.path(), "alice"), "a@three");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "bob"), "b@four");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "carol"), std::string(38, 'v'));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "abcdefghijkl"), "same 12");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "abcdefghijklmnop"), "same 12");
    EXPECT_EQ(PlayerTableLookup(dir.path(), " dave"), "leading blank");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "dave"), "");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "Alice"), "");  // keys are compared exactly
    EXPECT_EQ(PlayerTableLookup(dir.path(), "eve"), "");
    EXPECT_EQ(PlayerTableLookup(dir.path(), ""), "");
}

TEST_F(PlayerTable, AFreedEntryIsReusedFirst) {
    for (const char* k : {"one", "two", "three"}) ASSERT_TRUE(PlayerTableStore(dir.path(), k, k));
    const std::string blank(12, ' ');
    // Position 100 = 50 x 2 is the first byte of entry 2's key; 12 blanks mark the entry free
    // without touching its value.
    ASSERT_TRUE(fileio::WriteAt(file(), 100, reinterpret_cast<const unsigned char*>(blank.data()), 12));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "two"), "");
    ASSERT_TRUE(PlayerTableStore(dir.path(), "four", "4"));
    // The free entry 2 is taken before any slot past entry 3.
    EXPECT_EQ(entry(2), Entry("four", "4"));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "three"), "three");
}

TEST_F(PlayerTable, AFullTableStoresNothingNew) {
    // Entries 1 to 650 fill the file up to byte 50 x 651 - 1 = 32549, the last byte of entry 650.
    Bytes all(32549, 0);
    for (int i = 1; i <= 650; ++i) {
        const std::string e = Entry("key" + std::to_string(i), "value" + std::to_string(i));
        // Byte 50 x i is 1-based, so its vector index is 50 x i - 1.
        std::copy(e.begin(), e.end(), all.begin() + (50L * i - 1));
    }
    ASSERT_TRUE(fileio::WriteAll(file(), all));
    // With all 650 entries taken a new key is refused and the file is left exactly as it was, but
    // an existing key is still updated in place without growing the file.
    EXPECT_FALSE(PlayerTableStore(dir.path(), "newcomer", "nowhere"));
    EXPECT_EQ(fileio::ReadAll(file()), all);
    EXPECT_EQ(PlayerTableLookup(dir.path(), "newcomer"), "");
    EXPECT_EQ(PlayerTableLookup(dir.path(), "key650"), "value650");
    EXPECT_TRUE(PlayerTableStore(dir.path(), "key650", "changed"));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "key650"), "changed");
    EXPECT_EQ(fileio::ReadAll(file()).size(), 32549u);
    EXPECT_EQ(entry(650), Entry("key650", "changed"));
}

TEST_F(PlayerTable, FirstMatchingKeyWins) {
    Bytes all(150, 0);
    const std::string e = Entry("twin", "first") + Entry("twin", "second");
    // Index 49 is byte 50, the start of entry 1, so the two entries fill bytes 50 to 149.
    std::copy(e.begin(), e.end(), all.begin() + 49);
    ASSERT_TRUE(fileio::WriteAll(file(), all));
    EXPECT_EQ(PlayerTableLookup(dir.path(), "twin"), "first");
    // Store changes only the first matching entry; the second twin keeps its value.
    EXPECT_TRUE(PlayerTableStore(dir.path(), "twin", "third"));
    EXPECT_EQ(entry(1), Entry("twin", "third"));
    EXPECT_EQ(entry(2), Entry("twin", "second"));
}

// A data root that does not exist is not created: the store returns false and the lookup reads an
// empty table.
TEST_F(PlayerTable, AMissingDataRootStoresNothing) {
    const fs::path nowhere = dir / "absent";
    EXPECT_FALSE(PlayerTableStore(nowhere, "alice", "x"));
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(PlayerTableLookup(nowhere, "alice"), "");
}

}  // namespace
}  // namespace corvane
