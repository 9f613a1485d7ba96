#pragma once
// Indexes over the in-memory tables, built once per load, so that the views find the units at a
// place, of an owner or on a world without sweeping every unit. Each index answers exactly what
// the sweep in ascending unit number would answer, in the same order; numbers outside a unit's
// range are simply not indexed and find nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/charted_systems.h"
#include "data/game_store.h"

namespace corvane {

// Unit numbers grouped by a key 0 to buckets - 1, each group ascending.
class KeyedUnits {
public:
    void reset(int maxUnit, int buckets);
    // Puts the unit under key (-1 or any key out of range: under none), leaving its old group.
    void assign(int unit, int key);
    std::span<const int> operator[](int key) const {
        if (key < 0 || key >= static_cast<int>(groups_.size())) return {};
        return groups_[static_cast<size_t>(key)];
    }
    int keyOf(int unit) const {
        return unit >= 0 && unit < static_cast<int>(keys_.size()) ? keys_[static_cast<size_t>(unit)] : -1;
    }

private:
    std::vector<std::vector<int>> groups_;
    std::vector<int> keys_;
};

struct SystemSlot {
    int system = 0, slot = 0;
    bool operator==(const SystemSlot&) const = default;
};

class UnitIndex {
public:
    static constexpr int kPlaces = 13;   // places 0-12
    static constexpr int kOwners = 256;  // owner fields are bytes

    // Reads the tables (units 1 to their counts, systems 1-400) and the current power's
    // visited-systems file.
    void Build(const GameStore& store, int currentPower);
    bool built() const { return built_; }
    int currentPower() const { return currentPower_; }

    // Call after changing a field of one unit; FieldChanged picks the right one for a field.
    void UpdateShip(const GameStore& store, int s);
    void UpdateArmy(const GameStore& store, int a);
    void UpdateWorld(const GameStore& store, int w);
    void UpdateSystem(const GameStore& store, int n);
    void UpdateCharted(const GameStore& store, int power);
    void FieldChanged(const GameStore& store, F field, int a, int b = 0);

    // Every (system, slot) holding the world, systems 1-400 and slots 1-6 in search order.
    std::span<const SystemSlot> PlacesOfWorld(int w) const;
    int FirstSystemOfWorld(int w) const;
    int FirstSlotOfWorld(int w) const;

    std::span<const int> ShipsAt(int system, int place) const;  // place 0-12
    std::span<const int> ShipsInSystem(int system) const;
    std::span<const int> ShipsOf(int owner) const { return shipsByOwner_[owner]; }
    std::span<const int> ArmiesOf(int owner) const { return armiesByOwner_[owner]; }
    std::span<const int> ArmiesOn(int world) const { return armiesOnWorld_[world]; }
    std::span<const int> WorldsOf(int owner) const { return worldsByOwner_[owner]; }
    // Lowest-numbered ship whose cargo is army corps `army`; 0 if none.
    int CarrierOf(int army) const {
        const auto c = carriers_[army];
        return c.empty() ? 0 : c.front();
    }

    // Charted systems of any power: the current power's from the build, others read on first
    // use and kept until the next build (the files and presence change only with a load).
    const ChartedSystems& Charted(const GameStore& store, int power) const;

    int shipCount() const { return shipCount_; }
    int armyCount() const { return armyCount_; }
    int worldCount() const { return worldCount_; }

private:
    static int PlaceKey(int system, int place);
    void IndexShip(const GameTables& t, int s);
    void IndexArmy(const GameTables& t, int a);
    void IndexWorld(const GameTables& t, int w);
    void IndexWorldPlaces(const GameTables& t);

    bool built_ = false;
    int currentPower_ = 0;
    int shipCount_ = 0, armyCount_ = 0, worldCount_ = 0;
    KeyedUnits shipsAtPlace_, shipsInSystem_, shipsByOwner_, carriers_;
    KeyedUnits armiesByOwner_, armiesOnWorld_, worldsByOwner_;
    std::vector<std::vector<SystemSlot>> worldPlaces_;
    mutable std::array<std::optional<ChartedSystems>, kHelots + 1> charted_;
};

// What the figures and texts read: the store with its tables, the indexes, and who is looking.
}  // namespace corvane
