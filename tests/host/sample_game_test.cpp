// The sample games: complete files, maxima, reproducibility, and the consistency the client relies on.
// Checked through the client's own store and loader, not through the host kit's writer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "data/session.h"
#include "data/text.h"
#include "host/sample_game.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using host::GameSize;
using host::NewGame;
using host::NewGameOptions;
using host::NewGameResult;

// Each band is a closed range, and anything below 0 or above 32000 falls through to "Villains";
// for example, 45 gives "Excellent" and -3 gives "Villains".
const char* Band(int r) {  // the reputation bands of the client's texts
    if (r >= 50 && r <= 32000) return "Spotless";
    if (r >= 40 && r <= 49) return "Excellent";
    if (r >= 25 && r <= 39) return "Good";
    if (r >= 0 && r <= 24) return "OK";
    return "Villains";
}

// One generated game, loaded by the client's unit counter and loader for the first player.
struct LoadedGame {
    // The directory is declared first, so it is destroyed last and outlives the store that reads
    // from it.
    testing::TempDir dir;
    NewGameResult result;
    GameStore store;

    // Unit counting runs before LoadGameData, as in the client. The result is not checked here, so
    // each test asserts result.ok() or relies on the files being present.
    LoadedGame(GameSize size, std::uint32_t seed, int scenario = 0) {
        NewGameOptions o;
        o.root = dir.path();
        o.size = size;
        o.seed = seed;
        o.scenario = scenario;
        result = NewGame(o);
        store.setFolder(result.folder);
        UnitCounter(store);
        LoadGameData(store, 1);
    }
    const GameTables& t() const { return store.tables(); }
};

// The suite runs for both sizes. Both games are generated once per suite with seed 7 and shared by
// every test, so the tests only read them.
class SampleGameTest : public ::testing::TestWithParam<GameSize> {
protected:
    static void SetUpTestSuite() {
        full_ = std::make_unique<LoadedGame>(GameSize::Full, 7);
        small_ = std::make_unique<LoadedGame>(GameSize::Small, 7);
    }
    static void TearDownTestSuite() {
        full_.reset();
        small_.reset();
    }
    // Picks the shared game that matches the parameter.
    LoadedGame& game() const { return GetParam() == GameSize::Full ? *full_ : *small_; }
    static std::unique_ptr<LoadedGame> full_, small_;
};
std::unique_ptr<LoadedGame> SampleGameTest::full_;
std::unique_ptr<LoadedGame> SampleGameTest::small_;

// Names each instantiation "Small" or "Full" instead of an index.
INSTANTIATE_TEST_SUITE_P(Sizes, SampleGameTest, ::testing::Values(GameSize::Small, GameSize::Full),
                         [](const auto& param) { return param.param == GameSize::Full ? "Full" : "Small"; });

// With seed 1, a full game reaches every table maximum in one game. On top of that, one power owns
// more than 1240 of the 3000 ships, and at least two powers use squadrons.
TEST(SampleGame, FullGameReachesEveryMaximumAtOnce) {
    LoadedGame g(GameSize::Full, 1);
    ASSERT_TRUE(g.result.ok()) << g.result.error;
    EXPECT_EQ(g.t().PowerCount, 180);
    EXPECT_EQ(g.t().SystemCount, 400);
    EXPECT_EQ(g.t().WorldCount, 1200);
    EXPECT_EQ(g.t().ShipCount, 3000);
    EXPECT_EQ(g.t().ArmyCount, 4800);
    EXPECT_EQ(g.t().RouteCount, 1600);

    std::map<int, int> shipsOf;
    // Counts owners over all kMaxShip records, so unused records add to owner 0.
    for (int s = 1; s <= kMaxShip; ++s) ++shipsOf[g.t().ShipOwner[s]];
    ASSERT_NE(g.result.bigFleetPower, 0);
    EXPECT_GT(shipsOf[g.result.bigFleetPower], 1240);
    EXPECT_GE(g.result.squadronPowers.size(), 2u);
}

// A small game has exactly 8 powers and 40 systems; the other counts are only bounded from above.
TEST(SampleGame, SmallGameIsSmall) {
    LoadedGame g(GameSize::Small, 1);
    ASSERT_TRUE(g.result.ok()) << g.result.error;
    EXPECT_EQ(g.t().PowerCount, 8);
    EXPECT_EQ(g.t().SystemCount, 40);
    EXPECT_LE(g.t().WorldCount, 120);
    EXPECT_LE(g.t().ShipCount, 80);
    EXPECT_LE(g.t().ArmyCount, 120);
}

