#pragma once
// Runs a program without a shell and waits for it, for tests that drive command-line tools
// (curl against the loopback FTP host, the corvane-host program itself).
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::testing {

struct ProgramResult {
    int status = -1;  // exit status; -1 when it could not start or did not exit normally
    std::string out;  // standard output
};

// argv[0] is the program (a path, or a name looked up on PATH). Standard error is inherited.
ProgramResult RunProgram(const std::vector<std::string>& argv);

}  // namespace corvane::testing
