/*
 * Checks loaded game data for sizes and values that no intact file holds, and gathers the results
 * in a DataDamage with one entry per file: its first reason and a count of its faults.
 * CheckGameData checks the sizes first and runs the environment file's own checks only when no
 * size fault is noted for it. It then checks the table counts, and after that the ranges of
 * powers, systems, worlds, ships and armies. Each of those loops stops at the smaller of the count
 * and its maximum, so a damaged count cannot send an index past the tables.
 */
#include "data/damage.h"

#include <algorithm>

namespace corvane {
namespace {
using fileio::Bytes;

std::string N(long long v) { return std::to_string(v); }

bool IsPowerOrNone(int p) { return p >= 0 && p <= kMaxPower; }
// Worlds and civilians may also belong to the Helots.
bool IsOwnerOrNone(int p) { return IsPowerOrNone(p) || p == kHelots; }

// The file that holds unit `id` of a split field (Ship1-3, Army1-3, World1-2).
FileId FileOf(F f, int id) {
    // The field is split over several files; a unit that no segment holds is charged to the first
    // segment's file.
    const Segment* s = Field(f).segmentFor(id);
    return s ? s->file : Field(f).seg[0].file;
}

// A byte no name or credential holds: a control character. A zero byte is a slot never written.
bool Unreadable(unsigned char c) { return c < 0x20 || c == 0x7f; }

// A text field is damaged when it mixes control characters into it; all zero bytes is a field that
// was never written, which reads as no name.
bool TextLooksDamaged(const unsigned char* p, size_t n) {
    const bool never = std::all_of(p, p + n, [](unsigned char c) { return c == 0; });
    // Only a field that holds some non-zero byte and also a control byte counts.
    return !never && std::any_of(p, p + n, Unreadable);
}

bool NameLooksDamaged(const std::string& name) {
    if (name.empty()) return false;
    if (TextLooksDamaged(reinterpret_cast<const unsigned char*>(name.data()), name.size())) return true;
    // Erased storage reads as all ones.
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) == 0xff; });
}

}  // namespace

// A second note for the same file keeps the first reason and raises `faults` to 2; lines() then
// adds "(and 1 more fault)".
void DataDamage::note(FileId f, const std::string& why) {
    for (DamagedFile& d : files_)
        if (d.file == f) {
            ++d.faults;
            return;
        }
    files_.push_back({f, why, 1});
    // FileId follows the file catalogue.
    std::stable_sort(files_.begin(), files_.end(),
                     [](const DamagedFile& a, const DamagedFile& b) { return a.file < b.file; });
}

bool DataDamage::has(FileId f) const {
    return std::any_of(files_.begin(), files_.end(), [f](const DamagedFile& d) { return d.file == f; });
}

std::string DataDamage::names() const {
    std::string text;
    // Names are joined with ", " in catalogue order, with no separator before the first.
    for (const DamagedFile& d : files_) text += (text.empty() ? "" : ", ") + std::string(FileName(d.file));
    return text;
}

std::vector<std::string> DataDamage::lines() const {
    std::vector<std::string> out;
    for (const DamagedFile& d : files_) {
        std::string line = std::string(FileName(d.file)) + ": " + d.why;
        // Three faults read "(and 2 more faults)"; two read "(and 1 more fault)".
        if (d.faults > 1) line += " (and " + N(d.faults - 1) + (d.faults == 2 ? " more fault)" : " more faults)");
        out.push_back(line);
    }
    return out;
}

// For example, with a whole size of 32000, 1000 bytes give "cut short: 1000 of 32000 bytes" and 0
// bytes give the "empty" text.
std::string SizeFault(FileId f, size_t size) {
    const long whole = CatalogueSize(f);
    if (static_cast<long>(size) == whole) return "";
    if (size == 0) return "empty (a whole file has " + N(whole) + " bytes)";
    if (static_cast<long>(size) < whole)
        return "cut short: " + N(static_cast<long long>(size)) + " of " + N(whole) + " bytes";
    return "longer than a whole file of " + N(whole) + " bytes";
}

std::string EnvironFault(const Bytes& env) {
    // A size fault returns at once, so the field checks below run only on a buffer of the layout
    // size.
    if (std::string size = SizeFault(FileId::Environ, env.size()); !size.empty()) return size;
    // The turn is read as a signed 16-bit value, so any negative reading is damage.
    if (const int turn = fileio::GetI16(env, Field(F::TurnNumber).seg[0].base); turn < 0)
        return "the turn number is " + N(turn);
    if (const int v = fileio::GetU8(env, Field(F::NewestClientVersion).seg[0].base); v > kHighestClientVersion)
        return "the newest client version reads " + N(v) + ", which no client has";
    // The user names and passwords of every power.
    for (F f : {F::StoredUserName, F::StoredPassword}) {
        const FieldDesc& d = Field(f);
        for (int p = 1; p <= kMaxPower; ++p) {
            // Positions are 1-based. The first slot that would reach past the buffer ends the scan
            // of that field.
            const long at = d.position(d.seg[0], p, 0);
            if (at < 1 || at - 1 + d.width > static_cast<long>(env.size())) break;
            if (TextLooksDamaged(env.data() + (at - 1), static_cast<size_t>(d.width)))
                return std::string(f == F::StoredUserName ? "the user name" : "the password") + " of power " + N(p) +
                       " holds unreadable bytes";
        }
    }
    return "";
}

