#pragma once
// The top-five rankings, the player rating and the world breakdown: three small windows that
// compare the power with the others and with itself. Only the winning and the most advanced
// rankings show exact figures; the others hide the other powers' strength behind vague amounts.
#include <array>
#include <string>
#include <vector>

#include "data/session.h"

namespace corvane {

// "some", "more than 2" ... "millions of", by the absolute value of v.
std::string VagueAmount(long long v);

// The trade value of a world in half points (0, 1, 2 or 4) given its trading post's owner.
int TradeValue(const GameTables& t, int world, int postOwner);
// Half points to whole ones, a half going to the even neighbour.
int HalfPointsToWhole(int halves);

inline constexpr int kRankingCount = 8;
inline constexpr int kRankedPlaces = 5;

// Every power's measure for the eight rankings (1-8, index 0 unused), in one pass over the units.
struct PowerMeasures {
    std::array<std::vector<long long>, kRankingCount + 1> of;  // of[r][p], p 0..PowerCount
};
// `tradingPosts[w]` is the owner of world w's trading post (index 0 unused).
PowerMeasures AllPowerMeasures(const Session& s, const std::vector<int>& tradingPosts);
std::vector<int> ReadTradingPosts(const GameStore& store);

// The five entries of a ranking, descending; empty entries hold power 0. Among equal values the
// lower-numbered power stays ahead.
struct RankEntry {
    int power = 0;
    long long value = 0;
    friend bool operator==(const RankEntry&, const RankEntry&) = default;
};
std::array<RankEntry, kRankedPlaces> TopFive(const std::vector<long long>& measure);

// The ranking a "frmTop5:N" menu entry opens, in the View menu's order (Winning, Largest, Most
// Advanced, Most Industrialized, Most Populous, Richest, Trading, Villains).
int RankingOfMenuEntry(int entry);

struct RankingPageContent {
    std::string title;
    std::vector<std::string> lines;
};
// Ranking 1-8; any other number gives an empty list.
RankingPageContent BuildRankingPage(const Session& s, int ranking);

struct PlayerRatingContent {
    std::string took, now, rating;  // lbl01, lbl02, lblRating
};
// 100 x with one decimal: "45.6%".
std::string RatingPercent(double x);
PlayerRatingContent BuildPlayerRating(const Session& s);

struct WorldBreakdownContent {
    std::string title;
    std::array<int, 4> counts{};  // hostile, barren, fecund, all controlled
};
WorldBreakdownContent BuildWorldBreakdown(const Session& s);

}  // namespace corvane
