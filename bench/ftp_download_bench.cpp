// Times DownloadGameData against curl fetching the same files of a full-size sample game from
// pyftpdlib on 127.0.0.1, both in active mode, in the same run. Prints both medians and the ratio.
//
//   build/ftp_download_bench [rounds]
#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/layout.h"
#include "data/session.h"
#include "host/sample_game.h"
#include "seams/dialogs.h"
#include "seams/settings.h"
#include "transfer/transfer_jobs.h"

namespace fs = std::filesystem;
using namespace corvane;

namespace {

// Answers every prompt with OK or Yes and shows nothing, so a download never waits for a person.
class QuietDialogs : public Dialogs {
public:
    void inform(const std::string&, const std::string&) override {}
    bool okCancel(const std::string&, const std::string&) override { return true; }
    bool yesNo(const std::string&, const std::string&) override { return true; }
};

// exitNow really exits the process. startDetached starts nothing and reports failure.
class NoProgram : public Program {
public:
    [[noreturn]] void exitNow(int code) override { std::exit(code); }
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};

// v is taken by value because sorting reorders it. With an even count, the two middle values are
// averaged: {4,1,3,2} sorts to 1,2,3,4 and gives (2+3)/2 = 2.5. The callers pass rounds ≥ 1
// values.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double MsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// A Python FTP server that serves the folder given as its first argument to one user. That user
// may change folder, list and retrieve, but not write. Binding to port 0 lets the system pick a
// free port, which is printed and flushed so main can read it from the first line.
const char* kServer =
    "import sys, logging\n"
    "logging.disable(logging.CRITICAL)\n"
    "from pyftpdlib.authorizers import DummyAuthorizer\n"
    "from pyftpdlib.handlers import FTPHandler\n"
    "from pyftpdlib.servers import FTPServer\n"
    "a = DummyAuthorizer()\n"
    "a.add_user('corvane', 'quorbit', sys.argv[1], perm='elr')\n"
    "class H(FTPHandler):\n"
    "    authorizer = a\n"
    "s = FTPServer(('127.0.0.1', 0), H)\n"
    "print(s.address[1], flush=True)\n"
    "s.serve_forever()\n";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to 1. With no argument there are
    // 15 rounds.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    std::string tmpl = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in tmpl's own buffer, so tmpl holds the real folder name
    // afterwards.
    if (!mkdtemp(tmpl.data())) return 1;
    const fs::path dir = tmpl;
    // The destructor removes the folder on every return from main after this point, including the
    // early error returns.
    struct Cleanup {
        fs::path d;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(d, ec);
        }
    } cleanup{dir};

    host::NewGameOptions o;
    o.root = dir / "host";
    o.size = host::GameSize::Full;
    o.turn = 2;
    const host::NewGameResult game = host::NewGame(o);
    if (!game.ok()) {
        std::fprintf(stderr, "new game: %s\n", game.error.c_str());
        return 1;
    }
    // The first player's power names the three per-power files and is the power the client session
    // downloads for.
    const int power = game.players.at(0).power;

    QProcess server;
    // The host folder becomes the FTP root, so the game files appear under /Corvane/G00001 in the
    // URLs below.
    server.start("/usr/bin/python3", {"-c", kServer, QString::fromStdString((dir / "host").string())});
    if (!server.waitForStarted(10000)) return 1;
    // Each wait allows up to 20 seconds for more output, and the loop ends once a whole line has
    // arrived.
    while (!server.canReadLine())
        if (!server.waitForReadyRead(20000)) {
            std::fprintf(stderr, "pyftpdlib did not start\n");
            return 1;
        }
    // The server's first line is its port number.
    const int port = server.readLine().trimmed().toInt();

    Settings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    Session session;
    session.DataRoot = dir / "client";
    session.GameNumber = 1;
    session.CurrentPower = power;
    // The client game folder is created up front, before any download.
    fs::create_directories(session.DataRoot / "G00001");
    QuietDialogs dialogs;
    NullProgress progress;
    NullStatusLog log;
    NoProgram program;

    std::vector<std::string> names;
    long bytes = 0;
    // The file list is every game file plus the three per-power files. bytes sums their sizes in
    // the host's copy for the report.
    for (const FileId f : kGameFiles) names.emplace_back(FileName(f));
    for (const char* p : {"XMR", "XPE", "XSV"}) names.push_back(PowerFileName(p, power));
    for (const std::string& n : names) bytes += static_cast<long>(fs::file_size(game.folder / n));

    // curl: one invocation, one connection, active mode from 127.0.0.1, the same files.
    const fs::path netrc = dir / "netrc";
    // The netrc file gives curl the login without putting it on the command line. The temporary
    // stream is flushed and closed at the end of this statement.
    std::ofstream(netrc) << "machine 127.0.0.1 login corvane password quorbit\n";
    fs::create_directories(dir / "curl");
    QStringList curlArgs{"-s", "-S", "--ftp-port", "127.0.0.1", "--netrc-file", QString::fromStdString(netrc.string())};
    for (const std::string& n : names) {
        // One URL and -o pair per file in a single invocation lets curl fetch all files over one
        // connection.
        curlArgs << QString::fromStdString("ftp://127.0.0.1:" + std::to_string(port) + "/Corvane/G00001/" + n) << "-o"
                 << QString::fromStdString((dir / "curl" / n).string());
    }

    auto runOurs = [&] {
        // A fresh TransferJobs is built for each run, but only DownloadGameData falls inside the
        // timed span.
        TransferJobs jobs(session, settings, dialogs, progress, log, program);
        const auto t = std::chrono::steady_clock::now();
        jobs.DownloadGameData();
        const double ms = MsSince(t);
        // A nonzero TransferStatus means the download failed, so the run stops instead of timing a
        // partial transfer.
        if (session.TransferStatus != 0) {
            std::fprintf(stderr, "DownloadGameData failed: %s\n", jobs.lastError().c_str());
            std::exit(1);
        }
        return ms;
    };
    auto runCurl = [&] {
        QProcess curl;
        const auto t = std::chrono::steady_clock::now();
        curl.start("curl", curlArgs);
        // The curl time includes starting the process, and the wait allows up to 60 seconds.
        curl.waitForFinished(60000);
        const double ms = MsSince(t);
        if (curl.exitStatus() != QProcess::NormalExit || curl.exitCode() != 0) {
            std::fprintf(stderr, "curl failed: %s\n", curl.readAllStandardError().constData());
            std::exit(1);
        }
        return ms;
    };

    // The warm-up times are discarded. After it, both copies are checked byte for byte against the
    // host's files before any timed round.
    runOurs();  // warm-up: both have their files once
    runCurl();
    for (const std::string& n : names) {
        const auto want = fileio::ReadAll(game.folder / n);
        if (fileio::ReadAll(session.DataRoot / "G00001" / n) != want || fileio::ReadAll(dir / "curl" / n) != want) {
            std::fprintf(stderr, "%s differs from the host's\n", n.c_str());
            return 1;
        }
    }

    std::vector<double> ours, theirs;
    for (int i = 0; i < rounds; ++i) {
        // Alternate the order so that neither always runs on a warmer server.
        if (i % 2 == 0) {
            ours.push_back(runOurs());
            theirs.push_back(runCurl());
        } else {
            theirs.push_back(runCurl());
            ours.push_back(runOurs());
        }
    }
    // The server is stopped before the report is printed.
    server.kill();
    server.waitForFinished(5000);

    const double a = Median(ours), b = Median(theirs);
    std::printf("files: %zu, %ld bytes, %d rounds, active mode on 127.0.0.1\n", names.size(), bytes, rounds);
    std::printf("DownloadGameData median: %.1f ms\n", a);
    std::printf("curl median:             %.1f ms\n", b);
    // A ratio above 1 means DownloadGameData took longer than curl.
    std::printf("ratio (ours / curl):     %.2f\n", a / b);
    return 0;
}
