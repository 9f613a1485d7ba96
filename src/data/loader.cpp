#include "data/loader.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/damage.h"
#include "data/file_io.h"
#include "data/text.h"

namespace corvane {
namespace {
using fileio::Bytes;

// The game files of one load, each read in one call, and field decoding from those buffers.
// One byte more than a whole file is read, so that a file longer than its layout shows.
class Snapshot {
public:
    Snapshot(const GameStore& store, std::initializer_list<FileId> files) {
        for (FileId f : files)
            buf_[static_cast<size_t>(f)] =
                fileio::ReadAll(store.filePath(f), static_cast<size_t>(CatalogueSize(f)) + 1);
    }
    std::vector<size_t> sizes() const {
        std::vector<size_t> out;
        for (const Bytes& b : buf_) out.push_back(b.size());
        return out;
    }
    int num(F f, int a, int b = 0) const {
        const FieldDesc& d = Field(f);
        const Segment* s = d.segmentFor(a);
        if (!s) return 0;
        const Bytes& b1 = buf_[static_cast<size_t>(s->file)];
        const long pos = d.position(*s, a, b);
        switch (d.kind) {
            case Kind::Byte: return fileio::GetU8(b1, pos);
            case Kind::Int16: return fileio::GetI16(b1, pos);
            case Kind::Digit: {
                const int v = fileio::GetU8(b1, pos);
                return d.digit == 100 ? v / 100 : (v / d.digit) % 10;
            }
            default: return 0;
        }
    }
    std::string text(F f, int a) const {
        const FieldDesc& d = Field(f);
        const Segment* s = d.segmentFor(a);
        if (!s) return "";
        return TextAt(buf_[static_cast<size_t>(s->file)], d.position(*s, a, 0), d.width);
    }
    const Bytes& buffer(FileId f) const { return buf_[static_cast<size_t>(f)]; }

