/*
 * Reads and writes single fields of the game files through their layout descriptors, and keeps the
 * in-memory tables equal to what reached the disk. Each getter finds the segment holding the first
 * id, then the file through filePath (a per-power XSV file for Visited), then the 1-based
 * position, and decodes the bytes found there. Each setter writes the bytes first. Only when that
 * succeeds does it update the field's table, every table sharing the same byte, the loader's extra
 * game values, and finally the change listener. Packed Digit fields are a read-modify-write of one
 * byte. The file also appends event lines and keeps the fixed 650-entry PlyrEmal.DAT key/value
 * table.
 */
#include "data/game_store.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/text.h"

namespace corvane {
namespace fs = std::filesystem;
using fileio::Bytes;

namespace {

// Alliance pairs are stored once per unordered pair, so (5, 3) is refused here and callers pass
// the smaller id first, as GetAllianceRelation does.
bool IdsOk(const FieldDesc& d, F f, int a, int b) {
    if (!d.validIds(a, b)) return false;
    if (f == F::AlliancePair && a >= b) return false;  // only the upper triangle exists
    return true;
}

// One decimal digit of a packed byte: for 237, place 100 gives 2, place 10 gives 3 and place 1
// gives 7. The hundreds digit needs no modulo because a byte stops at 255.
int DigitOf(int byteValue, int place) { return place == 100 ? byteValue / 100 : (byteValue / place) % 10; }

// Fields that share one byte (the digits of a packed byte and the byte itself), so that a write
// through any of them keeps every table of that byte equal to the file.
const std::vector<std::vector<F>>& Siblings() {
    // Built once on first use. For each Digit or Byte field it lists the other Digit or Byte
    // fields with a table whose first segment has the same file, base and lo, and whose strides
    // are equal, so they address the same byte for each id.
    static const std::vector<std::vector<F>> table = [] {
        const auto& all = AllFields();
        std::vector<std::vector<F>> s(all.size());
        for (size_t i = 0; i < all.size(); ++i) {
            const FieldDesc& d = all[i];
            if (d.kind != Kind::Digit && d.kind != Kind::Byte) continue;
            for (size_t j = 0; j < all.size(); ++j) {
                const FieldDesc& e = all[j];
                if ((e.kind != Kind::Digit && e.kind != Kind::Byte) || j == i) continue;
                if ((e.itab || e.ttab) && e.seg[0].file == d.seg[0].file && e.seg[0].base == d.seg[0].base &&
                    e.stride1 == d.stride1 && e.stride2 == d.stride2 && e.seg[0].lo == d.seg[0].lo)
                    s[i].push_back(static_cast<F>(j));
            }
        }
        return s;
    }();
    return table;
}

// Fields without an integer table are left alone. A two-id field uses both ids, a one-id field
// with tableCol writes that fixed column of a two-dimensional table, and any other field writes a
// one-dimensional table.
void SetTable(GameTables& t, const FieldDesc& d, int a, int b, int v) {
    if (!d.itab) return;
    IntTable& tab = t.*(d.itab);
    if (d.arity == 2) tab.set(a, b, v);
    else if (d.tableCol) tab.set(a, d.tableCol, v);
    else tab.set(a, v);
}

}  // namespace

fs::path GameStore::filePath(FileId f, int p) const {
    // Comes back empty for a power outside 1-180 or while no folder is set, and every caller then
    // treats the field as absent.
    return path(f == FileId::Visited ? PowerFileName("XSV", p) : FileName(f));
}

bool GameStore::writeField(const FieldDesc& d, int a, int b, const unsigned char* bytes) {
    // A null segment means the first id lies outside every range of the field.
    const Segment* s = d.segmentFor(a);
    if (!s) return false;
    const fs::path file = filePath(s->file, a);
    if (file.empty()) return false;
    return fileio::WriteAt(file, d.position(*s, a, b), bytes, static_cast<size_t>(d.width));
}

int GameStore::getNum(F f, int a, int b) const {
    const FieldDesc& d = Field(f);
    // IdsOk has already found a segment, so s below is never null.
    if (!IdsOk(d, f, a, b) || d.kind == Kind::Text || d.kind == Kind::Date) return 0;
    const Segment* s = d.segmentFor(a);
    const fs::path file = filePath(s->file, a);
    if (file.empty()) return 0;
    // ReadAt pads bytes past the end, or of a missing file, with zeros, so v always holds width
    // bytes and an unwritten field reads as 0.
    const Bytes v = fileio::ReadAt(file, d.position(*s, a, b), static_cast<size_t>(d.width));
    switch (d.kind) {
        case Kind::Byte: return v[0];
        case Kind::Digit: return DigitOf(v[0], d.digit);
        // Little-endian and signed: the bytes FF FF read as -1.
        case Kind::Int16: return fileio::GetI16(v, 1);
        default: return 0;
    }
}

bool GameStore::setNum(F f, int a, int b, int v) {
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b) || d.kind == Kind::Text || d.kind == Kind::Date) return false;
    if (f == F::AllianceOrder && (v < 0 || v > kMaxPower)) return false;  // a power number or 0, nothing else
    if (d.kind == Kind::Digit) {
        if (v < 0) return false;
        // A limit either refuses larger values or, with clampToLimit, stores the limit instead:
        // limit 5 with v 7 stores 5.
        if (d.limit >= 0 && v > d.limit) {
            if (!d.clampToLimit) return false;
            v = d.limit;
        }
        // Any digit holds 0-9, but the hundreds digit of a byte holds only 0-2.
        if (v > 9 || (d.digit == 100 && v > 2)) return false;
        const Segment* s = d.segmentFor(a);
        const fs::path file = filePath(s->file, a);
        if (file.empty()) return false;
        const long pos = d.position(*s, a, b);
        // The other two digits come from the byte as it is now in the file, not from the tables.
        const int old = fileio::ReadAt(file, pos, 1)[0];
        int nv = 0;
        // Replaces one digit and keeps the others. For an old byte of 237, v 9 in the ones gives
        // 239, while v 5 in the tens gives 257, which is refused below.
        if (d.digit == 100) nv = old % 100 + 100 * v;
        else if (d.digit == 10) nv = 100 * (old / 100) + 10 * v + old % 10;
        else nv = 10 * (old / 10) + v;
        if (nv > 255) return false;  // would not fit the byte: keep the other two digits intact
        const unsigned char byte = static_cast<unsigned char>(nv);
        if (!fileio::WriteAt(file, pos, &byte, 1)) return false;
        // The field's own table takes the digit, while sibling tables get the whole byte and take
        // their own digit from it.
        SetTable(t_, d, a, b, v);
        refreshSiblingTables(f, a, b, nv);
        changed(f, a, b);
        return true;
    }
    // Low byte first. A Byte field writes only bytes[0], because writeField copies width bytes.
    unsigned char bytes[2] = {static_cast<unsigned char>(v & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF)};
    // What the file now holds, as a later getNum returns it: v 300 for a Byte is stored as 44, and
    // v 65535 for an Int16 as -1.
    const int stored = d.kind == Kind::Byte ? (v & 0xFF) : static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
    if (!writeField(d, a, b, bytes)) return false;
    SetTable(t_, d, a, b, stored);
    // Only Byte fields share a byte with digit siblings. setGameValue runs here for Byte and Int16
    // fields, but not on the Digit path above.
    if (d.kind == Kind::Byte) refreshSiblingTables(f, a, b, stored);
    setGameValue(f, a, b, stored);
    changed(f, a, b);
    return true;
}

