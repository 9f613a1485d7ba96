#pragma once
// A real FTP game host for tests: runs `corvane-host serve` on 127.0.0.1 with a port the system
// chooses, and stops it when the object goes away. Usable from the core, net and ui tests.
//
//   corvane::testing::FtpHost host(dir.path());   // dir holds Corvane/G00001/...
//   ASSERT_TRUE(host.running()) << host.error();
//   settings.port = host.port();
#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <string>

namespace corvane::testing {

class FtpHost {
public:
    struct Options {
        std::string account;     // empty: the client's default ("corvane")
        std::string password;    // empty: the client's default
        bool anyUpload = false;  // accept uploads of any name, not only XPOnnn.Dat / XMSnnn.Dat
        int startTimeoutMs = 15000;
    };

    explicit FtpHost(const std::filesystem::path& root);
    FtpHost(const std::filesystem::path& root, const Options& options);
    ~FtpHost();
    FtpHost(const FtpHost&) = delete;
    FtpHost& operator=(const FtpHost&) = delete;

    bool running() const { return pid_ > 0 && port_ > 0; }
    int port() const { return port_; }
    const std::string& error() const { return error_; }
    // "ftp://127.0.0.1:PORT" + path (path starts with '/').
    std::string url(const std::string& path = "/") const;

    // Asks the server to stop (SIGTERM, or SIGINT as Ctrl-C sends) and waits for it: its exit
    // status, or -1 when it had to be killed or was not running.
    int stop(int signal = SIGTERM);

private:
    void start(const std::filesystem::path& root, const Options& options);

    pid_t pid_ = -1;
    int out_ = -1;  // read end of the server's standard output
    int port_ = 0;
    std::string error_;
};

// A sample game with one named player, written by the host kit under dir/host and served by an
// FtpHost, for tests that walk a player's road against a real host.
struct ServedGame {
    ServedGame(const std::filesystem::path& dir, int game, const std::string& user, const std::string& password);

    std::string error;             // non-empty: the game or its host is not ready
    std::filesystem::path folder;  // the host's game folder
    int power = 0;                 // the player's power
    std::unique_ptr<FtpHost> host;
    bool ok() const { return error.empty(); }
};

}  // namespace corvane::testing