// Each catalogue file must have its catalogue size. For each player, the visit file must be 1200
// bytes, the mail file 30640 bytes, and the event file must not be empty.
TEST_P(SampleGameTest, EveryFileHasItsCatalogueSize) {
    const auto& g = game();
    ASSERT_TRUE(g.result.ok()) << g.result.error;
    for (FileId f : kGameFiles)
        EXPECT_EQ(fs::file_size(g.result.folder / FileName(f)), static_cast<uintmax_t>(CatalogueSize(f)))
            << FileName(f);
    ASSERT_FALSE(g.result.players.empty());
    for (const auto& a : g.result.players) {
        EXPECT_EQ(fs::file_size(g.result.folder / PowerFileName("XSV", a.power)), 1200u);
        EXPECT_EQ(fs::file_size(g.result.folder / PowerFileName("XMR", a.power)), 30640u);
        EXPECT_GT(fs::file_size(g.result.folder / PowerFileName("XPE", a.power)), 0u);
    }
}

TEST_P(SampleGameTest, UnusedRecordsCarryNamesOfSpaces) {
    const auto& g = game();
    const auto& t = g.t();
    // Every name above the highest in use is all spaces in the file itself.
    struct Kind {
        // The field holding the name, the highest record number in use, and the table's maximum.
        F name;
        int used, max;
    };
    for (const Kind k : {Kind{F::PowerName, t.PowerCount, kMaxPower}, Kind{F::SystemName, t.SystemCount, kMaxSystem},
                         Kind{F::WorldName, t.WorldCount, kMaxWorld}, Kind{F::ShipName, t.ShipCount, kMaxShip},
                         Kind{F::ArmyName, t.ArmyCount, kMaxArmy}, Kind{F::RouteName, t.RouteCount, kMaxRoute}}) {
        const FieldDesc& d = Field(k.name);
        std::map<FileId, fileio::Bytes> files;
        for (int id = k.used + 1; id <= k.max; ++id) {
            // segmentFor finds the file segment holding record id, since a field can be split
            // across files. Each file is read once and kept in `files`.
            const Segment* s = d.segmentFor(id);
            auto& bytes = files[s->file];
            if (bytes.empty()) bytes = fileio::ReadAll(g.result.folder / FileName(s->file));
            // position(seg, id, 0) is the byte offset of the name's first byte, and all `width`
            // bytes from there must be spaces.
            for (int i = 0; i < d.width; ++i)
                ASSERT_EQ(fileio::GetU8(bytes, d.position(*s, id, 0) + i), ' ') << d.name << " " << id;
        }
    }
    // Gaps below the highest number: blank, owner 0.
    int gaps = 0;
    // A ship numbered within the count but without a name is a gap: the getter returns "" and its
    // owner is 0.
    for (int s = 1; s <= t.ShipCount; ++s)
        if (g.t().ShipName[s].empty()) {
            ++gaps;
            EXPECT_EQ(g.store.GetShipName(s), "");
            EXPECT_EQ(g.t().ShipOwner[s], 0);
        }
    EXPECT_GT(gaps, 0);
    // Stored credentials of powers without a player are spaces, as are unused squadron names.
    const auto envFile = fileio::ReadAll(g.result.folder / "Environ.Dat");
    // Each native power p has 25 bytes starting at vector index 25p-1 (49..73 for p = 2), and all
    // of them must be spaces.
    for (int p : g.result.nativePowers)
        for (int i = 0; i < 25; ++i) EXPECT_EQ(envFile[static_cast<size_t>(25 * p - 1 + i)], ' ');
    const auto squad = fileio::ReadAll(g.result.folder / "Squad.Dat");
    // None of the first 18000 bytes of Squad.Dat may be zero; unused names are filled with text
    // rather than left as zeros.
    for (int i = 0; i < 18000; ++i) ASSERT_NE(squad[static_cast<size_t>(i)], 0) << "squadron name byte " << i + 1;
}

// Three full games with the same two players: a and b use seed 42 and c uses seed 43. The a and b
// games must match file for file and byte for byte, while c must differ in more than 10 files.
TEST(SampleGame, SameSeedGivesSameBytesAndAnotherSeedDoesNot) {
    testing::TempDir a, b, c;
    for (auto* d : {&a, &b, &c}) {
        NewGameOptions o;
        o.root = d->path();
        o.size = GameSize::Full;
        o.seed = d == &c ? 43 : 42;
        o.players = {{"alice", "pw1", 0}, {"bob", "pw2", 0}};
        ASSERT_TRUE(NewGame(o).ok());
    }
    const fs::path ga = host::GameFolder(a.path(), 1), gb = host::GameFolder(b.path(), 1),
                   gc = host::GameFolder(c.path(), 1);
    int files = 0, differing = 0;
    for (const auto& e : fs::directory_iterator(ga)) {
        const auto name = e.path().filename();
        ASSERT_TRUE(fs::exists(gb / name)) << name;
        EXPECT_EQ(fileio::ReadAll(ga / name), fileio::ReadAll(gb / name)) << name;
        differing += fileio::ReadAll(ga / name) != fileio::ReadAll(gc / name);
        ++files;
    }
    // a has no file missing from b, and equal counts mean b has no extra file either.
    EXPECT_EQ(files, static_cast<int>(std::distance(fs::directory_iterator(gb), fs::directory_iterator())));
    EXPECT_GT(differing, 10);
}

