#pragma once
// What the currency test saw of the game host's turn. It is kept beside the game's data too, so
// that a later run on the same data (a sign-in without download, the command line's submit)
// still knows that the host has moved on while the download of the new turn failed.
#include "data/session.h"

namespace corvane {

inline constexpr const char* kHostTurnFile = "HostTurn.Dat";

// Takes the turn into the session and, when the game folder holds data, into its HostTurn.Dat.
void RememberHostTurn(Session& s, int turn);
// The turn the game folder's HostTurn.Dat holds; 0 when none.
int StoredHostTurn(const Session& s);
// True when the host is known to be at a later turn than the data in memory.
bool HostIsAhead(const Session& s);

}  // namespace corvane
