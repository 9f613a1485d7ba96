/*
 * Builds the defense, visible worlds and visible systems reports, each as a caption plus parallel
 * rows and pictures. WorldStrengthFor sorts civilians and armies on a world into own, allied and
 * enemy, using one ArmyPoints instance per report so each owner's villain standing is read only
 * once. ShieldingOf turns a world's defense units into shielded and unshielded industry and
 * population. WorldRow and WorldHeaders produce the cells and the headings in the same column
 * order. The systems report builds its own cells from JumpPointsText and ForeignShipsText.
 */
#include "reports/world_reports_page.h"

#include <algorithm>

#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/credentials.h"

namespace corvane {

namespace {
std::string N(long long v) { return std::to_string(v); }
// Zero or negative counts give an empty cell instead of a "0", so only the figures that matter
// show up in the wide world rows.
std::string IfAny(const char* caption, int n) { return n >= 1 ? caption + N(n) : std::string(); }
std::string IfAny(int n) { return n >= 1 ? N(n) : std::string(); }
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }
}  // namespace

// Defense units first cover industry one for one, and what is left covers population two points
// per unit. For example, 5 units with industry 2 leave 3 units: population 4 is fully shielded,
// while population 10 splits into 6 shielded and 4 unshielded. With 3 units and industry 5 nothing
// is left over, so industry splits 3 and 2 and all population is unshielded.
Shielding ShieldingOf(int d, int i, int p) {
    Shielding s;
    int left = 0;
    if (i < d) {
        s.shieldedIndustry = i;
        left = d - i;
    } else if (d < 1) {
        s.unshieldedIndustry = i;
        left = d;
    } else {
        s.shieldedIndustry = d;
        s.unshieldedIndustry = i - d;
    }
    // When `left` is 0 or negative, the first test fails for any population of 0 or more, so all
    // of it counts as unshielded.
    if (p < 2 * left) s.shieldedPopulation = p;
    else if (left < 1) s.unshieldedPopulation = p;
    else {
        s.shieldedPopulation = 2 * left;
        s.unshieldedPopulation = p - 2 * left;
    }
    return s;
}

// Looks up the army's owner and type figures and passes them to CorpsControlPoints. Army numbers
// outside 1 to kMaxArmy give 0 points.
int ArmyPoints::operator()(int a) const {
    const GameTables& t = store_.tables();
    if (a < 1 || a > kMaxArmy) return 0;
    const int owner = t.ArmyOwner[a];
    bool villain = false;
    if (IsPower(owner)) {
        // villain_ holds -1 until an owner is first looked up, then 0 or 1. The cache is never
        // cleared, so an instance keeps the reputations it read at first use. Owners outside the
        // power range are never villains.
        signed char& v = villain_[static_cast<size_t>(owner)];
        if (v < 0) v = IsPlayerPower(store_, owner) && store_.GetReputation(owner) < 0;
        villain = v == 1;
    }
    // Surface warfare level, the villain flag and the army's current order all feed the points, so
    // the same corps can give different points under different orders.
    return CorpsControlPoints(t.ArmyType[a], t.ArmySurfaceWarfare[a], villain, t.ArmyOrder[a]);
}

// Civilian groups add their counts and armies add their ArmyPoints to the own, allied or enemy
// total. Armies are also counted per class.
WorldStrength WorldStrengthFor(const Game& g, int w, int me, const ArmyPoints& armyPoints) {
    WorldStrength f;
    // An ally needs an alliance table value of exactly 1 with a real power other than `me`. Power
    // 0 and any other value fall to enemy.
    const auto allied = [&](int p) { return p != me && p != 0 && g.t.AllianceTable(me, p) == 1; };
    for (int k = 1; k <= 6; ++k) {
        const int p = g.t.CivilianPower(w, k), n = g.t.CivilianCount(w, k);
        // Civilian groups of power 0 and any group that is neither own nor allied are added to
        // `enemy`.
        if (p == me && p != 0) f.own += n;
        else if (allied(p)) f.allied += n;
        else f.enemy += n;
    }
    for (int a : g.index.ArmiesOn(w)) {
        const int owner = g.t.ArmyOwner[a], points = armyPoints(a);
        // Armies count as own whenever their owner equals `me`. Unlike civilians, there is no
        // separate check for power 0.
        if (owner == me) f.own += points, ++f.ownArmies;
        else if (allied(owner)) f.allied += points, ++f.alliedArmies;
        else f.enemy += points, ++f.enemyArmies;
    }
    return f;
}

