/*
 * Loading runs in a fixed order: the unit counts come first because the table fill and the index
 * build both read them, and afterwards the store's change listener keeps the built index current.
 */
#include "data/session.h"

#include <algorithm>

#include "data/host_turn.h"
#include "data/loader.h"

namespace corvane {

Session::Session() {
    store.setChangeListener([this](F f, int a, int b) {
        if (index.built()) index.FieldChanged(store, f, a, b);
    });
}

bool LoadGame(Session& s, Progress* progress) {
    const BusyGate::Ticket loading = s.busy.load();
    if (!loading) return false;
    UnitCounter(s.store);
    s.damage = LoadGameData(s.store, s.CurrentPower, progress);
    s.index.Build(s.store, s.CurrentPower);
    s.HostTurn = std::max(s.HostTurn, StoredHostTurn(s));
    return true;
}

std::string GameFolderName(int game) {
    if (game < 1 || game > 32000) return "";
    const std::string n = std::to_string(game);
    // Pads with zeros to five digits, so 42 gives G00042.
    return "G" + std::string(n.size() < 5 ? 5 - n.size() : 0, '0') + n;
}

}  // namespace corvane
