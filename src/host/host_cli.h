#pragma once
// The corvane-host commands, apart from the process handling of `serve`, so tests can run them.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace corvane::host {

std::string HostUsage();

// new-game, next-turn, inspect and help; returns the exit status.
int RunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// `serve --root DIR [--port P] [--any-upload]`: the arguments for the FTP server script.
struct ServeArgs {
    std::filesystem::path root;
    int port = 0;  // 0: the system chooses
    bool anyUpload = false;
    std::string error;
};
ServeArgs ParseServe(const std::vector<std::string>& args);
// argv for /usr/bin/python3 running the script (argv[0] included).
std::vector<std::string> ServeCommandLine(const ServeArgs& a, const std::string& script);

}  // namespace corvane::host