// Slot values run from -1 to WorldCount, where -1 and 0 both mean no world. Each world
// 1..WorldCount must sit in exactly one slot over all systems, and no slot may name a world above
// the count.
TEST_P(SampleGameTest, EveryWorldLiesInExactlyOneSystemSlot) {
    const auto& t = game().t();
    std::vector<int> seen(kMaxWorld + 1, 0);
    for (int n = 1; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) {
            const int w = t.SystemWorlds(n, k);
            // Negative values other than -1 are rejected.
            ASSERT_GE(w, -1);
            ASSERT_LE(w, t.WorldCount);
            if (w > 0) ++seen[static_cast<size_t>(w)];
        }
    for (int w = 1; w <= t.WorldCount; ++w) EXPECT_EQ(seen[static_cast<size_t>(w)], 1) << "world " << w;
    for (int w = t.WorldCount + 1; w <= kMaxWorld; ++w) EXPECT_EQ(seen[static_cast<size_t>(w)], 0);
}

// A jump point value is -1 (none), 0 (unexplored) or a destination other than the system itself.
// Every kind must occur, and so must one-way and two-way links; each system needs at least one
// charted exit.
TEST_P(SampleGameTest, JumpPointsOfEveryKind) {
    const auto& t = game().t();
    int none = 0, unexplored = 0, oneWay = 0, twoWay = 0;
    for (int n = 1; n <= t.SystemCount; ++n) {
        int exits = 0;
        for (int k = 1; k <= 6; ++k) {
            const int j = t.SystemJumps(n, k);
            ASSERT_GE(j, -1);
            ASSERT_LE(j, t.SystemCount);
            ASSERT_NE(j, n);
            if (j == -1) ++none;
            if (j == 0) ++unexplored;
            if (j <= 0) continue;
            ++exits;
            bool back = false;
            // A link counts as two-way if any of the destination's six jump points leads back to
            // n.
            for (int m = 1; m <= 6; ++m) back = back || t.SystemJumps(j, m) == n;
            back ? ++twoWay : ++oneWay;
        }
        EXPECT_GT(exits, 0) << "system " << n << " has no way out";
    }
    EXPECT_GT(none, 0);
    EXPECT_GT(unexplored, 0);
    EXPECT_GT(oneWay, 0);
    EXPECT_GT(twoWay, 0);
    // Every system is reachable from Sol over charted jump points.
    std::vector<int> reached(static_cast<size_t>(t.SystemCount + 1), 0), todo = {1};
    reached[1] = 1;
    while (!todo.empty()) {
        const int n = todo.back();
        todo.pop_back();
        for (int k = 1; k <= 6; ++k) {
            const int j = t.SystemJumps(n, k);
            if (j > 0 && !reached[static_cast<size_t>(j)]) reached[static_cast<size_t>(j)] = 1, todo.push_back(j);
        }
    }
    for (int n = 1; n <= t.SystemCount; ++n) EXPECT_TRUE(reached[static_cast<size_t>(n)]) << "system " << n;
}

