/*
 * Builds the data behind three report pages for the session's current power: its trade posts, the
 * powers it has met, and the mining figures of CurrentWorld. Each Build function reads the shared
 * GameTables and GameStore through the Session and only fills a content struct. It never changes
 * game state. For the list reports, rows and pictures are pushed in step, so entry i of
 * list.pictures belongs to entry i of list.rows. TradePointsText, ControllerText and
 * DiplomaticReputation turn raw table values into the cell texts and colours that these builders
 * place in their rows.
 */
#include "reports/trade_page.h"

#include <algorithm>

#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "reports/rankings_page.h"
#include "views/page_common.h"
#include "views/power_page.h"

namespace corvane {

namespace {
std::string N(long long v) { return std::to_string(v); }
}  // namespace

// Any count other than 1, 2 or 4 half points falls through to "+ 0"; for example, 3 half points
// also reads "+ 0".
std::string TradePointsText(int halves) {
    switch (halves) {
        case 1: return "+1/2";
        case 2: return "+ 1";
        case 4: return "+ 2";
        default: return "+ 0";
    }
}

// The checks run in a fixed order: uncontrolled, self, alliance value 1, then the owner's
// PowerStatus. Status 1 is hostile whatever the owner's attitude target is. Status 2 is hostile
// and status 4 friendly only when that owner's attitude target is `me`. Every other case gives the
// bare name.
std::string ControllerText(const GameTables& t, const GameStore& store, int o, int me) {
    if (o == 0) return "Uncontrolled World";
    const std::string name = PowerNameText(store, o);
    if (o == me) return name;
    if (t.AllianceTable(o, me) == 1) return name + " (allies)";
    const int status = t.PowerStatus[o];
    const bool atMe = store.GetAttitudeTarget(o) == me;
    if (status == 1 || (status == 2 && atMe)) return name + " (hostile)";
    if (status == 4 && atMe) return name + " (freindly)";
    return name;
}

// Rows come from worlds 1 to WorldCount, capped at kMaxWorld. The trade points of all listed rows
// are summed in half points and rounded to whole points only once, for the total.
TradeReportContent BuildTradeReport(const Session& s) {
    TradeReportContent c;
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const Game g(st, s.index);
    const int me = s.CurrentPower;
    c.caption = "Trade Report for the " + PowerNameText(st, me) + " Power";
    c.list.headers = {"World", "System", "Controlled by:", "Trading Post Belonging to:", "Trade Points"};
    // Indexed by world number, holding the power that owns the trading post on that world, with 0
    // where there is none.
    const std::vector<int> posts = ReadTradingPosts(st);
    int halves = 0;
    const int worlds = std::min(t.WorldCount, kMaxWorld);
    for (int w = 1; w <= worlds; ++w) {
        const int post = posts[static_cast<size_t>(w)], owner = t.WorldOwner[w];
        if (!((owner != me && post == me) || (owner == me && post > 0))) continue;
        // The TradeValue half points feed both the running total and this row's "Trade Points"
        // cell.
        const int value = TradeValue(t, w, post);
        halves += value;
        // Adds up the civilian groups of the post's owner among the six slots. A total below 2
        // still reads "(1 pt)", so 0 and 1 both show "(1 pt)" while 3 shows "(3 pts)".
        int civilians = 0;
        for (int k = 1; k <= 6; ++k)
            if (t.CivilianPower(w, k) == post) civilians += t.CivilianCount(w, k);
        ListRow r;
        r.unit = w;
        r.cells = {t.WorldName[w], "'" + t.SystemName[SystemOfWorld(g, w)] + "' system",
                   ControllerText(t, st, owner, me),
                   PowerNameText(st, post) + (civilians < 2 ? " (1 pt)" : " (" + N(civilians) + " pts)"),
                   TradePointsText(value)};
        c.list.rows.push_back(std::move(r));
        c.list.pictures.push_back(WorldPictureName(t, w));
    }
    // Summing first and converting once keeps the fractions: two half-point posts add to 2 halves
    // and count as one whole point, instead of two rounded halves.
    c.total = N(HalfPointsToWhole(halves));
    return c;
}

ColouredText DiplomaticReputation(int r) {
    if (r >= 25 && r <= 39) return {"Good Reputation", kMagenta};
    if (r >= 40 && r <= 49) return {"Excellent Reputation", kBlue};
    // Above 50 is not expected; it reads as spotless, as in the power lists and the colony figures.
    if (r >= 50 && r <= 32000) return {"Spotless Reputation", kDarkGreen};
    if (r >= 0 && r <= 24) return {"OK Reputation", kOrange};
    return {"Villains", kRed};
}

// Lists each power from 1 to PowerCount, capped at kMaxPower, other than the current one and only
// if PowerMetOnWorld is set. Each row takes the colour of its reputation band.
DiplomaticReportContent BuildDiplomaticReport(const Session& s) {
    DiplomaticReportContent c;
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int me = s.CurrentPower;
    c.caption = "Diplomatic Status Report for the " + PowerNameText(st, me) + " Power";
    c.list.headers = {"Power", "Alliance", "Reputation"};
    const PictureSets sets(st);
    const int powers = std::min(t.PowerCount, kMaxPower);
    for (int j = 1; j <= powers; ++j) {
        if (j == me || !t.PowerMetOnWorld[j]) continue;
        const ColouredText rep = DiplomaticReputation(PageReputation(st, j));
        ListRow r;
        r.unit = j;
        // Any nonzero alliance table value reads "Allied" here. ControllerText only adds "
        // (allies)" when that value is exactly 1.
        r.cells = {PowerNameText(st, j), t.AllianceTable(j, me) != 0 ? "Allied" : "", rep.text};
        r.coloured = true;
        r.colour = rep.colour;
        c.list.rows.push_back(std::move(r));
        // Pictures are pushed alongside rows so the two lists stay the same length and in the same
        // order.
        c.list.pictures.push_back(FlagPictureName(sets.of(j)));
    }
    return c;
}

// Splits the population of CurrentWorld into the owner's citizens and everyone else, takes miners
// as workers left after industry, then finds the worker counts for the next yield step and for the
// maximum yield.
MiningReportContent BuildMiningReport(const Session& s) {
    MiningReportContent c;
    const GameTables& t = s.store.tables();
    const int w = s.CurrentWorld;
    // For a world number outside 1 to kMaxWorld the content comes back empty: no caption, all
    // figures zero and both texts "".
    if (w < 1 || w > kMaxWorld) return c;
    const int p = t.ResourcePotential[w], owner = t.WorldOwner[w];
    // Groups with no civilians are skipped. A group counts as citizens only when its power equals
    // the world's owner; every other group, Helots included, goes to `others`.
    for (int k = 1; k <= 6; ++k) {
        const int n = t.CivilianCount(w, k);
        if (n <= 0) continue;
        (t.CivilianPower(w, k) == owner ? c.citizens : c.others) += n;
    }
    c.workers = WorkerCount(t, w);
    c.industry = t.WorldIndustry[w];
    // Industry takes workers first. For example, 7 workers with industry 9 give 0 miners, not -2.
    c.miners = std::max(0, c.workers - c.industry);
    c.mined = ResourcesMined(p, c.miners);
    c.caption = "Mining Report for world '" + t.WorldName[w] + "'";
    // The highest yield a world can reach is six times its resource potential.
    const int most = 6 * p;
    if (c.mined == most || p <= 0) {  // a potential below 0 is not expected: nothing to reach
        // nextStep is left "", so the page hides it when the world is already at its maximum.
        c.last =
            "This world has enough workers to be mining resources at the maximum rate possible for its resource "
            "potential of " +
            N(p);
        return c;
    }
    // The yield never falls as workers grow, and reaches 6p at 143p workers.
    int next = c.miners + 1;
    while (ResourcesMined(p, next) <= c.mined) ++next;
    // `next` is the smallest miner count above the current one whose yield is higher. For example,
    // if ResourcesMined(p, 11) equals the current yield and ResourcesMined(p, 12) exceeds it,
    // `next` is 12.
    c.nextStep = N(next) + " total mining worker points would be needed to mine " + N(ResourcesMined(p, next)) +
                 " resource points";
    // The search for the full-capacity count starts at `next`, since the yield does not fall as
    // workers grow. It stops at the first count whose yield equals exactly 6p.
    int full = next;
    while (ResourcesMined(p, full) != most) ++full;
    c.last = N(full) + " total mining worker points would be needed to mine this world's  maximum capacity of " +
             N(most) + " resource points per turn";
    return c;
}

}  // namespace corvane
