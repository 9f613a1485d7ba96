// Times the sample host: writing a full-size and a small game, and one next turn of the full game.
//   build/bench/sample_game_bench [rounds]
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "host/sample_game.h"

namespace {
using Clock = std::chrono::steady_clock;

// Returns the upper middle value for an even count. rounds is at least 1, so v is never empty.
double MedianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }
}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    namespace host = corvane::host;
    // Defaults to 20 rounds, and at least 1 round always runs.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const fs::path root = fs::temp_directory_path() / ("corvane-host-bench-" + std::to_string(::getpid()));
    std::vector<double> full, small, next, fullCpu;
    for (int i = 0; i < rounds; ++i) {
        host::NewGameOptions o;
        o.root = root;
        // The seed changes each round (1, 2, 3, ...), so every round writes a different full game.
        o.seed = static_cast<std::uint32_t>(i + 1);
        o.size = host::GameSize::Full;
        auto t0 = Clock::now();
        // std::clock measures processor time, which is reported next to the wall-clock time of the
        // same call.
        const std::clock_t c0 = std::clock();
        const auto r = host::NewGame(o);
        const std::clock_t c1 = std::clock();
        auto t1 = Clock::now();
        if (!r.ok()) {
            std::fprintf(stderr, "sample_game_bench: %s\n", r.error.c_str());
            return 1;
        }
        // The next turn is run on game 1 in the same root, right after it is written.
        const auto n = host::NextTurn(root, 1);
        auto t2 = Clock::now();
        // The small game is written as game 2 in the same root, and its result is not checked.
        o.game = 2;
        o.size = host::GameSize::Small;
        host::NewGame(o);
        auto t3 = Clock::now();
        if (!n.ok()) {
            std::fprintf(stderr, "sample_game_bench: %s\n", n.error.c_str());
            return 1;
        }
        full.push_back(Ms(t0, t1));
        // Clock ticks become milliseconds: for example, 250000 ticks at 1000000 per second give
        // 250 ms.
        fullCpu.push_back(1000.0 * static_cast<double>(c1 - c0) / CLOCKS_PER_SEC);
        next.push_back(Ms(t1, t2));
        small.push_back(Ms(t2, t3));
    }
    std::error_code ec;
    // The root is removed only after all rounds, so each round writes games 1 and 2 over the
    // previous round's.
    fs::remove_all(root, ec);
    std::printf("new-game full  (180 powers, 140 player files): median %.1f ms (processor %.1f ms) over %d rounds\n",
                MedianMs(full), MedianMs(fullCpu), rounds);
    std::printf("next-turn full:                                median %.1f ms\n", MedianMs(next));
    std::printf("new-game small:                                median %.1f ms\n", MedianMs(small));
    return 0;
}
