/*
 * Builds a new sample game from a set of options and writes it into the game's folder. NewGame
 * checks the options and the player accounts, then runs Generator, whose run() fills one GameImage
 * in a fixed order: blank files, roles and accounts, systems, homes, worlds, powers, alliances,
 * ships and armies, squadrons, routes, ship orders, game values. Generator keeps each decision in
 * member tables (slots, jumps, world owners, ship plans) that later steps read. Ship positions
 * live in ships_ and are copied to the image again after every step that moves ships. NewGame then
 * removes stale per-power files and writes each player's visited, message and event files before
 * saving the image.
 */
#include "host/sample_game.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>

#include "data/credentials.h"
#include "data/session.h"
#include "data/tables.h"
#include "host/game_image.h"
#include "host/host_rules.h"

namespace corvane::host {
namespace fs = std::filesystem;
using detail::Rng;

namespace {

// Sizes for one game size: the counts are the highest numbers used for powers, systems, worlds,
// ships, armies and routes, and the gap lists name numbers below those that stay unused.
struct Plan {
    int powers, systems, worlds, ships, armies, routes;
    int bigFleet;                                    // ships of power 1 (0: an even share)
    int fecundColonies1;                             // fecund worlds of power 1 besides Earth
    int squadrons1;                                  // squadrons in use of power 1
    std::vector<int> shipGaps, armyGaps, routeGaps;  // numbers left unused below the highest
};

// Full takes the kMax limits and gives power 1 a fleet of 1250 ships; any other size gets the
// small plan: 8 powers, 40 systems, 100 worlds, 60 ships, 90 armies, 12 routes, bigFleet 0 so
// power 1 gets a quarter of the ships, and gaps 9, 40 and 5.
Plan PlanFor(GameSize size) {
    if (size == GameSize::Full)
        return {kMaxPower, kMaxSystem, kMaxWorld, kMaxShip,         kMaxArmy,          kMaxRoute,
                1250,      6,          10,        {17, 1999, 2500}, {100, 1601, 3300}, {800}};
    return {8, 40, 100, 60, 90, 12, 0, 3, 3, {9}, {40}, {5}};
}

// None marks power numbers beyond the plan, which get no home, worlds or units.
enum class Role : unsigned char { None, Player, Unplayed, Native };

// Small: powers 1-5 are players, 6-7 natives, 8 unplayed, any higher number None. Other sizes:
// every multiple of 6 is native, p % 18 == 10 is unplayed (10, 28, 46, ...), and the rest are
// players; such p leave remainder 4 mod 6, so the two tests never overlap. Power 1 is a player in
// both sizes, which later steps rely on.
Role RoleOf(GameSize size, int p) {
    if (size == GameSize::Small) {
        if (p <= 5) return Role::Player;
        if (p <= 7) return Role::Native;
        return p == 8 ? Role::Unplayed : Role::None;
    }
    if (p % 6 == 0) return Role::Native;
    if (p % 18 == 10) return Role::Unplayed;
    return Role::Player;
}

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// Thirty syllables, drawn with range(0, 29); each starts with a lowercase letter, which
// newSystemName capitalises by offset.
constexpr const char* kSyllables[] = {"al", "bra", "cor", "dra", "el", "fen", "gal", "hy",  "ix",  "jor",
                                      "ka", "lum", "mor", "nex", "or", "pra", "qua", "ran", "sol", "tur",
                                      "ul", "vex", "wen", "xan", "yr", "zel", "ae",  "bri", "cy",  "dun"};
// Index 0 is unused: a world's rank within its system is 1-6, since a system has six slots.
constexpr const char* kRoman[] = {"", "I", "II", "III", "IV", "V", "VI"};
constexpr const char* kForms[] = {"Union",    "Empire",   "League",  "Compact",
                                  "Dominion", "Republic", "Concord", "Hegemony"};
constexpr const char* kNativeForms[] = {"Natives", "Tribes", "Clans", "Folk", "Hives"};
constexpr const char* kShipWords[] = {"Vigilant", "Resolute",   "Meridian", "Corsair", "Halcyon",   "Tempest", "Beacon",
                                      "Sentinel", "Pathfinder", "Aurora",   "Nomad",   "Harbinger", "Zephyr",  "Orion"};
constexpr const char* kArmyWords[] = {"Guard", "Lancer", "Hussar", "Legion", "Corps", "Ranger", "Fusilier"};
constexpr const char* kSquadWords[] = {"Home Fleet", "Vanguard", "Reserve", "Picket", "Escort",
                                       "Strike",     "Raiders",  "Convoy",  "Patrol", "Lancers"};
constexpr const char* kRouteWords[] = {"Ore", "Grain", "Water", "Fuel", "Metal", "Spice"};
// kBuildCodes and kBuildPoints are parallel arrays drawn with one shared index, so each code gets
// its own range for the build parameter.
constexpr int kBuildCodes[] = {1, 2, 3, 4, 6, 10, 13, 40};
constexpr int kBuildPoints[] = {2, 5, 10, 20, 40, 10, 7, 300};

// The six civilian groups of a world, one power field and one count field each; a slot is free
// while both are 0.
constexpr std::array<F, 6> kCivPower = {F::CivilianPower1, F::CivilianPower2, F::CivilianPower3,
                                        F::CivilianPower4, F::CivilianPower5, F::CivilianPower6};
constexpr std::array<F, 6> kCivCount = {F::CivilianCount1, F::CivilianCount2, F::CivilianCount3,
                                        F::CivilianCount4, F::CivilianCount5, F::CivilianCount6};

// Turn 1 of every sample game starts on Monday 4 January 2027; turns last a week.
constexpr int kTurnDays = 7;
// Turn 1's start day plus seven days per later turn, with the product taken in long; turn 3, for
// example, starts 14 days after turn 1.
long TurnStartDays(int turn) { return detail::DaysFromCivil(2027, 1, 4) + static_cast<long>(kTurnDays) * (turn - 1); }

// Generates every part of one game into g_ and reports players, native, unplayed, squadron and
// big-fleet powers into the caller's result.
class Generator {
public:
    // Keeps references to the options and the result, so both must outlive the generator; NewGame
    // holds both for the whole call.
    Generator(const NewGameOptions& o, NewGameResult& r) : opt_(o), res_(r), plan_(PlanFor(o.size)), rng_(o.seed) {}

    // The order matters: homes need the world counts of makeSystems, worlds need homes and
    // accounts, ships need homes and world owners, squadrons and routes need fleet_, and
    // finishShips skips ships that squadrons or routes have claimed.
    void run() {
        createImages();
        makeRoles();
        makeSystems();
        makeHomes();
        makeWorlds();
        makePowers();
        makeAlliances();
        makeShipsAndArmies();
        makeSquadrons();
        makeRoutes();
        finishShips();
        makeEnvironment();
    }
    // Returns the generator's own image by reference, valid while the generator lives.
    GameImage& image() { return g_; }
    const std::vector<Role>& roles() const { return role_; }

private:
    // ---- files and blank names
    void createImages() {
        // Creates every game file, then blanks every name and stored credential up to the kMax
        // limits, not just the numbers the plan uses, so unused numbers hold empty text.
        for (FileId f : kGameFiles) g_.create(f);
        for (int p = 1; p <= kMaxPower; ++p) {
            g_.setText(F::PowerName, p, "");
            g_.setText(F::StoredUserName, p, "");
            g_.setText(F::StoredPassword, p, "");
            for (int q = 1; q <= kSquadronsPerPower; ++q) g_.setText(F::SquadronName, p, q, "");
        }
        for (int n = 1; n <= kMaxSystem; ++n) g_.setText(F::SystemName, n, "");
        for (int w = 1; w <= kMaxWorld; ++w) g_.setText(F::WorldName, w, "");
        for (int s = 1; s <= kMaxShip; ++s) g_.setText(F::ShipName, s, "");
        for (int a = 1; a <= kMaxArmy; ++a) g_.setText(F::ArmyName, a, "");
        for (int r = 1; r <= kMaxRoute; ++r) g_.setText(F::RouteName, r, "");
    }

