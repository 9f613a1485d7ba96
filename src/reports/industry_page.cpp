/*
 * Builds the industrial report for the current power. For each world it takes production as the
 * least of industry, stockpile and workers, prices the build order with BuildCost, and gets the
 * world's payment from WorldIncome. It turns a completion estimate from CompletionTurns into text
 * with CompletionText. Payments are summed into income, and the projected total is the treasury
 * plus that income minus research, maintenance, life support and public works.
 */
#include "reports/industry_page.h"

#include <algorithm>

#include "calc/build_projects.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"

namespace corvane {

namespace {
// Widened to long long so the summed income, expenses and total format through the same helper.
std::string N(long long v) { return std::to_string(v); }
// Valid powers run from 1 to kMaxPower; any other CurrentPower yields a report with caption and
// headers but no rows.
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }

// Build order codes whose cost or text is worked out here rather than taken from the project
// table.
constexpr int kRefit = 20, kTerraform = 40, kImport = 30, kDismantle = 50, kIndependence = 60;

}  // namespace

// The cost comes from the project table first. For a refit it is the damage of a matching ship at
// the world's own system and slot. For terraforming it depends on world type and level. Every
// other case costs 0.
int BuildCost(const Game& g, int w) {
    const GameTables& t = g.t;
    const int code = t.WorldBuildOrder[w];
    // The table wins only when its points are positive, so a listed code with 0 points still
    // reaches the special cases below.
    if (const BuildProject* p = FindBuildProject(code); p && p->points > 0) return p->points;
    if (code == kRefit) {
        const int system = SystemOfWorld(g, w), slot = SlotOfWorld(g, w), owner = t.WorldOwner[w];
        // Several ships may match; because the index is ascending, the lowest-numbered one decides
        // the cost.
        for (int ship : g.index.ShipsAt(system, slot)) {  // ascending: the lowest number first
            const int shipOwner = t.ShipOwner[ship];
            if (t.ShipOrder[ship] == 7 && (shipOwner == owner || t.AllianceTable(owner, shipOwner) == 1))
                return t.ShipDamage[ship];
        }
        return 0;
    }
    if (code == kTerraform) {
        // Type 0 costs 1500. Type 1 costs 1000 at level 2 or 3 and 500 at level 4. Any other type
        // or level costs 0.
        if (t.WorldType[w] == 0) return 1500;
        if (t.WorldType[w] == 1) {
            const int level = g.store.GetWorldTerraforming(w);
            if (level == 2 || level == 3) return 1000;
            if (level == 4) return 500;
        }
        return 0;
    }
    return 0;
}

// Import charges a flat 20, dismantling pays production plus 5, and independence pays nothing.
// Otherwise production plus stored progress is compared with the cost. Example: production 30 and
// progress 50 give 80; a cost of 60 pays 20, and a cost of 80 or more pays 0.
int WorldIncome(const GameTables& t, int w, int production, int cost) {
    const int code = t.WorldBuildOrder[w];
    if (code == kImport) return -20;
    if (code == kDismantle) return production + 5;
    if (code == kIndependence) return 0;
    const int available = production + t.WorldBuildParam[w];
    return cost < available ? available - cost : 0;
}

// This is the ceiling of (cost - progress) / production, with at least one turn. Example: cost
// 100, production 30, progress 10 gives (100-10-1)/30+1 = 2+1 = 3 turns. Progress already at or
// past the cost gives 1, and zero production gives 0 ("No Progress").
int CompletionTurns(int cost, int production, int progress) {
    if (production <= 0) return 0;
    if (cost < production + progress) return 1;
    return (cost - progress - 1) / production + 1;
}

std::string CompletionText(int turns) {
    if (turns == 0) return "No Progress";
    if (turns == 1) return "Next Turn";
    return N(turns) + " Turns";
}

