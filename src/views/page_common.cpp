#include "views/page_common.h"

#include <algorithm>

#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/file_io.h"
#include "orders/bookkeeping.h"

namespace corvane {

void Follow(Session& s, const Go& go) {
    if (!go.view || go.unit == 0) return;
    switch (*go.view) {
        case View::System:
        case View::Visited: s.CurrentSystem = go.unit; break;
        case View::World: s.CurrentWorld = go.unit; break;
        case View::Ship: s.CurrentShip = go.unit; break;
        case View::Army: s.CurrentArmy = go.unit; break;
        case View::Squadron: s.CurrentSquadron = go.unit; break;
        default: break;
    }
}

Refusal NothingToShow(const std::string& text) { return {"Not Allowed", text}; }

int StepRound(std::span<const int> units, int from, bool forward, const std::function<bool(int)>& fits) {
    // Past `from` to the end of the list, then round from the other end, then `from` itself.
    const auto mid = std::upper_bound(units.begin(), units.end(), from);
    const auto low = std::lower_bound(units.begin(), units.end(), from);
    if (forward) {
        for (auto it = mid; it != units.end(); ++it)
            if (fits(*it)) return *it;
        for (auto it = units.begin(); it != low; ++it)
            if (fits(*it)) return *it;
    } else {
        for (auto it = low; it != units.begin();)
            if (fits(*--it)) return *it;
        for (auto it = units.end(); it != mid;)
            if (fits(*--it)) return *it;
    }
    return low != mid && fits(from) ? from : 0;
}

int StepNumbers(int last, int from, bool forward, const std::function<bool(int)>& fits) {
    if (last < 1) return 0;
    for (int k = 1; k <= last; ++k) {
        const int step = forward ? k : -k;
        // Numbers 1..last, entered from `from` (which may lie outside them) and wrapping.
        const int n = ((from - 1 + step) % last + last) % last + 1;
        if (fits(n)) return n;
    }
    return 0;
}

std::string TrimTyped(const std::string& typed) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t a = 0, b = typed.size();
    while (a < b && blank(typed[a])) ++a;
    while (b > a && blank(typed[b - 1])) --b;
    return typed.substr(a, b - a);
}

std::string NameFromTyped(const std::string& typed) {
    std::string name = TrimTyped(typed);
    return name.empty() ? kUnnamed : name;
}

Refusal NameTooLong(int maxBytes) {
    return {"Name Too Long",
            "The name you have entered is longer than " + std::to_string(maxBytes) + " characters.  Please try again."};
}

Naming StoreName(Session& s, const NameTarget& target, const std::string& name) {
    Naming n;
    if (name == target.current) return n;
    Writes w;
    // The record first: a name the host will never hear of must not change here either, a blank
    // one ("unnamed") included.
    if (!RecordRename(s, target.kind, target.number, name)) {
        n.outcome = RenameAreaFull(s) ? Outcome::refused(kRenamesFullTitle, kRenamesFullText) : Outcome::notSaved();
        return n;
    }
    w(target.write(name));
    n.outcome = w.outcome();
    return n;
}

std::vector<int> ReadFieldRange(const GameStore& store, F field, int lo, int hi) {
    const FieldDesc& d = Field(field);
    std::vector<int> out(hi >= lo ? static_cast<size_t>(hi - lo + 1) : 0, 0);
    if (d.arity != 1 || d.kind == Kind::Text || d.kind == Kind::Date) return out;
    for (int k = 0; k < d.nseg; ++k) {
        const Segment& seg = d.seg[static_cast<size_t>(k)];
        const int from = std::max(lo, seg.lo), to = std::min(hi, seg.hi);
        if (from > to) continue;
        const fileio::Bytes b = fileio::ReadAll(store.filePath(seg.file));
        for (int id = from; id <= to; ++id) {
            const long pos = d.position(seg, id, 0);
            int v = 0;
            switch (d.kind) {
                case Kind::Int16: v = fileio::GetI16(b, pos); break;
                case Kind::Digit: {
                    const int byte = fileio::GetU8(b, pos);
                    v = d.digit == 100 ? byte / 100 : (byte / d.digit) % 10;
                    break;
                }
                default: v = fileio::GetU8(b, pos); break;
            }
            out[static_cast<size_t>(id - lo)] = v;
        }
    }
    return out;
}

int PictureSets::of(int power) const {
    if (power < 0 || power > 255) return 0;
    int& v = cache_[static_cast<size_t>(power)];
    if (v < 0) v = store_.GetPowerPictureSet(power);
    return v;
}

UnitPicture SeenShipPicture(const Game& g, const PictureSets& sets, int ship) {
    const GameTables& t = g.t;
    const int owner = t.ShipOwner[ship];
    UnitPicture p;
    p.unit = ship;
    if (owner == g.currentPower) {
        p.picture = ShipPictureName(sets.of(owner), t.ShipType[ship]);
        p.toolTip = OwnShipLine(g, ship);
    } else if (HasPresence(g, g.currentPower, t.ShipSystem[ship], t.ShipPlace[ship])) {
        p.picture = ShipPictureName(sets.of(owner), t.ShipType[ship]);
        p.toolTip = ForeignShipLine(g, ship);
    } else {
        p.picture = ShipPictureName(sets.of(owner), 0);
        p.toolTip = UnseenShipLine(g, ship);
    }
    return p;
}

std::string ExperienceText(int x) {
    if (x <= 9) return "Experience Level: Recruit";
    if (x <= 99) return "Experience Level: Regular";
    if (x <= 199) return "Experience Level: Veteran";
    return "Experience Level: Ace";
}

}  // namespace corvane
