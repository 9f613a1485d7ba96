/*
 * Builds the rows, captions and fixed texts of the find and select lists from a Session, and
 * decides what choosing a row does. Each Build function titles a FoundList, then collects unit
 * numbers and texts from the store's tables, the index and per-unit store reads. Most of them
 * finish with SortRowsByText, and FilterRows narrows a built list as the player types. The Choose
 * functions turn a unit number back into a Go: stay, open a view, or show a refusal message.
 * ChooseHomeworld and ChangePowerColour write: each checks the busy state first, repeats its
 * list's permission test and reports through Writes.
 */
#include "views/find_lists.h"

#include <algorithm>

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/text.h"

namespace corvane {

namespace {

bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }

// Lowers ASCII A-Z only; every other byte, including the bytes of non-ASCII text, passes
// unchanged, so folding does not depend on the locale.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(const std::string& s) {
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), Fold);
    return out;
}

FoundList Titled(std::string caption, std::string fixedText) {
    FoundList c;
    c.caption = std::move(caption);
    c.fixedText = std::move(fixedText);
    return c;
}

// A world qualifies only when it is in range, owned by the current power and that power's
// WorldPresence on it is exactly 1; ChooseHomeworld repeats this test, so a row that no longer
// qualifies is refused.
bool HomeworldChoice(const Session& s, int w) {
    const GameTables& t = s.store.tables();
    return w >= 1 && w <= kMaxWorld && IsPower(s.CurrentPower) && t.WorldOwner[w] == s.CurrentPower &&
           t.WorldPresence(w, s.CurrentPower) == 1;
}

// Another power counts as met when it was met on a world or in a system; the current power itself
// and numbers outside 1..PowerCount never do.
bool Met(const Session& s, int p) {
    const GameTables& t = s.store.tables();
    if (p < 1 || p > t.PowerCount || p == s.CurrentPower) return false;
    return t.PowerMetOnWorld[p] || t.PowerMetInSystem[p];
}

bool MetAndNamed(const Session& s, int p) { return Met(s, p) && !IsBlank(s.store.GetPowerName(p)); }

// A valid current power may recolour itself; another power only once it has been met and has a
// non-blank name.
bool MayRecolour(const Session& s, int p) { return IsPower(p) && (p == s.CurrentPower || MetAndNamed(s, p)); }

std::string SystemOfWorldName(const Game& g, int w) { return g.t.SystemName[SystemOfWorld(g, w)]; }

}  // namespace

// Both sides are folded, so typed "ter" matches the row "'Terra' in 'Sol' System"; matching rows
// keep their order, and a filter that TrimTyped leaves empty returns a copy of every row.
std::vector<FoundRow> FilterRows(const std::vector<FoundRow>& rows, const std::string& typed) {
    const std::string want = Folded(TrimTyped(typed));
    if (want.empty()) return rows;
    std::vector<FoundRow> out;
    for (const FoundRow& r : rows)
        if (Folded(r.text).find(want) != std::string::npos) out.push_back(r);
    return out;
}

// Each text is folded once here rather than in every comparison. Ties on folded text fall back to
// the raw bytes and then the unit, so equal texts sort the same way each time: "beta", "alpha",
// "Alpha" becomes "Alpha", "alpha", "beta", because 'A' (65) sorts before 'a' (97).
void SortRowsByText(std::vector<FoundRow>& rows) {
    struct Keyed {
        std::string folded;
        FoundRow row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(rows.size());
    for (FoundRow& r : rows) keyed.push_back({Folded(r.text), std::move(r)});
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.folded != b.folded) return a.folded < b.folded;
        if (a.row.text != b.row.text) return a.row.text < b.row.text;
        return a.row.unit < b.row.unit;
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].row);
}

FoundList BuildSystemFindList(const Session& s) {
    const std::string power = PowerNameText(s.store, s.CurrentPower);
    FoundList c = Titled("Systems known to " + power, "Click on one of the systems at the left to view that system");
    // Without a valid current power the list keeps its caption and fixed text but has no rows.
    if (!IsPower(s.CurrentPower)) return c;
    const GameTables& t = s.store.tables();
    // Charted: known now or visited by one of the power's ships.
    const ChartedSystems& charted = s.index.Charted(s.store, s.CurrentPower);
    for (int n = 1; n <= std::min(t.SystemCount, kMaxSystem); ++n)
        if (t.SystemKnown[n] || charted[n]) c.rows.push_back({n, t.SystemName[n]});
    SortRowsByText(c.rows);
    return c;
}

std::string FoundWorldText(const Session& s, int w) {
    const Game g(s.store, s.index);
    const std::string text = "'" + g.t.WorldName[w] + "' in '" + SystemOfWorldName(g, w) + "' System";
    // The "* - " prefix marks the current power's worlds, as the fixed text promises; '*' (42)
    // sorts after the quote mark (39), so once sorted those rows follow all unmarked ones.
    return g.t.WorldOwner[w] == s.CurrentPower ? "* - " + text : text;
}

