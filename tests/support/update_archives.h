#pragma once
// Update archives that a looser zip reader reads otherwise than the client's check, made from
// the archive writer's output with a few bytes changed where its layout puts them.
#include <cstdint>
#include <string>
#include <vector>

#include "update/update_check.h"

namespace corvane::testing {

// Where WriteArchive put each record.
struct ArchiveMap {
    std::vector<size_t> local, central;
    size_t dir = 0, end = 0;
};

inline ArchiveMap MapArchive(const std::vector<update::ArchiveEntry>& entries) {
    ArchiveMap m;
    size_t at = 0;
    for (const auto& e : entries) {
        m.local.push_back(at);
        at += 30 + e.name.size() + e.data.size();
    }
    m.dir = at;
    for (const auto& e : entries) {
        m.central.push_back(at);
        at += 46 + e.name.size();
    }
    m.end = at;
    return m;
}

inline void Put16(update::Bytes& b, size_t at, uint32_t v) {
    b.at(at) = static_cast<unsigned char>(v);
    b.at(at + 1) = static_cast<unsigned char>(v >> 8);
}

struct CraftedArchive {
    std::string name;
    update::Bytes zip;
    std::string reason;  // part of the check's answer
};

// The archives of an attacker who controls an archive the check passed before: each holds
// `entries` (VERSION, corvane, ...) and something another reader would install instead or as
// well, or choke on.
inline std::vector<CraftedArchive> ArchivesReadTwoWays(const std::vector<update::ArchiveEntry>& entries) {
    using update::ArchiveEntry;
    using update::Bytes;
    auto bytes = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    std::vector<CraftedArchive> out;
    const size_t corvane = 1;  // the entry patched below
    {
        // Another archive in the end record's comment, where a reader that takes the last end
        // signature finds it.
        Bytes zip = update::WriteArchive(entries);
        Bytes hidden = update::WriteArchive(
            {{"corvane", bytes("#!/bin/sh\necho hidden\n"), 0100755}, {"planted", bytes("x"), 0100755}});
        hidden.push_back('\n');
        Put16(zip, zip.size() - 2, static_cast<uint32_t>(hidden.size()));
        zip.insert(zip.end(), hidden.begin(), hidden.end());
        out.push_back({"a hidden archive in the comment", zip, "comment"});
    }
    auto miscounted = [&](const std::string& name, ArchiveEntry extra, bool deflated) {
        std::vector<ArchiveEntry> e = entries;
        e.push_back(std::move(extra));
        Bytes zip = update::WriteArchive(e);
        const ArchiveMap m = MapArchive(e);
        if (deflated) {
            Put16(zip, m.local.back() + 8, 8);
            Put16(zip, m.central.back() + 10, 8);
        }
        Put16(zip, m.end + 8, static_cast<uint32_t>(entries.size()));
        Put16(zip, m.end + 10, static_cast<uint32_t>(entries.size()));
        out.push_back({name, zip, "other entries than its end record counts"});
    };
    miscounted("a directory of one entry more than counted", {"planted", bytes("x"), 0100755}, false);
    miscounted("a bad deflate stream in an entry not counted", {"planted", Bytes(16, 0xFF), 0100755}, true);
    const ArchiveMap m = MapArchive(entries);
    auto patched = [&](const std::string& name, const std::string& reason, auto change) {
        Bytes zip = update::WriteArchive(entries);
        change(zip);
        out.push_back({name, zip, reason});
    };
    patched("version needed 6.4", "version 6.4", [&](Bytes& z) {
        Put16(z, m.local[corvane] + 4, 64);
        Put16(z, m.central[corvane] + 6, 64);
    });
    patched("flag 0x20", "flags 0x0020", [&](Bytes& z) {
        Put16(z, m.local[corvane] + 6, 0x20);
        Put16(z, m.central[corvane] + 8, 0x20);
    });
    patched("a bad UTF-8 name under the UTF-8 flag", "another name", [&](Bytes& z) {
        Put16(z, m.local[corvane] + 6, 0x800);
        Put16(z, m.central[corvane] + 8, 0x800);
        z.at(m.local[corvane] + 30) = 0xFF;
    });
    {
        std::vector<ArchiveEntry> e = entries;
        e.push_back({"planted", Bytes(16, 0xFF), 0100755});
        Bytes zip = update::WriteArchive(e);
        const ArchiveMap mm = MapArchive(e);
        Put16(zip, mm.local.back() + 8, 8);
        Put16(zip, mm.central.back() + 10, 8);
        out.push_back({"a bad deflate stream in an entry", zip, "does not unpack"});
    }
    return out;
}

}  // namespace corvane::testing
