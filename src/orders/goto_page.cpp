/*
 * Finds the start system of the current ship or squadron, lists the destinations it may be sent
 * to, and writes the go-to order for a chosen one. BuildGoToPage and DoGoToSystem both begin from
 * GoToStartSystem, so a unit with no start system gives an invalid page and a refusal. The order
 * path checks the jump path, and for a ship its option rule, before any write. It then chains its
 * writes so that the first failure stops the rest.
 */
#include "orders/goto_page.h"

#include <algorithm>
#include <cctype>

#include "calc/game.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "orders/ship_orders_page.h"

namespace corvane {

namespace {

bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }

bool OwnShip(const Session& s, int ship) {
    return ship >= 1 && ship <= kMaxShip && IsPower(s.CurrentPower) &&
           s.store.tables().ShipOwner[ship] == s.CurrentPower;
}

bool SquadronNumber(int q) { return q >= 1 && q <= kSquadronsPerPower; }

// This lower-cased copy is the sort key, so names sort without regard to case.
std::string Folded(const std::string& text) {
    std::string f = text;
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return f;
}

void SortByText(ListContent& list) {
    std::vector<std::pair<std::string, ListRow>> keyed;
    keyed.reserve(list.rows.size());
    for (ListRow& r : list.rows) keyed.emplace_back(Folded(r.cells.front()), std::move(r));
    // Ties on the folded key fall back to the exact text and then the unit number, so the order is
    // the same every time.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        if (a.second.cells.front() != b.second.cells.front()) return a.second.cells.front() < b.second.cells.front();
        return a.second.unit < b.second.unit;
    });
    // Every row was moved out into keyed, so each slot is refilled; each row needs at least one
    // cell for front().
    for (size_t i = 0; i < keyed.size(); ++i) list.rows[i] = std::move(keyed[i].second);
}

// The members of the current squadron, by ship number.
std::vector<int> SquadronMembers(const Session& s) {
    std::vector<int> members;
    for (int ship : s.index.ShipsOf(s.CurrentPower))
        if (s.store.GetShipSquadron(ship) == s.CurrentSquadron) members.push_back(ship);
    std::sort(members.begin(), members.end());
    return members;
}

}  // namespace

int GoToStartSystem(const Session& s, GoToUnit unit) {
    // A ship that is not the power's gives 0. A squadron needs a valid power, a valid squadron
    // number and a system in 1..kMaxSystem, so it also gives 0 when it has no system.
    if (unit == GoToUnit::Ship) return OwnShip(s, s.CurrentShip) ? s.store.tables().ShipSystem[s.CurrentShip] : 0;
    if (!IsPower(s.CurrentPower) || !SquadronNumber(s.CurrentSquadron)) return 0;
    const int system = s.store.GetSquadronSystem(s.CurrentPower, s.CurrentSquadron);
    return system >= 1 && system <= kMaxSystem ? system : 0;
}

