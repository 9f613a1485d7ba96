/*
 * Tests bookkeeping helpers: list numbering of units at a place or at a world, and recording
 * renames into a power's XPO file. ListNumberTest puts world 30 at two slots, sets every army and
 * ship list number to 99, and then spreads armies and ships around it. Any unit still holding 99
 * after a call was not numbered. RenameTest works in a temporary folder for power 7 on turn 12,
 * reading the rename area back as fixed-size slots.
 */
#include "orders/bookkeeping.h"

#include <gtest/gtest.h>

#include "calc/calc_fixture.h"
#include "data/file_io.h"

namespace corvane {
namespace {

using testing::CalcTest;

class ListNumberTest : public CalcTest {
protected:
    ListNumberTest() {
        World(30, kMe);
        Slot(4, 2, 30);
        Slot(9, 5, 30);  // named twice: orbited at both slots
        // 99 is the untouched marker; numbered units get 1, 2, … in unit number order.
        for (int a = 1; a <= 8; ++a) store.SetArmyListNo(a, 99);
        for (int s = 1; s <= 8; ++s) store.SetShipListNo(s, 99);
        Army(6, kMe, 0, 30);
        Army(2, 3, 0, 30);
        Army(4, kMe, 0, 31);  // another world
        Army(5, kMe, 0, 0);   // aboard a ship
        Ship(7, kMe, 3, 4, 2);
        Ship(3, 5, 3, 4, 2);
        Ship(5, kMe, 3, 9, 5);
        Ship(1, kMe, 3, 4, 8);  // a jump point of the same system
        Ship(8, kMe, 3, 4, 0);
        index.Build(store, kMe);
    }
    std::vector<int> ArmyNumbers() {
        std::vector<int> v;
        for (int a = 1; a <= 8; ++a) v.push_back(store.GetArmyListNo(a));
        return v;
    }
    std::vector<int> ShipNumbers() {
        std::vector<int> v;
        for (int s = 1; s <= 8; ++s) v.push_back(store.GetShipListNo(s));
        return v;
    }
};

TEST_F(ListNumberTest, AtAWorldSlotArmiesOnTheWorldAndShipsAtThePlace) {
    // At system 4, place 2, armies 2 and 6 on world 30 become 1 and 2, whatever their owner; army
    // 4 on world 31 and army 5 aboard a ship keep 99. Ships 3 and 7 are numbered, while ships at
    // places 8 and 0 are not.
    NumberUnitsAtPlace(store, index, 4, 2);
    EXPECT_EQ(ArmyNumbers(), (std::vector<int>{99, 1, 99, 99, 99, 2, 99, 99}));
    EXPECT_EQ(ShipNumbers(), (std::vector<int>{99, 99, 1, 99, 99, 99, 2, 99}));
}

TEST_F(ListNumberTest, AtAJumpPointShipsOnly) {
    NumberUnitsAtPlace(store, index, 4, 8);
    EXPECT_EQ(ArmyNumbers(), std::vector<int>(8, 99));
    EXPECT_EQ(ShipNumbers(), (std::vector<int>{1, 99, 99, 99, 99, 99, 99, 99}));
}

TEST_F(ListNumberTest, AtAWorldEveryShipOrbitingItInShipOrder) {
    // The world's ships at both of its slots count, in ship order: 3, 5 and 7 become 1, 2 and 3.
    NumberUnitsAtWorld(store, index, 30);
    EXPECT_EQ(ArmyNumbers(), (std::vector<int>{99, 1, 99, 99, 99, 2, 99, 99}));
    EXPECT_EQ(ShipNumbers(), (std::vector<int>{99, 99, 1, 99, 2, 99, 3, 99}));
}

TEST_F(ListNumberTest, NoPlaceNumbersNothing) {
    // Place 0, place 13, systems 0, 401 and -1, and worlds 0, -1 and 1201 all leave every number
    // at 99.
    for (auto [system, place] : std::vector<std::pair<int, int>>{{4, 0}, {4, 13}, {0, 2}, {401, 2}, {-1, 2}})
        NumberUnitsAtPlace(store, index, system, place);
    for (int w : {0, -1, 1201}) NumberUnitsAtWorld(store, index, w);
    EXPECT_EQ(ArmyNumbers(), std::vector<int>(8, 99));
    EXPECT_EQ(ShipNumbers(), std::vector<int>(8, 99));
}

class RenameTest : public ::testing::Test {
protected:
    RenameTest() {
        s.store.setFolder(dir.path());
        s.CurrentPower = 7;
        s.store.tables().TurnNumber = 12;
    }
    fileio::Bytes File() { return fileio::ReadAll(dir / "XPO007.Dat"); }
    struct Slot {
        int kind, number;
        std::string name;
    };
    Slot SlotAt(int i) {
        const fileio::Bytes b = File();
        // Slot i starts at byte 20·i+31: a kind byte, an int16 number at +1 and a 15-byte name at
        // +3. Slot 1 thus starts at byte 51.
        const long at = 20L * i + 31;
        std::string name;
        for (long c = 0; c < 15; ++c) name += static_cast<char>(fileio::GetU8(b, at + 3 + c));
        return {fileio::GetU8(b, at), fileio::GetI16(b, at + 1), name};
    }

