#pragma once
// The process-wide state of one run: who is signed in to which game and what the player is looking at.
#include <filesystem>

#include "data/game_store.h"

namespace corvane {

inline constexpr int kProgramVersion = CORVANE_VERSION;  // 50 = version 5.0

enum class View : int { GameMaster = 0, Power = 1, System = 2, World = 3, Army = 4, Ship = 5, Visited = 6, Squadron = 7 };

struct Session {
    std::filesystem::path DataRoot;
    int ProgramVersion = kProgramVersion;
    int GameNumber = 0;
    int CurrentPower = 0;
    int SignInAttempts = 0;
    int TransferStatus = 0;  // 0 success, 1 a file transfer failed, 100 no connection
    View ReturnView = View::Power;
    int CurrentSystem = 0, CurrentWorld = 0, CurrentShip = 0, CurrentArmy = 0, CurrentSquadron = 0, CurrentRoute = 0;
    GameStore store;

    const std::filesystem::path& GamePath() const { return store.folder(); }
};

// "G" + the game code padded to five digits; empty outside 1-32000.
std::string GameFolderName(int game);

}  // namespace corvane
