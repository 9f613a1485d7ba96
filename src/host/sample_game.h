#pragma once
// Sample games in the game host's layout, for demos, tests and benchmarks:
//   ROOT/Corvane/G0000N/ with the fourteen game files and the XSV, XMR and XPE files of every
//   player power. The same options give the same bytes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::host {

// The player a new game gets when none is named; the README documents it.
inline constexpr char kDemoUser[] = "demo";
inline constexpr char kDemoPassword[] = "star1";
inline constexpr int kDemoGame = 1;

inline constexpr int kMaxUserNameLength = 12;
inline constexpr int kMaxPasswordLength = 5;

enum class GameSize { Small, Full };

struct PlayerAccount {
    std::string user;      // 1-12 lowercase letters or digits
    std::string password;  // 1-5 lowercase letters or digits
    int power = 0;         // filled by NewGame
};

struct NewGameOptions {
    std::filesystem::path root;  // the game goes to root/Corvane/G0000N
    int game = kDemoGame;        // 1-32000
    int turn = 1;                // 1-32000
    GameSize size = GameSize::Small;
    std::uint32_t seed = 1;
    int scenario = 0;  // ScenarioCode: 0 none, 1 or 2 the special scenarios (power 1 has the terms)
    bool restrictedDiplomacy = false;
    // Named players take the game's player powers in order, power 1 first (small: powers 1-5;
    // full: every power but the natives, p % 6 == 0, and ten powers without a player). None
    // named: the demo player. The other player powers get generated accounts.
    std::vector<PlayerAccount> players;
};

// What a test or a demo needs to know about a generated game.
struct NewGameResult {
    std::string error;                   // non-empty: nothing was written
    std::filesystem::path folder;        // root/Corvane/G0000N
    std::vector<PlayerAccount> players;  // every player power, named players first
    int bigFleetPower = 0;               // full game: the power owning more than 1240 ships
    std::vector<int> squadronPowers;     // powers with squadrons in use
    std::vector<int> nativePowers;       // PowerStatus 1-5
    std::vector<int> unplayedPowers;     // PowerStatus >= 100 without a player
    bool ok() const { return error.empty(); }
};

// "" when the name is acceptable, else why not.
std::string CheckUserName(const std::string& user);
std::string CheckPassword(const std::string& password);

std::filesystem::path GameFolder(const std::filesystem::path& root, int game);

NewGameResult NewGame(const NewGameOptions& options);

struct NextTurnResult {
    std::string error;
    int turn = 0;                    // the new turn
    std::vector<std::string> notes;  // what the host did: renames taken, messages delivered
    bool ok() const { return error.empty(); }
};

// Advances the game by one turn: turn number and deadline, treasuries and victory points, the
// renames and diplomatic messages that players uploaded for the turn, visits, the turn's events.
NextTurnResult NextTurn(const std::filesystem::path& root, int game);

}  // namespace corvane::host