GoToContent BuildGoToPage(const Session& s, GoToUnit unit, const GoToSwitches& sw) {
    GoToContent c;
    // Captions are filled before the start check, so an invalid page still labels its buttons and
    // header.
    c.caption = kGoToCaption;
    c.calcPath = sw.jumps ? "Hide Jumps Required" : "Show Jumps Required";
    c.listType = sw.worlds ? "List all Known Systems" : "List all Visible Worlds";
    c.destinations.headers = {sw.worlds ? "Destination World" : "Destination System"};
    const int from = GoToStartSystem(s, unit);
    if (from == 0) return c;
    c.valid = true;
    c.from = from;
    const GameTables& t = s.store.tables();
    const ChartedSystems& charted = s.index.Charted(s.store, s.CurrentPower);
    JumpCountTable jumps{};
    // The table stays all zero unless jumps are shown; jumpsTo is read only when they are.
    if (sw.jumps) jumps = JumpCountsFrom(t, charted, from);
    const auto jumpsTo = [&](int n) { return static_cast<int>(jumps[static_cast<size_t>(n)]); };
    const int systems = std::min(t.SystemCount, kMaxSystem);
    if (!sw.worlds) {
        for (int n = 1; n <= systems; ++n) {
            // A system is offered when it is known or charted by the power, but never when it is
            // the start itself.
            if (n == from || !(t.SystemKnown[n] || charted[n])) continue;
            std::string text = t.SystemName[n];
            if (sw.jumps) text += " (" + JumpCountText(jumpsTo(n)) + ")";
            c.destinations.rows.push_back({n, {std::move(text)}, false, {}});
        }
    } else {
        const Game g(s.store, s.index);
        for (int w = 1; w <= std::min(t.WorldCount, kMaxWorld); ++w) {
            if (!t.WorldKnown[w]) continue;
            // Each row's unit is the world's system, so a click on a world sends the unit to that
            // system. Several worlds in one system give several rows with the same unit.
            const int n = SystemOfWorld(g, w);
            if (n < 1 || n == from) continue;
            std::string text = t.WorldName[w] + " (in " + t.SystemName[n] + " system";
            text += sw.jumps ? "; " + JumpCountText(jumpsTo(n)) + ")" : ")";
            c.destinations.rows.push_back({n, {std::move(text)}, false, {}});
        }
    }
    SortByText(c.destinations);
    return c;
}

Outcome DoGoToSystem(Session& s, GoToUnit unit, int destination) {
    if (!s.busy.mayWrite()) return Outcome::busy();
    const int from = GoToStartSystem(s, unit);
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    if (from == 0 || destination < 1 || destination > std::min(t.SystemCount, kMaxSystem) || destination == from)
        return Outcome::refused("", "");
    const Game g(s.store, s.index);
    // A length of 0 means no known path, so the order is refused before anything is written.
    if (JumpPathLength(g, from, destination, s.CurrentPower) == 0)
        return Outcome::refused(kNoJumpPathTitle, "No jump path of ten or fewer jumps to the " +
                                                      t.SystemName[destination] +
                                                      " is known.  Please select another system or cancel this order:");
    Writes w;
    if (unit == GoToUnit::Ship) {
        const int ship = s.CurrentShip;
        const OrderRule rule = ShipOptionRule(s, ship, 210);
        if (!rule.allowed) return Outcome::refused(rule.title, rule.text);
        const int load = LoadPart(t.ShipOrder[ship]);
        // The ship keeps its loading part and gets 102 added to it. The destination slot is
        // cleared and the system goes into the standing order; && stops at the first failed write.
        w(st.SetShipOrderDest(ship, 0)) && w(st.SetShipOrder(ship, load + 102)) &&
            w(st.SetShipStandingOrder(ship, destination));
        return w.outcome();
    }
    const int p = s.CurrentPower, q = s.CurrentSquadron;
    // The squadron's own order is written first; members change only once it has been written.
    if (!w(st.SetSquadronOrder(p, q, 210)) || !w(st.SetSquadronOrderArg(p, q, destination))) return w.outcome();
    for (int ship : SquadronMembers(s)) {
        const int type = t.ShipType[ship];
        const int code = t.ShipOrder[ship];
        const int load = MovingLoad(code);
        if (code == 11 && !w(st.SetShipOrderTarget(ship, 0))) break;  // the assault gives way with its corps
        // Interplanetary ships cannot jump: they keep only their loading.
        const bool stays = type == 1 || type == 3;
        // A failed write ends the loop, so earlier members keep their new orders and w.outcome
        // reports the failure.
        if (!(w(st.SetShipOrderDest(ship, 0)) && w(st.SetShipOrder(ship, stays ? load : load + 102)) &&
              w(st.SetShipStandingOrder(ship, stays ? 0 : destination))))
            break;
    }
    return w.outcome();
}

}  // namespace corvane