// For each named ship, the owner must be a power in range with status 100 or more, and the system
// must be in range. Place is 1..12: places 1-6 are world slots and 7-12 are jump points place-6,
// so place 9 means jump point 3.
TEST_P(SampleGameTest, ShipsStandAtValidPlacesWithMoveHistories) {
    const auto& g = game();
    const auto& t = g.t();
    std::set<int> histories;
    const auto envFile = fileio::ReadAll(g.result.folder / "Environ.Dat");
    for (int s = 1; s <= t.ShipCount; ++s) {
        if (t.ShipName[s].empty()) continue;
        const int n = t.ShipSystem[s], place = t.ShipPlace[s];
        ASSERT_GE(t.ShipOwner[s], 1) << "ship " << s;
        ASSERT_LE(t.ShipOwner[s], t.PowerCount);
        EXPECT_GE(t.PowerStatus[t.ShipOwner[s]], 100) << "ship " << s << " of a native people";
        ASSERT_GE(n, 1) << "ship " << s;
        ASSERT_LE(n, t.SystemCount);
        ASSERT_GE(place, 1);
        ASSERT_LE(place, 12);
        // A ship at a world slot needs a world or -1 there; only 0 is rejected. A ship at a jump
        // point needs a point that is not -1.
        if (place <= 6) EXPECT_NE(t.SystemWorlds(n, place), 0) << "ship " << s << " at an empty slot";
        else EXPECT_NE(t.SystemJumps(n, place - 6), -1) << "ship " << s << " at a missing jump point";
        EXPECT_GE(t.ShipType[s], 1);
        EXPECT_LE(t.ShipType[s], 7);
        // The move history byte of ships 1..2000 is at 6400+s and of higher ships at 10400+s, so
        // ship 2001 reads index 12401. It must match GetShipMoveHistory.
        const int h = s <= 2000 ? fileio::GetU8(envFile, 6400 + s) : fileio::GetU8(envFile, 10400 + s);
        EXPECT_EQ(h, g.store.GetShipMoveHistory(s));
        // Values 1..12 are places as above, must be valid for the ship's system, and are all
        // recorded as 1. Every other value is recorded as it is.
        if (h >= 1 && h <= 12) {
            if (h <= 6) EXPECT_NE(t.SystemWorlds(n, h), 0) << "ship " << s << " came from an empty slot";
            else EXPECT_NE(t.SystemJumps(n, h - 6), -1) << "ship " << s << " came from a missing jump point";
            histories.insert(1);
        } else {
            histories.insert(h);
        }
    }
    // With 0, 1, 100 and 200 required, a set size above 4 means at least one ship has some further
    // value.
    for (int h : {0, 1, 100, 200}) EXPECT_TRUE(histories.count(h)) << "no ship with move history " << h;
    EXPECT_GT(histories.size(), 4u) << "no ship without movement data";
}

// A ship with cargo 2 carries army ShipCargoRef and must be of type 1, 2 or 6. An army on no world
// (ArmyWorld ≤ 0) must be aboard exactly one ship of its owner, and an army on a world must be
// aboard none.
TEST_P(SampleGameTest, ArmiesStandOnWorldsOrTravelAboardTheirShips) {
    const auto& t = game().t();
    std::map<int, int> carrierOf;  // army -> ship
    for (int s = 1; s <= t.ShipCount; ++s) {
        if (t.ShipCargo[s] != 2) continue;
        const int a = t.ShipCargoRef[s];
        ASSERT_GE(a, 1);
        ASSERT_LE(a, t.ArmyCount);
        EXPECT_TRUE(t.ShipType[s] == 1 || t.ShipType[s] == 2 || t.ShipType[s] == 6) << "ship " << s;
        EXPECT_EQ(carrierOf.count(a), 0u) << "army " << a << " is aboard two ships";
        carrierOf[a] = s;
    }
    int aboard = 0, onWorlds = 0;
    for (int a = 1; a <= t.ArmyCount; ++a) {
        if (t.ArmyName[a].empty()) {
            EXPECT_EQ(t.ArmyOwner[a], 0);
            continue;
        }
        ASSERT_GE(t.ArmyOwner[a], 1) << "army " << a;
        const int w = t.ArmyWorld[a];
        if (w <= 0) {
            ++aboard;
            ASSERT_TRUE(carrierOf.count(a)) << "army " << a << " is aboard no ship";
            EXPECT_EQ(t.ShipOwner[carrierOf[a]], t.ArmyOwner[a]);
        } else {
            ++onWorlds;
            EXPECT_LE(w, t.WorldCount);
            EXPECT_EQ(carrierOf.count(a), 0u) << "army " << a << " is on a world and aboard a ship";
        }
        const int type = t.ArmyType[a];
        // Army types 0..4, 249 and 250 are the only ones accepted.
        EXPECT_TRUE((type >= 0 && type <= 4) || type == 249 || type == 250) << type;
    }
    EXPECT_GT(aboard, 0);
    EXPECT_GT(onWorlds, aboard);
    // Each carried army is aboard exactly one ship, so the number of carriers equals the number of
    // armies aboard.
    EXPECT_EQ(static_cast<int>(carrierOf.size()), aboard);
}