    // Right-trimmed; past the end of the file there is no name (a missing file has no units).
    static std::string TextAt(const Bytes& b, long pos, int width) {
        if (pos < 1 || static_cast<size_t>(pos) > b.size()) return "";
        size_t n = std::min(static_cast<size_t>(width), b.size() - static_cast<size_t>(pos - 1));
        const char* p = reinterpret_cast<const char*>(b.data()) + (pos - 1);
        while (n > 0 && p[n - 1] == ' ') --n;
        return std::string(p, n);
    }

private:
    std::array<Bytes, static_cast<size_t>(FileId::Count)> buf_;
};

// Highest id in [1, hi] whose name is not blank; at least 1.
int HighestNamed(const Snapshot& snap, F name, int hi) {
    for (int id = hi; id >= 1; --id)
        if (!snap.text(name, id).empty()) return id;
    return 1;
}

bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }
bool IsSystem(int n) { return n >= 1 && n <= kMaxSystem; }
bool IsWorld(int w) { return w >= 1 && w <= kMaxWorld; }

// Copies every field of the given files that has an in-memory table, over its whole id range.
// The position steps through the file's buffer by the record size, decoded without lookups.
void FillFieldTables(GameTables& t, const Snapshot& snap, std::initializer_list<FileId> files) {
    for (size_t i = 0; i < AllFields().size(); ++i) {
        const FieldDesc& d = AllFields()[i];
        if (!d.itab && !d.ttab) continue;
        if (std::find(files.begin(), files.end(), d.seg[0].file) == files.end()) continue;
        const int lo2 = d.arity == 2 ? d.lo2 : 0, hi2 = d.arity == 2 ? d.hi2 : 0;
        for (int k = 0; k < d.nseg; ++k) {
            const Segment& s = d.seg[static_cast<size_t>(k)];
            const Bytes& buf = snap.buffer(s.file);
            if (d.ttab) {
                TextTable& tab = t.*(d.ttab);
                long pos = d.position(s, s.lo, 0);
                for (int a = s.lo; a <= s.hi; ++a, pos += d.stride1) tab.set(a, Snapshot::TextAt(buf, pos, d.width));
                continue;
            }
            IntTable& tab = t.*(d.itab);
            const int cols = tab.columns();
            for (int b = lo2; b <= hi2; ++b) {
                // One-id fields fill their column of the table; two-id fields the column of the second id.
                const int col = (d.arity == 2 ? b : (d.tableCol ? d.tableCol : tab.lo2())) - tab.lo2();
                long pos = d.position(s, s.lo, b);
                for (int a = s.lo; a <= s.hi; ++a, pos += d.stride1) {
                    int32_t* cell = tab.row(a);
                    if (!cell || col < 0 || col >= cols) continue;
                    switch (d.kind) {
                        case Kind::Int16: cell[col] = fileio::GetI16(buf, pos); break;
                        case Kind::Digit: {
                            const int v = fileio::GetU8(buf, pos);
                            cell[col] = d.digit == 100 ? v / 100 : (v / d.digit) % 10;
                            break;
                        }
                        default: cell[col] = fileio::GetU8(buf, pos); break;
                    }
                }
            }
        }
    }
}

void Mark(GameTables& t, int system, int world, int p) {
    if (!IsPower(p)) return;
    if (IsWorld(world)) t.WorldPresence.set(world, p, 1);
    if (IsSystem(system)) t.SystemPresence.set(system, p, 1);
}

void BuildPresence(GameTables& t) {
    t.SystemPresence.fill(0);
    t.WorldPresence.fill(0);
    t.WorldSystem.fill(0);
    for (int n = 1; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) {
            const int w = t.SystemWorlds(n, k);
            if (IsWorld(w)) t.WorldSystem.set(w, n);
        }
    for (int a = 1; a <= t.ArmyCount; ++a) {
        const int w = t.ArmyWorld[a];
        if (w > 0 && t.ArmyOwner[a] != 0) Mark(t, t.WorldSystem[w], w, t.ArmyOwner[a]);
    }
    for (int s = 1; s <= t.ShipCount; ++s) {
        const int p = t.ShipOwner[s];
        if (p == 0) continue;
        const int n = t.ShipSystem[s];
        const int place = t.ShipPlace[s];
        const int w = place >= 1 && place <= 6 && IsSystem(n) ? t.SystemWorlds(n, place) : 0;
        Mark(t, n, 0, p);
        if (w > 0) Mark(t, 0, w, p);
    }
    for (int w = 1; w <= kMaxWorld; ++w)
        for (int g = 1; g <= 6; ++g)
            if (t.CivilianCount(w, g) > 0) Mark(t, t.WorldSystem[w], w, t.CivilianPower(w, g));
}

void BuildMet(GameTables& t, int cp) {
    t.WorldKnown.fill(0);
    t.SystemKnown.fill(0);
    t.PowerMetInSystem.fill(0);
    t.PowerMetOnWorld.fill(0);
    if (!IsPower(cp)) return;
    for (int w = 1; w <= t.WorldCount; ++w) t.WorldKnown.set(w, t.WorldPresence(w, cp));
    for (int n = 1; n <= t.SystemCount; ++n) t.SystemKnown.set(n, t.SystemPresence(n, cp));
    // Only the places where the current power is present can make a meeting.
    for (int n = 1; n <= kMaxSystem; ++n)
        if (t.SystemPresence(n, cp))
            for (int p = 1; p <= t.PowerCount; ++p)
                if (t.SystemPresence(n, p)) t.PowerMetInSystem.set(p, 1);
    for (int w = 1; w <= t.WorldCount; ++w)
        if (t.WorldPresence(w, cp))
            for (int p = 1; p <= t.PowerCount; ++p)
                if (t.WorldPresence(w, p)) t.PowerMetOnWorld.set(p, 1);
}

bool LineHasText(const Bytes& b, long pos) {
    if (fileio::GetU8(b, pos) == 0) return false;  // a never-written line counts as blank
    for (long i = 0; i < 80; ++i)
        if (fileio::GetU8(b, pos + i) != ' ') return true;
    return false;
}

// The two message lines of the last power end here; nothing after them is read.
constexpr size_t kMessageLinesEnd = (kMaxPower - 1) * 170 + 130 + 80;

bool FindNewMessages(const GameStore& store, const GameTables& t, int cp) {
    const std::string name = PowerFileName("XMR", cp);
    if (name.empty()) return false;
    const Bytes xmr = fileio::ReadAll(store.path(name), kMessageLinesEnd);
    // Messages of another turn are not shown by the messages window, so they are not new either.
    if (fileio::GetI16(xmr, 1) != t.TurnNumber) return false;
    for (int p = 1; p <= t.PowerCount; ++p) {
        if (!t.PowerMetOnWorld[p] || p == cp) continue;
        const long at = (p - 1) * 170L;
        if (LineHasText(xmr, at + 51) || LineHasText(xmr, at + 131)) return true;
    }
    return false;
}

// A usable date: finite and within the years 100-9999; anything else means none.
double SaneDate(double d) { return std::isfinite(d) && d > -657435.0 && d < 2958466.0 ? d : 0.0; }

// Ships above this keep their list numbers across a new turn; the views renumber before use.
constexpr int kClearedShips = 400;

void PrepareTempFile(GameStore& store, GameTables& t) {
    const auto file = store.filePath(FileId::Temp);
    const Bytes head = fileio::ReadAt(file, 1, 10);
    if (fileio::GetI16(head, 1) == t.TurnNumber) {
        t.LastSubmissionTime = SaneDate(fileio::GetF64(head, 3));
        return;
    }
    // A new turn: stamp, no submission, and the list numbers of all armies and ships 1-400 cleared,
    // up to and including the last byte of ship 400's number.
    t.LastSubmissionTime = 0;
    const FieldDesc& ship = Field(F::ShipListNo);
    const long end = ship.position(*ship.segmentFor(kClearedShips), kClearedShips, 0) + ship.width - 1;
    Bytes b(static_cast<size_t>(end), 0);
    fileio::PutI16(b, 1, t.TurnNumber);
    fileio::WriteAt(file, 1, b.data(), b.size());
}

}  // namespace