// Unlike the ship and army lists this one has no current-power check: it lists every known world.
FoundList BuildWorldFindList(const Session& s) {
    FoundList c = Titled("Worlds visible to " + PowerNameText(s.store, s.CurrentPower),
                         "Click on one of the worlds at the left to view detailed information about that world.  "
                         "Note that worlds controled by this power are marked with a *.");
    const GameTables& t = s.store.tables();
    for (int w = 1; w <= std::min(t.WorldCount, kMaxWorld); ++w)
        if (t.WorldKnown[w]) c.rows.push_back({w, FoundWorldText(s, w)});
    SortRowsByText(c.rows);
    return c;
}

namespace {
std::string ShipRowText(const Session& s, int ship, int squadron, const std::string& squadronName) {
    const GameTables& t = s.store.tables();
    std::string text = ShipTypeName(t.ShipType[ship]) + " '" + t.ShipName[ship] + "'";
    // A squadron number outside 1..kSquadronsPerPower, such as 0, adds no squadron part.
    if (squadron >= 1 && squadron <= kSquadronsPerPower)
        text += " (squadron '" + squadronName + "'(" + std::to_string(squadron) + "))";
    const int system = t.ShipSystem[ship];
    if (!SystemExists(system)) return text + " (" + kUnknownLocation + ")";
    return text + " in '" + t.SystemName[system] + "' system";
}
}  // namespace

// Reads one ship's squadron and its name directly; BuildShipFindList makes the same text with
// batched reads.
std::string FoundShipText(const Session& s, int ship) {
    const int n = s.store.GetShipSquadron(ship);
    return ShipRowText(s, ship, n, s.store.GetSquadronName(s.CurrentPower, n));
}

FoundList BuildShipFindList(const Session& s) {
    FoundList c = Titled("Ships belonging to " + PowerNameText(s.store, s.CurrentPower),
                         "Click on one of the ships at the left to view detailed information about that ship.  "
                         "Note that ships belonging to other powers are not visible using this function");
    if (!IsPower(s.CurrentPower)) return c;
    const auto ships = s.index.ShipsOf(s.CurrentPower);
    if (ships.empty()) return c;
    // Squadrons have no tables: the ships' squadron numbers in one read, the names once each.
    const int first = ships.front();
    // Relies on ShipsOf giving the lowest ship first and the highest last: ships 12, 15 and 20
    // read the range 12..20, and ship 15 is at index 3.
    const std::vector<int> squadronOf = ReadFieldRange(s.store, F::ShipSquadron, first, ships.back());
    // One cache slot per squadron number, with slot 0 unused; an empty slot means that name is not
    // read yet, so each name is fetched at most once however many ships share it.
    std::array<std::optional<std::string>, kSquadronsPerPower + 1> names;
    for (int ship : ships) {
        const int n = squadronOf[static_cast<size_t>(ship - first)];
        std::string name;
        if (n >= 1 && n <= kSquadronsPerPower) {
            auto& known = names[static_cast<size_t>(n)];
            if (!known) known = s.store.GetSquadronName(s.CurrentPower, n);
            name = *known;
        }
        c.rows.push_back({ship, ShipRowText(s, ship, n, name)});
    }
    SortRowsByText(c.rows);
    return c;
}

std::string FoundArmyText(const Session& s, int army) {
    const GameTables& t = s.store.tables();
    const std::string text = ArmyTypeName(t.ArmyType[army]) + " '" + t.ArmyName[army] + "'";
    const int w = t.ArmyWorld[army];
    // A world number below 1 is shown as embarked; a positive one that fails WorldExists shows
    // kUnknownLocation.
    if (w < 1) return text + " (embarked)";
    return WorldExists(w) ? text + " (on world '" + t.WorldName[w] + "')" : text + " (" + kUnknownLocation + ")";
}

FoundList BuildArmyFindList(const Session& s) {
    FoundList c = Titled("Army of the " + PowerNameText(s.store, s.CurrentPower),
                         "Click on one of the corps at the left to view detailed information about that unit.  Note "
                         "that corps belonging to other powers are not visible using this function");
    if (!IsPower(s.CurrentPower)) return c;
    for (int army : s.index.ArmiesOf(s.CurrentPower)) c.rows.push_back({army, FoundArmyText(s, army)});
    SortRowsByText(c.rows);
    return c;
}

FoundList BuildSquadronFindList(const Session& s) {
    FoundList c = Titled("Squadrons belonging to " + PowerNameText(s.store, s.CurrentPower),
                         "Click on one of the squadrons at the left to view detailed information about that "
                         "squadron.  Note that squadrons belonging to other powers are not visible using this "
                         "function");
    const int cp = s.CurrentPower;
    if (IsPower(cp)) {
        const GameTables& t = s.store.tables();
        for (int n = 1; n <= kSquadronsPerPower; ++n) {
            const int system = s.store.GetSquadronSystem(cp, n);  // squadrons have no tables
            // Only squadrons placed in a system, with a system number above 0, are listed.
            if (system <= 0) continue;
            c.rows.push_back({n, "'" + s.store.GetSquadronName(cp, n) + "' (" + std::to_string(n) + ") in '" +
                                     t.SystemName[system] + "' System"});
        }
    }
    // The placeholder, unit 0, also appears when there is no valid current power;
    // ChooseFoundSquadron answers it with a message.
    if (c.rows.empty()) c.rows.push_back({0, "No Active Squadrons"});
    SortRowsByText(c.rows);
    return c;
}