    testing::TempDir dir;
    Session s;
};

TEST_F(RenameTest, FirstRenameOfTheTurnStartsAFreshArea) {
    // A file of an earlier turn with a rename in it and an order record beyond the area.
    fileio::Bytes old(1200, 0);
    // The old file holds turn 11 at byte 1, a rename in slot 1 (bytes 51–53) and a byte at 1100,
    // which lies past the last slot.
    fileio::PutI16(old, 1, 11);
    fileio::PutU8(old, 51, 4);
    fileio::PutI16(old, 52, 300);
    fileio::PutU8(old, 1100, 77);
    fileio::WriteAll(dir / "XPO007.Dat", old);

    // The stored turn 11 differs from turn 12, so the area is cleared, the turn rewritten and the
    // rename put in slot 1. Byte 1100 is kept.
    EXPECT_TRUE(RecordRename(s, kRenameShip, 1500, "Endeavour"));
    EXPECT_EQ(fileio::GetI16(File(), 1), 12);
    const Slot first = SlotAt(1);
    EXPECT_EQ(first.kind, 4);
    EXPECT_EQ(first.number, 1500);
    EXPECT_EQ(first.name, "Endeavour      ");
    EXPECT_EQ(SlotAt(2).kind, 0);
    EXPECT_EQ(SlotAt(2).name, std::string(15, ' '));
    EXPECT_EQ(fileio::GetU8(File(), 1100), 77);  // the rest of the file is kept
}

TEST_F(RenameTest, RenamesOfOneTurnFillTheSlotsInOrder) {
    EXPECT_TRUE(RecordRename(s, kRenameWorldFirstView, 3, "Earth"));
    // Names are cut to 15 characters or padded with spaces. An empty name and a negative number
    // are still recorded.
    EXPECT_TRUE(RecordRename(s, kRenameRoute, 1600, "A name longer than fifteen"));
    EXPECT_TRUE(RecordRename(s, kRenameArmy, -2, ""));
    EXPECT_EQ(SlotAt(1).kind, 1);
    EXPECT_EQ(SlotAt(1).name, "Earth          ");
    EXPECT_EQ(SlotAt(2).kind, 100);
    EXPECT_EQ(SlotAt(2).number, 1600);
    EXPECT_EQ(SlotAt(2).name, "A name longer t");
    EXPECT_EQ(SlotAt(3).kind, 8);
    EXPECT_EQ(SlotAt(3).number, -2);
    EXPECT_EQ(SlotAt(4).kind, 0);
}

TEST_F(RenameTest, TheFiftyFirstRenameIsRefusedAndChangesNothing) {
    for (int i = 1; i <= 50; ++i) ASSERT_TRUE(RecordRename(s, kRenameSystem, i, "System " + std::to_string(i)));
    EXPECT_EQ(SlotAt(50).number, 50);
    const fileio::Bytes before = File();
    // 50 slots fill the area (the last ends at byte 1050), so the 51st rename is refused and the
    // file stays byte for byte the same.
    EXPECT_FALSE(RecordRename(s, kRenameSystem, 51, "One too many"));
    EXPECT_EQ(File(), before);
    // A new turn frees the area again.
    s.store.tables().TurnNumber = 13;
    EXPECT_TRUE(RecordRename(s, kRenameSystem, 51, "Next turn"));
    EXPECT_EQ(SlotAt(1).number, 51);
    EXPECT_EQ(SlotAt(2).kind, 0);
}

TEST_F(RenameTest, NoPowerOrNoKindRecordsNothing) {
    // Kinds 0 and 256 are refused before any file is made; powers 0 and 200 are refused too.
    EXPECT_FALSE(RecordRename(s, 0, 5, "Nothing"));
    EXPECT_FALSE(RecordRename(s, 256, 5, "Nothing"));
    EXPECT_FALSE(fileio::Exists(dir / "XPO007.Dat"));
    s.CurrentPower = 0;
    EXPECT_FALSE(RecordRename(s, kRenameShip, 5, "Nothing"));
    s.CurrentPower = 200;
    EXPECT_FALSE(RecordRename(s, kRenameShip, 5, "Nothing"));
}

TEST_F(RenameTest, AnUnwritableFolderIsReportedAsNotRecorded) {
    s.store.setFolder(dir.path() / "missing");
    // A write into a folder that does not exist makes RecordRename return false.
    EXPECT_FALSE(RecordRename(s, kRenameShip, 5, "Lost"));
}

}  // namespace
}  // namespace corvane