    // ---- powers and accounts
    void makeRoles() {
        // Index 0 is unused; entries above the plan's powers stay None.
        role_.assign(kMaxPower + 1, Role::None);
        for (int p = 1; p <= plan_.powers; ++p) role_[static_cast<size_t>(p)] = RoleOf(opt_.size, p);
        // A copy, so the demo account can be added when the caller names no players; it then goes
        // to the first player power, power 1.
        std::vector<PlayerAccount> named = opt_.players;
        if (named.empty()) named.push_back({kDemoUser, kDemoPassword, 0});
        std::set<std::string> users;
        // Every named user goes into the set first, so a generated name never equals a name given
        // later in the list.
        for (const auto& a : named) users.insert(a.user);
        size_t next = 0;
        // Named accounts go to player powers in number order. When they run out, each remaining
        // player power gets "power<p>", with 'x' appended until unused (power 3 becomes "power3x"
        // if "power3" is named), and a random password of kMaxPasswordLength characters from the
        // first 36 entries of kPlainSet. Native and unplayed powers are only listed.
        for (int p = 1; p <= plan_.powers; ++p) {
            if (role_[static_cast<size_t>(p)] == Role::Native) res_.nativePowers.push_back(p);
            if (role_[static_cast<size_t>(p)] == Role::Unplayed) res_.unplayedPowers.push_back(p);
            if (role_[static_cast<size_t>(p)] != Role::Player) continue;
            PlayerAccount a;
            if (next < named.size()) {
                a = named[next++];
            } else {
                a.user = "power" + std::to_string(p);
                while (users.count(a.user)) a.user += 'x';
                users.insert(a.user);
                for (int i = 0; i < kMaxPasswordLength; ++i) a.password += kPlainSet[rng_.range(0, 35)];
            }
            // Whatever power the caller gave an account is replaced by the power it is placed on.
            a.power = p;
            res_.players.push_back(a);
            // The image stores the encoded forms while res_.players keeps the plain ones; both
            // encoders draw from the main random engine, so they shift every later draw.
            g_.setText(F::StoredUserName, p, EncodeUserName(a.user, rng_.engine()));
            g_.setText(F::StoredPassword, p, EncodePassword(a.password, rng_.engine()));
        }
    }

    // ---- star systems: names, world slots, jump points
    std::string newSystemName() {
        // Two syllables, or three with 25% chance; names longer than 11 characters are redrawn.
        // After 50 attempts a random lowercase letter is appended so repeated collisions end. A
        // name is returned only if usedNames_ did not hold it yet, so names stay unique across
        // calls.
        for (int attempt = 0;; ++attempt) {
            std::string s;
            const int parts = rng_.chance(25) ? 3 : 2;
            for (int i = 0; i < parts; ++i) s += kSyllables[rng_.range(0, 29)];
            if (s.size() > 11) continue;
            s[0] = static_cast<char>(s[0] - 'a' + 'A');
            if (attempt > 50) s += static_cast<char>('a' + rng_.range(0, 25));
            if (usedNames_.insert(s).second) return s;
        }
    }

    // Builds the map: system names, which of each system's six slots hold worlds, and the jump
    // points that link systems, then writes all of it to the image.
    void makeSystems() {
        const int S = plan_.systems;
        // These tables are indexed by system number from 1; index 0 is unused.
        sysName_.assign(static_cast<size_t>(S + 1), "");
        slot_.assign(static_cast<size_t>(S + 1), {});
        jump_.assign(static_cast<size_t>(S + 1), {});
        // Reserving "Sol" stops any generated system from taking system 1's name.
        usedNames_.insert("Sol");
        for (int n = 1; n <= S; ++n) sysName_[static_cast<size_t>(n)] = n == 1 ? "Sol" : newSystemName();

        // Worlds per system: 0-6, system 1 holds five (world 3 is Earth).
        std::vector<int> count(static_cast<size_t>(S + 1), 0);
        // System 1 keeps five worlds and the rest are shared out in order: each system gets the
        // remaining worlds divided by the systems still to fill. Small: 95 worlds over 39 systems
        // gives 2 each to the first 22 and 3 each to the last 17.
        int left = plan_.worlds - 5;
        count[1] = 5;
        for (int n = 2; n <= S; ++n) {
            count[static_cast<size_t>(n)] = left / (S - n + 1);
            left -= count[static_cast<size_t>(n)];
        }
        // 3·S random moves of one world from system b to system a, both from 2 upward, which keep
        // each count within 0-6 and the total unchanged; Sol is never touched.
        for (int i = 0; i < S * 3; ++i) {
            const int a = rng_.range(2, S), b = rng_.range(2, S);
            if (a != b && count[static_cast<size_t>(a)] < 6 && count[static_cast<size_t>(b)] > 0) {
                ++count[static_cast<size_t>(a)];
                --count[static_cast<size_t>(b)];
            }
        }
        // Worlds are numbered consecutively system by system. Sol's slots are not shuffled, so
        // worlds 1-5 sit in slots 1-5 and world 3 in slot 3.
        worldSystem_.assign(static_cast<size_t>(plan_.worlds + 1), 0);
        worldSlot_.assign(static_cast<size_t>(plan_.worlds + 1), 0);
        int w = 0;
        for (int n = 1; n <= S; ++n) {
            std::vector<int> slots = {1, 2, 3, 4, 5, 6};
            if (n != 1) rng_.shuffle(slots);
            auto& sl = slot_[static_cast<size_t>(n)];
            // Every slot first becomes -1 (35%) or 0 (empty), then the world slots are overwritten
            // with world numbers, so a slot holds a world number, -1 or 0.
            for (int k = 1; k <= 6; ++k)
                sl[static_cast<size_t>(k)] = rng_.chance(35) ? -1 : 0;  // -1: deep in the system
            for (int i = 0; i < count[static_cast<size_t>(n)]; ++i) {
                ++w;
                const int k = slots[static_cast<size_t>(i)];
                sl[static_cast<size_t>(k)] = w;
                worldSystem_[static_cast<size_t>(w)] = n;
                worldSlot_[static_cast<size_t>(w)] = k;
            }
        }

        // Jump points: a tree for reach, then cross links (one in eight one-way), a few unexplored.
        for (int n = 1; n <= S; ++n) jump_[static_cast<size_t>(n)].fill(-2);  // -2: free while building
        // A random free jump slot of system n, or 0 when all six are used.
        auto freeSlot = [&](int n) {
            std::vector<int> free;
            for (int k = 1; k <= 6; ++k)
                if (jump_[static_cast<size_t>(n)][static_cast<size_t>(k)] == -2) free.push_back(k);
            return free.empty() ? 0 : rng_.pick(free);
        };
        // Whether system a has a jump point leading to system b.
        auto linked = [&](int a, int b) {
            for (int k = 1; k <= 6; ++k)
                if (jump_[static_cast<size_t>(a)][static_cast<size_t>(k)] == b) return true;
            return false;
        };
        // A tree for reach: each system from 2 links both ways to a lower-numbered one, within the
        // six below it for the first 20 tries and then to any lower system. After 40 tries without
        // a free slot on both ends, the system stays unlinked.
        for (int n = 2; n <= S; ++n) {
            for (int attempt = 0; attempt < 40; ++attempt) {
                const int m = attempt < 20 ? rng_.range(std::max(1, n - 6), n - 1) : rng_.range(1, n - 1);
                const int ka = freeSlot(n), kb = freeSlot(m);
                if (!ka || !kb) continue;
                jump_[static_cast<size_t>(n)][static_cast<size_t>(ka)] = m;
                jump_[static_cast<size_t>(m)][static_cast<size_t>(kb)] = n;
                break;
            }
        }
        // S attempts at cross links to a system up to ten numbers higher, capped at S, so a == b
        // happens when a is S. A one-way link keeps only a's side; when b has no free slot, a's
        // slot is freed again and no link is made.
        for (int i = 0; i < S; ++i) {
            const int a = rng_.range(1, S), b = std::min(S, a + rng_.range(1, 10));
            if (a == b || linked(a, b) || linked(b, a)) continue;
            const int ka = freeSlot(a);
            if (!ka) continue;
            jump_[static_cast<size_t>(a)][static_cast<size_t>(ka)] = b;
            if (rng_.chance(12)) continue;  // one-way: b has no way back through this point
            const int kb = freeSlot(b);
            if (kb) jump_[static_cast<size_t>(b)][static_cast<size_t>(kb)] = a;
            else jump_[static_cast<size_t>(a)][static_cast<size_t>(ka)] = -2;
        }
        // Each system may get one unexplored point (30%) in a free slot; every slot still free
        // becomes -1.
        for (int n = 1; n <= S; ++n) {
            const int k = freeSlot(n);
            if (k && rng_.chance(30)) jump_[static_cast<size_t>(n)][static_cast<size_t>(k)] = 0;  // unexplored
            for (auto& j : jump_[static_cast<size_t>(n)])
                if (j == -2) j = -1;
        }
        // Only systems 1 to S are written; higher numbers keep what createImages left.
        for (int n = 1; n <= S; ++n) {
            g_.setText(F::SystemName, n, sysName_[static_cast<size_t>(n)]);
            for (int k = 1; k <= 6; ++k) {
                g_.setNum(F::SystemWorlds, n, k, slot_[static_cast<size_t>(n)][static_cast<size_t>(k)]);
                g_.setNum(F::SystemJumps, n, k, jump_[static_cast<size_t>(n)][static_cast<size_t>(k)]);
            }
        }
    }

