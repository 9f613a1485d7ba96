// corvane-host: sample games for the Corvane client, and a loopback FTP server to fetch them from.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "host/host_cli.h"

namespace {

// An installed corvane-host finds the server beside it (PREFIX/share/corvane), a built one in
// the source tree.
std::string ServerScript() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = self.parent_path().parent_path() / "share" / "corvane" / "ftp_server.py";
        if (std::filesystem::is_regular_file(installed, ec)) return installed.string();
    }
    return CORVANE_FTP_SERVER_SCRIPT;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "serve") {
        const corvane::host::ServeArgs serve = corvane::host::ParseServe(args);
        if (!serve.error.empty()) {
            std::cerr << "corvane-host serve: " << serve.error << "\n";
            return 2;
        }
        // The server is Debian's pyftpdlib, which belongs to the system's Python.
        std::vector<std::string> line = corvane::host::ServeCommandLine(serve, ServerScript());
        std::vector<char*> cargv;
        for (auto& s : line) cargv.push_back(s.data());
        cargv.push_back(nullptr);
        std::cout.flush();
        execv("/usr/bin/python3", cargv.data());
        std::cerr << "corvane-host serve: cannot start /usr/bin/python3: " << std::strerror(errno) << "\n";
        return 1;
    }
    try {
        return corvane::host::RunHostCommand(args, std::cout, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "corvane-host: stopped by an unexpected error: " << e.what() << "\n";
        return 70;
    }
}
