#pragma once
// What the sign-in window offers before anything is typed: the games already in the data root
// and the user name and game code of the last successful sign-in. Never the password.
#include <filesystem>
#include <string>
#include <vector>

namespace corvane {

// A game folder of the data root with a power's files in it.
struct KnownGame {
    int gameCode = 0;
    int power = 0;
    std::string powerName;  // game text, blanks cut
    int turn = 0;           // the local turn
};

// Every game folder whose environment and power files are complete and that holds the files of
// one power or more: one entry per power, by game code then power. Anything else in the data
// root (a damaged, short or half-downloaded folder, a stray file) is passed over.
std::vector<KnownGame> ScanKnownGames(const std::filesystem::path& dataRoot);

// "12 - Valdorian League, turn 7" (game text).
std::string KnownGameText(const KnownGame& g);

struct LastSignIn {
    std::string user;      // game text
    std::string gameCode;  // digits, or empty
    bool operator==(const LastSignIn&) const = default;
};

// The last sign-in, kept in one small file of the configuration folder. Switched off, it reads
// as empty and writes nothing.
class SignInMemory {
public:
    // An empty folder is nowhere to keep it: off as well.
    SignInMemory(std::filesystem::path configDir, bool enabled)
        : dir_(std::move(configDir)), enabled_(enabled && !dir_.empty()) {}

    bool enabled() const { return enabled_; }
    std::filesystem::path file() const { return dir_ / "signin.conf"; }
    // Empty when off, missing or unreadable.
    LastSignIn last() const;
    // Replaces the file as a whole (a new file renamed over it). False when off or not written.
    bool remember(const std::string& user, int gameCode) const;

private:
    std::filesystem::path dir_;
    bool enabled_;
};

}  // namespace corvane
