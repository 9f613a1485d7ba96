#include "data/host_turn.h"

#include "data/file_io.h"

namespace corvane {

void RememberHostTurn(Session& s, int turn) {
    s.HostTurn = turn;
    // Without local data there is nothing the host could be ahead of, and no folder to make.
    if (s.GamePath().empty() || !fileio::Exists(s.store.filePath(FileId::Environ))) return;
    fileio::Bytes b(2, 0);
    fileio::PutI16(b, 1, turn);
    fileio::WriteAll(s.store.path(kHostTurnFile), b);
}

int StoredHostTurn(const Session& s) {
    if (s.GamePath().empty()) return 0;
    return fileio::GetI16(fileio::ReadAt(s.store.path(kHostTurnFile), 1, 2), 1);
}

bool HostIsAhead(const Session& s) { return s.HostTurn > s.store.tables().TurnNumber; }

}  // namespace corvane