TEST_P(SampleGameTest, PowersOfEveryKindWithReputationsInEveryBand) {
    const auto& g = game();
    const auto& t = g.t();
    std::set<std::string> bands;
    std::set<int> attitudes;
    for (const auto& a : g.result.players) {
        EXPECT_TRUE(IsPlayerPower(g.store, a.power));
        EXPECT_GE(t.PowerStatus[a.power], 100);
        EXPECT_EQ(TrimRight(DecodeUserName(g.store.GetStoredUserName(a.power))), a.user);
        EXPECT_EQ(TrimRight(DecodePassword(g.store.GetStoredPassword(a.power))), a.password);
        bands.insert(Band(g.store.GetReputation(a.power)));
    }
    EXPECT_EQ(bands.size(), 5u);
    ASSERT_FALSE(g.result.nativePowers.empty());
    for (int p : g.result.nativePowers) {
        EXPECT_FALSE(IsPlayerPower(g.store, p));
        const int status = t.PowerStatus[p];
        EXPECT_GE(status, 1);
        EXPECT_LE(status, 5);
        attitudes.insert(status);
        const int target = g.store.GetAttitudeTarget(p);
        ASSERT_GE(target, 1);
        EXPECT_GE(t.PowerStatus[target], 100) << "native power " << p << " looks to another native power";
    }
    // With fewer than five native powers, each must still have a different status; with five or
    // more, all five statuses must appear.
    EXPECT_EQ(attitudes.size(), std::min<size_t>(5, g.result.nativePowers.size()));
    ASSERT_FALSE(g.result.unplayedPowers.empty());
    for (int p : g.result.unplayedPowers) {
        EXPECT_FALSE(IsPlayerPower(g.store, p));
        EXPECT_GE(t.PowerStatus[p], 100);
    }
    EXPECT_EQ(g.store.GetPowerName(1), "Terran Union");
    EXPECT_EQ(g.store.GetPowerHomeworld(1), 3);
    EXPECT_EQ(t.WorldName[3], "Earth");
    EXPECT_EQ(t.WorldOwner[3], 1);
}

// The alliance table must be symmetric, and for powers 1..10 the store's getter must agree with
// it. Both members of an alliance have status 100 or more. Power 1 needs at least two allies, and
// pairs counts each alliance once in each direction.
TEST_P(SampleGameTest, AlliancesAreSymmetricAndPowerOneHasAllies) {
    const auto& g = game();
    int allies1 = 0, pairs = 0;
    for (int a = 1; a <= g.t().PowerCount; ++a)
        for (int b = 1; b <= g.t().PowerCount; ++b) {
            if (a == b) continue;
            EXPECT_EQ(g.t().AllianceTable(a, b), g.t().AllianceTable(b, a));
            if (a <= 10) {
                EXPECT_EQ(g.store.GetAllianceRelation(a, b), g.t().AllianceTable(a, b));
            }
            if (g.t().AllianceTable(a, b)) {
                ++pairs;
                EXPECT_GE(g.t().PowerStatus[a], 100);
                EXPECT_GE(g.t().PowerStatus[b], 100);
            }
            if (a == 1 && g.t().AllianceTable(a, b)) ++allies1;
        }
    EXPECT_GE(allies1, 2);
    EXPECT_GT(pairs, allies1);
}

// Each world has six civilian groups, each a power and a count. No count may be negative, and no
// power in 1..kMaxPower may hold two populated groups on one world.
TEST_P(SampleGameTest, CivilianGroupsOfSeveralPowers) {
    const auto& t = game().t();
    int mixed = 0, helots = 0, zeroCount = 0;
    for (int w = 1; w <= t.WorldCount; ++w) {
        std::set<int> powers;
        for (int k = 1; k <= 6; ++k) {
            const int p = t.CivilianPower(w, k), c = t.CivilianCount(w, k);
            EXPECT_GE(c, 0);
            if (p == kHelots && c > 0) ++helots;
            // A group that has a power but a count of 0 is counted; at least one must exist.
            if (p != 0 && c == 0) ++zeroCount;
            if (p >= 1 && p <= kMaxPower && c > 0) {
                EXPECT_TRUE(powers.insert(p).second) << "two groups of power " << p << " on world " << w;
                EXPECT_LE(p, t.PowerCount);
            }
        }
        // Worlds with populated groups of three or more such powers count as mixed.
        if (powers.size() >= 3) ++mixed;
    }
    EXPECT_GT(mixed, 0);
    EXPECT_GT(helots, 0);
    EXPECT_GT(zeroCount, 0);
}

