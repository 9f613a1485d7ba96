#pragma once
// The planetary defense, visible worlds and visible systems reports: one row per world (or
// system) with the control points and armies of the powers there, how far the defense units
// shield industry and population, and in the systems report the worlds, jump points and
// foreign ships. A click on a row opens the world (or system) view.
#include <array>
#include <string>

#include "calc/game.h"
#include "data/session.h"
#include "seams/list_content.h"

namespace corvane {

// How the defense units of a world shield it: one industry point each, the units left over
// two population points each.
struct Shielding {
    int shieldedIndustry = 0, unshieldedIndustry = 0, shieldedPopulation = 0, unshieldedPopulation = 0;
    friend bool operator==(const Shielding&, const Shielding&) = default;
};
Shielding ShieldingOf(int defenseUnits, int industry, int ownPopulation);

// ArmyControlPoints with each owner's standing read once, for pages that sum many armies.
class ArmyPoints {
public:
    explicit ArmyPoints(const GameStore& store) : store_(store) { villain_.fill(-1); }
    int operator()(int army) const;

private:
    const GameStore& store_;
    mutable std::array<signed char, kMaxPower + 1> villain_;
};

// Control points and armies on a world by class, relative to power `me`.
struct WorldStrength {
    int own = 0, allied = 0, enemy = 0;
    int ownArmies = 0, alliedArmies = 0, enemyArmies = 0;
    friend bool operator==(const WorldStrength&, const WorldStrength&) = default;
};
WorldStrength WorldStrengthFor(const Game& g, int world, int me, const ArmyPoints& points);

// "n Jump Point" / "n Jump Points" for the jump slots of a system that lead somewhere or are
// unexplored.
std::string JumpPointsText(const GameTables& t, int system);
// "" for no foreign ships.
std::string ForeignShipsText(int count);

struct WorldReportContent {
    std::string caption;
    ListContent list;
};
// frmComRepPla: the worlds the current power controls.
WorldReportContent BuildDefenseReport(const Session& s);
// frmComVisPla: every world the current power sees, with its controller.
WorldReportContent BuildVisibleWorldsReport(const Session& s);
// frmComVisSys: every system the current power sees; row units are systems.
WorldReportContent BuildVisibleSystemsReport(const Session& s);

}  // namespace corvane
