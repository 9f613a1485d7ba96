/*
 * Turns game files into readable text on a stream. Inspect decides whether the target is one file,
 * a game folder, or a root whose Corvane folder holds game folders. Folders go to InspectFolder,
 * which orders their files and passes each one to InspectFile. InspectFile recognises a file by
 * its catalogue name or by the per-power pattern X(SV|MR|MS|PE|PO) plus three digits. It prints
 * record files through the field table, message and order files through fixed offsets, and
 * anything else as raw text. Problems come back as a returned message.
 */
#include "host/inspect.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <vector>

#include "data/file_io.h"
#include "data/layout.h"
#include "data/tables.h"
#include "data/text.h"
#include "host/game_image.h"
#include "host/host_rules.h"

namespace corvane::host {
namespace fs = std::filesystem;
using fileio::Bytes;

namespace {

// Escapes quote and backslash, and writes control bytes and 127 as \x with two hex digits, so a
// line feed becomes \x0A. Each byte from 128 up is converted on its own from CP1252 to UTF-8.
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 32 || c == 127) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else if (c >= 128) {
            out += Cp1252ToUtf8(std::string(1, static_cast<char>(c)));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string DateText(double v) {
    // Zero, non-finite and very large values are printed as plain numbers. Otherwise the whole
    // part is a day count and the fraction is the time of day: 25569.5 gives day 25569 and 720
    // minutes, that is 1970-01-01 12:00. Using floor keeps the fraction between 0 and 1 for
    // negative values too.
    if (v == 0 || !std::isfinite(v) || std::fabs(v) > 3e6) return std::to_string(v);
    const long days = static_cast<long>(std::floor(v));
    int y = 0, m = 0, d = 0;
    detail::CivilFromDays(days, y, m, d);
    const int minutes = static_cast<int>(std::lround((v - static_cast<double>(days)) * 24 * 60));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", y, m, d, minutes / 60 % 24, minutes % 60);
    return buf;
}

// One value of a field as text; `empty` tells whether it holds nothing (0 or a blank text).
std::string Value(const GameImage& g, F f, int a, int b, bool& empty) {
    const FieldDesc& d = Field(f);
    if (d.kind == Kind::Text) {
        const std::string t = g.getText(f, a, b);
        empty = t.empty();
        return Quote(t);
    }
    if (d.kind == Kind::Date) {
        const double v = g.getDate(f);
        empty = v == 0;
        return DateText(v);
    }
    const int v = g.getNum(f, a, b);
    empty = v == 0;
    return std::to_string(v);
}

const char* UnitLabel(FileId file, int hi) {
    // The group's upper bound decides first, then the file, then the bound again; anything still
    // unmatched is labelled ship.
    if (hi == 179 || hi == kMaxPower) return "power";
    if (hi == kMaxSystem) return "system";
    switch (file) {
        case FileId::World1:
        case FileId::World2: return "world";
        case FileId::Ship1:
        case FileId::Ship2:
        case FileId::Ship3: return "ship";
        case FileId::Army1:
        case FileId::Army2:
        case FileId::Army3: return "army";
        case FileId::Sched: return "route";
        default: break;
    }
    if (hi == kMaxWorld) return "world";
    if (hi == kMaxArmy) return "army";
    return "ship";
}

// Fields whose segment in this file has the same lo..hi bounds; the group prints one line per id.
struct Group {
    int lo, hi;
    std::vector<F> fields;
};

void DumpRecordFile(const GameImage& g, FileId file, int power, std::ostream& out, const InspectOptions& o) {
    std::vector<F> single;
    std::vector<Group> groups;
    const auto& all = AllFields();
    // A field may have several segments. Each segment lying in this file adds the field once:
    // fields without indices go to the single list, the rest to the group with equal bounds.
    // Groups are created in order of first appearance.
    for (size_t i = 0; i < all.size(); ++i) {
        const FieldDesc& d = all[i];
        for (int k = 0; k < d.nseg; ++k) {
            const Segment& s = d.seg[static_cast<size_t>(k)];
            if (s.file != file) continue;
            if (d.arity == 0) {
                single.push_back(static_cast<F>(i));
                continue;
            }
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const Group& gr) { return gr.lo == s.lo && gr.hi == s.hi; });
            if (it == groups.end()) groups.push_back({s.lo, s.hi, {}}), it = groups.end() - 1;
            it->fields.push_back(static_cast<F>(i));
        }
    }
    for (F f : single) {
        bool empty = false;
        out << Field(f).name << " = " << Value(g, f, 0, 0, empty) << "\n";
    }
    for (const Group& gr : groups) {
        // The visited-systems file has one power; its lines are the systems.
        const bool visited = file == FileId::Visited;
        // The visited-systems file belongs to one power, named in the file name. Its rows
        // therefore run over every system, and each value is read as (power, system) instead of
        // from the segment's bounds.
        const int lo = visited ? 1 : gr.lo, hi = visited ? kMaxSystem : gr.hi;
        const char* label = visited ? "system" : UnitLabel(file, gr.hi);
        int hidden = 0;
        for (int id = lo; id <= hi; ++id) {
            std::string line;
            bool any = false;
            for (F f : gr.fields) {
                const FieldDesc& d = Field(f);
                bool empty = false;
                if (visited) {
                    line += std::string(" ") + d.name + "=" + Value(g, f, power, id, empty);
                } else if (d.arity == 2) {
                    for (int b = d.lo2; b <= d.hi2; ++b) {
                        // Each alliance pair is listed once, from the lower power: for id 5, only
                        // partners above 5 are shown.
                        if (f == F::AlliancePair && b <= id) continue;
                        const std::string v = Value(g, f, id, b, empty);
                        // Two-index fields print only their non-empty entries, each with its
                        // second index in brackets.
                        if (!empty) line += std::string(" ") + d.name + "[" + std::to_string(b) + "]=" + v;
                    }
                    empty = line.empty();
                } else {
                    line += std::string(" ") + d.name + "=" + Value(g, f, id, 0, empty);
                }
                any = any || !empty;
            }
            // Rows in which every field is empty are counted and reported in one summary line,
            // unless the all option is set.
            if (!any && !o.all) {
                ++hidden;
                continue;
            }
            out << label << " " << id << ":" << line << "\n";
        }
        if (hidden) out << "(" << hidden << " " << label << " entries without data not shown)\n";
    }
}