std::string JumpPointsText(const GameTables& t, int n) {
    int j = 0;
    // Counts the six jump slots whose entry is 0 or more. For example, one such slot gives "1 Jump
    // Point" and none gives "0 Jump Points".
    for (int k = 1; k <= 6; ++k) j += t.SystemJumps(n, k) >= 0;
    return N(j) + " Jump" + (j == 1 ? " Point" : " Points");
}

// A count below 1 leaves the cell empty.
std::string ForeignShipsText(int f) {
    if (f < 1) return "";
    if (f == 1) return "One ship belonging to another power is present in this system";
    return N(f) + " ships belonging to other powers are present in this system";
}

namespace {

// One world row of the defense and visible worlds reports; P and O are taken relative to
// `civilians`, the control points and armies relative to the current power.
ListRow WorldRow(const Game& g, const ArmyPoints& points, int w, int me, int civilians, const std::string* controller) {
    const GameTables& t = g.t;
    const WorldStrength f = WorldStrengthFor(g, w, me, points);
    // Only the first civilian slot can count as the given power's own population, and only when
    // that power is nonzero and matches. Every other slot goes into `other`, and so does the first
    // slot when it does not match.
    const bool firstIsOwn = civilians != 0 && t.CivilianPower(w, 1) == civilians;
    const int own = firstIsOwn ? t.CivilianCount(w, 1) : 0;
    int other = 0;
    for (int k = firstIsOwn ? 2 : 1; k <= 6; ++k) other += t.CivilianCount(w, k);
    // The shielding split uses only the `own` population found above.
    const Shielding sh = ShieldingOf(t.WorldDefenseUnits[w], t.WorldIndustry[w], own);
    ListRow r;
    r.unit = w;
    r.cells = {t.WorldName[w], "'" + t.SystemName[SystemOfWorld(g, w)] + "' system"};
    // The controller cell is present only when a text is passed. This must match
    // WorldHeaders(true) so the cells line up with the headings.
    if (controller) r.cells.push_back(*controller);
    // Eleven cells in the same order as the eleven headings after the controller. Own control
    // points always show, even when 0; the other cells are "" for zero.
    const std::vector<std::string> rest = {
        "Own Control Pts: " + N(f.own),         IfAny("Allied Control Pts: ", f.allied),
        IfAny("Enemy Control Pts: ", f.enemy),  IfAny(sh.shieldedIndustry),
        IfAny(sh.unshieldedIndustry),           IfAny(sh.shieldedPopulation),
        IfAny(sh.unshieldedPopulation),         IfAny(other),
        IfAny("Own Armies: ", f.ownArmies),     IfAny("Allied Armies: ", f.alliedArmies),
        IfAny("Enemy Armies: ", f.enemyArmies),
    };
    r.cells.insert(r.cells.end(), rest.begin(), rest.end());
    return r;
}

// Two or three leading headings, then the eleven figure headings. Their order must match the cells
// built in WorldRow.
std::vector<std::string> WorldHeaders(bool controller) {
    std::vector<std::string> h = {"World", "System"};
    if (controller) h.push_back("Controller");
    // Two-line headings: the columns are only as wide as their figures, so that the report fits
    // the screen.
    const std::vector<std::string> rest = {"Own\nControl",           "Allied\nControl",      "Enemy\nControl",
                                           "Shielded\nIndustry",     "Unshielded\nIndustry", "Shielded\nPopulation",
                                           "Unshielded\nPopulation", "Other\nPopulation",    "Own\nArmies",
                                           "Allied\nArmies",         "Enemy\nArmies"};
    h.insert(h.end(), rest.begin(), rest.end());
    return h;
}

}  // namespace

