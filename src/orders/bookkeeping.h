#pragma once
// The two local records the views keep: list numbers of the units at one place, and the renames
// that the order file carries to the game host.
#include <string>

#include "calc/game.h"
#include "data/session.h"

namespace corvane {

// Numbers the armies on the world in that slot (if any) and the ships at that place 1, 2, 3, ...
// in unit number order, in Temp.Dat. Systems outside 1-400 and places outside 1-12 number nothing.
void NumberUnitsAtPlace(GameStore& store, const UnitIndex& index, int system, int place);
// The same for the armies on the world and the ships orbiting it (worlds 1-1200).
void NumberUnitsAtWorld(GameStore& store, const UnitIndex& index, int world);

// Rename kinds of the order file.
enum RenameKind : int {
    kRenameWorldFirstView = 1,
    kRenameShip = 4,
    kRenameArmy = 8,
    kRenameSystem = 11,
    kRenameWorld = 12,
    kRenameSquadron = 13,
    kRenameRoute = 100,
};

inline constexpr char kRenamesFullTitle[] = "Too Many Names";
inline constexpr char kRenamesFullText[] =
    "Fifty units have been named this turn, as many as one turn's orders can carry.  The name was not changed.";

// Records a rename in the current power's order file, first clearing the rename area when the
// file belongs to another turn. False when it could not be recorded: all 50 slots of the turn are
// taken, no power is signed in, the kind is not 1-255, or the file could not be written. The
// caller then leaves the name unchanged too, so that the player's data and the host never differ.
bool RecordRename(Session& s, int kind, int number, const std::string& name);
// Whether all 50 rename slots of this turn are taken (an area of an earlier turn is free).
bool RenameAreaFull(const Session& s);

}  // namespace corvane