void DumpMessages(const Bytes& b, std::ostream& out, const char* direction) {
    // The turn is the 16-bit value at byte 1. A power is listed only if at least one of its two
    // lines is not blank, and both are trimmed on the right.
    out << "turn = " << fileio::GetI16(b, 1) << "\n";
    int shown = 0;
    for (int j = 1; j <= kMaxPower; ++j) {
        const auto [l1, l2] = detail::GetMessage(b, j);
        if (detail::IsBlankLine(l1) && detail::IsBlankLine(l2)) continue;
        out << direction << " power " << j << ":\n  " << Quote(TrimRight(l1)) << "\n  " << Quote(TrimRight(l2)) << "\n";
        ++shown;
    }
    if (!shown) out << "(no messages)\n";
}

void DumpOrders(const Bytes& b, std::ostream& out) {
    auto text = [&](long pos, int width) {
        std::string t;
        for (int i = 0; i < width; ++i) t += static_cast<char>(fileio::GetU8(b, pos + i));
        return TrimRight(t);
    };
    out << "turn = " << fileio::GetI16(b, 1) << "\n";
    // Order files use fixed offsets: header values at bytes 28-39, then 50 rename slots of 20
    // bytes at 20*i + 31 (slot 1 at 51, slot 50 at 1031). Each slot holds a kind byte, a 16-bit
    // unit and a 15-character name.
    out << "research = " << fileio::GetU8(b, 28) << ", public works = " << fileio::GetI16(b, 29)
        << ", homeworld = " << fileio::GetI16(b, 31) << ", picture set = " << fileio::GetU8(b, 33) << "\n";
    out << "tech transfer = " << fileio::GetU8(b, 34) << "/" << fileio::GetU8(b, 35)
        << ", treasury transfer = " << fileio::GetU8(b, 36) << "/" << fileio::GetI16(b, 37)
        << ", alliance = " << fileio::GetU8(b, 39) << "\n";
    for (int i = 1; i <= 50; ++i) {
        const long at = 20L * i + 31;
        if (fileio::GetU8(b, at))
            out << "rename " << i << ": kind " << fileio::GetU8(b, at) << " unit " << fileio::GetI16(b, at + 1) << " "
                << Quote(text(at + 3, 15)) << "\n";
    }
    int records = 0;
    for (int k = 1; k <= 6202; ++k) {
        // Then come 6202 records of 5 bytes at 5*k + 1046, with record 1 at 1051. Each holds a
        // kind byte, a 16-bit unit and a 16-bit value, and records of kind 0 are skipped.
        const long at = 5L * k + 1046;
        if (!fileio::GetU8(b, at)) continue;
        out << "order " << k << ": kind " << fileio::GetU8(b, at) << " unit " << fileio::GetI16(b, at + 1) << " value "
            << fileio::GetI16(b, at + 3) << "\n";
        ++records;
    }
    out << "(" << records << " order records)\n";
}

