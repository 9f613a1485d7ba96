/*
 * Builds, at compile time, the descriptor of every field listed in fields.def, checks the whole
 * table with a static_assert, and answers lookups of descriptors, file names, complete file sizes
 * and per-power names. Each descriptor starts from a builder that places the field for its first
 * id range. Chained calls then refine its kind and width, second id, extra segments and mirrored
 * table. Field indexes the table by the F enum, whose order comes from the same fields.def, so the
 * two agree entry for entry.
 */
#include "data/layout.h"

namespace corvane {
namespace {

// Builders for the descriptors of fields.def.
struct B {
    FieldDesc d;
    // Defaults are a one-byte Byte with no digit and no limit, lo2 1 above hi2 0 so there is no
    // second id, one segment and no table.
    constexpr B(FileId file, long base, int stride, int lo, int hi, int arity)
        : d{"",     Kind::Byte, 1,       0, -1,    false,
            stride, 1,          0,       0, arity, {Segment{file, lo, hi, base}, Segment{}, Segment{}},
            1,      nullptr,    nullptr, 0} {}
    // Adds a segment for another id range, possibly in another file. seg holds at most three.
    constexpr B more(FileId file, long base, int lo, int hi) const {
        B b = *this;
        b.d.seg[static_cast<size_t>(b.d.nseg++)] = Segment{file, lo, hi, base};
        return b;
    }
    // Sets the second id's range and stride, and makes the field a two-id field.
    constexpr B id2(int lo, int hi, int stride) const {
        B b = *this;
        b.d.lo2 = lo;
        b.d.hi2 = hi;
        b.d.stride2 = stride;
        b.d.arity = 2;
        return b;
    }
    constexpr B u8() const { return kind(Kind::Byte, 1); }
    constexpr B i16() const { return kind(Kind::Int16, 2); }
    constexpr B date() const { return kind(Kind::Date, 8); }
    constexpr B text(int n) const { return kind(Kind::Text, n); }
    // place is 100, 10 or 1, and a limit of -1 leaves only the byte's own bound.
    constexpr B digit(int place, int limit = -1, bool clamp = false) const {
        B b = kind(Kind::Digit, 1);
        b.d.digit = place;
        b.d.limit = limit;
        b.d.clampToLimit = clamp;
        return b;
    }
    // col, when nonzero, is the fixed column a one-id field writes in a two-dimensional table.
    constexpr B tab(IntTable GameTables::*t, int col = 0) const {
        B b = *this;
        b.d.itab = t;
        b.d.tableCol = col;
        return b;
    }
    constexpr B tab(TextTable GameTables::*t) const {
        B b = *this;
        b.d.ttab = t;
        return b;
    }
    // Every kind helper goes through here, so kind and width always change together.
    constexpr B kind(Kind k, int width) const {
        B b = *this;
        b.d.kind = k;
        b.d.width = width;
        return b;
    }
};

// A single fixed position: stride 0 and the range [0, 0], so only id 0 is valid and the arity is
// 0.
constexpr B At(FileId file, long pos) { return B(file, pos, 0, 0, 0, 0); }
constexpr B Per(FileId file, long base, int stride, int lo, int hi) { return B(file, base, stride, lo, hi, 1); }
// byte is the field's 1-based offset inside a record, and base is byte - size so that record id
// lands at (id - 1) * size + byte. PowerRec(5) for power 3 gives -45 + 150 = 105.
constexpr B Rec(FileId file, int size, int count, int byte) { return Per(file, byte - size, size, 1, count); }
constexpr B PowerRec(int byte) { return Rec(FileId::Power, kPowerRecord, kMaxPower, byte); }
constexpr B SystemRec(int byte) { return Rec(FileId::System, kSystemRecord, kMaxSystem, byte); }
constexpr B RouteRec(int byte) { return Rec(FileId::Sched, kRouteRecord, kMaxRoute, byte); }
// A split unit: record r of file k holds unit (k - 1) * per + r.
constexpr B Split(FileId f1, FileId f2, FileId f3, int files, int per, int size, int byte) {
    // Each later file's base is shifted by its first unit, so unit per + 1 is record 1 of the next
    // file. For ShipRec, unit 1001 sits at byte and unit 1002 at byte + 32 of Ship2.Dat.
    B b = Per(f1, byte - size, size, 1, per);
    b = b.more(f2, byte - static_cast<long>(per + 1) * size, per + 1, 2 * per);
    if (files == 3) b = b.more(f3, byte - static_cast<long>(2 * per + 1) * size, 2 * per + 1, 3 * per);
    return b;
}
constexpr B WorldRec(int byte) {
    // Two files of 600 give ids 1-1200. The third file named is ignored, because files is 2.
    return Split(FileId::World1, FileId::World2, FileId::World2, 2, 600, kWorldRecord, byte);
}
constexpr B ShipRec(int byte) { return Split(FileId::Ship1, FileId::Ship2, FileId::Ship3, 3, 1000, kShipRecord, byte); }
constexpr B ArmyRec(int byte) { return Split(FileId::Army1, FileId::Army2, FileId::Army3, 3, 1600, kArmyRecord, byte); }

constexpr FieldDesc Named(const char* name, B b) {
    b.d.name = name;
    return b.d;
}

// One entry per CORVANE_FIELD line, in the order of F, so the entry at index f is f's descriptor.
constexpr std::array<FieldDesc, static_cast<size_t>(F::Count)> kFields = {{
#define CORVANE_FIELD(Name, Cat, Arity, Desc) Named(#Name, Desc),
#include "data/fields.def"
#undef CORVANE_FIELD
}};

// Every record field must end inside its record, and every accessor's arity must match its layout.
constexpr long RecordSize(FileId f) {
    // Only files of fixed-size records answer. Others give 0, and their fields skip the bound
    // check.
    switch (f) {
        case FileId::Power:
        case FileId::System:
        case FileId::World1:
        case FileId::World2: return 50;
        case FileId::Ship1:
        case FileId::Ship2:
        case FileId::Ship3: return kShipRecord;
        case FileId::Army1:
        case FileId::Army2:
        case FileId::Army3:
        case FileId::Sched: return 20;
        default: return 0;
    }
}
constexpr bool LayoutIsSound() {
    for (const auto& d : kFields) {
        const Segment& s = d.seg[0];
        const long rs = RecordSize(s.file);
        // A field counts as a record field when stride1 equals its first segment's record size,
        // and only that segment is checked.
        const bool isRecordField = rs != 0 && d.stride1 == rs;
        if (isRecordField) {
            // With base = byte - rs, this is byte + stride2 * hi2 + width - 1, the field's last
            // byte in its record. PowerRec(49).i16() ends at 50 and passes, while
            // PowerRec(50).i16() ends at 51 and fails.
            const long lastByte = s.base + rs + static_cast<long>(d.stride2) * d.hi2 + d.width - 1;
            if (lastByte > rs) return false;
        }
        // The arity the ids imply: a second id range makes 2, a fixed position with range [0, 0]
        // makes 0, and anything else makes 1.
        const int arity = d.lo2 <= d.hi2 ? 2 : (d.stride1 == 0 && s.lo == 0 && s.hi == 0 ? 0 : 1);
        if (arity != d.arity) return false;
    }
    return true;
}
// Evaluated at compile time, so an unsound fields.def entry stops the build.
static_assert(LayoutIsSound(), "a field lies outside its record or has the wrong number of ids");

}  // namespace

const FieldDesc& Field(F f) { return kFields[static_cast<size_t>(f)]; }
const std::array<FieldDesc, static_cast<size_t>(F::Count)>& AllFields() { return kFields; }

// Visited has no single file, so filePath names it per power.
const char* FileName(FileId f) {
    switch (f) {
        case FileId::Environ: return "Environ.Dat";
        case FileId::Power: return "Power.Dat";
        case FileId::Allies: return "Allies.Dat";
        case FileId::System: return "System.Dat";
        case FileId::World1: return "World1.Dat";
        case FileId::World2: return "World2.Dat";
        case FileId::Ship1: return "Ship1.Dat";
        case FileId::Ship2: return "Ship2.Dat";
        case FileId::Ship3: return "Ship3.Dat";
        case FileId::Sched: return "Sched.Dat";
        case FileId::Squad: return "Squad.Dat";
        case FileId::Army1: return "Army1.Dat";
        case FileId::Army2: return "Army2.Dat";
        case FileId::Army3: return "Army3.Dat";
        case FileId::Temp: return "Temp.Dat";
        case FileId::Visited:
        case FileId::Count: break;
    }
    return "";
}

// Record files' sizes follow their layout: 9000 is 180 powers of 50 bytes, 32000 is 1000 ships of
// 32 or 1600 armies of 20, and 30000 is 600 worlds of 50.
long CatalogueSize(FileId f) {
    switch (f) {
        case FileId::Environ: return 18398;
        case FileId::Power: return 9000;
        case FileId::Allies: return 32041;
        case FileId::System: return 23600;
        case FileId::World1:
        case FileId::World2: return 30000;
        case FileId::Ship1:
        case FileId::Ship2:
        case FileId::Ship3: return 32000;
        case FileId::Sched: return 32000;
        case FileId::Squad: return 31800;
        case FileId::Army1:
        case FileId::Army2:
        case FileId::Army3: return 32000;
        case FileId::Temp: return 15610;
        case FileId::Visited: return 1200;
        case FileId::Count: break;
    }
    return 0;
}

std::string PowerFileName(const std::string& prefix, int p) {
    if (p < 1 || p > kMaxPower) return "";
    // Pads the number to three digits, so power 7 gives the prefix followed by "007.Dat".
    std::string n = std::to_string(p);
    return prefix + std::string(3 - n.size(), '0') + n + ".Dat";
}

}  // namespace corvane