void UnitCounter(GameStore& store) {
    const Snapshot snap(store,
                        {FileId::Power, FileId::System, FileId::World1, FileId::World2, FileId::Ship1, FileId::Ship2,
                         FileId::Ship3, FileId::Army1, FileId::Army2, FileId::Army3, FileId::Sched});
    GameTables& t = store.tables();
    t.PowerCount = HighestNamed(snap, F::PowerName, kMaxPower);
    t.SystemCount = HighestNamed(snap, F::SystemName, kMaxSystem);
    t.WorldCount = HighestNamed(snap, F::WorldName, kMaxWorld);
    t.ShipCount = HighestNamed(snap, F::ShipName, kMaxShip);
    t.ArmyCount = HighestNamed(snap, F::ArmyName, kMaxArmy);
    t.RouteCount = HighestNamed(snap, F::RouteName, kMaxRoute);
}

DataDamage LoadGameData(GameStore& store, int cp, Progress* progress) {
    NullProgress none;
    Progress& pr = progress ? *progress : none;
    GameTables& t = store.tables();
    const Snapshot snap(store, {FileId::Environ, FileId::Power, FileId::Allies, FileId::System, FileId::World1,
                                FileId::World2, FileId::Ship1, FileId::Ship2, FileId::Ship3, FileId::Army1,
                                FileId::Army2, FileId::Army3, FileId::Sched});
    t.TurnNumber = snap.num(F::TurnNumber, 0);
    t.ScenarioCode = snap.num(F::ScenarioCode, 0);
    pr.setTitle("Loading Game Data\r- Please Wait");
    pr.setValue(0);
    pr.show();

    t.AllianceTable.fill(0);
    for (int i = 1; i < kMaxPower; ++i)
        for (int j = i + 1; j <= kMaxPower; ++j) {
            const int v = snap.num(F::AlliancePair, i, j);
            t.AllianceTable.set(i, j, v);
            t.AllianceTable.set(j, i, v);
        }
    pr.setValue(10);
    FillFieldTables(t, snap, {FileId::Army1});
    pr.setValue(20);
    FillFieldTables(t, snap, {FileId::Power, FileId::Environ});
    pr.setValue(30);
    FillFieldTables(t, snap, {FileId::Ship1});
    pr.setValue(40);
    FillFieldTables(t, snap, {FileId::System});
    pr.setValue(50);
    FillFieldTables(t, snap, {FileId::World1});
    FillFieldTables(t, snap, {FileId::Sched});
    pr.setValue(60);
    pr.setValue(70);
    t.ArmyOwner.set(0, 0);
    t.ShipOwner.set(0, 0);
    t.SystemName.set(0, "Unexplored");
    for (int k = 1; k <= 6; ++k) {
        t.SystemJumps.set(0, k, 0);
        t.SystemWorlds.set(0, k, 0);
    }
    t.WorldOwner.set(-1, 0);
    t.WorldOwner.set(0, 0);
    pr.setValue(80);
    BuildPresence(t);
    BuildMet(t, cp);
    t.HasNewMessages = FindNewMessages(store, t, cp);
    PrepareTempFile(store, t);
    // Squad.Dat has no table and is read by its getters; only its size is checked here.
    std::vector<size_t> sizes = snap.sizes();
    sizes[static_cast<size_t>(FileId::Squad)] =
        fileio::ReadAll(store.filePath(FileId::Squad), static_cast<size_t>(CatalogueSize(FileId::Squad)) + 1).size();
    DataDamage damage = CheckGameData(sizes, snap.buffer(FileId::Environ), t);
    pr.setValue(90);
    pr.hide();
    return damage;
}

}  // namespace corvane
