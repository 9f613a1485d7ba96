/*
 * Checks that loading a game folder reports damage: files of the wrong size, missing files, and
 * values no real game holds, each tied to the file it belongs to and a line saying what is wrong.
 * The fixture copies the small sample game into a temporary folder and loads it for the demo power
 * into one Session. That Session's damage report gives the files, their names and text lines. Each
 * case either restores its file from a kept copy afterwards or works on a fresh copy, so every
 * case sees exactly one damaged file. Two further tests call EnvironFault on a raw byte buffer and
 * OffersUpdate on version pairs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/credentials.h"
#include "data/damage.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "support/sample_games.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using host::GameSize;
using testing::kDemoPower;

// A fresh copy of the small sample game, loaded for the demo player.
class DamageTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so dir exists before its path is used here;
    // declaring folder above dir would hand CopySample a path from an unbuilt TempDir.
    DamageTest() : folder(testing::CopySample(GameSize::Small, dir.path())) {}
    void load() { testing::LoadDemo(s, folder); }
    // First ship listed for the demo power; front() needs the sample to give that power at least
    // one ship.
    int ownShip() const { return s.index.ShipsOf(kDemoPower).front(); }
    // First army of the demo power whose ArmyWorld is 1 or more, or 0 when there is none;
    // ValuesNoGameHoldsNameTheirFile asserts a nonzero result before using it.
    int ownArmy() const {
        for (int a : s.index.ArmiesOf(kDemoPower))
            if (s.store.tables().ArmyWorld[a] >= 1) return a;
        return 0;
    }

    testing::TempDir dir;
    fs::path folder;
    Session s;
};

TEST_F(DamageTest, WholeSampleGamesLookWhole) {
    load();
    // The streamed names only print when the expectation fails, showing what was wrongly reported.
    EXPECT_FALSE(s.damage.any()) << s.damage.names();
    Session full;
    testing::LoadDemo(full, testing::PristineSample(GameSize::Full).folder);
    EXPECT_FALSE(full.damage.any()) << full.damage.names();
}

TEST_F(DamageTest, FilesOfTheWrongSizeAreNamedWithWhatIsWrong) {
    // A size of 0 and a removed file both read as empty, 12000 of 30000 bytes reads as cut short,
    // and 9001 against 9000 reads as too long.
    const struct {
        FileId file;
        long size;  // -1: removed
        const char* line;
    } cases[] = {
        {FileId::Ship1, 0, "Ship1.Dat: empty (a whole file has 32000 bytes)"},
        {FileId::World1, 12000, "World1.Dat: cut short: 12000 of 30000 bytes"},
        {FileId::Power, 9001, "Power.Dat: longer than a whole file of 9000 bytes"},
        {FileId::Squad, -1, "Squad.Dat: empty (a whole file has 31800 bytes)"},
        {FileId::Environ, 4000, "Environ.Dat: cut short: 4000 of 18398 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FileName(c.file));
        const fs::path f = GameStore(folder).filePath(c.file);
        // The file is saved aside here and copied back at the end of the pass, so the next case
        // starts from a folder with no other damage.
        const fs::path keep = dir.path() / "keep";
        fs::copy_file(f, keep, fs::copy_options::overwrite_existing);
        if (c.size < 0) fs::remove(f);
        else fs::resize_file(f, static_cast<uintmax_t>(c.size));
        load();
        // Exactly one file is reported; the single line is then compared in full.
        ASSERT_EQ(s.damage.files().size(), 1u) << s.damage.names();
        EXPECT_EQ(s.damage.lines(), std::vector<std::string>{c.line});
        fs::copy_file(keep, f, fs::copy_options::overwrite_existing);
    }
    // Several files: named in the catalogue's order.
    fs::resize_file(GameStore(folder).filePath(FileId::Ship1), 0);
    fs::resize_file(GameStore(folder).filePath(FileId::World1), 12000);
    load();
    EXPECT_EQ(s.damage.names(), "World1.Dat, Ship1.Dat");
}

TEST_F(DamageTest, ValuesNoGameHoldsNameTheirFile) {
    load();
    // Ids owned by the demo power come from the first load, so every damaged value lands in a
    // record that exists.
    const int ship = ownShip(), army = ownArmy(), home = s.store.tables().PowerHomeworld[kDemoPower];
    ASSERT_GT(army, 0);
    // Each case writes one impossible value through a GameStore on its own copy. For fields kept
    // in split files, the expected file comes from the field's segment for that id, because the id
    // decides which World, Ship or Army file holds it. A null why leaves the message unchecked.
    const struct {
        const char* name;
        std::function<void(GameStore&)> damage;
        FileId file;
        const char* why;
    } cases[] = {
        {"turn", [](GameStore& g) { g.SetTurnNumber(-1); }, FileId::Environ, "the turn number is -1"},
        {"version", [](GameStore& g) { g.SetNewestClientVersion(255); }, FileId::Environ,
         "the newest client version reads 255, which no client has"},
        {"treasury", [](GameStore& g) { g.SetPowerTreasury(kDemoPower, -32768); }, FileId::Power,
         "the treasury of power 1 is -32768"},
        {"power name", [](GameStore& g) { g.SetPowerName(kDemoPower, std::string(20, '\xff')); }, FileId::Power,
         "the name of power 1 is unreadable"},
        {"population", [&](GameStore& g) { g.SetCivilianCount1(home, -32768); },
         Field(F::WorldOwner).segmentFor(home)->file, nullptr},
        {"world owner", [&](GameStore& g) { g.SetWorldOwner(home, 190); }, Field(F::WorldOwner).segmentFor(home)->file,
         nullptr},
        {"ship system", [&](GameStore& g) { g.SetShipSystem(ship, -32768); },
         Field(F::ShipSystem).segmentFor(ship)->file, nullptr},
        {"army world", [&](GameStore& g) { g.SetArmyWorld(army, 1201); }, Field(F::ArmyWorld).segmentFor(army)->file,
         nullptr},
        {"system slot", [](GameStore& g) { g.SetSystemWorlds(1, 1, 5000); }, FileId::System,
         "system 1 names world 5000, which does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder and Session per case keep earlier damage out of later cases.
        testing::TempDir copy;
        Session d;
        const fs::path f = testing::CopySample(GameSize::Small, copy.path());
        GameStore g(f);
        c.damage(g);
        testing::LoadDemo(d, f);
        ASSERT_EQ(d.damage.files().size(), 1u) << d.damage.names();
        EXPECT_EQ(d.damage.files()[0].file, c.file);
        if (c.why) {
            EXPECT_EQ(d.damage.files()[0].why, c.why);
        }
    }
}

TEST(EnvironFault, CredentialSlotsTurnVersionAndSize) {
    // A whole-size Environ.Dat of spaces, with the turn number set to 7 and byte 6399 (1-based),
    // the client version, set to 50; this baseline must report no fault.
    fileio::Bytes whole(static_cast<size_t>(CatalogueSize(FileId::Environ)), ' ');
    fileio::PutI16(whole, 1, 7);
    whole[6399 - 1] = 50;
    EXPECT_EQ(EnvironFault(whole), "");
    // Credential slots are 25 bytes per power, a 15-byte user name at 25 x power and a 10-byte
    // password right after it. Byte 25 is thus the first byte of power 1's name, and 25*7+15+3
    // lies inside power 7's password. Zeroing indices 124 to 148 clears all of power 5's slot,
    // which is accepted as never written. Version 99 passes while 255 fails.
    const struct {
        const char* name;
        std::function<void(fileio::Bytes&)> change;
        std::string fault;
    } cases[] = {
        {"byte 25 zero", [](fileio::Bytes& b) { b[25 - 1] = 0; }, "the user name of power 1 holds unreadable bytes"},
        {"a password byte", [](fileio::Bytes& b) { b[25 * 7 + 15 + 3 - 1] = '\n'; },
         "the password of power 7 holds unreadable bytes"},
        {"a slot never written",
         [](fileio::Bytes& b) { std::fill(b.begin() + 24 + 25 * 4, b.begin() + 24 + 25 * 5, 0); }, ""},
        {"negative turn", [](fileio::Bytes& b) { fileio::PutI16(b, 1, -1); }, "the turn number is -1"},
        {"version 255", [](fileio::Bytes& b) { b[6399 - 1] = 255; },
         "the newest client version reads 255, which no client has"},
        {"version 99", [](fileio::Bytes& b) { b[6399 - 1] = 99; }, ""},
        {"one byte more", [](fileio::Bytes& b) { b.push_back(0); }, "longer than a whole file of 18398 bytes"},
        {"empty", [](fileio::Bytes& b) { b.clear(); }, "empty (a whole file has 18398 bytes)"},
    };
    for (const auto& c : cases) {
        // Each case starts from an unchanged copy of the baseline.
        fileio::Bytes b = whole;
        c.change(b);
        EXPECT_EQ(EnvironFault(b), c.fault) << c.name;
    }
}

// An update is offered for a newer version up to kHighestClientVersion, never for the same
// version, 255 or 0.
TEST(OffersUpdate, OnlyRealNewerVersions) {
    EXPECT_FALSE(OffersUpdate(50, 50));
    EXPECT_TRUE(OffersUpdate(50, 51));
    EXPECT_TRUE(OffersUpdate(50, kHighestClientVersion));
    EXPECT_FALSE(OffersUpdate(50, 255));
    EXPECT_FALSE(OffersUpdate(50, 0));
}

}  // namespace
}  // namespace corvane
