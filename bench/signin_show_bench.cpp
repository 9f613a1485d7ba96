// How soon the sign-in window appears: starts the program and a one-label Qt program as
// processes on a private Xvfb display, each `rounds` times in turn, and prints the median time
// from the start of the process to its window's first paint, and the ratio of the two
// (goal: the program within 1.5 times the one-label program).
//   build/bench/signin_show_bench [rounds]
// The program starts on a small sample game in its data root and a remembered sign-in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "host/sample_game.h"
#include "signin/remembered.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reads what the child writes to fd until it closes it or timeoutMs pass.
std::string ReadAllFrom(int fd, int timeoutMs) {
    std::string out;
    const long long end = NowNs() + static_cast<long long>(timeoutMs) * 1000000LL;
    for (;;) {
        const long long left = (end - NowNs()) / 1000000LL;
        if (left <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) break;
        char buf[256];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    return out;
}

// Starts argv with the environment plus `extra`, its standard output to a pipe; -1 on failure.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& extra, int& outFd) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        const bool replaced = std::any_of(extra.begin(), extra.end(),
                                          [&](const std::string& x) { return x.substr(0, x.find('=')) == name; });
        if (!replaced && name != "WAYLAND_DISPLAY") env.push_back(v);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    outFd = pipeFds[0];
    if (pid < 0) close(outFd);
    return pid;
}

// A private Xvfb display; its number is what Xvfb writes to -displayfd.
struct Display {
    pid_t pid = -1;
    std::string name;
    bool start() {
        int fd = -1;
        pid = Spawn({"/usr/bin/Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"}, {}, fd);
        if (pid < 0) return false;
        std::string number;
        const long long end = NowNs() + 10'000'000'000LL;
        while (NowNs() < end && number.find('\n') == std::string::npos) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 200) <= 0) continue;
            char buf[32];
            const ssize_t n = read(fd, buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fd);
        while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
        if (number.empty()) return false;
        name = ":" + number;
        return true;
    }
    ~Display() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Milliseconds from the start of the process to its report of the first paint; -1 on failure.
double TimeToShown(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    int fd = -1;
    const long long start = NowNs();
    const pid_t pid = Spawn(argv, env, fd);
    if (pid < 0) return -1;
    const std::string out = ReadAllFrom(fd, 20000);
    close(fd);
    int status = 0;
    waitpid(pid, &status, 0);
    const size_t at = out.find("shown ");
    if (at == std::string::npos) return -1;
    return static_cast<double>(std::atoll(out.c_str() + at + 6) - start) / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    using namespace corvane;
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    char tmpl[] = "/tmp/corvane-show-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    const fs::path dir = tmpl;
    host::NewGameOptions o;
    o.root = dir / "host";
    if (!host::NewGame(o).ok()) return 1;
    // The client's data root holds the game as a download leaves it.
    const fs::path dataRoot = dir / "Data";
    fs::create_directories(dataRoot);
    fs::copy(host::GameFolder(o.root, o.game), dataRoot / "G00001", fs::copy_options::recursive);
    SignInMemory(dir / "config" / "corvane", true).remember(host::kDemoUser, o.game);
    fs::create_directories(dir / "run");
    fs::permissions(dir / "run", fs::perms::owner_all);

    Display display;
    if (!display.start()) {
        std::fprintf(stderr, "signin_show_bench: Xvfb did not start\n");
        return 1;
    }
    const std::vector<std::string> env = {"DISPLAY=" + display.name,
                                          "QT_QPA_PLATFORM=xcb",
                                          "CORVANE_BENCH_SHOWN=1",
                                          "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                          "CORVANE_DATA_ROOT=" + dataRoot.string(),
                                          "XDG_RUNTIME_DIR=" + (dir / "run").string()};
    const std::vector<std::string> program = {CORVANE_BIN}, label = {ONE_LABEL_BIN};
    TimeToShown(label, env);  // the first start of each fills the disk caches
    TimeToShown(program, env);
    std::vector<double> programMs, labelMs;
    for (int i = 0; i < rounds; ++i) {
        const double l = TimeToShown(label, env), p = TimeToShown(program, env);
        if (l < 0 || p < 0) {
            std::fprintf(stderr, "signin_show_bench: a program did not report its window\n");
            return 1;
        }
        labelMs.push_back(l);
        programMs.push_back(p);
    }
    const double l = Median(labelMs), p = Median(programMs);
    std::printf("one-label window   %8.1f ms (median of %d)\n", l, rounds);
    std::printf("sign-in window     %8.1f ms (median of %d)\n", p, rounds);
    std::printf("ratio              %8.2f (goal <= 1.50)\n", p / l);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