    // The world numbers in system n in ascending order, which is their creation order, not slot
    // order; makeWorlds names worlds by this rank.
    std::vector<int> worldsOf(int n) const {
        std::vector<int> v;
        for (int k = 1; k <= 6; ++k)
            if (slot_[static_cast<size_t>(n)][static_cast<size_t>(k)] > 0)
                v.push_back(slot_[static_cast<size_t>(n)][static_cast<size_t>(k)]);
        std::sort(v.begin(), v.end());
        return v;
    }

    // Places a unit may stand at: worlds, points deep in the system, explored or unexplored jump points.
    std::vector<int> placesOf(int n) const {
        std::vector<int> v;
        for (int k = 1; k <= 6; ++k)
            if (slot_[static_cast<size_t>(n)][static_cast<size_t>(k)] != 0) v.push_back(k);
        for (int k = 1; k <= 6; ++k)
            if (jump_[static_cast<size_t>(n)][static_cast<size_t>(k)] != -1) v.push_back(k + 6);
        return v;
    }

    // ---- home systems of the powers, native peoples' systems
    void makeHomes() {
        // Power 1's home is always Sol with world 3, Earth. Other players and unplayed powers get
        // systems with two worlds or more, chosen at even spacing: with 10 such systems and 5
        // powers the indexes are 0, 2, 4, 6 and 8. Each homeworld is the lowest-numbered world of
        // its system.
        home_.assign(kMaxPower + 1, 0);
        homeworld_.assign(kMaxPower + 1, 0);
        worldOwner_.assign(static_cast<size_t>(plan_.worlds + 1), 0);
        std::vector<int> rich, poor;  // systems with two worlds or more / with one
        for (int n = 2; n <= plan_.systems; ++n) {
            const size_t c = worldsOf(n).size();
            if (c >= 2) rich.push_back(n);
            else if (c == 1) poor.push_back(n);
        }
        std::vector<int> others;
        for (int p = 2; p <= plan_.powers; ++p)
            if (role_[static_cast<size_t>(p)] == Role::Player || role_[static_cast<size_t>(p)] == Role::Unplayed)
                others.push_back(p);
        home_[1] = 1;
        homeworld_[1] = 3;
        std::set<int> taken = {1};
        for (size_t i = 0; i < others.size(); ++i) {
            const int n = rich[i * rich.size() / others.size()];
            home_[static_cast<size_t>(others[i])] = n;
            homeworld_[static_cast<size_t>(others[i])] = worldsOf(n).front();
            taken.insert(n);
        }
        // Native candidates: systems with one world first, then untaken systems with two or more.
        std::vector<int> nativeSystems;
        for (int n : poor) nativeSystems.push_back(n);
        for (int n : rich)
            if (!taken.count(n)) nativeSystems.push_back(n);
        size_t k = 0;
        // The first native people take the first system Sol's jumps lead to that is free and has
        // worlds; j > 1 skips Sol itself and the 0 and -1 markers. Later ones take candidates in
        // order, and k only moves forward, so no candidate is tried twice.
        for (int p : res_.nativePowers) {
            // The first native people live next to Sol, so the demo power meets them.
            int n = 0;
            if (k == 0) {
                for (int j : jump_[1])
                    if (j > 1 && !taken.count(j) && !worldsOf(j).empty()) {
                        n = j;
                        break;
                    }
            }
            while (!n && k < nativeSystems.size()) {
                const int c = nativeSystems[k++];
                if (!taken.count(c)) n = c;
            }
            // A native power that finds no free system keeps home 0 and owns no world.
            if (!n) continue;
            taken.insert(n);
            home_[static_cast<size_t>(p)] = n;
            homeworld_[static_cast<size_t>(p)] = worldsOf(n).front();
            const auto ws = worldsOf(n);
            // Natives own at most the first three worlds of their system.
            for (size_t i = 0; i < ws.size() && i < 3; ++i) worldOwner_[static_cast<size_t>(ws[i])] = p;
        }
        // Each homeworld is owned by its power, which also sets world 3 to power 1.
        for (int p = 1; p <= plan_.powers; ++p)
            if (homeworld_[static_cast<size_t>(p)])
                worldOwner_[static_cast<size_t>(homeworld_[static_cast<size_t>(p)])] = p;
    }

    // The nearest unowned world, searching the systems around n.
    int freeWorldNear(int n, bool avoidNatives) const {
        // Searches by system number, not by jumps: distance 0 checks n (twice), then n+1 and n-1,
        // and so on. It returns the lowest-numbered unowned world of the first system that has
        // one, skipping native home systems on request, and 0 when none is left.
        for (int d = 0; d < plan_.systems; ++d)
            for (int m : {n + d, n - d}) {
                if (m < 1 || m > plan_.systems) continue;
                bool native = false;
                for (int p : res_.nativePowers) native = native || home_[static_cast<size_t>(p)] == m;
                if (native && avoidNatives) continue;
                for (int w : worldsOf(m))
                    if (worldOwner_[static_cast<size_t>(w)] == 0) return w;
            }
        return 0;
    }

    // ---- worlds
    void addCivilians(int w, int p, int count) {
        // Fills the first of the six group slots whose power and count are both 0; when all six
        // are taken, the group is dropped without notice.
        for (int k = 0; k < 6; ++k)
            if (g_.getNum(kCivPower[static_cast<size_t>(k)], w) == 0 &&
                g_.getNum(kCivCount[static_cast<size_t>(k)], w) == 0) {
                g_.setNum(kCivPower[static_cast<size_t>(k)], w, p);
                g_.setNum(kCivCount[static_cast<size_t>(k)], w, count);
                return;
            }
    }

    // Whether power p already has a civilian group on world w.
    bool hasGroup(int w, int p) const {
        for (int k = 0; k < 6; ++k)
            if (g_.getNum(kCivPower[static_cast<size_t>(k)], w) == p) return true;
        return false;
    }

