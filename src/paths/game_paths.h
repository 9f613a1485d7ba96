#pragma once
// Jump paths on the loaded game, and the jump path results as the results window and the
// command line show them.
#include <string>
#include <vector>

#include "calc/game.h"
#include "calc/jump_path.h"

namespace corvane {

// The results of one search for the current power, texts in the game's single-byte form.
struct JumpPathResult {
    int length = 0;
    JumpPathTable path{};
    std::string caption;             // "Jump Path from 'A' System to 'B' System"
    std::vector<std::string> lines;  // line 0, then one line per jump
};
JumpPathResult JumpPathResults(const Game& g, int start, int destination);

// The caption and the lines, one per text line, in UTF-8 for a terminal.
std::string JumpPathReport(const Game& g, int start, int destination);

// A system named on the command line (UTF-8): its number 1-400, or the first system whose name
// matches ignoring case; 0 when there is none.
int FindSystemArgument(const GameTables& t, const std::string& arg);

// `corvane-cli path FROM TO` on a loaded game: the report on out and exit code 0 when a path is
// found, the report and 1 when there is none, a message on err and 2 for an unknown system.
struct PathCommandResult {
    int exitCode = 0;
    std::string out, err;
};
PathCommandResult RunPathCommand(const Game& g, const std::string& from, const std::string& to);

}  // namespace corvane
