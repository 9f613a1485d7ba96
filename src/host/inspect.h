#pragma once
// Readable dumps of game files, driven by the field table (AllFields()), so a new field shows up
// without touching this code.
#include <filesystem>
#include <ostream>
#include <string>

namespace corvane::host {

struct InspectOptions {
    bool all = false;  // also records without any data
};

// target: a game file (Environ.Dat, Ship2.Dat, XSV007.Dat, XMR001.Dat, XPE001.Dat, XPO001.Dat ...),
// a game folder, or a root holding Corvane/G*. Returns "" or what went wrong.
std::string Inspect(const std::filesystem::path& target, std::ostream& out, const InspectOptions& options = {});

}  // namespace corvane::host
