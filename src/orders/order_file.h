#pragma once
// The power's order file (XPO) and outgoing message file (XMS), uploaded to the game host.
#include "data/session.h"

namespace corvane {

inline constexpr long kOrderFileSize = 32060;
inline constexpr long kMessageFileSize = 30640;
inline constexpr int kRenameSlots = 50;
inline constexpr int kOrderRecords = 6202;

// Turn stamp at byte 1 and an empty rename area; the rest of the file is kept.
void ResetOrderFile(Session& s);
// Turn stamp, stored credentials, and both lines of every power blank.
void ResetMessageFile(Session& s);
// Turn stamp at the head of the current power's order file (0 when missing).
int OrderFileTurn(const Session& s);

}  // namespace corvane
