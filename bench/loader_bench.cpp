// Times UnitCounter + LoadGameData on the full-size sample game against reading the same files'
// bytes into memory, and prints both medians and their ratio.
//   build/bench/loader_bench [rounds]
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "data/file_io.h"
#include "data/loader.h"
#include "host/sample_game.h"

namespace {
using Clock = std::chrono::steady_clock;

// Returns the upper middle value for an even count; with 4 values it returns the third smallest.
// rounds is at least 1, so v is never empty.
double MedianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // Defaults to 200 rounds, and at least 1 round always runs.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const fs::path root = fs::temp_directory_path() / ("corvane-loader-bench-" + std::to_string(::getpid()));
    corvane::host::NewGameOptions opt;
    opt.root = root;
    opt.size = corvane::host::GameSize::Full;
    const auto game = corvane::host::NewGame(opt);
    if (!game.ok()) {
        std::fprintf(stderr, "loader_bench: %s\n", game.error.c_str());
        return 1;
    }
    corvane::GameStore store(game.folder);
    // A bigFleetPower of 0 falls back to power 1.
    const int power = game.bigFleetPower ? game.bigFleetPower : 1;

    // The files one load reads: the game files, the power's received messages and Temp.Dat.
    std::vector<fs::path> files;
    // The list matches what one load reads: the game files, the power's XMR file and the Temp
    // file.
    for (corvane::FileId f : corvane::kGameFiles) files.push_back(store.filePath(f));
    files.push_back(store.path(corvane::PowerFileName("XMR", power)));
    files.push_back(store.filePath(corvane::FileId::Temp));

    std::vector<double> load, raw;
    for (int i = 0; i < rounds; ++i) {
        auto t0 = Clock::now();
        // Each round repeats UnitCounter ahead of LoadGameData, in that order, as a full load
        // does.
        corvane::UnitCounter(store);
        corvane::LoadGameData(store, power);
        auto t1 = Clock::now();
        size_t bytes = 0;
        for (const auto& f : files) bytes += corvane::fileio::ReadAll(f).size();
        auto t2 = Clock::now();
        // Exits when nothing was read. Using bytes also keeps the reads from being dropped as
        // unused.
        if (bytes == 0) return 1;
        load.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // The raw read runs right after the load in the same round, so the same files have just
        // been read.
        raw.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    // These counts are the ones the last load left in the tables.
    const auto& t = store.tables();
    std::printf("counts: powers %d systems %d worlds %d ships %d armies %d routes %d\n", t.PowerCount, t.SystemCount,
                t.WorldCount, t.ShipCount, t.ArmyCount, t.RouteCount);
    const double l = MedianMs(load), r = MedianMs(raw);
    std::printf("UnitCounter + LoadGameData: median %.3f ms over %d rounds\n", l, rounds);
    std::printf("reading the same %zu files into memory: median %.3f ms\n", files.size(), r);
    std::printf("ratio load / raw read: %.1fx\n", l / r);
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