    void makeWorlds() {
        // Colonies: power 1 gets fecund worlds around Sol; the others one to three each.
        std::vector<int> fecund1;
        // Takes fecundColonies1 + 2 worlds nearest Sol outside native systems; the first ones are
        // fecund and the last two plain. Sol's worlds 1, 2, 4 and 5 are still free, so the small
        // plan makes 1, 2 and 4 fecund and 5 and one nearby world plain.
        for (int i = 0; i < plan_.fecundColonies1 + 2; ++i) {
            const int w = freeWorldNear(1, true);
            if (!w) break;
            worldOwner_[static_cast<size_t>(w)] = 1;
            if (i < plan_.fecundColonies1) fecund1.push_back(w);
        }
        for (int p = 2; p <= plan_.powers; ++p) {
            if (role_[static_cast<size_t>(p)] != Role::Player && role_[static_cast<size_t>(p)] != Role::Unplayed)
                continue;
            // Small games give each player and unplayed power two colonies and Full games 0 to 3;
            // a colony is skipped when no free world is found.
            const int colonies = opt_.size == GameSize::Small ? 2 : rng_.range(0, 3);
            for (int i = 0; i < colonies; ++i) {
                const int w = freeWorldNear(home_[static_cast<size_t>(p)], true);
                if (w) worldOwner_[static_cast<size_t>(w)] = p;
            }
        }
        std::vector<int> playerPowers;
        // The powers that hold accounts, used as trading post owners.
        for (const auto& a : res_.players) playerPowers.push_back(a.power);

        for (int w = 1; w <= plan_.worlds; ++w) {
            const int n = worldSystem_[static_cast<size_t>(w)];
            // An unowned world has owner 0, whose role entry is None.
            const int owner = worldOwner_[static_cast<size_t>(w)];
            const Role role = role_[static_cast<size_t>(owner)];
            // Native homeworlds do not count as homes here, so they get colony names, types and
            // sizes.
            const bool isHome = owner && role != Role::Native && homeworld_[static_cast<size_t>(owner)] == w;
            const auto ws = worldsOf(n);
            // The world's rank among its system's worlds in ascending number order, 1 to 6; it
            // picks the Roman numeral.
            const int rank = static_cast<int>(std::find(ws.begin(), ws.end(), w) - ws.begin()) + 1;
            std::string name = sysName_[static_cast<size_t>(n)] + " " + kRoman[rank];
            if (w == 3) name = "Earth";
            else if (owner && !isHome && role == Role::Player && rng_.chance(30)) name = "unnamed";
            g_.setText(F::WorldName, w, name);
            g_.setNum(F::WorldOwner, w, owner);

            // Type 0 with 35%, otherwise 1 (60%) or 2. Homes and fecund worlds are forced to 2 and
            // power 1's other worlds to 1.
            int type = rng_.range(0, 99) < 35 ? 0 : (rng_.chance(60) ? 1 : 2);
            if (isHome || Contains(fecund1, w)) type = 2;
            if (owner == 1 && !isHome && !Contains(fecund1, w)) type = 1;
            const int size = isHome ? rng_.range(2, 4) : rng_.range(0, 4);
            const int potential = isHome ? rng_.range(4, 9) : rng_.range(0, 9);
            // Three digits in one number: type in the hundreds, size in the tens, potential in the
            // units; type 2, size 3, potential 7 gives 237.
            g_.setNum(F::WorldTypeSizePotential, w, 100 * type + 10 * size + potential);

            if (owner) {
                // Each world technology is the owner's power level capped per field. powerTech
                // draws from its own generator, so these calls do not move rng_.
                g_.setNum(F::WorldForceField, w, std::min(2, powerTech(owner, 0)));
                g_.setNum(F::WorldSurfaceWarfare, w, std::min(5, powerTech(owner, 1)));
                g_.setNum(F::WorldXenoTech, w, std::min(4, powerTech(owner, 2)));
                g_.setNum(F::WorldDamageControl, w, std::min(2, powerTech(owner, 3)));
                g_.setNum(F::WorldECM, w, std::min(5, powerTech(owner, 4)));
                g_.setNum(F::WorldECCM, w, std::min(5, powerTech(owner, 5)));
                g_.setNum(F::WorldInterplanetary, w, std::min(2, powerTech(owner, 6)));
                g_.setNum(F::WorldTerraforming, w, std::min(4, powerTech(owner, 7)));
                g_.setNum(F::WorldAssimilation, w, std::min(4, powerTech(owner, 8)));
                g_.setNum(F::WorldInterstellar, w, std::min(2, powerTech(owner, 9)));
                g_.setNum(F::WorldScanner, w, std::min(4, powerTech(owner, 10)));
            }
            g_.setNum(F::WorldStockpile, w, owner ? rng_.range(0, 300) : rng_.range(0, 40));
            g_.setNum(F::WorldIndustry, w, isHome ? rng_.range(120, 250) : owner ? rng_.range(0, 60) : 0);
            // Earth's population is fixed at 5200; other homes get 2000-6000, native worlds
            // 200-2000, colonies 20-800.
            if (owner)
                addCivilians(w, owner,
                             isHome                 ? (w == 3 ? 5200 : rng_.range(2000, 6000))
                             : role == Role::Native ? rng_.range(200, 2000)
                                                    : rng_.range(20, 800));
            if (rng_.chance(8)) g_.setNum(F::WorldRadiation, w, rng_.range(1, 300));
            g_.setNum(F::WorldDefenseUnits, w, isHome ? rng_.range(5, 40) : owner ? rng_.range(0, 10) : 0);
            // A build code and its points come from one index, and the parameter stays below the
            // points; type-2 worlds get code 10 in place of 40.
            if (owner && role == Role::Player && rng_.chance(35)) {
                const int i = rng_.range(0, 7);
                const int code = type == 2 && kBuildCodes[i] == 40 ? 10 : kBuildCodes[i];
                g_.setNum(F::WorldBuildOrder, w, code);
                g_.setNum(F::WorldBuildParam, w, rng_.range(0, kBuildPoints[i] - 1));
            }
            if (owner && rng_.chance(5)) g_.setNum(F::WorldTechOrder, w, rng_.range(1, 11));
            if (rng_.chance(5)) g_.setNum(F::TradingPostOwner, w, rng_.pick(playerPowers));
            if (owner && type < 2 && rng_.chance(15)) g_.setNum(F::TerraformingPoints, w, rng_.range(10, 500));
        }

        // Mixed populations: settlers of neighbours, natives and Helots among the owners' people.
        for (int w = 1; w <= plan_.worlds; ++w) {
            // Sol's worlds 1-5 never get these groups; other worlds get them with 25% chance.
            if (!rng_.chance(w <= 5 ? 0 : 25)) continue;
            const int groups = rng_.range(1, 3);
            for (int i = 0; i < groups; ++i) {
                // Each draw may give the same power; hasGroup stops a second group of one power,
                // and a full world drops the rest.
                const int near = nearPower(worldSystem_[static_cast<size_t>(w)]);
                if (near && !hasGroup(w, near)) addCivilians(w, near, rng_.range(5, 300));
            }
            if (rng_.chance(10)) addCivilians(w, kHelots, rng_.range(5, 50));
        }
        // Earth: the demo power's neighbours live there, a native people too; a Helot group, and a
        // group of count 0 that shows no presence.
        const int native = res_.nativePowers.empty() ? 0 : res_.nativePowers.front();
        // Earth is skipped above, so its groups are power 1's own plus at most these four, within
        // the six slots.
        addCivilians(3, 2, 120);
        if (native) addCivilians(3, native, 40);
        addCivilians(3, kHelots, 15);
        addCivilians(3, plan_.powers >= 3 ? 3 : 2, 0);
        if (!fecund1.empty()) {
            addCivilians(fecund1.front(), 4, 35);
            addCivilians(fecund1.back(), plan_.powers >= 5 ? 5 : 2, 60);
        }
        // A world of power 1 waiting to pass to its ally power 2.
        for (int w = 1; w <= plan_.worlds; ++w)
            if (worldOwner_[static_cast<size_t>(w)] == 1 && w != 3 && !Contains(fecund1, w)) {
                // Overwrites any build order drawn above on the lowest-numbered world of power 1
                // that is neither Earth nor fecund, and on that one only.
                g_.setNum(F::WorldBuildOrder, w, 70 + 2);
                g_.setNum(F::WorldBuildParam, w, 0);
                break;
            }
    }

    // A power with a home or world in or around system n (not power 0).
    int nearPower(int n) {
        // Nearness is by home system number within 6, not by jumps, and native powers count too;
        // one is picked at random, or 0 when none is near.
        std::vector<int> near;
        for (int p = 1; p <= plan_.powers; ++p) {
            const int h = home_[static_cast<size_t>(p)];
            if (h && std::abs(h - n) <= 6) near.push_back(p);
        }
        if (near.empty()) return 0;
        return rng_.pick(near);
    }

    // Technology levels of the powers: 0 FF, 1 SW, 2 XT, 3 DC, 4 ECM, 5 ECCM, 6 IP, 7 TF, 8 AS, 9 IS, 10 SC.
    int powerTech(int p, int t) {
        // Fills the table for every power on first use from its own generator, seeded by XOR of
        // the game seed, so tech levels do not depend on when this is first called. Fields 0, 3, 6
        // and 9 range 0-2 and the rest 0-9; power 1's row is then replaced by fixed values.
        if (tech_.empty()) {
            tech_.assign(kMaxPower + 1, {});
            Rng r(opt_.seed ^ 0x5eed7ecu);
            for (int q = 1; q <= kMaxPower; ++q)
                for (int i = 0; i < 11; ++i) {
                    const bool hundreds = i == 0 || i == 3 || i == 6 || i == 9;
                    tech_[static_cast<size_t>(q)][static_cast<size_t>(i)] = hundreds ? r.range(0, 2) : r.range(0, 9);
                }
            tech_[1] = {2, 4, 3, 1, 3, 2, 2, 2, 3, 2, 3};  // the demo power can build every kind of ship
        }
        return tech_[static_cast<size_t>(p)][static_cast<size_t>(t)];
    }