FoundList BuildHomeworldList(const Session& s) {
    FoundList c = Titled("Select Homeworld", "");
    if (!IsPower(s.CurrentPower)) return c;
    // Rows keep the order WorldsOf gives, because this list is not sorted.
    for (int w : s.index.WorldsOf(s.CurrentPower))
        if (HomeworldChoice(s, w)) c.rows.push_back({w, s.store.tables().WorldName[w]});
    return c;
}

// Lists only other powers already met whose PowerNameText is not empty, in power-number order and
// unsorted; Met leaves out the current power.
FoundList BuildColourPowerList(const Session& s) {
    FoundList c = Titled("Select Power for Color Change", "");
    for (int p = 1; p <= std::min(s.store.tables().PowerCount, kMaxPower); ++p) {
        if (!Met(s, p)) continue;
        const std::string name = PowerNameText(s.store, p);
        if (!name.empty()) c.rows.push_back({p, name});
    }
    return c;
}

Go ChooseFoundSystem(const Session& s, int system) {
    if (system < 1 || system > kMaxSystem) return Go::stay();
    // A presence of exactly 1 opens the system view; any other value opens the visited-system
    // view.
    if (s.store.tables().SystemPresence(system, s.CurrentPower) == 1) return Go::to(View::System, system);
    return Go::to(View::Visited, system);
}

Go ChooseFoundWorld(const Session&, int world) {
    if (world < 1 || world > kMaxWorld) return Go::stay();
    return Go::to(View::World, world);
}

// Only the current power's own ships open; anything else stays.
Go ChooseFoundShip(const Session& s, int ship) {
    if (ship < 1 || ship > kMaxShip || !IsPower(s.CurrentPower) || s.store.tables().ShipOwner[ship] != s.CurrentPower)
        return Go::stay();
    return Go::to(View::Ship, ship);
}

Go ChooseFoundArmy(const Session& s, int army) {
    if (army < 1 || army > kMaxArmy || !IsPower(s.CurrentPower) || s.store.tables().ArmyOwner[army] != s.CurrentPower)
        return Go::stay();
    return Go::to(View::Army, army);
}

Go ChooseFoundSquadron(const Session& s, int squadron) {
    // The "No Active Squadrons" placeholder returns to ReturnView with a refusal message instead
    // of staying.
    if (squadron == 0)
        return {s.ReturnView, 0, Refusal{"No Active Squadrons", "This power currently has no squadrons active."}};
    if (squadron < 1 || squadron > kSquadronsPerPower || !IsPower(s.CurrentPower) ||
        s.store.GetSquadronSystem(s.CurrentPower, squadron) <= 0)
        return Go::stay();
    return Go::to(View::Squadron, squadron);
}

Outcome ChooseHomeworld(Session& s, int world) {
    // The busy check comes first, so no test or write runs while writing is not allowed.
    if (!s.busy.mayWrite()) return Outcome::busy();
    // A world that stopped qualifying since the list was built is refused with an empty title and
    // text.
    if (!HomeworldChoice(s, world)) return Outcome::refused("", "");
    Writes w;
    w(s.store.SetPowerHomeworld(s.CurrentPower, world));
    return w.outcome();
}

ColourPageContent BuildColourPage(const Session& s, int power) {
    ColourPageContent c;
    c.caption = "Change Display Colors";
    if (!MayRecolour(s, power)) {
        c.refusal = NothingToShow("This power's colors cannot be changed here.");
        return c;
    }
    c.power = power;
    c.pictureSet = s.store.GetPowerPictureSet(power);
    c.powerLine = "Power:  " + PowerNameText(s.store, power);
    c.current = ColourPictureNames(c.pictureSet);
    // Flags 1..27 go to indices 0..26, and ChangePowerColour accepts the same 1..27 range.
    for (int i = 1; i <= 27; ++i) c.flags[static_cast<size_t>(i - 1)] = FlagPictureName(i);
    return c;
}

Outcome ChangePowerColour(Session& s, int power, int pictureSet) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    // The same MayRecolour test as BuildColourPage, plus the 1..27 range of the flags shown there;
    // if either fails, the change is refused with no text.
    if (!MayRecolour(s, power) || pictureSet < 1 || pictureSet > 27) return Outcome::refused("", "");
    Writes w;
    w(s.store.SetPowerPictureSet(power, pictureSet));
    return w.outcome();
}

}  // namespace corvane