std::string EnvironFileFault(const std::filesystem::path& environ) {
    if (!fileio::Exists(environ)) return "";
    // The cap is one byte above the layout size, so a longer file reads longer and SizeFault calls
    // it "longer than a whole file".
    return EnvironFault(fileio::ReadAll(environ, static_cast<size_t>(CatalogueSize(FileId::Environ)) + 1));
}

DataDamage CheckGameData(const std::vector<size_t>& sizes, const Bytes& environ, const GameTables& t) {
    DataDamage d;
    for (FileId f : kGameFiles) {
        const size_t i = static_cast<size_t>(f);
        // A size list shorter than the catalogue leaves the files it lacks unchecked.
        if (i < sizes.size())
            if (std::string why = SizeFault(f, sizes[i]); !why.empty()) d.note(f, why);
    }
    // Skipped when a size fault is already noted for the environment file, so the file keeps that
    // one reason.
    if (!d.has(FileId::Environ))
        if (std::string why = EnvironFault(environ); !why.empty()) d.note(FileId::Environ, why);

    // The counts are the highest names in use; they can only pass their maxima through a fault here.
    const struct {
        int count, max;
        F name;
    } counts[] = {{t.PowerCount, kMaxPower, F::PowerName}, {t.SystemCount, kMaxSystem, F::SystemName},
                  {t.WorldCount, kMaxWorld, F::WorldName}, {t.ShipCount, kMaxShip, F::ShipName},
                  {t.ArmyCount, kMaxArmy, F::ArmyName},    {t.RouteCount, kMaxRoute, F::RouteName}};
    // Each count is checked against 1 and its maximum, and the fault is charged to the file that
    // holds the unit's names.
    for (const auto& c : counts)
        if (c.count < 1 || c.count > c.max)
            d.note(Field(c.name).seg[0].file, "a count of " + N(c.count) + " units, above the most there can be");

    // The min keeps the index inside the tables even after a count fault was noted above.
    for (int p = 1; p <= std::min(t.PowerCount, kMaxPower); ++p) {
        if (t.PowerTreasury[p] < 0)
            d.note(FileId::Power, "the treasury of power " + N(p) + " is " + N(t.PowerTreasury[p]));
        const int home = t.PowerHomeworld[p];
        if (home < 0 || home > kMaxWorld)
            d.note(FileId::Power,
                   "power " + N(p) + " has its homeworld on world " + N(home) + ", which does not exist");
        if (NameLooksDamaged(t.PowerName[p])) d.note(FileId::Power, "the name of power " + N(p) + " is unreadable");
    }
    // The six world slots and the six jump points are read in the same pass; -1 passes as a valid
    // entry in both.
    for (int n = 1; n <= std::min(t.SystemCount, kMaxSystem); ++n)
        for (int k = 1; k <= 6; ++k) {
            const int w = t.SystemWorlds(n, k), j = t.SystemJumps(n, k);
            if (w < -1 || w > kMaxWorld)
                d.note(FileId::System, "system " + N(n) + " names world " + N(w) + ", which does not exist");
            if (j < -1 || j > kMaxSystem)
                d.note(FileId::System,
                       "a jump point of system " + N(n) + " leads to system " + N(j) + ", which does not exist");
        }
    for (int w = 1; w <= std::min(t.WorldCount, kMaxWorld); ++w) {
        const FileId f = FileOf(F::WorldOwner, w);
        if (!IsOwnerOrNone(t.WorldOwner[w]))
            d.note(f, "world " + N(w) + " is owned by power " + N(t.WorldOwner[w]) + ", which does not exist");
        // Each world has six civilian groups, each with a count and an owning power.
        for (int g = 1; g <= 6; ++g) {
            if (t.CivilianCount(w, g) < 0)
                d.note(f, "world " + N(w) + " has a population of " + N(t.CivilianCount(w, g)));
            if (!IsOwnerOrNone(t.CivilianPower(w, g)))
                d.note(f, "world " + N(w) + " has civilians of power " + N(t.CivilianPower(w, g)) +
                              ", which does not exist");
        }
    }
    for (int s = 1; s <= std::min(t.ShipCount, kMaxShip); ++s) {
        const FileId f = FileOf(F::ShipOwner, s);
        const int owner = t.ShipOwner[s], system = t.ShipSystem[s], place = t.ShipPlace[s];
        // The else-if chain notes at most one fault per ship. Ships of owner 0 skip the location
        // checks, and only a place above 12 is flagged.
        if (!IsPowerOrNone(owner))
            d.note(f, "ship " + N(s) + " is owned by power " + N(owner) + ", which does not exist");
        else if (owner != 0 && (system < 1 || system > kMaxSystem))
            d.note(f, "ship " + N(s) + " stands in system " + N(system) + ", which does not exist");
        else if (owner != 0 && place > 12)
            d.note(f, "ship " + N(s) + " stands at place " + N(place) + " of its system, which does not exist");
    }
    for (int a = 1; a <= std::min(t.ArmyCount, kMaxArmy); ++a) {
        const FileId f = FileOf(F::ArmyOwner, a);
        const int owner = t.ArmyOwner[a], world = t.ArmyWorld[a];
        // As with ships, one fault per army at most, and only a world number above kMaxWorld is
        // flagged.
        if (!IsPowerOrNone(owner))
            d.note(f, "army " + N(a) + " is owned by power " + N(owner) + ", which does not exist");
        else if (owner != 0 && world > kMaxWorld)
            d.note(f, "army " + N(a) + " stands on world " + N(world) + ", which does not exist");
    }
    return d;
}

}  // namespace corvane