// Values the loader keeps in memory outside the descriptor tables: both halves of the
// alliance table and the game values read at each load.
void GameStore::setGameValue(F f, int a, int b, int stored) {
    if (f == F::AlliancePair) {
        t_.AllianceTable.set(a, b, stored);
        t_.AllianceTable.set(b, a, stored);
    } else if (f == F::TurnNumber) {
        t_.TurnNumber = stored;
    } else if (f == F::ScenarioCode) {
        t_.ScenarioCode = stored;
    }
}

void GameStore::refreshSiblingTables(F f, int a, int b, int byteValue) {
    for (F g : Siblings()[static_cast<size_t>(f)]) {
        const FieldDesc& e = Field(g);
        SetTable(t_, e, a, b, e.kind == Kind::Digit ? DigitOf(byteValue, e.digit) : byteValue);
    }
}

std::string GameStore::getText(F f, int a, int b) const {
    // These two powers have fixed names that are never read from a file, and they are answered
    // before the id test.
    if (f == F::PowerName && a == 0) return "power number error";
    if (f == F::PowerName && a == kHelots) return "Helots";
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b) || d.kind != Kind::Text) return "";
    const Segment* s = d.segmentFor(a);
    const fs::path file = filePath(s->file, a);
    if (file.empty()) return "";
    size_t present = 0;
    const Bytes v = fileio::ReadAt(file, d.position(*s, a, b), static_cast<size_t>(d.width), &present);
    // Bytes past the end of the file are no text at all; zero bytes inside it are kept.
    std::string text = TrimRight(std::string(v.begin(), v.begin() + static_cast<long>(present)));
    // An empty squadron name reads as "unnamed", while any other empty text stays empty.
    if (f == F::SquadronName && text.empty()) return "unnamed";
    return text;
}

