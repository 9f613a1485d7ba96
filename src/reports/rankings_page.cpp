/*
 * Computes every power's figures for the eight top-five rankings, the player's own rating and the
 * world counts, and turns them into the text lines the ranking windows show. AllPowerMeasures
 * reads the tables into one column per ranking. TopFive picks the five highest values of a column.
 * BuildRankingPage words those values, either exactly or through VagueAmount. The trading-post
 * owners come from a separate store read that only the trade ranking asks for, while
 * BuildPlayerRating and BuildWorldBreakdown read the current power's tables directly.
 */
#include "reports/rankings_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "views/page_common.h"
#include "views/power_page.h"

namespace corvane {

std::string VagueAmount(long long v) {
    const long long a = std::llabs(v);
    struct Band {
        long long top;
        const char* text;
    };
    // Bands are checked in rising order and the first top not below the amount wins. So 2 gives
    // "some", 3 gives "more than 2", and 2,000,001 falls past the whole table.
    static constexpr Band kBands[] = {
        {2, "some"},
        {5, "more than 2"},
        {10, "more than 5"},
        {25, "more than 10"},
        {50, "more than 25"},
        {100, "more than 50"},
        {250, "more than 100"},
        {500, "more than 250"},
        {1000, "more than 500"},
        {2500, "more than 1000"},
        {5000, "more than 2500"},
        {10000, "more than 5000"},
        {25000, "more than 10,000"},
        {50000, "more than 25,000"},
        {100000, "more than 50,000"},
        {250000, "more than 100,000"},
        {500000, "more than 250,000"},
        {1000000, "more than 500,000"},
        {2000000, "more than one million"},
    };
    if (a == 0) return "millions of";
    for (const Band& b : kBands)
        if (a <= b.top) return b.text;
    return "millions of";
}

int TradeValue(const GameTables& t, int w, int post) {
    // A world with no post owner, with fewer than 10 population or with under 5 industry brings no
    // trade.
    if (post < 1) return 0;
    const int population = TotalPopulation(t, w);
    if (population < 10 || t.WorldIndustry[w] < 5) return 0;
    // An alliance between the world's owner and the post's owner doubles the value. A world of 500
    // population gives 1 half point, or 2 when allied; from 1000 up it gives 2, or 4 when allied.
    const bool allied = t.AllianceTable(t.WorldOwner[w], post) == 1;
    if (population < 1000) return allied ? 2 : 1;
    return allied ? 4 : 2;
}

// Odd counts land on the even whole number: 5 halves (2.5) give 2, and 7 halves (3.5) give 4.
int HalfPointsToWhole(int halves) {
    const int whole = halves / 2;
    if (halves % 2 == 0) return whole;
    return whole % 2 == 0 ? whole : whole + 1;  // halves are never negative here
}

std::vector<int> ReadTradingPosts(const GameStore& store) {
    // No in-memory table holds the posts: one read of the field over every world.
    return ReadFieldRange(store, F::TradingPostOwner, 0, kMaxWorld);
}

PowerMeasures AllPowerMeasures(const Session& s, const std::vector<int>& posts) {
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    // Powers are capped at kMaxPower so every table index below stays in bounds. Each column gets
    // PowerCount + 1 slots, with slot 0 unused.
    const int powers = std::min(t.PowerCount, kMaxPower);
    PowerMeasures m;
    for (auto& v : m.of) v.assign(static_cast<size_t>(powers) + 1, 0);
    const auto inRange = [powers](int p) { return p >= 1 && p <= powers; };
    for (int p = 1; p <= powers; ++p) {
        const size_t i = static_cast<size_t>(p);
        m.of[1][i] = t.PowerVictoryPoints[p];
        m.of[2][i] = t.PowerTreasury[p];
        // Reputation is negated so the villains ranking sorts like the others: only a negative
        // reputation becomes a positive measure that TopFive can place.
        m.of[4][i] = -static_cast<long long>(PageReputation(st, p));
        m.of[5][i] = PowerTechTotal(st, p);
    }
    // Worlds: population, count, industry and trade in one pass.
    const int worlds = std::min(t.WorldCount, kMaxWorld);
    for (int w = 1; w <= worlds; ++w) {
        const int owner = t.WorldOwner[w];
        if (inRange(owner)) {
            const size_t o = static_cast<size_t>(owner);
            m.of[3][o] += TotalPopulation(t, w);
            m.of[6][o] += 1;
            m.of[7][o] += t.WorldIndustry[w];
        }
        // An empty posts vector, as passed for every ranking but trade, makes every post 0, so the
        // trade column then stays zero.
        const int post = static_cast<size_t>(w) < posts.size() ? posts[static_cast<size_t>(w)] : 0;
        const int value = TradeValue(t, w, post);
        if (value == 0) continue;
        if (inRange(owner)) m.of[8][static_cast<size_t>(owner)] += value;
        // Trade counts for the world's owner and, once more, for the post's owner when the two
        // differ. An owner holding its own post gets the value once.
        if (inRange(post) && post != owner) m.of[8][static_cast<size_t>(post)] += value;
    }
    // Trade is summed in half points and rounded to whole ones only after all worlds are in, so
    // the halves of several worlds add up before rounding.
    for (int p = 1; p <= powers; ++p) {
        auto& v = m.of[8][static_cast<size_t>(p)];
        v = HalfPointsToWhole(static_cast<int>(v));
    }
    return m;
}

// Walks the powers in number order and inserts each value before the first slot it strictly beats,
// shifting the rest down. Slots start at value 0, so zero and negative values never enter, and a
// tie keeps the earlier power ahead. For example, {_, 3, 7, 3} gives power 2 (7), power 1 (3),
// power 3 (3), then two empty slots.
std::array<RankEntry, kRankedPlaces> TopFive(const std::vector<long long>& measure) {
    std::array<RankEntry, kRankedPlaces> top{};
    for (size_t p = 1; p < measure.size(); ++p) {
        const long long v = measure[p];
        for (size_t k = 0; k < top.size(); ++k) {
            if (v > top[k].value) {
                for (size_t j = top.size() - 1; j > k; --j) top[j] = top[j - 1];
                top[k] = {static_cast<int>(p), v};
                break;
            }
        }
    }
    return top;
}

// Menu entries 0-7 map to ranking numbers, so entry 1 (Largest) opens ranking 6. Anything else
// gives 0, which BuildRankingPage turns into an empty page.
int RankingOfMenuEntry(int entry) {
    static constexpr int kRanking[] = {1, 6, 5, 7, 3, 2, 8, 4};
    return entry >= 0 && entry < 8 ? kRanking[entry] : 0;
}

namespace {
struct RankingText {
    const char* title;
    bool exact;
    const char* suffix;
    const char* none;  // the one line of an empty ranking
};
// Indexed directly by ranking number, so slot 0 is a blank placeholder.
constexpr RankingText kRankings[kRankingCount + 1] = {
    {"", false, "", ""},
    {"The Top 5 Winning Powers", true, " victory points", "No power has any victory points"},
    {"The Top 5 Richest Powers", false, " treasury points", "No power has any treasury points"},
    {"The Top 5 Most Populous Powers", false, " population points", "No power has any population points"},
    {"The 5 Worst Villains", false, " negative reputation points", "No power has any negative reputation points"},
    {"The Top 5 Most Advanced Powers", true, " total tech levels", "No power has any tech levels"},
    {"The Top 5 Largest Powers (Controlled Worlds)", false, " total controlled worlds", "No power controls any worlds"},
    {"The Top 5 Most Industrialized Powers", false, " total controlled industry", "No power controls any industry"},
    {"The Top 5 Greatest Trade Incomes", false, " total trade income", "No power has any trade income"},
};
}  // namespace

RankingPageContent BuildRankingPage(const Session& s, int ranking) {
    RankingPageContent c;
    if (ranking < 1 || ranking > kRankingCount) return c;
    const RankingText& r = kRankings[ranking];
    c.title = r.title;
    // Trading posts cost a read over every world, so they are fetched only for ranking 8.
    const std::vector<int> posts = ranking == 8 ? ReadTradingPosts(s.store) : std::vector<int>{};
    const PowerMeasures m = AllPowerMeasures(s, posts);
    for (const RankEntry& e : TopFive(m.of[static_cast<size_t>(ranking)])) {
        // Empty slots carry value 0 and are skipped. If no slot is left, the ranking's own none
        // line stands alone.
        if (e.value <= 0) continue;
        const std::string amount = r.exact ? std::to_string(e.value) : VagueAmount(e.value);
        c.lines.push_back(PowerNameText(s.store, e.power) + " with " + amount + r.suffix);
    }
    if (c.lines.empty()) c.lines.push_back(r.none);
    return c;
}

std::string RatingPercent(double x) {
    // Rounds to tenths of a percent and splits them: 0.4564 becomes 456, shown as "45.6%". The
    // caller keeps x between 0 and 2, so tenths is never negative.
    const long long tenths = std::llround(x * 1000.0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

PlayerRatingContent BuildPlayerRating(const Session& s) {
    const GameTables& t = s.store.tables();
    const int cp = s.CurrentPower;
    long long best = 0;
    // The best score starts at 0, so a game where every power is below zero still reports a best
    // of 0.
    for (int p = 1; p <= std::min(t.PowerCount, kMaxPower); ++p)
        best = std::max<long long>(best, t.PowerVictoryPoints[p]);
    const long long t0 = t.CommandTurn[cp], v0 = t.CommandVictoryPoints[cp], b0 = t.CommandBestScore[cp];
    const long long v = t.PowerVictoryPoints[cp];
    double x = 0;
    // The rating is the victory points gained since taking command, divided by how far the best
    // score rose in that time. With 10 points then and 40 now, and a best of 50 then and 110 now,
    // x = 30 / 60 = 0.5, shown as 50.0%. When the best score has not risen, any gain counts as the
    // top rating of 2.
    if (b0 < best) x = static_cast<double>(v - v0) / static_cast<double>(best - b0);
    else x = v0 < v ? 2 : 0;
    // Losses give 0%, and gains beyond the best score's rise stop at 200%.
    x = std::clamp(x, 0.0, 2.0);
    PlayerRatingContent c;
    c.took = "You took command of this power on turn " + std::to_string(t0) +
             (t.PowerRevolutionary[cp] == 1 ? " as a revolutionary player, when this power had "
                                            : " as a regular player, when this power had ") +
             std::to_string(v0) + " victory points.  At that time, the best score in the game was " +
             std::to_string(b0) + " victory points.";
    c.now = "Currently, your power has " + std::to_string(v) + " victory points, while the best score in the game is " +
            std::to_string(best) + " victory points.";
    c.rating = RatingPercent(x);
    return c;
}

WorldBreakdownContent BuildWorldBreakdown(const Session& s) {
    WorldBreakdownContent c;
    const Game g(s.store, s.index);
    c.title = "Worlds Controlled by the '" + PowerNameText(s.store, s.CurrentPower) + "' Power:";
    // The title is built before this check, so an out-of-range power still gets its title, with
    // all counts left at 0.
    if (s.CurrentPower < 1 || s.CurrentPower > kMaxPower) return c;
    for (int w : g.index.WorldsOf(s.CurrentPower)) {
        const int type = g.t.WorldType[w];
        // Only world types 0-2 are counted, into the hostile, barren and fecund slots.
        if (type >= 0 && type <= 2) ++c.counts[static_cast<size_t>(type)];
    }
    // The total comes from PowerWorldCount, not from adding the three counts above.
    c.counts[3] = PowerWorldCount(g, s.CurrentPower);
    return c;
}

}  // namespace corvane