    void makePowers() {
        std::vector<int> nonNative;
        for (int p = 1; p <= plan_.powers; ++p)
            if (role_[static_cast<size_t>(p)] == Role::Player || role_[static_cast<size_t>(p)] == Role::Unplayed)
                nonNative.push_back(p);
        // Reputations cycle through these sixteen values in the order of the non-native powers.
        static constexpr int kReputations[] = {45, 50, 30, 10, -3, 49, 40, 39, 25, 24, 0, -1, 32000, 32001, 120, -250};
        int band = 0;
        int nativeIndex = 0;
        for (int p = 1; p <= plan_.powers; ++p) {
            const Role role = role_[static_cast<size_t>(p)];
            const int h = home_[static_cast<size_t>(p)];
            const std::string sys = h ? sysName_[static_cast<size_t>(h)] : "Lost";
            // The name comes from the home system, or "Lost" for a homeless power; power 1's name
            // is drawn too before being replaced, so the random sequence stays the same.
            std::string name = role == Role::Native ? sys + " " + kNativeForms[rng_.range(0, 4)]
                                                    : sys + " " + kForms[rng_.range(0, 7)];
            if (p == 1) name = "Terran Union";
            g_.setText(F::PowerName, p, name);
            g_.setNum(F::PowerHomeworld, p, homeworld_[static_cast<size_t>(p)]);
            // Picture sets cycle 1-27 by power number; unplayed powers get 0 or 28.
            int picture = (p - 1) % 27 + 1;
            if (role == Role::Unplayed) picture = p % 2 ? 0 : 28;  // both show set 1
            g_.setNum(F::PowerPictureSet, p, picture);
            g_.setNum(F::PowerForceField, p, powerTech(p, 0));
            g_.setNum(F::PowerSurfaceWarfare, p, powerTech(p, 1));
            g_.setNum(F::PowerXenoTech, p, powerTech(p, 2));
            g_.setNum(F::PowerDamageControl, p, powerTech(p, 3));
            g_.setNum(F::PowerECM, p, powerTech(p, 4));
            g_.setNum(F::PowerECCM, p, powerTech(p, 5));
            g_.setNum(F::PowerInterplanetary, p, powerTech(p, 6));
            g_.setNum(F::PowerTerraforming, p, powerTech(p, 7));
            g_.setNum(F::PowerAssimilation, p, powerTech(p, 8));
            g_.setNum(F::PowerInterstellar, p, powerTech(p, 9));
            g_.setNum(F::PowerScanner, p, powerTech(p, 10));
            g_.setNum(F::PowerCounterA, p, rng_.range(0, 500));
            g_.setNum(F::PowerCounterB, p, rng_.range(0, 500));
            // Natives get status 1-5 in turn; the first native's attitude target is power 1 and
            // the others get a random non-native power.
            if (role == Role::Native) {
                g_.setNum(F::PowerTreasury, p, rng_.range(0, 200));
                g_.setNum(F::PowerStatus, p, nativeIndex % 5 + 1);
                g_.setNum(F::AttitudeTarget, p, nativeIndex == 0 ? 1 : rng_.pick(nonNative));
                g_.setNum(F::Reputation, p, rng_.range(0, 20));
                ++nativeIndex;
                continue;
            }
            // Non-native powers get status 100-102; power 1 gets fixed treasury, points, research
            // and works values.
            g_.setNum(F::PowerStatus, p, 100 + rng_.range(0, 2));
            g_.setNum(F::Reputation, p, kReputations[band++ % 16]);
            g_.setNum(F::PowerTreasury, p, p == 1 ? 1200 : rng_.range(50, 3000));
            g_.setNum(F::PowerVictoryPoints, p, p == 1 ? 240 : rng_.range(0, 600));
            static constexpr int kResearch[] = {0, 100, 1, 2, 3, 5, 8, 11};
            g_.setNum(F::PowerResearchOrder, p, p == 1 ? 2 : kResearch[rng_.range(0, 7)]);
            g_.setNum(F::PowerPublicWorks, p, p == 1 ? 3 : rng_.range(0, 8));
            // Powers 2, 7, 12 and so on get a research modifier.
            if (p % 5 == 2) {
                g_.setNum(F::ResearchModifier, p, rng_.range(1, 3));
                g_.setNum(F::ResearchModifierTech, p, rng_.range(1, 11));
            }
            // Powers 5, 11, 17 and so on are revolutionary.
            g_.setNum(F::PowerRevolutionary, p, p % 6 == 5 ? 1 : 0);
            // Command began up to 20 turns ago, never before turn 1.
            const int since = std::max(1, opt_.turn - rng_.range(0, 20));
            g_.setNum(F::CommandTurn, p, since);
            g_.setNum(F::CommandVictoryPoints, p, rng_.range(0, 200));
            g_.setNum(F::CommandBestScore, p, rng_.range(200, 900));
        }
    }

    // Stores a pair once, lower number first; pairs with itself or with a power beyond the plan
    // are ignored, while natives are not checked here.
    void ally(int a, int b) {
        if (a == b || a > plan_.powers || b > plan_.powers) return;
        g_.setNum(F::AlliancePair, std::min(a, b), std::max(a, b), 1);
    }

    // These three alliances and the pending orders of powers 2, 3 and 4 exist in every size;
    // powers 7 and 11 and the random pairs only in Full games.
    void makeAlliances() {
        ally(1, 2);
        ally(1, 4);
        ally(3, 5);
        // Pending orders of power 1's neighbours: transfers to an ally, an alliance offered.
        g_.setNum(F::TechTransferTo, 2, 1);
        g_.setNum(F::TechTransferTech, 2, 8);
        g_.setNum(F::TreasuryTransferTo, 4, 1);
        g_.setNum(F::TreasuryTransferAmount, 4, 150);
        g_.setNum(F::AllianceOrder, 3, 1);
        if (opt_.size != GameSize::Full) return;
        ally(1, 7);
        ally(1, 11);
        // 150 random pairs among powers 2 up, natives excluded; a pair drawn twice is just written
        // again.
        for (int i = 0; i < 150; ++i) {
            const int a = rng_.range(2, plan_.powers), b = rng_.range(2, plan_.powers);
            if (role_[static_cast<size_t>(a)] != Role::Native && role_[static_cast<size_t>(b)] != Role::Native)
                ally(a, b);
        }
    }

    // ---- ships and armies
    struct ShipPlan {
        // A ship's planned owner, system, place and type; owner 0 marks an unused ship number.
        int owner = 0, system = 0, place = 0, type = 0;
    };

    // Puts ship s at a random place of system n.
    void placeShip(int s, int n) {
        const auto places = placesOf(n);
        ships_[static_cast<size_t>(s)].system = n;
        ships_[static_cast<size_t>(s)].place = rng_.pick(places);
    }

    // Half the time the given system, one eighth any system, and the remaining three eighths a
    // system up to six numbers away, clamped to the map.
    int systemNear(int n) {
        if (rng_.chance(50)) return n;
        if (rng_.chance(25)) return rng_.range(1, plan_.systems);
        return std::clamp(n + rng_.range(-6, 6), 1, plan_.systems);
    }

    // The numbers 1 to count without the gaps; 60 ships with gap 9 gives 59 numbers.
    std::vector<int> numbersInUse(int count, const std::vector<int>& gaps) const {
        std::vector<int> v;
        for (int i = 1; i <= count; ++i)
            if (!Contains(gaps, i)) v.push_back(i);
        return v;
    }

