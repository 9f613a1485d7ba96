/*
 * Turns a jump path search for the current power into a caption and one line per jump, converts
 * them to UTF-8 for a terminal, and resolves the system names or numbers given on the command line
 * for the path command.
 */
#include "paths/game_paths.h"

#include <algorithm>
#include <cctype>

#include "data/text.h"

namespace corvane {

JumpPathResult JumpPathResults(const Game& g, int start, int destination) {
    // Nine ordinals cover every jump but the last of a ten-jump path, since the last one gets its
    // own line.
    static const char* const kOrdinals[] = {"First", "Second",  "Third",  "Fourth", "Fifth",
                                            "Sixth", "Seventh", "Eighth", "Ninth"};
    const auto name = [&](int n) { return TrimRight(g.t.SystemName[n]); };
    JumpPathResult r;
    r.caption = "Jump Path from '" + name(start) + "' System to '" + name(destination) + "' System";
    r.length = JumpPathLength(g, start, destination, g.currentPower, r.path);
    const int n = r.length;
    if (n == 0) {
        r.lines.push_back("No jump path of ten or fewer jumps could be found");
        return r;
    }
    r.lines.push_back("Starting from the '" + name(start) + "' system:");
    if (n == 1) {
        r.lines.push_back("Jump to the '" + name(r.path[1]) + "' system");
        return r;
    }
    // For a path of 3: "First jump to" path[1], "Second jump to" path[2], then "Last jump is to"
    // path[3].
    for (int k = 1; k < n; ++k)
        r.lines.push_back(std::string(kOrdinals[k - 1]) + " jump to the '" + name(r.path[static_cast<size_t>(k)]) +
                          "' system");
    r.lines.push_back("Last jump is to the '" + name(r.path[static_cast<size_t>(n)]) + "' system");
    return r;
}

std::string JumpPathReport(const Game& g, int start, int destination) {
    const JumpPathResult r = JumpPathResults(g, start, destination);
    std::string text = Cp1252ToUtf8(r.caption) + "\n";
    for (const std::string& line : r.lines) text += Cp1252ToUtf8(line) + "\n";
    return text;
}

namespace {
std::string Lower(std::string s) {
    // Casts to unsigned char first, since `tolower` on a negative char is undefined for bytes
    // above 127.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

int FindSystemArgument(const GameTables& t, const std::string& arg) {
    if (arg.empty()) return 0;
    // An all-digit argument is always taken as a number, never as a name; more than three digits
    // is refused before `stoi`, which keeps it from overflowing, and "0" or "401" give 0.
    if (std::all_of(arg.begin(), arg.end(), [](unsigned char c) { return std::isdigit(c); })) {
        if (arg.size() > 3) return 0;
        const int n = std::stoi(arg);
        return n >= 1 && n <= kMaxSystem ? n : 0;
    }
    const std::string want = Lower(TrimRight(Utf8ToCp1252(arg)));
    // Scans in number order, so the lowest-numbered system with a matching name wins; blank names
    // never match.
    for (int n = 1; n <= kMaxSystem; ++n) {
        const std::string have = TrimRight(t.SystemName[n]);
        if (!have.empty() && Lower(have) == want) return n;
    }
    return 0;
}

PathCommandResult RunPathCommand(const Game& g, const std::string& from, const std::string& to) {
    PathCommandResult r;
    const int start = FindSystemArgument(g.t, from), destination = FindSystemArgument(g.t, to);
    // Checks both arguments before stopping, so each unknown one gets its own line on err.
    for (const auto& [arg, n] : {std::pair{from, start}, std::pair{to, destination}})
        if (n == 0) r.err += "corvane-cli: no system '" + arg + "' in this game\n";
    if (!r.err.empty()) {
        r.exitCode = 2;
        return r;
    }
    r.out = JumpPathReport(g, start, destination);
    // Searches a second time for the exit code; no path, including start equal to destination,
    // still prints the report but exits 1.
    r.exitCode = JumpPathLength(g, start, destination, g.currentPower) > 0 ? 0 : 1;
    return r;
}

}  // namespace corvane