// XMR001.Dat starts at turn 1. For each sender j there are two 80-byte lines at vector indices
// 170j-120 and 170j-40, so j = 1 gives 50 and 130.
TEST_P(SampleGameTest, FirstPowerHasMessagesFromMetPowersOnly) {
    const auto& g = game();
    EXPECT_TRUE(g.t().HasNewMessages);
    const auto xmr = fileio::ReadAll(g.result.folder / "XMR001.Dat");
    EXPECT_EQ(fileio::GetI16(xmr, 1), 1);
    int fromMet = 0, fromStrangers = 0, blankFirstLine = 0;
    for (int j = 1; j <= kMaxPower; ++j) {
        std::string l1, l2;
        for (int i = 0; i < 80; ++i) {
            l1 += static_cast<char>(xmr[static_cast<size_t>(170 * j - 120 + i)]);
            l2 += static_cast<char>(xmr[static_cast<size_t>(170 * j - 40 + i)]);
        }
        // Unused lines are padded with characters rather than zeros, so the first byte of a line
        // is never zero.
        ASSERT_NE(l1[0], '\0');
        if (IsBlank(l1) && IsBlank(l2)) continue;
        EXPECT_NE(j, 1);
        g.t().PowerMetOnWorld[j] ? ++fromMet : ++fromStrangers;
        if (IsBlank(l1)) ++blankFirstLine;
    }
    EXPECT_GE(fromMet, 3);
    EXPECT_LE(fromStrangers, 1);
    // Exactly one message has a blank first line but text in its second.
    EXPECT_EQ(blankFirstLine, 1);
}

// The event file starts with the turn-1 header and ends with the "\r\n \r\n" separator. Systems
// above the count have visit age 0, and those within the count must show all five age groups
// below.
TEST_P(SampleGameTest, TurnEventsAndVisitsOfEveryAge) {
    const auto& g = game();
    const auto xpe = fileio::ReadAll(g.result.folder / "XPE001.Dat");
    const std::string text(xpe.begin(), xpe.end());
    EXPECT_EQ(text.rfind("Turn 1 events for the Terran Union power\r\n \r\n", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 5), "\r\n \r\n");
    std::set<std::string> ages;
    for (int n = 1; n <= kMaxSystem; ++n) {
        const int age = g.store.GetVisitAge(1, n);
        ASSERT_LE(age, 200);
        if (n > g.t().SystemCount) {
            EXPECT_EQ(age, 0);
            continue;
        }
        // 0 means never visited, 200 last turn, 199 two turns ago, and 1 the oldest; all other
        // values count as in between.
        ages.insert(age == 0     ? "never"
                    : age == 200 ? "last turn"
                    : age == 1   ? "oldest"
                    : age == 199 ? "two turns"
                                 : "between");
        // Age 200 requires power 1 to be present, and the stored world count must equal the number
        // of world slots holding a world.
        if (age == 200) {
            EXPECT_EQ(g.t().SystemPresence(n, 1), 1) << "system " << n;
            int worlds = 0;
            for (int k = 1; k <= 6; ++k) worlds += g.t().SystemWorlds(n, k) > 0;
            EXPECT_EQ(g.store.GetVisitWorlds(1, n), worlds);
        }
        EXPECT_LE(g.store.GetVisitHabitable(1, n), g.store.GetVisitWorlds(1, n));
    }
    EXPECT_EQ(ages.size(), 5u);
}

// The defaults of a fresh game: turn 1, game 1, the program's version as the newest client
// version, and a deadline that is a valid calendar date and time in 2027 or later.
TEST_P(SampleGameTest, GameValues) {
    const auto& s = game().store;
    EXPECT_EQ(s.GetTurnNumber(), 1);
    EXPECT_EQ(s.GetGameId(), 1);
    EXPECT_EQ(s.GetNewestClientVersion(), kProgramVersion);
    EXPECT_GE(s.GetDeadlineDay(), 1);
    EXPECT_LE(s.GetDeadlineDay(), 31);
    EXPECT_GE(s.GetDeadlineMonth(), 1);
    EXPECT_LE(s.GetDeadlineMonth(), 12);
    EXPECT_GE(s.GetDeadlineYear(), 2027);
    EXPECT_LE(s.GetDeadlineHour(), 23);
    EXPECT_LE(s.GetDeadlineMinute(), 59);
    EXPECT_GT(s.GetTurnLengthDays(), 0);
    EXPECT_GT(s.GetEnvironDate(), 0);
    EXPECT_EQ(s.GetScenarioCode(), 0);
    // The diplomacy type may be anything except 1.
    EXPECT_NE(s.GetDiplomacyType(), 1);
}

