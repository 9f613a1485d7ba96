/*
 * Keeps reverse lookups from places, owners and worlds to the units found there. The lookups are
 * built once from the tables after a load and then patched one unit at a time as fields change.
 * KeyedUnits maps each unit to a single key and each key to a sorted list of units, so moving a
 * unit takes it out of its old list and inserts it into the new one. FieldChanged sends each
 * indexed field to its Update method, which reindexes one unit from the current tables, and a
 * system change rebuilds every world place. Charted systems are cached per power and read again
 * after that power's VisitAge changes.
 */
#include "data/unit_index.h"

#include <algorithm>

namespace corvane {

// Every unit from 0 to maxUnit starts with key -1, meaning no group; a negative maxUnit still
// leaves room for unit 0.
void KeyedUnits::reset(int maxUnit, int buckets) {
    groups_.assign(static_cast<size_t>(buckets), {});
    keys_.assign(static_cast<size_t>(std::max(maxUnit, 0) + 1), -1);
}

void KeyedUnits::assign(int unit, int key) {
    if (unit < 0 || unit >= static_cast<int>(keys_.size())) return;
    // A key outside the bucket range, such as an owner beyond kOwners, leaves the unit in no
    // group.
    if (key < 0 || key >= static_cast<int>(groups_.size())) key = -1;
    int& old = keys_[static_cast<size_t>(unit)];
    // Assigning the same key again does nothing, so a unit is never listed twice in one group.
    if (old == key) return;
    if (old >= 0) {
        auto& g = groups_[static_cast<size_t>(old)];
        // The binary search relies on each group being kept in ascending order.
        const auto it = std::lower_bound(g.begin(), g.end(), unit);
        if (it != g.end() && *it == unit) g.erase(it);
    }
    old = key;
    if (key >= 0) {
        auto& g = groups_[static_cast<size_t>(key)];
        if (g.empty() || g.back() < unit) g.push_back(unit);  // the build adds in ascending order
        else g.insert(std::lower_bound(g.begin(), g.end(), unit), unit);
    }
}

int UnitIndex::PlaceKey(int system, int place) {
    // System 3, place 2 gives 3 * kPlaces + 2; anything outside the ranges gives -1.
    if (system < 0 || system > kMaxSystem || place < 0 || place >= kPlaces) return -1;
    return system * kPlaces + place;
}

void UnitIndex::IndexShip(const GameTables& t, int s) {
    const int system = t.ShipSystem[s];
    shipsAtPlace_.assign(s, PlaceKey(system, t.ShipPlace[s]));
    shipsInSystem_.assign(s, system);
    shipsByOwner_.assign(s, t.ShipOwner[s]);
    // A ship is grouped under its cargo reference only when its cargo value is 2 and the reference
    // is at least 1; otherwise it gets -1 and joins no group.
    carriers_.assign(s, t.ShipCargo[s] == 2 && t.ShipCargoRef[s] >= 1 ? t.ShipCargoRef[s] : -1);
}

void UnitIndex::IndexArmy(const GameTables& t, int a) {
    armiesByOwner_.assign(a, t.ArmyOwner[a]);
    // A world number of 0 or below places the army on no world and in no group.
    armiesOnWorld_.assign(a, t.ArmyWorld[a] >= 1 ? t.ArmyWorld[a] : -1);
}

void UnitIndex::IndexWorld(const GameTables& t, int w) { worldsByOwner_.assign(w, t.WorldOwner[w]); }

void UnitIndex::IndexWorldPlaces(const GameTables& t) {
    // The whole list is rebuilt because a world can appear in several slots. Entries run in order
    // of system, then slot, so the first entry always holds the lowest system.
    worldPlaces_.assign(kMaxWorld + 1, {});
    for (int n = 1; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) {
            const int w = t.SystemWorlds(n, k);
            if (w >= 1 && w <= kMaxWorld) worldPlaces_[static_cast<size_t>(w)].push_back({n, k});
        }
}

void UnitIndex::Build(const GameStore& store, int currentPower) {
    const GameTables& t = store.tables();
    currentPower_ = currentPower;
    // The clamps keep a count read from the files from sizing the key arrays beyond the table
    // ranges.
    shipCount_ = std::clamp(t.ShipCount, 0, kMaxShip);
    armyCount_ = std::clamp(t.ArmyCount, 0, kMaxArmy);
    worldCount_ = std::clamp(t.WorldCount, 0, kMaxWorld);

    shipsAtPlace_.reset(shipCount_, (kMaxSystem + 1) * kPlaces);
    shipsInSystem_.reset(shipCount_, kMaxSystem + 1);
    shipsByOwner_.reset(shipCount_, kOwners);
    carriers_.reset(shipCount_, kMaxArmy + 1);
    for (int s = 1; s <= shipCount_; ++s) IndexShip(t, s);

    armiesByOwner_.reset(armyCount_, kOwners);
    armiesOnWorld_.reset(armyCount_, kMaxWorld + 1);
    for (int a = 1; a <= armyCount_; ++a) IndexArmy(t, a);

    worldsByOwner_.reset(worldCount_, kOwners);
    for (int w = 1; w <= worldCount_; ++w) IndexWorld(t, w);
    IndexWorldPlaces(t);

    // The cached charts of every power are dropped. Only the current power's chart is read now;
    // the others are read on their first Charted call.
    for (auto& c : charted_) c.reset();
    if (currentPower >= 0 && currentPower <= kHelots)
        charted_[static_cast<size_t>(currentPower)] = ReadChartedSystems(store, currentPower);
    // From here on, the session's change listener forwards field writes to this index.
    built_ = true;
}

void UnitIndex::UpdateShip(const GameStore& store, int s) {
    // Units above the count taken at Build are not tracked, so writes to them are ignored here.
    if (s >= 1 && s <= shipCount_) IndexShip(store.tables(), s);
}

void UnitIndex::UpdateArmy(const GameStore& store, int a) {
    if (a >= 1 && a <= armyCount_) IndexArmy(store.tables(), a);
}

void UnitIndex::UpdateWorld(const GameStore& store, int w) {
    if (w >= 1 && w <= worldCount_) IndexWorld(store.tables(), w);
}

void UnitIndex::UpdateSystem(const GameStore& store, int n) {
    if (n >= 1 && n <= kMaxSystem) IndexWorldPlaces(store.tables());
}

void UnitIndex::UpdateCharted(const GameStore& store, int power) {
    if (power < 0 || power > kHelots) return;
    auto& c = charted_[static_cast<size_t>(power)];
    c.reset();
    // Charts of other powers stay empty until Charted reads them again on demand.
    if (power == currentPower_) c = ReadChartedSystems(store, power);
}

void UnitIndex::FieldChanged(const GameStore& store, F field, int a, int /*b*/) {
    switch (field) {
        case F::ShipSystem:
        case F::ShipPlace:
        case F::ShipOwner:
        case F::ShipCargo:
        case F::ShipCargoRef: UpdateShip(store, a); break;
        case F::ArmyOwner:
        case F::ArmyWorld: UpdateArmy(store, a); break;
        case F::WorldOwner: UpdateWorld(store, a); break;
        case F::SystemWorlds: UpdateSystem(store, a); break;
        case F::VisitAge: UpdateCharted(store, a); break;
        default: break;
    }
}

std::span<const SystemSlot> UnitIndex::PlacesOfWorld(int w) const {
    if (w < 1 || w >= static_cast<int>(worldPlaces_.size())) return {};
    return worldPlaces_[static_cast<size_t>(w)];
}

int UnitIndex::FirstSystemOfWorld(int w) const {
    const auto p = PlacesOfWorld(w);
    return p.empty() ? 0 : p.front().system;
}

int UnitIndex::FirstSlotOfWorld(int w) const {
    const auto p = PlacesOfWorld(w);
    return p.empty() ? 0 : p.front().slot;
}

std::span<const int> UnitIndex::ShipsAt(int system, int place) const { return shipsAtPlace_[PlaceKey(system, place)]; }

std::span<const int> UnitIndex::ShipsInSystem(int system) const {
    if (system < 0 || system > kMaxSystem) return {};
    return shipsInSystem_[system];
}

const ChartedSystems& UnitIndex::Charted(const GameStore& store, int power) const {
    static const ChartedSystems none;
    if (power < 0 || power > kHelots) return none;
    auto& c = charted_[static_cast<size_t>(power)];
    // The cache is filled from a const method, so charted_ must be mutable; Build or UpdateCharted
    // clears an entry again.
    if (!c) c = ReadChartedSystems(store, power);
    return *c;
}

}  // namespace corvane
