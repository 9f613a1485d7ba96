// corvane-host: sample games for the Corvane client, and a loopback FTP server to fetch them from.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "host/host_cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "serve") {
        const corvane::host::ServeArgs serve = corvane::host::ParseServe(args);
        if (!serve.error.empty()) {
            std::cerr << "corvane-host serve: " << serve.error << "\n";
            return 2;
        }
        // The server is Debian's pyftpdlib, which belongs to the system's Python.
        std::vector<std::string> line = corvane::host::ServeCommandLine(serve, CORVANE_FTP_SERVER_SCRIPT);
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
