/*
 * BrowseGame is a gtest fixture whose Session writes into a temporary folder through its
 * GameStore. The constructor sets turn 9, six powers and an alliance between powers 3 and 4. Tests
 * then add systems, worlds, ships and armies with the helpers and call load() to read everything
 * back as sign-in does. renameSlot and renamesRecorded read the power's order file from disk, so
 * they see exactly what the rename functions wrote there.
 */
#pragma once
// A small game for the browsing pages, written through the store into a temporary folder and
// loaded as sign-in would: power 3 looks at it.
#include <gtest/gtest.h>

#include <string>

#include "data/file_io.h"
#include "data/loader.h"
#include "data/text.h"
#include "orders/bookkeeping.h"
#include "orders/order_file.h"
#include "support/temp_dir.h"

namespace corvane::testing {

class BrowseGame : public ::testing::Test {
protected:
    static constexpr int kMe = 3, kAlly = 4, kFoe = 5, kNative = 6;
    static constexpr int kTurn = 9;

    BrowseGame() {
        // The folder is set first, so that the writes below go into the temporary folder.
        s.store.setFolder(dir.path());
        s.CurrentPower = kMe;
        st().SetTurnNumber(kTurn);
        power(1, "Kingdom of Vesta", 1);
        power(2, "Free Worlds", 2);
        power(kMe, "Aurelian League", 7);
        power(kAlly, "Tharsis Compact", 8);
        power(kFoe, "Hegemony", 9);
        // The native power gets status 3 rather than the default of 100.
        power(kNative, "Sessile Ones", 10, 3);
        // Only powers 3 and 4 are given a relation, with value 1; no relation is set for the foe.
        st().SetAllianceRelation(kMe, kAlly, 1);
    }
    GameStore& st() { return s.store; }
    const GameTables& t() { return s.store.tables(); }

    void power(int p, const std::string& name, int pictureSet, int status = 100) {
        st().SetPowerName(p, name);
        st().SetPowerPictureSet(p, pictureSet);
        st().SetPowerStatus(p, status);
    }
    void system(int n, const std::string& name) {
        st().SetSystemName(n, name);
        // Nothing beyond the six slots and jump points unless a test says so.
        for (int k = 1; k <= 6; ++k) {
            st().SetSystemWorlds(n, k, -1);
            st().SetSystemJumps(n, k, -1);
        }
    }
    // Puts world w into slot k, from 1 to 6, of system n; -1 leaves the slot empty, as system()
    // does.
    void slot(int n, int k, int w) { st().SetSystemWorlds(n, k, w); }
    // Jump point k (place 6 + k) of system n.
    void jump(int n, int k, int dest) { st().SetSystemJumps(n, k, dest); }
    // A population of 0 or less writes no civilians. Otherwise the owner gets civilian group 1
    // with that count.
    void world(int w, const std::string& name, int owner, int population = 0, int type = 2, int size = 2) {
        st().SetWorldName(w, name);
        st().SetWorldOwner(w, owner);
        st().SetWorldType(w, type);
        st().SetWorldSize(w, size);
        if (population > 0) civilians(w, 1, owner, population);
    }
    // Groups 1 to 5 have their own setters; any other number, 0 or 7 for instance, writes group 6.
    void civilians(int w, int group, int power, int count) {
        switch (group) {
            case 1:
                st().SetCivilianPower1(w, power);
                st().SetCivilianCount1(w, count);
                break;
            case 2:
                st().SetCivilianPower2(w, power);
                st().SetCivilianCount2(w, count);
                break;
            case 3:
                st().SetCivilianPower3(w, power);
                st().SetCivilianCount3(w, count);
                break;
            case 4:
                st().SetCivilianPower4(w, power);
                st().SetCivilianCount4(w, count);
                break;
            case 5:
                st().SetCivilianPower5(w, power);
                st().SetCivilianCount5(w, count);
                break;
            default:
                st().SetCivilianPower6(w, power);
                st().SetCivilianCount6(w, count);
                break;
        }
    }
    // An empty name becomes "Ship " and the number, so ship 12 is called 'Ship 12'. The place is a
    // place within system n, with jump points at 7 and above.
    void ship(int sh, int owner, int type, int n, int place, const std::string& name = "") {
        st().SetShipName(sh, name.empty() ? "Ship " + std::to_string(sh) : name);
        st().SetShipOwner(sh, owner);
        st().SetShipType(sh, type);
        st().SetShipSystem(sh, n);
        st().SetShipPlace(sh, place);
    }
    // An unnamed army becomes "Corps " and its number, e.g. 'Corps 5'.
    void army(int a, int owner, int type, int w, const std::string& name = "") {
        st().SetArmyName(a, name.empty() ? "Corps " + std::to_string(a) : name);
        st().SetArmyOwner(a, owner);
        st().SetArmyType(a, type);
        st().SetArmyWorld(a, w);
    }
    // Only the visits of the viewing power, kMe, are written.
    void visited(int n, int age, int worlds = 0, int habitable = 0) {
        st().SetVisitAge(kMe, n, age);
        st().SetVisitWorlds(kMe, n, worlds);
        st().SetVisitHabitable(kMe, n, habitable);
    }
    // As sign-in leaves the game: loaded, the order file stamped for the turn.
    void load() {
        // ASSERT_TRUE inside a helper leaves only load(), so the test that called it goes on after
        // a failed load.
        ASSERT_TRUE(LoadGame(s));
        ResetOrderFile(s);
    }

    // One decoded rename record. Equality and printing let tests compare whole slots and report
    // them when they differ.
    struct RenameSlot {
        int kind = 0, unit = 0;
        std::string name;
        friend bool operator==(const RenameSlot&, const RenameSlot&) = default;
        friend std::ostream& operator<<(std::ostream& o, const RenameSlot& r) {
            return o << "(" << r.kind << ", " << r.unit << ", '" << r.name << "')";
        }
    };
    // Reads slot i from the order file on disk. The slot holds a kind byte at its offset, a 16-bit
    // unit number at offset 1 and 15 name bytes from offset 3; trailing padding is trimmed from
    // the name.
    RenameSlot renameSlot(int i) const {
        const fileio::Bytes b = fileio::ReadAll(s.store.path(PowerFileName("XPO", kMe)));
        const long at = RenameSlotAt(i);
        std::string name;
        for (long k = 0; k < 15; ++k) name += static_cast<char>(fileio::GetU8(b, at + 3 + k));
        return {fileio::GetU8(b, at), fileio::GetI16(b, at + 1), TrimRight(name)};
    }
    // Counts slots 1 to kRenameSlots whose kind byte is not zero, so an empty slot must have kind
    // 0.
    int renamesRecorded() const {
        int n = 0;
        for (int i = 1; i <= kRenameSlots; ++i) n += renameSlot(i).kind != 0;
        return n;
    }
    // Fills every slot with a route rename named 'Route', for cases that need the area full.
    void fillRenameArea() {
        for (int i = 1; i <= kRenameSlots; ++i) ASSERT_TRUE(RecordRename(s, kRenameRoute, i, "Route"));
    }

    TempDir dir;
    Session s;
};

}  // namespace corvane::testing