bool GameStore::setText(F f, int a, int b, const std::string& text) {
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b) || d.kind != Kind::Text) return false;
    // The text is fitted to the field's width, and writeField copies width bytes of it. The table
    // then gets it with trailing blanks removed, as getText would read it back.
    const std::string stored = FixedText(text, static_cast<size_t>(d.width));
    if (!writeField(d, a, b, reinterpret_cast<const unsigned char*>(stored.data()))) return false;
    if (d.ttab) (t_.*(d.ttab)).set(a, TrimRight(stored));
    changed(f, a, b);
    return true;
}

double GameStore::getDate(F f, int a, int b) const {
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b) || d.kind != Kind::Date) return 0;
    const Segment* s = d.segmentFor(a);
    const fs::path file = filePath(s->file, a);
    if (file.empty()) return 0;
    // Eight bytes decoded as a double. A missing file reads as eight zero bytes.
    return fileio::GetF64(fileio::ReadAt(file, d.position(*s, a, b), 8), 1);
}

bool GameStore::setDate(F f, int a, int b, double v) {
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b) || d.kind != Kind::Date) return false;
    Bytes bytes;
    // PutF64 encodes the value at position 1 of the buffer, and writeField copies it as the
    // field's eight bytes.
    fileio::PutF64(bytes, 1, v);
    if (!writeField(d, a, b, bytes.data())) return false;
    // Of the date fields, only this one is mirrored in memory, under LastSubmissionTime.
    if (f == F::TempLastSubmissionTime) t_.LastSubmissionTime = v;
    changed(f, a, b);
    return true;
}

int GameStore::GetAllianceRelation(int a, int b) const {
    // A power is always allied to itself, and power 0 to no one. Other pairs are read with the
    // smaller id first, so (7, 3) and (3, 7) read the same byte.
    if (a == b) return 1;
    if (a == 0 || b == 0) return 0;
    return GetAlliancePair(std::min(a, b), std::max(a, b));
}

bool GameStore::SetAllianceRelation(int a, int b, int v) {
    if (a == b || a < 1 || b < 1 || a > kMaxPower || b > kMaxPower) return false;
    return SetAlliancePair(std::min(a, b), std::max(a, b), v);  // sets both halves of the table too
}

namespace {
void AppendLines(const fs::path& file, const std::string& text) {
    if (file.empty()) return;
    // Opened per call in append mode, and skipped without error when it cannot be opened. Each
    // entry is the text and then a line holding one blank, each ended by CR LF.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (out)
        out << text << "\r\n"
            << " "
            << "\r\n";
}
}  // namespace

