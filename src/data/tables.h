#pragma once
// In-memory tables filled by the loader and kept equal to the files by the setters.
// Reads outside a table's index range give 0 (or the empty text) and writes there are
// dropped, so that a strange number in a downloaded file can never index out of bounds.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace corvane {

class IntTable {
public:
    IntTable(int lo, int hi, int lo2 = 0, int hi2 = 0)
        : lo_(lo),
          hi_(hi),
          lo2_(lo2),
          hi2_(hi2),
          cells_(static_cast<size_t>(hi - lo + 1) * static_cast<size_t>(hi2 - lo2 + 1), 0) {}

    int operator[](int i) const { return (*this)(i, lo2_); }
    int operator()(int i, int j) const {
        const int k = index(i, j);
        return k < 0 ? 0 : cells_[static_cast<size_t>(k)];
    }
    void set(int i, int v) { set(i, lo2_, v); }
    void set(int i, int j, int v) {
        const int k = index(i, j);
        if (k >= 0) cells_[static_cast<size_t>(k)] = v;
    }
    bool contains(int i, int j = INT32_MIN) const {
        if (j == INT32_MIN) j = lo2_;
        return index(i, j) >= 0;
    }
    void fill(int v) {
        if (v == 0) std::memset(cells_.data(), 0, cells_.size() * sizeof(int32_t));
        else std::fill(cells_.begin(), cells_.end(), v);
    }
    // Row i as a contiguous run of columns lo2..hi2 (nullptr outside the table), for bulk loading.
    int32_t* row(int i) {
        const int k = index(i, lo2_);
        return k < 0 ? nullptr : &cells_[static_cast<size_t>(k)];
    }
    int columns() const { return hi2_ - lo2_ + 1; }
    int lo() const { return lo_; }
    int hi() const { return hi_; }
    int lo2() const { return lo2_; }
    int hi2() const { return hi2_; }

private:
    int index(int i, int j) const {
        if (i < lo_ || i > hi_ || j < lo2_ || j > hi2_) return -1;
        return (i - lo_) * (hi2_ - lo2_ + 1) + (j - lo2_);
    }
    int lo_, hi_, lo2_, hi2_;
    std::vector<int32_t> cells_;
};

// Names as stored, with trailing spaces removed (zero bytes are kept: they are not blank).
class TextTable {
public:
    TextTable(int lo, int hi) : lo_(lo), texts_(static_cast<size_t>(hi - lo + 1)) {}
    const std::string& operator[](int i) const {
        static const std::string empty;
        return contains(i) ? texts_[static_cast<size_t>(i - lo_)] : empty;
    }
    void set(int i, std::string v) {
        if (contains(i)) texts_[static_cast<size_t>(i - lo_)] = std::move(v);
    }
    bool contains(int i) const { return i >= lo_ && i - lo_ < static_cast<int>(texts_.size()); }
    void clear() {
        for (auto& t : texts_) t.clear();
    }

private:
    int lo_;
    std::vector<std::string> texts_;
};

inline constexpr int kMaxPower = 180;
inline constexpr int kHelots = 200;
inline constexpr int kMaxSystem = 400;
inline constexpr int kMaxWorld = 1200;
inline constexpr int kMaxShip = 3000;
inline constexpr int kMaxArmy = 4800;
inline constexpr int kMaxRoute = 1600;
inline constexpr int kSquadronsPerPower = 10;

struct GameTables {
    // counts (UnitCounter); each at least 1 once counted
    int PowerCount = 1, SystemCount = 1, WorldCount = 1, ShipCount = 1, ArmyCount = 1, RouteCount = 1;
    // game values
    int TurnNumber = 0;
    int ScenarioCode = 0;
    double LastSubmissionTime = 0;
    // game values of the environment file, each a one-cell table at 0
    IntTable GameId{0, 0}, DeadlineDay{0, 0}, DeadlineMonth{0, 0}, DeadlineYear{0, 0}, DeadlineHour{0, 0},
        DeadlineMinute{0, 0}, TurnLengthDays{0, 0}, DiplomacyType{0, 0}, ScenarioTransportees{0, 0},
        NewestClientVersion{0, 0};
    bool HasNewMessages = false;