// Rows are the worlds that the index lists for the current power. The population and control
// points on each row are measured against that power.
WorldReportContent BuildDefenseReport(const Session& s) {
    WorldReportContent c;
    const Game g(s.store, s.index);
    const int me = s.CurrentPower;
    c.caption = "Planetary Defense Report for the " + PowerNameText(s.store, me) + " Power";
    c.list.headers = WorldHeaders(false);
    // When CurrentPower is not a power number the report keeps its caption and headings but has no
    // rows.
    if (!IsPower(me)) return c;
    const ArmyPoints points(s.store);
    for (int w : g.index.WorldsOf(me)) {
        c.list.rows.push_back(WorldRow(g, points, w, me, me, nullptr));
        c.list.pictures.push_back(WorldPictureName(g.t, w));
    }
    return c;
}

// Takes every world with WorldKnown set. Its population split is measured against the world's
// owner, while its control points are measured against the current power.
WorldReportContent BuildVisibleWorldsReport(const Session& s) {
    WorldReportContent c;
    const Game g(s.store, s.index);
    const GameTables& t = g.t;
    const int me = s.CurrentPower;
    c.caption = "Worlds visible to the " + PowerNameText(s.store, me) + " Power";
    c.list.headers = WorldHeaders(true);
    const ArmyPoints points(s.store);
    const int worlds = std::min(t.WorldCount, kMaxWorld);
    for (int w = 1; w <= worlds; ++w) {
        if (!t.WorldKnown[w]) continue;
        const int k = t.WorldOwner[w];
        // The controller is shown in parentheses. For an uncontrolled world the owner is 0, so
        // WorldRow finds no own population and counts everyone there as other.
        const std::string controller = k != 0 ? "(" + PowerNameText(s.store, k) + ")" : "(Uncontrolled)";
        c.list.rows.push_back(WorldRow(g, points, w, me, k, &controller));
        c.list.pictures.push_back(WorldPictureName(t, w));
    }
    return c;
}

// Walks every system number up to kMaxSystem and keeps those with SystemKnown set. This report
// pushes no pictures.
WorldReportContent BuildVisibleSystemsReport(const Session& s) {
    WorldReportContent c;
    const Game g(s.store, s.index);
    const GameTables& t = g.t;
    const int me = s.CurrentPower;
    c.caption = "Systems Visible to the " + PowerNameText(s.store, me) + " Power";
    c.list.headers = {"System", "Worlds (* seen now)", "Jump Points", "Foreign Ships"};
    for (int n = 1; n <= kMaxSystem; ++n) {
        if (!t.SystemKnown[n]) continue;
        std::string worlds;
        for (int k = 1; k <= 6; ++k) {
            const int v = t.SystemWorlds(n, k);
            if (v < 1) continue;
            // World names are joined with a comma and two spaces. Each name carries its owner's
            // name if it has one, and " *" when WorldKnown is exactly 1, matching the "seen now"
            // heading.
            if (!worlds.empty()) worlds += ",  ";
            worlds += t.WorldName[v];
            if (t.WorldOwner[v] != 0) worlds += " (" + PowerNameText(s.store, t.WorldOwner[v]) + ")";
            if (t.WorldKnown[v] == 1) worlds += " *";
        }
        int foreign = 0;
        // Every ship in the system not owned by the current power counts as foreign, whichever
        // power it belongs to.
        for (int j : g.index.ShipsInSystem(n)) foreign += t.ShipOwner[j] != me;
        ListRow r;
        r.unit = n;
        r.cells = {t.SystemName[n], worlds, JumpPointsText(t, n), ForeignShipsText(foreign)};
        c.list.rows.push_back(std::move(r));
    }
    return c;
}

}  // namespace corvane
