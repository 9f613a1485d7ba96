#pragma once
// World, ship and army figures and the location look-ups every view uses. All are reads; unit
// numbers, places and codes outside their ranges find nothing and give 0 (or false, or "").
#include <string>

#include "calc/game.h"

namespace corvane {

// ---- locations
// The slot entry for places 1-6 (a world above 0, 0 empty, -1 deep in the system); 0 otherwise.
int WorldInSlot(const GameTables& t, int system, int place);
// The jump point entry for places 7-12 (a system above 0, 0 unexplored, -1 deep); 0 otherwise.
int JumpDestination(const GameTables& t, int system, int place);
int SystemOfWorld(const Game& g, int world);  // first system 1-400 holding the world; 0 if none
int SlotOfWorld(const Game& g, int world);    // its first slot there; 0 if none
int CarrierOfArmy(const Game& g, int army);   // lowest ship carrying the army corps; 0 if none

// ---- population and economy
int PopulationOfPower(const GameTables& t, int world, int power);
int TotalPopulation(const GameTables& t, int world);
int WorkerCount(const GameTables& t, int world);
int ResourcesMined(int potential, int workers);
int MiningWorkers(const GameTables& t, int world);  // workers not at the factories
std::string MiningText(const GameTables& t, int world);

struct Forecast {
    int points = 0;
    std::string text;
};
Forecast ProductionForecast(const GameTables& t, int world);

// Population points per treasury point of life support (part of them counts in full): 2 on a
// hostile world, 10 on a barren one, 0 on a fecund world, which needs none.
int PopulationPerLifeSupportPoint(int worldType);
int LifeSupportCost(const GameTables& t, int world);
// The world view's life support line: only on worlds of the current power that are hostile or
// barren; "" elsewhere.
std::string LifeSupportText(const Game& g, int world);
int PopulationRoomOfSize(int size);  // 1000, 4000, 16000, 32000; 0 for an unknown size
int PopulationRoom(const GameTables& t, int world);
std::string PopulationRoomText(const GameTables& t, int world);
// A world is sick from a threshold by its size, poisoned at 5 times it, deadly at 25 times it.
inline constexpr int kRadiationPoisonedFactor = 5, kRadiationDeadlyFactor = 25;
int RadiationSickLevel(int size);                    // 2, 4, 8, 12, 18 for tiny to very large; 0 for an unknown size
int RadiationGrade(const GameTables& t, int world);  // 0 none, 1 sick, 2 poisoned, 3 deadly
int IdleFactoryShips(const Game& g, int power, int world);
int PublicWorksVictoryPoints(int population, int spending);
int DamageCapacity(int shipType);

// ---- control
// One corps of a type with its surface warfare level, for an owner who is a villain or not,
// under an army order: the rule behind ArmyControlPoints.
int CorpsControlPoints(int armyType, int surfaceWarfare, bool villain, int order);
int ArmyControlPoints(const GameStore& store, int army);
int LandingPartyPointsOfType(int shipType);  // 4 for a Monitor or Star Cruiser, 6 for a Dreadnaught
int LandingPartyPoints(const Game& g, int world, int power);
struct ControlTotals {
    int own = 0, allied = 0, enemy = 0, total = 0;
    bool operator==(const ControlTotals&) const = default;
};
ControlTotals WorldControlTotals(const Game& g, int world);  // as seen by the current power

// ---- visibility
bool HasPresence(const Game& g, int power, int system, int place);
int ScanLevel(int scanner, int ecm, int eccm);
int SystemScanLevel(const Game& g, int ship, int power);
int LocalScanLevel(const Game& g, int ship, int power);

// ---- text
std::string ReputationText(const GameStore& store, int power);

}  // namespace corvane