// Caption and headers are set before the power check, so an invalid power still gets a titled,
// empty table.
IndustryReportContent BuildIndustryReport(const Session& s) {
    IndustryReportContent c;
    const GameStore& st = s.store;
    const Game g(st, s.index);
    const GameTables& t = g.t;
    const int me = s.CurrentPower;
    c.caption = "Industrial Report for the " + PowerNameText(st, me) + " Power";
    c.list.headers = {
        "World",      "System", "Industrial Capacity", "Stockpiled Resource", "Project", "Estimated Completion",
        "To Treasury"};
    if (!IsPower(me)) return c;
    long long income = 0;
    for (int w : g.index.WorldsOf(me)) {
        const int industry = t.WorldIndustry[w], code = t.WorldBuildOrder[w];
        // The smallest of the three limits is what the world can actually work this turn.
        const int production = std::min({industry, t.WorldStockpile[w], WorkerCount(t, w)});
        const int cost = BuildCost(g, w);
        const int pays = WorldIncome(t, w, production, cost);
        income += pays;

        std::string project, completion, paid;
        bool red = false;
        // A world without industry shows a project only for import (in red) or independence. Its
        // payment is still added to income even when its cells stay blank.
        if (industry != 0) {
            paid = "(" + N(pays) + " points to treasury)";
            if (code == 0) project = "All Build Points to Treasury";
            else if (code >= 1 && code <= 15) {
                project = FindBuildProject(code)->text;
                completion = CompletionText(CompletionTurns(cost, production, t.WorldBuildParam[w]));
            } else if (code == kRefit) project = "Refitting Ship";
            else if (code == 21 || code == 22) project = FindBuildProject(code)->text;
            else if (code == kTerraform) {
                project = "Terraforming";
                const int level = t.WorldType[w] == 1 ? st.GetWorldTerraforming(w) : 0;
                // q stays -1 when no rate applies, which leaves completion blank. Level 4
                // progresses twice as fast. Example: production 100 at level 4 gives q = 200, so
                // with no progress (999)/200+1 = 5 turns.
                int q = -1;
                if (t.WorldType[w] == 0 || level == 2 || level == 3) q = production;
                else if (level == 4) q = 2 * production;
                if (q >= 0)
                    completion =
                        CompletionText(CompletionTurns(1000, q, t.WorldBuildParam[w] + st.GetTerraformingPoints(w)));
            } else if (code == kDismantle) project = "Dismantling Industry";
            else if (code == kIndependence) project = "Becoming Independant";
            else if (code == kImport) project = "Importing Industry";
            else if (code > 70) project = "Transferring Control";
        } else if (code == kImport) {
            project = "Importing Industry";
            red = true;
            paid = "(-20 to treasury)";
        } else if (code == kIndependence) {
            project = "Becoming Independant";
            paid = "(" + N(pays) + " points to treasury)";
        }
        ListRow r;
        r.unit = w;
        r.cells = {t.WorldName[w],
                   "'" + t.SystemName[SystemOfWorld(g, w)] + "' system",
                   "Capacity: " + N(industry),
                   "Points: " + N(t.WorldStockpile[w]),
                   project,
                   completion,
                   paid};
        if (red) {
            r.coloured = true;
            r.colour = kRed;
        }
        c.list.rows.push_back(std::move(r));
        // Pictures are kept parallel to rows, one per world, in the same order.
        c.list.pictures.push_back(WorldPictureName(t, w));
    }
    const int order = t.PowerResearchOrder[me];
    const int cost = ResearchCost(st, me);
    // Research orders 1 to 11 cost the full research cost, and order 100 costs half, rounded down
    // (301 becomes 150). Any other order costs nothing.
    const int research = order >= 1 && order <= 11 ? cost : order == 100 ? cost / 2 : 0;
    const long long expenses =
        static_cast<long long>(research) + PowerMaintenance(g, me) + PowerLifeSupport(g, me) + t.PowerPublicWorks[me];
    const long long treasury = t.PowerTreasury[me];
    const long long total = treasury + income - expenses;
    c.treasury = N(treasury);
    c.income = N(income);
    c.expenses = N(expenses);
    c.total = N(total);
    // A negative projected total is flagged so the total label can be drawn in red.
    c.totalNegative = total < 0;
    return c;
}

}  // namespace corvane