bool InspectFile(const fs::path& file, std::ostream& out, const InspectOptions& o) {
    const std::string name = file.filename().string();
    const Bytes bytes = fileio::ReadAll(file);
    std::smatch m;
    static const std::regex perPower("X(SV|MR|MS|PE|PO)([0-9]{3})\\.Dat");
    FileId id = FileId::Count;
    int power = 0;
    // Visited is skipped here because its name is per power; the XSV pattern below matches it and
    // supplies the power number.
    for (int f = 0; f < static_cast<int>(FileId::Count); ++f)
        if (static_cast<FileId>(f) != FileId::Visited && name == FileName(static_cast<FileId>(f)))
            id = static_cast<FileId>(f);
    std::string kind;
    if (std::regex_match(name, m, perPower)) {
        kind = m[1];
        power = std::stoi(m[2]);
        if (kind == "SV") id = FileId::Visited;
    }
    // XPE files and 0_GMEvts.Dat have no FileId and reach the raw-text branch; any other unknown
    // name is refused.
    if (id == FileId::Count && kind.empty() && name != "0_GMEvts.Dat") return false;

    out << "== " << name << " (" << bytes.size() << " bytes";
    if (id != FileId::Count) out << ", complete file " << CatalogueSize(id);
    out << ") ==\n";
    if (id != FileId::Count) {
        GameImage g;
        g.bytes(id, power) = bytes;
        // The file is loaded into an otherwise empty image and padded with zeros up to the
        // catalogue size. A short file therefore reads as zeros past its end, and a longer one
        // keeps every byte.
        g.bytes(id, power).resize(std::max<size_t>(bytes.size(), static_cast<size_t>(CatalogueSize(id))), 0);
        DumpRecordFile(g, id, power, out, o);
    } else if (kind == "MR") {
        DumpMessages(bytes, out, "from");
    } else if (kind == "MS") {
        DumpMessages(bytes, out, "to");
    } else if (kind == "PO") {
        DumpOrders(bytes, out);
    } else {
        out << std::string(bytes.begin(), bytes.end());  // event lines
    }
    return true;
}

bool InspectFolder(const fs::path& folder, std::ostream& out, const InspectOptions& o) {
    std::vector<fs::path> files;
    std::error_code ec;
    // Iteration errors go into ec, so a missing or unreadable folder just gives no files.
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    // The game files in the host's order first, then the rest by name.
    auto rank = [](const fs::path& p) {
        const std::string n = p.filename().string();
        for (size_t i = 0; i < kGameFiles.size(); ++i)
            if (n == FileName(kGameFiles[i])) return static_cast<int>(i);
        return 100;
    };
    // Files named in kGameFiles come first, in that order; every other file ranks 100 and is
    // sorted by name.
    std::sort(files.begin(), files.end(), [&](const fs::path& a, const fs::path& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a.filename() < b.filename();
    });
    bool any = false;
    // InspectFile is on the left of ||, so every file is dumped even after one has matched.
    for (const auto& f : files) any = InspectFile(f, out, o) || any;
    return any;
}

}  // namespace

std::string Inspect(const fs::path& target, std::ostream& out, const InspectOptions& o) {
    std::error_code ec;
    if (fs::is_regular_file(target, ec)) {
        if (!InspectFile(target, out, o)) return target.filename().string() + " is not a game file";
        return "";
    }
    if (!fs::is_directory(target, ec)) return "no such file or folder: " + target.string();
    // A root holding a Corvane folder is treated as a set of games. Each subfolder, in sorted
    // order, gets a #### heading and is dumped as a game folder. The call fails only if none of
    // them held a game file.
    if (fs::exists(target / "Corvane", ec)) {
        std::vector<fs::path> games;
        for (const auto& e : fs::directory_iterator(target / "Corvane", ec))
            if (e.is_directory()) games.push_back(e.path());
        std::sort(games.begin(), games.end());
        bool any = false;
        for (const auto& gdir : games) {
            out << "#### " << gdir.filename().string() << "\n";
            any = InspectFolder(gdir, out, o) || any;
        }
        return any ? "" : "no game files under " + target.string();
    }
    return InspectFolder(target, out, o) ? "" : "no game files in " + target.string();
}

}  // namespace corvane::host