void GameStore::AppendEventLine(int p, const std::string& text, int flag) {
    // Flag 1 also copies the line to 0_GMEvts.Dat, whatever p is.
    if (flag == 1) AppendLines(path("0_GMEvts.Dat"), text);
    // Power 0 and the Helots have no event file of their own.
    if (p == 0 || p == kHelots) return;
    const std::string name = PowerFileName("XPE", p);
    // The line goes out only when p has a file name and IsPlayerPower accepts it.
    if (name.empty() || !IsPlayerPower(*this, p)) return;
    AppendLines(path(name), text);
}

void GameStore::AppendWorldEvent(int w, const std::string& text) {
    if (w < 1 || w > kMaxWorld) return;  // no such world: nobody to tell
    const int owner = t_.WorldOwner[w];
    // The owner's call carries flag 1, so a world event reaches 0_GMEvts.Dat once. Each of
    // civilian groups 1-6 is then told with flag 0, unless its power is the owner.
    AppendEventLine(owner, text, 1);
    for (int g = 1; g <= 6; ++g) {
        const int p = t_.CivilianPower(w, g);
        if (p != owner) AppendEventLine(p, text, 0);
    }
}

namespace {
constexpr int kPlayerEntries = 650;
// Entry i spans 1-based positions 50 * i to 50 * i + 49, so entry 1 starts at 50 and entry 650
// ends at 32549, the read cap. Positions 1-49 are not used here.
constexpr size_t kPlayerTableSize = 50 * (kPlayerEntries + 1) - 1;
long EntryPos(int i) { return 50L * i; }
// Keys are compared as they are stored: cut to 12 characters, trailing blanks removed, so that
// a longer key finds the entry it was stored in.
std::string StoredKey(const std::string& key) { return TrimRight(FixedText(key, 12)); }
}  // namespace

std::string PlayerTableLookup(const fs::path& dataRoot, const std::string& key) {
    // Bytes past the end of a short or missing file read as 0 through GetU8, so such entries have
    // NUL keys and never match.
    const Bytes all = fileio::ReadAll(dataRoot / "PlyrEmal.DAT", kPlayerTableSize);
    const std::string want = StoredKey(key);
    if (want.empty()) return "";  // a blank key marks a free entry
    // The first entry whose trimmed key matches wins, and its 38 value bytes are trimmed too.
    for (int i = 1; i <= kPlayerEntries; ++i) {
        std::string k, v;
        for (int c = 0; c < 12; ++c) k += static_cast<char>(fileio::GetU8(all, EntryPos(i) + c));
        if (TrimRight(k) != want) continue;
        for (int c = 12; c < 50; ++c) v += static_cast<char>(fileio::GetU8(all, EntryPos(i) + c));
        return TrimRight(v);
    }
    return "";
}

bool PlayerTableStore(const fs::path& dataRoot, const std::string& key, const std::string& value) {
    const fs::path file = dataRoot / "PlyrEmal.DAT";
    const Bytes all = fileio::ReadAll(file, kPlayerTableSize);
    const std::string want = StoredKey(key);
    if (want.empty()) return false;  // a blank key marks a free entry
    auto keyAt = [&](int i) {
        std::string k;
        for (int c = 0; c < 12; ++c) k += static_cast<char>(fileio::GetU8(all, EntryPos(i) + c));
        return k;
    };
    // An existing entry for the key is reused and only its value rewritten. Otherwise the first
    // free entry gets the key.
    int slot = 0;
    for (int i = 1; i <= kPlayerEntries && !slot; ++i)
        if (TrimRight(keyAt(i)) == want) slot = i;
    if (!slot) {
        for (int i = 1; i <= kPlayerEntries && !slot; ++i)
            if (keyAt(i).find_first_not_of(std::string(" \0", 2)) == std::string::npos)
                slot = i;  // never written counts as free
        if (!slot) return false;
        const std::string k = FixedText(key, 12);
        if (!fileio::WriteAt(file, EntryPos(slot), reinterpret_cast<const unsigned char*>(k.data()), 12)) return false;
    }
    // The value is fitted to 38 bytes and written after the key, whether the entry was found or
    // just claimed.
    const std::string v = FixedText(value, 38);
    return fileio::WriteAt(file, EntryPos(slot) + 12, reinterpret_cast<const unsigned char*>(v.data()), 38);
}

}  // namespace corvane