// Power 1 is first among the powers using squadrons. A squadron whose system is ≤ 0 is free and
// named "unnamed"; a used one has at least two ships, all at its system and place.
TEST_P(SampleGameTest, SquadronsInUseGatherTheirShips) {
    const auto& g = game();
    ASSERT_FALSE(g.result.squadronPowers.empty());
    EXPECT_EQ(g.result.squadronPowers.front(), 1);
    int squadrons = 0, free = 0;
    for (int p = 1; p <= g.t().PowerCount; ++p)
        for (int q = 1; q <= kSquadronsPerPower; ++q) {
            const int n = g.store.GetSquadronSystem(p, q);
            if (n <= 0) {
                ++free;
                EXPECT_EQ(g.store.GetSquadronName(p, q), "unnamed");
                continue;
            }
            ++squadrons;
            int members = 0;
            for (int s = 1; s <= g.t().ShipCount; ++s) {
                if (g.t().ShipOwner[s] != p || g.store.GetShipSquadron(s) != q) continue;
                ++members;
                EXPECT_EQ(g.t().ShipSystem[s], n);
                EXPECT_EQ(g.t().ShipPlace[s], g.store.GetSquadronPlace(p, q));
            }
            EXPECT_GE(members, 2) << "squadron " << q << " of power " << p;
        }
    EXPECT_GT(squadrons, 0);
    EXPECT_GT(free, 0);
}

// Each named route lies in a valid system, and its load slot holds a world. The unload slot is
// either 0 or a slot that holds a world.
TEST_P(SampleGameTest, RoutesLinkTwoWorldSlotsOfTheirSystem) {
    const auto& g = game();
    int runners = 0;
    for (int r = 1; r <= g.t().RouteCount; ++r) {
        if (g.store.GetRouteName(r).empty()) continue;
        const int n = g.store.GetRouteSystem(r);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, g.t().SystemCount);
        const int load = g.store.GetRouteLoadSlot(r), unload = g.store.GetRouteUnloadSlot(r);
        ASSERT_GE(load, 1);
        EXPECT_GT(g.t().SystemWorlds(n, load), 0);
        if (unload) {
            EXPECT_GT(g.t().SystemWorlds(n, unload), 0);
        }
    }
    // Ships with order 200 run a route: ShipOrderDest is a route number, and that route's system
    // must be the ship's system.
    for (int s = 1; s <= g.t().ShipCount; ++s)
        if (g.t().ShipOrder[s] == 200) {
            ++runners;
            EXPECT_EQ(g.store.GetRouteSystem(g.t().ShipOrderDest[s]), g.t().ShipSystem[s]);
        }
    EXPECT_GT(runners, 0);
}

// Scenarios 1 and 2 are set by option and stored as ScenarioCode; scenario 1 gives 37 transportees
// and scenario 2 gives none. Power 1 owns at least five type-2 worlds besides world 3 in full
// games but fewer in small ones.
TEST(SampleGame, ScenariosAreReachableByOption) {
    struct Case {
        GameSize size;
        int scenario;
        bool fiveFecund;
    };
    for (const Case c : {Case{GameSize::Small, 1, false}, Case{GameSize::Small, 2, false},
                         Case{GameSize::Full, 1, true}, Case{GameSize::Full, 2, true}}) {
        LoadedGame g(c.size, 3, c.scenario);
        ASSERT_TRUE(g.result.ok());
        EXPECT_EQ(g.t().ScenarioCode, c.scenario);
        EXPECT_EQ(g.store.GetScenarioTransportees(), c.scenario == 1 ? 37 : 0);
        int fecund = 0;
        // World 3 is left out of the count; it is power 1's homeworld Earth in these games.
        for (int w = 1; w <= g.t().WorldCount; ++w)
            fecund += w != 3 && g.t().WorldOwner[w] == 1 && g.t().WorldType[w] == 2;
        EXPECT_EQ(fecund >= 5, c.fiveFecund) << fecund;
    }
}

// Game 12 lives in Corvane/G00012 under the root, and turn 9 is written both to the store's files
// and to XMR001.Dat.
TEST(SampleGame, NamedPlayersTakeTheFirstPowers) {
    testing::TempDir dir;
    NewGameOptions o;
    o.root = dir.path();
    o.game = 12;
    o.turn = 9;
    // Named players take powers 1 and 2 in the order given. The 12-character name a123456789bc is
    // accepted, and further players are generated, each passing the same name and password checks.
    o.players = {{"zed", "abc12", 0}, {"a123456789bc", "zzzzz", 0}};
    const NewGameResult r = NewGame(o);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.folder, dir.path() / "Corvane" / "G00012");
    ASSERT_GE(r.players.size(), 3u);
    EXPECT_EQ(r.players[0].user, "zed");
    EXPECT_EQ(r.players[0].power, 1);
    EXPECT_EQ(r.players[1].user, "a123456789bc");
    EXPECT_EQ(r.players[1].power, 2);
    std::set<std::string> users;
    for (const auto& a : r.players) {
        EXPECT_TRUE(host::CheckUserName(a.user).empty()) << a.user;
        EXPECT_TRUE(host::CheckPassword(a.password).empty()) << a.password;
        EXPECT_TRUE(users.insert(a.user).second);
    }
    GameStore store(r.folder);
    EXPECT_EQ(store.GetTurnNumber(), 9);
    EXPECT_EQ(store.GetGameId(), 12);
    EXPECT_EQ(fileio::GetI16(fileio::ReadAll(r.folder / "XMR001.Dat"), 1), 9);
}

