/*
 * Provides two calculators. The colony output calculator works on four boxes: workers, resource
 * potential, industrial output and resources mined. It clamps each box to its range and solves the
 * missing one with ResourcesMined, which takes the potential and the workers left over after
 * output. ColonyBoxValue turns box text into whole numbers, and each correction is reported
 * through the dialogs. The distant colony modifiers builder scores a world on six rows: distance
 * to the owner's home world, reputation, public works, nationalities, rival worlds in its system
 * and world type. It sums them and maps a negative total to a revolt chance with RevoltChance.
 */
#include "tools/colony_page.h"

#include <charconv>
#include <cmath>

#include "calc/game.h"
#include "calc/unit_figures.h"

namespace corvane {

// ---- colony output calculator

namespace {
constexpr char kDisallowedTitle[] = "Disallowed Value";
constexpr char kImpossibleTitle[] = "Impossible Request";
// 54 is six times the top potential of 9, the same per-potential limit that CheckPossible applies.
constexpr int kMaxWorkers = 32000, kMaxPotential = 9, kMaxOutput = 255, kMaxMined = 54;

// A decimal number with an optional sign and fraction, blanks around it allowed; read the same
// whatever the user's locale says about decimal commas.
bool ParseNumber(const std::string& text, double& out) {
    // Only spaces are trimmed here, not tabs.
    size_t a = text.find_first_not_of(' ');
    const size_t e = text.find_last_not_of(' ');
    if (a == std::string::npos) return false;
    bool negative = false;
    // The sign is taken here because from_chars does not accept a leading '+'.
    if (text[a] == '+' || text[a] == '-') negative = text[a++] == '-';
    // Requiring a digit or '.' after the sign rejects a lone sign, a second sign, and words such
    // as "inf" or "nan" that from_chars would otherwise accept.
    if (a > e || !(std::isdigit(static_cast<unsigned char>(text[a])) || text[a] == '.')) return false;
    const char* first = text.data() + a;
    const char* last = text.data() + e + 1;
    double v = 0;
    const auto r = std::from_chars(first, last, v, std::chars_format::general);
    // Trailing text makes it fail, so "1,5" is refused, and out-of-range values come back as an
    // error code. Examples: " -3.5 " gives -3.5 and "1e3" gives 1000.
    if (r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    out = negative ? -v : v;
    return true;
}

// Whole numbers round half to even, as the boxes always have.
int Whole(double v) { return static_cast<int>(std::nearbyint(v)); }

void CheckPossible(ColonyValues& v, Dialogs& dialogs) {
    const int p = v[kBoxPotential];
    // Example: potential 4 allows at most 24 mined, so 30 becomes 24 with a message; within the
    // limit nothing is shown.
    if (v[kBoxMined] <= 6 * p) return;
    dialogs.inform(kImpossibleTitle, "A world with a resource potential of " + std::to_string(p) +
                                         " can never mine more than " + std::to_string(6 * p) +
                                         " resource points.  Values have been changed to correspond with reality.");
    v[kBoxMined] = 6 * p;
}
}  // namespace

ColonyValues ColonyCalcStart() { return {0, 1, 0, 0}; }

// An empty or all-space box reads as 0 with no message.
int ColonyBoxValue(const std::string& text, Dialogs& dialogs) {
    if (text.find_first_not_of(' ') == std::string::npos) return 0;  // a box emptied to type anew
    double v = 0;
    if (!ParseNumber(text, v)) {
        dialogs.inform(kNumbersOnlyTitle, kNumbersOnlyText);
        return 0;
    }
    // Above 32000 gives 32000 silently, and anything below 1, negatives and 0.7 included, gives 0.
    // Otherwise halves round to even, so 2.5 gives 2 and 3.5 gives 4.
    if (v > kMaxWorkers) return kMaxWorkers;
    if (v < 1) return 0;
    return Whole(v);
}

bool ColonyCalcReady(const ColonyValues& v) {
    // Potential is required plus at least two of the other three boxes, so three of the four must
    // be filled.
    const int filled = (v[kBoxWorkers] != 0) + (v[kBoxOutput] != 0) + (v[kBoxMined] != 0);
    return v[kBoxPotential] != 0 && filled >= 2;
}

ColonyCalcResult ColonyCalculate(ColonyValues v, Dialogs& dialogs) {
    ColonyCalcResult r;
    // A value too high is capped with a message; one below 1 silently becomes 0, the box left to
    // be found.
    const auto clamp = [&dialogs](int& x, int high, const char* tooHigh) {
        if (x > high) {
            dialogs.inform(kDisallowedTitle, tooHigh);
            x = high;
        } else if (x < 1) {
            x = 0;
        }
    };
    clamp(v[kBoxWorkers], kMaxWorkers, "No world may have more than 32000 worker points.");
    // Potential never leaves here as 0: too low is set to 1 with a message, so the ready check
    // below sees it filled.
    if (v[kBoxPotential] > kMaxPotential) {
        dialogs.inform(kDisallowedTitle, "No world can have a resource potential greater than 9.");
        v[kBoxPotential] = kMaxPotential;
    } else if (v[kBoxPotential] < 1) {
        dialogs.inform(kDisallowedTitle,
                       "This calculator must have a defined value of resource potential entered in order to make a "
                       "calculation.");
        v[kBoxPotential] = 1;
    }
    clamp(v[kBoxOutput], kMaxOutput, "No world can have more than 255 industry points.");
    clamp(v[kBoxMined], kMaxMined, "No world can mine more than 54 resource points per turn.");
    // Set now so the clamped values come back even when the data is incomplete.
    r.values = v;
    if (!ColonyCalcReady(v)) {
        dialogs.inform("Incomplete Data",
                       "Three of the four boxes must have values entered before a calculation can be made.");
        return r;
    }

    const int p = v[kBoxPotential];
    // Workers missing means output and mined are both set. The search tries worker totals from
    // output upward and keeps the first whose spare workers mine exactly that amount; with no
    // exact match the box stays 0.
    if (v[kBoxWorkers] == 0) {
        CheckPossible(v, dialogs);
        for (int w = v[kBoxOutput]; w <= kMaxWorkers; ++w) {
            if (ResourcesMined(p, w - v[kBoxOutput]) == v[kBoxMined]) {
                v[kBoxWorkers] = w;
                break;
            }
        }
        r.resultBox = kBoxWorkers;
    } else if (v[kBoxOutput] != 0) {
        if (v[kBoxMined] != 0)
            dialogs.inform("All Four Boxes Have Values",
                           "Since all four boxes already have values entered, the number of resource points mined "
                           "will be recalculated.");
        if (v[kBoxWorkers] < v[kBoxOutput]) {
            dialogs.inform(kImpossibleTitle,
                           "A world may never have an industrial output greater than the number of available "
                           "workers.  Values have been changed to correspond with reality.");
            v[kBoxOutput] = v[kBoxWorkers];
        }
        v[kBoxMined] = ResourcesMined(p, v[kBoxWorkers] - v[kBoxOutput]);
        r.resultBox = kBoxMined;
    } else {
        CheckPossible(v, dialogs);
        // Output missing: the search runs down from 255, so the highest output that still mines
        // the given amount wins. If none does, the box stays 0.
        for (int n = kMaxOutput; n >= 0; --n) {
            if (ResourcesMined(p, v[kBoxWorkers] - n) == v[kBoxMined]) {
                v[kBoxOutput] = n;
                break;
            }
        }
        r.resultBox = kBoxOutput;
    }
    r.values = v;
    return r;
}

// ---- distant colony modifiers

std::string RevoltChance(int total) {
    static constexpr const char* kChances[] = {".028%", ".083%", ".167%", ".278%", ".417%",
                                               ".583%", ".722%", ".833%", ".917%", ".972%"};
    // A total of 0 or above has no chance. -1 picks the first entry, -10 the last, and anything
    // below -10 shows 1.00%.
    if (total >= 0) return "";
    if (total < -10) return "1.00%";
    return kChances[-total - 1];
}

// A plus sign only above zero: 3 gives "+3", 0 gives "0", -2 gives "-2".
std::string SignedValue(int v) { return (v > 0 ? "+" : "") + std::to_string(v); }

ColonyModifiersContent BuildColonyModifiers(const Session& s, int world) {
    ColonyModifiersContent c;
    const Game g(s.store, s.index);
    const GameTables& t = g.t;
    c.caption = "Distant Colony Modifiers for World '" + t.WorldName[world] + "'";
    const int owner = t.WorldOwner[world];

    // Distance to the home world.
    const int home = t.PowerHomeworld[owner];
    const int system = SystemOfWorld(g, world);
    // A missing home world and a path that is absent or longer than 10 jumps both give -7.
    if (home == 0) {
        c.descr[0] = "The controlling power has no home world:";
        c.values[0] = -7;
    } else if (system == SystemOfWorld(g, home)) {
        c.descr[0] = "This world is in the controlling power's home system:";
        c.values[0] = 5;
    } else {
        const int jumps = JumpPathLength(g, system, SystemOfWorld(g, home), owner);
        if (jumps == 1) {
            c.descr[0] = "This world is one jump from the controlling power's home world:";
            c.values[0] = 3;
        } else if (jumps >= 2 && jumps <= 10) {
            c.descr[0] = "This world is " + std::to_string(jumps) + " jumps from the controlling power's home world:";
            // Two jumps give +2 and each further jump one less, down to -6 at ten jumps.
            c.values[0] = 4 - jumps;
        } else {
            c.descr[0] = "There is no jump path of 10 or fewer jumps to the power's home world:";
            c.values[0] = -7;
        }
    }

    // Reputation: above 50 is not expected, and counts as spotless rather than as a villain.
    const int rep = t.Reputation[owner];
    // Tiers are checked from the top, so a reputation of 45 stops at excellent (+2), and any
    // negative value is a villain (-1).
    if (rep >= 50) c.descr[1] = "The controlling power has a spotless diplomatic reputation:", c.values[1] = 3;
    else if (rep >= 40) c.descr[1] = "The controlling power has an excellent diplomatic reputation:", c.values[1] = 2;
    else if (rep >= 25) c.descr[1] = "The controlling power has a good diplomatic reputation:", c.values[1] = 1;
    else if (rep >= 0) c.descr[1] = "The controlling power has an OK diplomatic reputation:", c.values[1] = 0;
    else c.descr[1] = "The controlling power is a villain:", c.values[1] = -1;

    // Public works against the whole population of the controlling power.
    long long population = 0;
    // Population counts all six civilian groups on every world the owner holds, bounded by both
    // WorldCount and kMaxWorld.
    for (int w = 1; w <= t.WorldCount && w <= kMaxWorld; ++w)
        if (t.WorldOwner[w] == owner)
            for (int grp = 1; grp <= 6; ++grp) population += t.CivilianCount(w, grp);
    // Each public works point counts as 1000 people. With 5 points, more than 5000 people are
    // unhappy (-3) and 1667 to 5000 are content, which sets no value. 1666 or fewer are very happy
    // (+2).
    const long long works = 1000LL * t.PowerPublicWorks[owner];
    if (works < population) {
        c.descr[2] = "The population is unhappy because of the lack of public works expendatures:";
        c.values[2] = -3;
    } else if (works < 3 * population) {
        c.descr[2] = "The population is content with the extent of public works expendatures:";
    } else {
        c.descr[2] = "The population is very happy with the lavish expendatures on public works:";
        c.values[2] = 2;
    }

    // Nationalities.
    long long citizens = 0, foreigners = 0;
    for (int grp = 1; grp <= 6; ++grp)
        (t.CivilianPower(world, grp) == owner ? citizens : foreigners) += t.CivilianCount(world, grp);
    bool foreignArmy = false;
    // The loop stops at the first army on this world owned by another power.
    for (int a = 1; a <= t.ArmyCount && a <= kMaxArmy && !foreignArmy; ++a)
        foreignArmy = t.ArmyWorld[a] == world && t.ArmyOwner[a] != owner;
    // A foreign majority gives -3. Any foreigners or a foreign army give the neutral row. Only a
    // world with neither gets +1.
    if (citizens < foreigners) {
        c.descr[3] = "Civilians of other nationalities outnumber citizens:";
        c.values[3] = -3;
    } else if (foreigners > 0 || foreignArmy) {
        c.descr[3] = "This world has normal diversity:";
    } else {
        c.descr[3] = "This world is ethnically pure:";
        c.values[3] = 1;
    }

    // Other powers in the system.
    bool others = false;
    for (int slot = 1; slot <= 6; ++slot) {
        const int w = t.SystemWorlds(system, slot);
        // Checks each of the system's six slots, skipping empty slots, this world and unowned
        // worlds.
        if (w > 0 && w != world && t.WorldOwner[w] != 0 && t.WorldOwner[w] != owner) others = true;
    }
    if (others) {
        c.descr[4] = "There are worlds in this system controlled by other powers:";
        c.values[4] = -2;
    } else {
        c.descr[4] = "There are no worlds in this system controlled by other powers:";
    }

    // Type 0 is hostile (-2) and 1 barren (-1); any other value is fecund and sets no value.
    switch (t.WorldType[world]) {
        case 0: c.descr[5] = "This is a hostile world:", c.values[5] = -2; break;
        case 1: c.descr[5] = "This is a barren world:", c.values[5] = -1; break;
        default: c.descr[5] = "This is a fecund world:"; break;
    }

    c.descr[6] = "Total Modifiers:";
    int total = 0;
    // Sums the first kColonyModifierRows rows and stores the result in row 6.
    for (int i = 0; i < kColonyModifierRows; ++i) total += c.values[i];
    c.values[6] = total;
    // Example: distance -1, reputation +1, public works -3 and the rest 0 give -3, shown as .167%.
    if (total >= 0) {
        c.explanation = "There is no chance that this world will be affected by a distant colony revolt";
    } else {
        c.explanation = "This world has an estimated";
        c.chanceShown = true;
        c.percent = RevoltChance(total);
        c.explanation2 = "chance each turn of participating in a distant colony revolt";
    }
    return c;
}

}  // namespace corvane