    // armies 0-4800
    TextTable ArmyName{0, kMaxArmy};
    IntTable ArmyOwner{0, kMaxArmy}, ArmyForceField{0, kMaxArmy}, ArmySurfaceWarfare{0, kMaxArmy},
        ArmyXenoTech{0, kMaxArmy}, ArmyExperience{0, kMaxArmy}, ArmyWorld{0, kMaxArmy}, ArmyOrderTarget{0, kMaxArmy},
        ArmyOrder{0, kMaxArmy}, ArmyType{0, kMaxArmy};
    // powers 0-200
    IntTable AllianceOrder{0, kHelots}, PowerStatus{0, kHelots};
    TextTable PowerName{0, kHelots};
    IntTable ResearchModifier{0, kHelots}, ResearchModifierTech{0, kHelots}, Reputation{0, kHelots},
        PowerTreasury{0, kHelots}, PowerVictoryPoints{0, kHelots}, PowerForceField{0, kHelots},
        PowerSurfaceWarfare{0, kHelots}, PowerXenoTech{0, kHelots}, PowerDamageControl{0, kHelots},
        PowerECM{0, kHelots}, PowerECCM{0, kHelots}, PowerInterplanetary{0, kHelots}, PowerTerraforming{0, kHelots},
        PowerAssimilation{0, kHelots}, PowerInterstellar{0, kHelots}, PowerScanner{0, kHelots},
        PowerResearchOrder{0, kHelots}, PowerPublicWorks{0, kHelots}, PowerHomeworld{0, kHelots},
        PowerPictureSet{0, kHelots}, TechTransferTo{0, kHelots}, TechTransferTech{0, kHelots},
        TreasuryTransferTo{0, kHelots}, TreasuryTransferAmount{0, kHelots}, PowerRevolutionary{0, kHelots},
        CommandTurn{0, kHelots}, CommandVictoryPoints{0, kHelots}, CommandBestScore{0, kHelots};
    // ships 0-3000
    TextTable ShipName{0, kMaxShip};
    IntTable ShipOwner{0, kMaxShip}, ShipForceField{0, kMaxShip}, ShipScanner{0, kMaxShip},
        ShipDamageControl{0, kMaxShip}, ShipECM{0, kMaxShip}, ShipECCM{0, kMaxShip}, ShipExperience{0, kMaxShip},
        ShipDamage{0, kMaxShip}, ShipSystem{0, kMaxShip}, ShipPlace{0, kMaxShip}, ShipOrderTarget{0, kMaxShip},
        ShipOrderDest{0, kMaxShip}, ShipCargoRef{0, kMaxShip}, ShipOrder{0, kMaxShip}, ShipCargo{0, kMaxShip},
        ShipType{0, kMaxShip};
    // the environment file keeps standing orders of ships 1-3999
    IntTable ShipStandingOrder{0, 3999};
    // systems 0-400; slot / jump point 1-6
    TextTable SystemName{0, kMaxSystem};
    IntTable SystemWorlds{0, kMaxSystem, 1, 6}, SystemJumps{0, kMaxSystem, 1, 6};
    // worlds 0-1200 (owner from -1); civilian group 1-6
    TextTable WorldName{0, kMaxWorld};
    IntTable WorldOwner{-1, kMaxWorld}, WorldStockpile{0, kMaxWorld}, WorldTypeSizePotential{0, kMaxWorld},
        WorldType{0, kMaxWorld}, WorldSize{0, kMaxWorld}, ResourcePotential{0, kMaxWorld}, WorldIndustry{0, kMaxWorld},
        CivilianPower{0, kMaxWorld, 1, 6}, CivilianCount{0, kMaxWorld, 1, 6}, WorldRadiation{0, kMaxWorld},
        WorldBuildOrder{0, kMaxWorld}, WorldDefenseUnits{0, kMaxWorld}, WorldBuildParam{0, kMaxWorld};
    // scheduled routes 0-1600
    TextTable RouteName{0, kMaxRoute};
    IntTable RouteSystem{0, kMaxRoute}, RouteLoadSlot{0, kMaxRoute}, RouteUnloadSlot{0, kMaxRoute};

    // relations and presence (loader only)
    IntTable AllianceTable{0, kHelots, 0, kHelots};
    IntTable SystemPresence{0, kMaxSystem, 0, kHelots};
    IntTable WorldPresence{0, kMaxWorld, 0, kHelots};
    IntTable WorldKnown{0, kMaxWorld}, SystemKnown{0, kMaxSystem};
    IntTable PowerMetInSystem{0, kHelots}, PowerMetOnWorld{0, kHelots};
    IntTable WorldSystem{0, kMaxWorld};
};

}  // namespace corvane