// With no players given, the game is game 1 and "demo" with password "star1" plays power 1.
TEST(SampleGame, DefaultPlayerIsTheDemoPlayer) {
    testing::TempDir dir;
    NewGameOptions o;
    o.root = dir.path();
    const NewGameResult r = NewGame(o);
    ASSERT_TRUE(r.ok());
    ASSERT_FALSE(r.players.empty());
    EXPECT_EQ(r.players[0].user, "demo");
    EXPECT_EQ(r.players[0].password, "star1");
    EXPECT_EQ(r.players[0].power, 1);
    EXPECT_EQ(r.folder, dir.path() / "Corvane" / "G00001");
}

// Each case must make NewGame fail and leave its root directory empty, so options are checked
// before anything is written.
TEST(SampleGame, RefusedOptionsWriteNothing) {
    struct Case {
        const char* why;
        NewGameOptions o;
    };
    auto with = [](auto change) {
        NewGameOptions o;
        // Each case's root is replaced in the loop below by a fresh, empty temporary directory
        // before NewGame runs.
        o.root = "placeholder";
        change(o);
        return o;
    };
    const std::vector<Case> cases = {
        {"game 0", with([](auto& o) { o.game = 0; })},
        {"game 32001", with([](auto& o) { o.game = 32001; })},
        {"turn 0", with([](auto& o) { o.turn = 0; })},
        {"scenario 3", with([](auto& o) { o.scenario = 3; })},
        {"capital letter", with([](auto& o) {
             o.players = {{"Demo", "star1", 0}};
         })},
        {"13 characters", with([](auto& o) {
             o.players = {{"abcdefghijklm", "star1", 0}};
         })},
        {"empty user", with([](auto& o) {
             o.players = {{"", "star1", 0}};
         })},
        {"6-character password", with([](auto& o) {
             o.players = {{"demo", "star12", 0}};
         })},
        {"blank in password", with([](auto& o) {
             o.players = {{"demo", "st r", 0}};
         })},
        {"empty password", with([](auto& o) {
             o.players = {{"demo", "", 0}};
         })},
        {"same user twice", with([](auto& o) {
             o.players = {{"demo", "a", 0}, {"demo", "b", 0}};
         })},
        {"more players than a small game has", with([](auto& o) {
             for (int i = 0; i < 6; ++i) o.players.push_back({"p" + std::to_string(i), "pw", 0});
         })},
    };
    // c is taken by value so its root can be set without changing the const vector.
    for (auto c : cases) {
        testing::TempDir dir;
        c.o.root = dir.path();
        const NewGameResult r = NewGame(c.o);
        EXPECT_FALSE(r.ok()) << c.why;
        EXPECT_TRUE(fs::is_empty(dir.path())) << c.why;
    }
}

// A full game is written and then rewritten as a small game in the same folder. The old visit file
// of power 149 and a stale order file are removed, an unrelated file stays, and the new game
// counts 60 ships.
TEST(SampleGame, RewritingAGameDropsPerPowerFilesOfTheOldOne) {
    testing::TempDir dir;
    NewGameOptions o;
    o.root = dir.path();
    o.size = GameSize::Full;
    ASSERT_TRUE(NewGame(o).ok());
    const fs::path folder = host::GameFolder(dir.path(), 1);
    fileio::WriteAll(folder / "XPO001.Dat", fileio::Bytes(10, 1));
    fileio::WriteAll(folder / "notes.txt", fileio::Bytes(3, 'x'));
    // The full game must have written this file, or its absence later would prove nothing.
    ASSERT_TRUE(fs::exists(folder / "XSV149.Dat"));
    o.size = GameSize::Small;
    ASSERT_TRUE(NewGame(o).ok());
    EXPECT_FALSE(fs::exists(folder / "XSV149.Dat"));
    EXPECT_FALSE(fs::exists(folder / "XPO001.Dat"));
    EXPECT_TRUE(fs::exists(folder / "XSV001.Dat"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));  // not ours to remove
    GameStore store(folder);
    UnitCounter(store);
    EXPECT_EQ(store.tables().ShipCount, 60);
}

}  // namespace
}  // namespace corvane
