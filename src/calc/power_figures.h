#pragma once
// The figures of one power that the home page and the power order windows show. Powers outside
// 1-180 own nothing here: every figure is 0 for them.
#include <optional>
#include <string>

#include "calc/game.h"

namespace corvane {

int PowerWorldCount(const Game& g, int p);
int PowerShipCount(const Game& g, int p);
int PowerInterstellarShips(const Game& g, int p);  // types 2, 4, 5, 6 and 7
int PowerArmyCount(const Game& g, int p);
int PowerPopulation(const Game& g, int p);
int PowerIndustry(const Game& g, int p);
int PowerTechTotal(const GameStore& store, int p);  // 0 to 71
int ResearchCostForTotal(int techTotal);
int ResearchCost(const GameStore& store, int p);  // general research (order 100) costs half
// Upkeep weights: a ship costs eighths of a treasury point a turn, an army corps sixteenths; the
// two sums are rounded down separately.
int ShipMaintenanceEighths(int shipType);
int ArmyMaintenanceSixteenths(int armyType);
int PowerMaintenance(const Game& g, int p);
int PowerLifeSupport(const Game& g, int p);

// The deadline as the host stores it; the window writes it in the local short date format.
struct CalendarDate {
    int year = 0, month = 0, day = 0;
    // Whether the three numbers name a day of the Gregorian calendar.
    bool valid() const;
    bool operator==(const CalendarDate&) const = default;
};
CalendarDate DeadlineDateText(const GameStore& store);
std::string DeadlineTimeText(const GameStore& store);  // "09:05 Zulu"
// The deadline as days since 30 December 1899 in Zulu time; nothing when the stored date and
// time name no moment (no date, month 13, 30 February, hour 25...).
std::optional<double> DeadlineMoment(const GameStore& store);

}  // namespace corvane