    void makeShipsAndArmies() {
        std::vector<int> owners;  // non-native powers
        for (int p = 1; p <= plan_.powers; ++p)
            if (role_[static_cast<size_t>(p)] == Role::Player || role_[static_cast<size_t>(p)] == Role::Unplayed)
                owners.push_back(p);

        const std::vector<int> shipNumbers = numbersInUse(plan_.ships, plan_.shipGaps);
        std::vector<int> shipOwner;
        // Full gives power 1 its 1250 ships and reports it as the big-fleet power; small games
        // give it a quarter, 59 / 4 = 14, and report 0.
        const int big = plan_.bigFleet ? plan_.bigFleet : static_cast<int>(shipNumbers.size()) / 4;
        res_.bigFleetPower = plan_.bigFleet ? 1 : 0;
        for (int i = 0; i < big; ++i) shipOwner.push_back(1);
        // The remaining ships rotate over owners[1] onward, every non-native power except power 1,
        // which is owners[0]; the shuffle then spreads owners over the ship numbers.
        for (size_t i = 0; shipOwner.size() < shipNumbers.size(); ++i)
            shipOwner.push_back(owners[1 + i % (owners.size() - 1)]);
        rng_.shuffle(shipOwner);

        ships_.assign(kMaxShip + 1, {});
        // Types 1, 2, 4 and 6 appear twice, so each is drawn twice as often.
        static constexpr int kTypes[] = {1, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7};
        for (size_t i = 0; i < shipNumbers.size(); ++i) {
            const int s = shipNumbers[i];
            ShipPlan& sp = ships_[static_cast<size_t>(s)];
            sp.owner = shipOwner[i];
            sp.type = kTypes[rng_.range(0, 10)];
            placeShip(s, systemNear(home_[static_cast<size_t>(sp.owner)]));
        }

        // Armies aboard transports (cargo 2) take the first army numbers drawn; the rest stand on worlds.
        std::vector<int> armyNumbers = numbersInUse(plan_.armies, plan_.armyGaps);
        rng_.shuffle(armyNumbers);
        armyOwner_.assign(kMaxArmy + 1, 0);
        armyWorld_.assign(kMaxArmy + 1, 0);
        size_t nextArmy = 0;
        std::vector<int> perOwnerShips(kMaxPower + 1, 0);
        // Ships are named in number order, so each owner's ships are numbered 1, 2, 3 in that
        // order.
        for (int s = 1; s <= kMaxShip; ++s) {
            ShipPlan& sp = ships_[static_cast<size_t>(s)];
            if (!sp.owner) continue;
            const int idx = ++perOwnerShips[static_cast<size_t>(sp.owner)];
            g_.setText(
                F::ShipName, s,
                rng_.chance(12) ? "unnamed" : std::string(kShipWords[rng_.range(0, 13)]) + " " + std::to_string(idx));
            g_.setNum(F::ShipOwner, s, sp.owner);
            g_.setNum(F::ShipType, s, sp.type);
            // A ship's technology is the lower of its owner's level and a random draw.
            g_.setNum(F::ShipForceField, s, std::min(powerTech(sp.owner, 0), rng_.range(0, 2)));
            g_.setNum(F::ShipScanner, s, std::min(powerTech(sp.owner, 10), rng_.range(0, 9)));
            g_.setNum(F::ShipDamageControl, s, std::min(powerTech(sp.owner, 3), rng_.range(0, 2)));
            g_.setNum(F::ShipECM, s, std::min(powerTech(sp.owner, 4), rng_.range(0, 9)));
            g_.setNum(F::ShipECCM, s, std::min(powerTech(sp.owner, 5), rng_.range(0, 9)));
            static constexpr int kExperience[] = {0, 5, 9, 10, 50, 99, 100, 150, 199, 200};
            g_.setNum(F::ShipExperience, s, kExperience[rng_.range(0, 9)]);
            g_.setNum(F::ShipDamage, s, rng_.chance(20) ? rng_.range(1, 30) : 0);
            const bool carrier = sp.type == 1 || sp.type == 2 || sp.type == 6;
            if (carrier) {
                // Cargo by roll: below 35 empty; 35-54 an army while fewer than an eighth of the
                // army numbers are aboard, else the next case; up to 64 cargo 1; 65-71 cargo 6;
                // 72-89 a civilian kind naming a power; the rest 11 or 12.
                const int roll = rng_.range(0, 99);
                int cargo = 0, ref = 0;
                if (roll < 35) cargo = 0;
                else if (roll < 55 && nextArmy < armyNumbers.size() / 8) {
                    cargo = 2;
                    ref = armyNumbers[nextArmy++];
                    // The army belongs to the carrier's owner and is given world -1 or 0.
                    armyOwner_[static_cast<size_t>(ref)] = sp.owner;
                    armyWorld_[static_cast<size_t>(ref)] = rng_.chance(20) ? -1 : 0;  // aboard: 0 or less
                } else if (roll < 65) cargo = 1;
                else if (roll < 72) cargo = 6;
                else if (roll < 90) {
                    static constexpr int kCiv[] = {3, 4, 7, 8, 9};
                    cargo = kCiv[rng_.range(0, 4)];
                    // The civilian cargo is the carrier owner's people 70% of the time, otherwise
                    // those of a random non-native power.
                    ref = rng_.chance(70) ? sp.owner : rng_.pick(owners);
                } else cargo = rng_.chance(50) ? 11 : 12;
                g_.setNum(F::ShipCargo, s, cargo);
                g_.setNum(F::ShipCargoRef, s, ref);
            }
        }

        // Armies on worlds: mostly on their owners' worlds, some on foreign or free worlds nearby.
        std::vector<std::vector<int>> ownWorlds(kMaxPower + 1);
        for (int w = 1; w <= plan_.worlds; ++w)
            if (worldOwner_[static_cast<size_t>(w)])
                ownWorlds[static_cast<size_t>(worldOwner_[static_cast<size_t>(w)])].push_back(w);
        std::vector<int> armyOwners;
        // The armies left after carrier loading.
        const size_t onWorlds = armyNumbers.size() - nextArmy;
        // Each native power with worlds gets 6 armies (Full) or 3, power 1 gets 300 or 12, and the
        // rest rotate over the other non-native powers. After the shuffle only the first onWorlds
        // owners are used, so an over-long list just loses its tail.
        for (int p : res_.nativePowers)
            if (!ownWorlds[static_cast<size_t>(p)].empty())
                for (int i = 0; i < (opt_.size == GameSize::Full ? 6 : 3); ++i) armyOwners.push_back(p);
        const size_t demo = opt_.size == GameSize::Full ? 300 : 12;
        for (size_t i = 0; i < demo; ++i) armyOwners.push_back(1);
        for (size_t i = 0; armyOwners.size() < onWorlds; ++i) armyOwners.push_back(owners[1 + i % (owners.size() - 1)]);
        rng_.shuffle(armyOwners);
        for (size_t i = 0; i < onWorlds; ++i) {
            const int a = armyNumbers[nextArmy + i];
            const int p = armyOwners[i];
            armyOwner_[static_cast<size_t>(a)] = p;
            const auto& own = ownWorlds[static_cast<size_t>(p)];
            int w = 0;
            // Natives always stand on their own worlds; others do so with 75% chance, and
            // otherwise on a world of a system up to four numbers from home, or on the homeworld
            // when that system has no world.
            if (!own.empty() && (role_[static_cast<size_t>(p)] == Role::Native || rng_.chance(75))) {
                w = rng_.pick(own);
            } else {
                const int n = std::clamp(home_[static_cast<size_t>(p)] + rng_.range(-4, 4), 1, plan_.systems);
                const auto ws = worldsOf(n);
                w = ws.empty() ? homeworld_[static_cast<size_t>(p)] : rng_.pick(ws);
            }
            armyWorld_[static_cast<size_t>(a)] = w;
        }
        // An invasion force of power 2 on Earth, so the demo power sees foreign troops.
        for (size_t i = 0; i < onWorlds; ++i) {
            const int a = armyNumbers[nextArmy + i];
            if (armyOwner_[static_cast<size_t>(a)] == 2) {
                armyWorld_[static_cast<size_t>(a)] = 3;
                break;
            }
        }
        std::vector<int> perOwner(kMaxPower + 1, 0);
        static constexpr int kArmyTypes[] = {0, 0, 1, 1, 2, 3, 4};
        for (int a = 1; a <= kMaxArmy; ++a) {
            const int p = armyOwner_[static_cast<size_t>(a)];
            if (!p) continue;
            const int idx = ++perOwner[static_cast<size_t>(p)];
            g_.setText(
                F::ArmyName, a,
                rng_.chance(10) ? "unnamed" : std::string(kArmyWords[rng_.range(0, 6)]) + " " + std::to_string(idx));
            g_.setNum(F::ArmyOwner, a, p);
            g_.setNum(F::ArmyWorld, a, armyWorld_[static_cast<size_t>(a)]);
            g_.setNum(F::ArmyForceField, a, std::min(powerTech(p, 0), rng_.range(0, 2)));
            g_.setNum(F::ArmySurfaceWarfare, a, std::min(powerTech(p, 1), rng_.range(0, 9)));
            g_.setNum(F::ArmyXenoTech, a, std::min(powerTech(p, 2), rng_.range(0, 9)));
            g_.setNum(F::ArmyExperience, a, rng_.range(0, 200));
            // 2% of armies get type 249 or 250 and the rest a type from the weighted table.
            g_.setNum(F::ArmyType, a, rng_.chance(2) ? 249 + rng_.range(0, 1) : kArmyTypes[rng_.range(0, 6)]);
        }
        // The ships of every owner in number order, for squadrons and routes.
        for (int s = 1; s <= kMaxShip; ++s)
            if (ships_[static_cast<size_t>(s)].owner) fleet_[ships_[static_cast<size_t>(s)].owner].push_back(s);
        writeShipPlaces();
    }

