#pragma once
// Counting the units in use and filling the in-memory tables from the game files.
#include "data/damage.h"
#include "data/game_store.h"
#include "seams/dialogs.h"

namespace corvane {

// Sets the six counts: the highest number of each kind whose name is not blank (at least 1).
void UnitCounter(GameStore& store);

// Fills every table, the presence and met tables and HasNewMessages for currentPower, and
// prepares Temp.Dat for the turn. Each file is read once; any bytes load without harm, and what
// looks damaged is listed in the answer.
DataDamage LoadGameData(GameStore& store, int currentPower, Progress* progress = nullptr);

}  // namespace corvane
