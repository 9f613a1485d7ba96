#pragma once
// The single description of every field of the game files: which file, where, how wide,
// how encoded, which ids are valid, and which in-memory table mirrors it.
#include <array>
#include <cstddef>
#include <string>

#include "data/tables.h"

namespace corvane {

enum class FileId : unsigned char {
    Environ,
    Power,
    Allies,
    System,
    World1,
    World2,
    Ship1,
    Ship2,
    Ship3,
    Sched,
    Squad,
    Army1,
    Army2,
    Army3,
    Temp,
    Visited,  // Visited: the XSV file of the power given as first id
    Count
};

// The fourteen downloaded game files, in the order the host serves them.
inline constexpr std::array<FileId, 14> kGameFiles = {
    FileId::Allies, FileId::Army1, FileId::Army2, FileId::Army3, FileId::Environ, FileId::Power,  FileId::Sched,
    FileId::Ship1,  FileId::Ship2, FileId::Ship3, FileId::Squad, FileId::System,  FileId::World1, FileId::World2};

const char* FileName(FileId f);  // "Environ.Dat"; "" for Visited (named per power)
long CatalogueSize(FileId f);    // size in bytes of a complete file

enum class Kind : unsigned char { Byte, Int16, Date, Text, Digit };

// Record sizes, pinned.
inline constexpr int kPowerRecord = 50, kSystemRecord = 50, kWorldRecord = 50, kShipRecord = 32, kArmyRecord = 20,
                     kRouteRecord = 20;

// A field lies at 1-based position base + stride1 * id1 + stride2 * id2 of the segment's file;
// the segment is the one whose [lo, hi] holds id1.
struct Segment {
    FileId file;
    int lo, hi;
    long base;
};

struct FieldDesc {
    const char* name;
    Kind kind;
    int width;          // bytes; 1 for Digit
    int digit;          // Digit: 100, 10 or 1
    int limit;          // Digit: largest value accepted (-1: only the byte's own bound)
    bool clampToLimit;  // Digit: larger values are stored as the limit instead of refused
    int stride1;
    int lo2, hi2, stride2;  // second id; lo2 > hi2 when the field has one id or none
    int arity;              // 0, 1 or 2 ids
    std::array<Segment, 3> seg;
    int nseg;
    IntTable GameTables::*itab;
    TextTable GameTables::*ttab;
    int tableCol;  // column of a two-dimensional table for one-id fields (0: use id2)

    const Segment* segmentFor(int id1) const {
        for (int i = 0; i < nseg; ++i)
            if (id1 >= seg[static_cast<size_t>(i)].lo && id1 <= seg[static_cast<size_t>(i)].hi)
                return &seg[static_cast<size_t>(i)];
        return nullptr;
    }
    bool validIds(int id1, int id2) const {
        if (!segmentFor(id1)) return false;
        return arity < 2 || (id2 >= lo2 && id2 <= hi2);
    }
    long position(const Segment& s, int id1, int id2) const {
        return s.base + static_cast<long>(stride1) * id1 + static_cast<long>(stride2) * id2;
    }
};

enum class F : int {
#define CORVANE_FIELD(Name, Cat, Arity, Desc) Name,
#include "data/fields.def"
#undef CORVANE_FIELD
    Count
};

const FieldDesc& Field(F f);
const std::array<FieldDesc, static_cast<size_t>(F::Count)>& AllFields();

// Per-power file names: prefix + three digits + ".Dat" for powers 1-180, "" otherwise.
std::string PowerFileName(const std::string& prefix, int p);

}  // namespace corvane