    // Where the ships ended up, how they got there this turn, and standing orders.
    void finishShips() {
        // Squadrons and routes may have moved ships since the last write, so positions are written
        // again first.
        writeShipPlaces();
        for (int s = 1; s <= kMaxShip; ++s) {
            const ShipPlan& sp = ships_[static_cast<size_t>(s)];
            if (!sp.owner) continue;
            const int m = rng_.range(0, 99);
            int history = 0;
            // Roll 70-79 gives a place in the ship's system, 80-87 gives 100, 88-93 gives 200,
            // 94-95 gives 150, and anything else 0.
            if (m >= 70 && m < 80) history = rng_.pick(placesOf(sp.system));
            else if (m >= 80 && m < 88) history = 100;
            else if (m >= 88 && m < 94) history = 200;
            else if (m >= 94 && m < 96) history = 150;  // no movement data
            g_.setNum(F::ShipMoveHistory, s, history);
            // Route runners already have an order and squadron ships follow their squadron, so
            // neither gets a standing order.
            if (g_.getNum(F::ShipOrder, s) != 0 || inSquadron_.count(s)) continue;
            const int o = rng_.range(0, 99);
            // 6% patrol on station; another 4% of ships not of type 1 or 3 get order 102 to
            // another system. A draw equal to the current system moves to the next one, wrapping
            // from S to 1.
            if (o < 6) {
                g_.setNum(F::ShipStandingOrder, s, -1);  // patrolling on station
            } else if (o < 10 && sp.type != 1 && sp.type != 3) {
                int dest = rng_.range(1, plan_.systems);
                if (dest == sp.system) dest = dest % plan_.systems + 1;
                g_.setNum(F::ShipOrder, s, 102);
                g_.setNum(F::ShipStandingOrder, s, dest);
            }
        }
    }

    // Copies the planned system and place of every used ship to the image.
    void writeShipPlaces() {
        for (int s = 1; s <= kMaxShip; ++s) {
            const ShipPlan& sp = ships_[static_cast<size_t>(s)];
            if (!sp.owner) continue;
            g_.setNum(F::ShipSystem, s, sp.system);
            g_.setNum(F::ShipPlace, s, sp.place);
        }
    }

    // ---- squadrons: a few ships of one owner gathered at one place
    void makeSquadrons() {
        std::vector<std::pair<int, std::vector<int>>> who;  // power, squadron numbers in use
        std::vector<int> q1;
        // Power 1 uses squadrons 1 to squadrons1 when that equals kSquadronsPerPower; otherwise it
        // counts one further and skips 3, so squadrons1 = 3 gives squadrons 1, 2 and 4.
        for (int q = 1; q <= plan_.squadrons1 + (plan_.squadrons1 < kSquadronsPerPower ? 1 : 0); ++q)
            if (plan_.squadrons1 == kSquadronsPerPower || q != 3) q1.push_back(q);  // small games leave squadron 3 free
        who.push_back({1, q1});
        int i = 0;
        // i counts players other than power 1, so the 2nd, 10th, 18th such player get squadrons 1
        // and 2.
        for (const auto& a : res_.players)
            if (a.power != 1 && i++ % 8 == 1) who.push_back({a.power, {1, 2}});
        for (const auto& [p, qs] : who) {
            auto& ships = fleet_[p];
            size_t next = 0;
            std::vector<int> used;
            // Each squadron takes the owner's next 2-4 ships in number order and gathers them at
            // the first one's place; when too few ships remain, that and all later squadrons of
            // the power are skipped.
            for (int q : qs) {
                const size_t members = static_cast<size_t>(rng_.range(2, 4));
                if (next + members > ships.size()) break;
                const int lead = ships[next];
                const int n = ships_[static_cast<size_t>(lead)].system, place = ships_[static_cast<size_t>(lead)].place;
                for (size_t k = 0; k < members; ++k) {
                    const int s = ships[next++];
                    ships_[static_cast<size_t>(s)].system = n;
                    ships_[static_cast<size_t>(s)].place = place;
                    g_.setNum(F::ShipSquadron, s, q);
                    inSquadron_.insert(s);
                }
                g_.setText(F::SquadronName, p, q,
                           q == 2 ? "" : kSquadWords[(q - 1) % 10]);  // squadron 2 reads "unnamed"
                g_.setNum(F::SquadronSystem, p, q, n);
                g_.setNum(F::SquadronPlace, p, q, place);
                g_.setNum(F::SquadronOrder, p, q, 0);
                g_.setNum(F::SquadronOrderArg, p, q, 0);
                used.push_back(q);
            }
            // Only powers that got at least one squadron are reported.
            if (!used.empty()) res_.squadronPowers.push_back(p);
        }
        writeShipPlaces();
    }

    // ---- scheduled routes, and a few transports running them
    void makeRoutes() {
        // Routes run within one system with two worlds or more; route 1 always runs in Sol.
        std::vector<int> systems;
        for (int n = 1; n <= plan_.systems; ++n)
            if (worldsOf(n).size() >= 2) systems.push_back(n);
        std::vector<int> routeOf(static_cast<size_t>(plan_.systems + 1), 0);
        int idx = 0;
        for (int r = 1; r <= plan_.routes; ++r) {
            if (Contains(plan_.routeGaps, r)) continue;
            const int n = r == 1 ? 1 : rng_.pick(systems);
            const auto ws = worldsOf(n);
            // Two random worlds of the system; if both are the same, the other of its first two
            // worlds becomes the unload world, so {11, 14} with both draws 11 unloads at 14.
            const int from = ws[static_cast<size_t>(rng_.range(0, static_cast<int>(ws.size()) - 1))];
            int to = ws[static_cast<size_t>(rng_.range(0, static_cast<int>(ws.size()) - 1))];
            if (to == from) to = ws[0] == from ? ws[1] : ws[0];
            g_.setText(F::RouteName, r, std::string(kRouteWords[rng_.range(0, 5)]) + " Run " + std::to_string(++idx));
            g_.setNum(F::RouteSystem, r, n);
            // Routes store slot numbers, not world numbers; 10% of routes get unload slot 0.
            g_.setNum(F::RouteLoadSlot, r, worldSlot_[static_cast<size_t>(from)]);
            g_.setNum(F::RouteUnloadSlot, r, rng_.chance(10) ? 0 : worldSlot_[static_cast<size_t>(to)]);
            // routeOf keeps the first route found in each system.
            if (!routeOf[static_cast<size_t>(n)]) routeOf[static_cast<size_t>(n)] = r;
        }
        // Transports on scheduled routes: the first free transport of some powers moves to the
        // route's system and runs it.
        const int runners = opt_.size == GameSize::Full ? 30 : 2;
        int made = 0;
        for (const auto& a : res_.players) {
            if (made >= runners) break;
            for (int s : fleet_[a.power]) {
                const ShipPlan& sp = ships_[static_cast<size_t>(s)];
                if (inSquadron_.count(s) || (sp.type != 1 && sp.type != 2 && sp.type != 6)) continue;
                const int n = a.power == 1 ? 1 : home_[static_cast<size_t>(a.power)];
                const int r = routeOf[static_cast<size_t>(n)];
                if (!r) break;
                ships_[static_cast<size_t>(s)].system = n;
                ships_[static_cast<size_t>(s)].place = g_.getNum(F::RouteLoadSlot, r);
                g_.setNum(F::ShipOrder, s, 200);
                g_.setNum(F::ShipOrderDest, s, r);
                g_.setNum(F::ShipStandingOrder, s, 0);
                ++made;
                break;
            }
        }
        writeShipPlaces();
    }

    // ---- game values
    void makeEnvironment() {
        // Game-wide values are stored under number 0.
        g_.setNum(F::TurnNumber, 0, opt_.turn);
        g_.setNum(F::GameId, 0, opt_.game);
        // The deadline is set one turn length after this turn's start day.
        const long start = TurnStartDays(opt_.turn);
        detail::SetDeadline(g_, start + kTurnDays, 18, 0);
        g_.setNum(F::TurnLengthDays, 0, kTurnDays);
        // The environment date is a quarter day past the turn's start day.
        g_.setDate(F::EnvironDate, static_cast<double>(start) + 0.25);
        g_.setNum(F::ScenarioCode, 0, opt_.scenario);
        // Restricted diplomacy is stored as 1, open as 2.
        g_.setNum(F::DiplomacyType, 0, opt_.restrictedDiplomacy ? 1 : 2);
        // 37 only in scenario 1, 0 in the others.
        g_.setNum(F::ScenarioTransportees, 0, opt_.scenario == 1 ? 37 : 0);
        g_.setNum(F::NewestClientVersion, 0, kProgramVersion);
    }

