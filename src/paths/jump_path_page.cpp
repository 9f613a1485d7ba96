/*
 * Backs the jump path menu: lists the systems the signed-in power may name, sorted by name, builds
 * the start and destination lists and the line describing the choice, and accepts a new start or
 * destination only when it is listed and differs from the other end.
 */
#include "paths/jump_path_page.h"

#include <algorithm>
#include <vector>

#include "data/text.h"

namespace corvane {

namespace {

// Folds only ASCII A-Z, so the sort does not depend on the locale and other bytes sort by their
// value.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), Fold);
    return s;
}

// Charted for the signed-in power: visited by one of its ships, or where it is now.
std::vector<int> ChartedSystemsByName(const Session& s) {
    std::vector<int> out;
    // A power out of range gets an empty list, so every choice made in the menu is refused.
    if (s.CurrentPower < 1 || s.CurrentPower > kMaxPower) return out;
    const GameTables& t = s.store.tables();
    const ChartedSystems& charted = s.index.Charted(s.store, s.CurrentPower);
    struct Keyed {
        std::string folded;
        int system;
    };
    std::vector<Keyed> keyed;
    // Bounded by both the table's count and `kMaxSystem`, so a count above the maximum cannot read
    // past the names.
    for (int n = 1; n <= std::min(t.SystemCount, kMaxSystem); ++n)
        if (t.SystemKnown[n] || charted[n]) keyed.push_back({Folded(TrimRight(t.SystemName[n])), n});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        // Equal folded names sort by system number, so the order is the same on every build.
        return a.folded != b.folded ? a.folded < b.folded : a.system < b.system;
    });
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.system);
    return out;
}

bool Offered(const std::vector<int>& systems, int system) {
    return std::find(systems.begin(), systems.end(), system) != systems.end();
}

std::string Name(const GameTables& t, int system) {
    return system >= 0 && system <= kMaxSystem ? TrimRight(t.SystemName[system]) : std::string();
}

}  // namespace

JumpPathChoice OpenJumpPathMenu(const Session& s) { return {s.CurrentSystem, s.CurrentSystem, 0}; }

JumpPathMenuContent BuildJumpPathMenu(const Session& s, const JumpPathChoice& c) {
    const GameTables& t = s.store.tables();
    JumpPathMenuContent m;
    m.title = kJumpPathMenuTitle;
    m.explanation = kJumpPathExplanation;
    m.starts.headers = {"Starting System"};
    m.destinations.headers = {"Destination System"};
    for (int n : ChartedSystemsByName(s)) {
        ListRow row;
        row.unit = n;
        row.cells = {Name(t, n) + (n == c.current ? " (current)" : "")};
        // The chosen destination is left out of the start list and the chosen start out of the
        // destination list, so neither list offers the other end.
        if (n != c.destination) m.starts.rows.push_back(row);
        if (n != c.start) m.destinations.rows.push_back(std::move(row));
    }
    // No start gives only a prompt; a start without a destination gives a placeholder in its
    // place.
    if (c.start == 0) m.line = "A starting system must be selected";
    else if (c.destination == 0)
        m.line = "Jump path from '" + Name(t, c.start) + "' system to --(specify destination)-- system:";
    else m.line = "Jump path from '" + Name(t, c.start) + "' system to '" + Name(t, c.destination) + "' system:";
    return m;
}

JumpPathChoice ChooseJumpPathStart(const Session& s, JumpPathChoice c, int system) {
    // A refused system leaves the choice unchanged, since the copy comes back as it was passed.
    if (system != c.destination && Offered(ChartedSystemsByName(s), system)) c.start = system;
    return c;
}

JumpPathChoice ChooseJumpPathDestination(const Session& s, JumpPathChoice c, int system) {
    if (system != c.start && Offered(ChartedSystemsByName(s), system)) c.destination = system;
    return c;
}

// The menu runs modeless only when opened from the system or world view.
bool JumpPathMenuModeless(View from) { return from == View::System || from == View::World; }

JumpPathResult BuildJumpPathResults(const Session& s, int start, int destination) {
    return JumpPathResults(Game(s.store, s.index), start, destination);
}

}  // namespace corvane
