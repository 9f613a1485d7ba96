#pragma once
// What a load can tell about damage to the game files: a file of the wrong size, or a value that
// no game holds (a negative turn or treasury, an owner that is no power, a ship in a system that
// does not exist). The loader never refuses such data; it keeps this short list so that the
// player can be told which files to fetch again.
#include <cstddef>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/layout.h"

namespace corvane {

// The newest client version any host has published is below this (versions are one digit each
// side of the point: 5.0 is 50). A version byte above it is damage, never an update.
inline constexpr int kHighestClientVersion = 99;
// Whether the environment file's newest client version is an update for this client.
inline bool OffersUpdate(int programVersion, int newestVersion) {
    return newestVersion > programVersion && newestVersion <= kHighestClientVersion;
}

struct DamagedFile {
    FileId file;
    std::string why;  // the first fault found, in plain words
    int faults = 0;   // how many were found in this file
};

class DataDamage {
public:
    // Keeps the first reason of each file and counts the rest.
    void note(FileId f, const std::string& why);
    bool any() const { return !files_.empty(); }
    bool has(FileId f) const;
    // In the order of the file catalogue.
    const std::vector<DamagedFile>& files() const { return files_; }
    // "Environ.Dat, Ship1.Dat"
    std::string names() const;
    // One line per file: "Ship1.Dat: empty (a whole file is 32000 bytes)"
    std::vector<std::string> lines() const;

private:
    std::vector<DamagedFile> files_;
};

// What is wrong with a game file of `size` bytes; "" when its size is the layout's.
std::string SizeFault(FileId f, size_t size);

// The environment file's own checks, which the sign-in can make before anything is loaded: its
// size, its credential slots, the turn and the client version. "" when it passes; `env` as
// read with a cap one byte above the layout size (so that a longer file shows).
std::string EnvironFault(const fileio::Bytes& env);
// The same for the file itself; a missing file is no data rather than damage: "".
std::string EnvironFileFault(const std::filesystem::path& environ);

// The checks of the loaded tables: sizes of the fourteen files (indexed by FileId) and the
// ranges of the fields that would mislead when shown (turn, treasury, populations, owners, the
// systems and worlds units stand in), and the counts against their maxima.
DataDamage CheckGameData(const std::vector<size_t>& sizes, const fileio::Bytes& environ, const GameTables& t);

}  // namespace corvane