    // Both references point to NewGame's locals.
    const NewGameOptions& opt_;
    NewGameResult& res_;
    Plan plan_;
    Rng rng_;
    GameImage g_;
    // Role per power number, index 0 unused.
    std::vector<Role> role_;
    std::set<std::string> usedNames_;
    std::vector<std::string> sysName_;
    // slot_ holds a world number, -1 or 0 per slot; jump_ holds a system number, 0 (unexplored) or
    // -1 per jump slot.
    std::vector<std::array<int, 7>> slot_, jump_;  // [system][1-6]
    std::vector<int> worldSystem_, worldSlot_, worldOwner_;
    std::vector<int> home_, homeworld_;
    // Filled on first use by powerTech; 11 levels per power.
    std::vector<std::array<int, 11>> tech_;
    // Indexed by ship number up to kMaxShip; the image is written from here.
    std::vector<ShipPlan> ships_;
    std::vector<int> armyOwner_, armyWorld_;
    // Ship numbers per owner in ascending order.
    std::map<int, std::vector<int>> fleet_;
    // Ships that makeSquadrons placed, which routes and standing orders leave alone.
    std::set<int> inSquadron_;
};

// Visited systems of player power p: systems it is in now were visited last turn; others at
// every age, or never.
fileio::Bytes MakeVisited(const GameImage& g, const detail::Presence& pr, int p, int systems, Rng& rng) {
    // Built in a fresh image and returned as the file's bytes, which NewGame stores in the game
    // image.
    GameImage v;
    v.create(FileId::Visited, p);
    bool oldest = false, youngest = false;
    for (int n = 1; n <= systems; ++n) {
        int worlds = 0, habitable = 0;
        // World and habitable counts come from the finished image; habitable means world type 1 or
        // more.
        for (int k = 1; k <= 6; ++k) {
            const int w = g.getNum(F::SystemWorlds, n, k);
            if (w <= 0) continue;
            ++worlds;
            if (g.getNum(F::WorldType, w) >= 1) ++habitable;
        }
        // Systems where p is present now get age 200; of the rest, the first gets 199, the second
        // 1, and later ones 45% a random age 1-199 or stay unvisited, with no entry written.
        int age = 0;
        if (pr.system(n, p)) age = 200;
        else if (!youngest) {
            age = 199;
            youngest = true;
        } else if (!oldest) {
            age = 1;
            oldest = true;
        } else if (rng.chance(45)) age = rng.range(1, 199);
        if (!age) continue;
        v.setNum(F::VisitAge, p, n, age);
        v.setNum(F::VisitWorlds, p, n, worlds);
        // Current systems show the true habitable count; others show at most a random 0 to the
        // world count.
        v.setNum(F::VisitHabitable, p, n, age == 200 ? habitable : std::min(habitable, rng.range(0, worlds)));
    }
    return v.bytes(FileId::Visited, p);
}

bool IsPerPowerFile(const std::string& name) {
    // Matches whole names only, case-sensitive: X, one of five prefixes, three digits and ".Dat",
    // such as "XMR007.Dat".
    static const std::regex re("X(SV|MR|PE|PO|MS)[0-9]{3}\\.Dat");
    return std::regex_match(name, re);
}

}  // namespace

// An empty string means the name is accepted; otherwise the returned text says why not.
std::string CheckUserName(const std::string& user) {
    if (user.empty() || user.size() > kMaxUserNameLength) return "a user name has 1 to 12 characters";
    for (char c : user)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "a user name holds only lowercase letters and digits";
    return "";
}

// Like CheckUserName, with the password's length limit.
std::string CheckPassword(const std::string& password) {
    if (password.empty() || password.size() > kMaxPasswordLength) return "a password has 1 to 5 characters";
    for (char c : password)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "a password holds only lowercase letters and digits";
    return "";
}

fs::path GameFolder(const fs::path& root, int game) { return root / "Corvane" / GameFolderName(game); }

// Checks options, generates the game, clears stale files and writes everything; r.error is empty
// on success, or holds the first failure, with r.folder set once generation has run.
NewGameResult NewGame(const NewGameOptions& o) {
    NewGameResult r;
    // The else-if chain keeps only the first failing option check.
    if (o.root.empty()) r.error = "no root folder given";
    else if (o.game < 1 || o.game > 32000) r.error = "the game number must be 1 to 32000";
    else if (o.turn < 1 || o.turn > 32000) r.error = "the turn must be 1 to 32000";
    else if (o.scenario < 0 || o.scenario > 2) r.error = "the scenario must be 0, 1 or 2";
    // Counts player roles the way makeRoles will assign them; small games have 5 slots.
    int playerSlots = 0;
    for (int p = 1; p <= PlanFor(o.size).powers; ++p) playerSlots += RoleOf(o.size, p) == Role::Player;
    if (r.error.empty() && static_cast<int>(o.players.size()) > playerSlots)
        r.error = "this game size has room for " + std::to_string(playerSlots) + " players";
    std::set<std::string> seen;
    for (const auto& a : o.players) {
        if (!r.error.empty()) break;
        std::string why = CheckUserName(a.user);
        if (why.empty()) why = CheckPassword(a.password);
        // Names are checked for form before duplicates, and the first failing player stops the
        // loop.
        if (why.empty() && !seen.insert(a.user).second) why = "the user name is given twice";
        if (!why.empty()) r.error = "player " + a.user + ": " + why;
    }
    // On any error nothing is generated or written.
    if (!r.error.empty()) return r;

    // The generator fills r with players, native and unplayed powers, squadron powers and the
    // big-fleet power.
    Generator gen(o, r);
    gen.run();
    GameImage& g = gen.image();

    r.folder = GameFolder(o.root, o.game);
    std::error_code ec;
    fs::create_directories(r.folder, ec);
    // Fails both when creation reports an error and when the path exists but is not a folder.
    if (ec || !fs::is_directory(r.folder)) {
        r.error = "cannot create " + r.folder.string();
        return r;
    }
    // Per-power files of an earlier game in this folder belong to nobody now. Those the new game
    // writes again are replaced instead (removing files is slow on some disks).
    std::set<std::string> ours;
    // Files under these three prefixes for the new players are written again later, so they are
    // kept; any other matching file, including all XPO and XMS files, is removed.
    for (const auto& a : r.players)
        for (const char* prefix : {"XSV", "XMR", "XPE"}) ours.insert(PowerFileName(prefix, a.power));
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(r.folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && IsPerPowerFile(name) && !ours.count(name)) stale.push_back(entry.path());
    }
    for (const auto& f : stale) fileio::RemoveQuietly(f);

    // Presence is computed once from the finished image and shared by every player's files.
    const detail::Presence presence = detail::ComputePresence(g);
    // A second generator, seeded by XOR of the game seed, so file contents do not disturb the game
    // itself.
    Rng rng(o.seed ^ 0x9e3779b9u);
    const int systems = PlanFor(o.size).systems;
    bool ok = true;
    for (const auto& a : r.players) {
        // The visited file goes into the image, so g.save writes it with the other game files.
        g.bytes(FileId::Visited, a.power) = MakeVisited(g, presence, a.power, systems, rng);
        fileio::Bytes xmr = detail::BlankMessageFile(o.turn);
        detail::AddGeneratedMessages(xmr, g, presence, a.power, rng);
        // The write comes before && ok, so every file is attempted even after an earlier failure.
        ok = fileio::WriteAll(r.folder / PowerFileName("XMR", a.power), xmr) && ok;
        std::string xpe;
        detail::AddGeneratedEvents(xpe, g, a.power, o.turn, rng);
        ok = fileio::WriteAll(r.folder / PowerFileName("XPE", a.power), fileio::Bytes(xpe.begin(), xpe.end())) && ok;
    }
    // Saving runs even if a player file failed; any failure gives one error naming the folder.
    ok = g.save(r.folder) && ok;
    if (!ok) r.error = "cannot write the game files in " + r.folder.string();
    return r;
}

}  // namespace corvane::host
