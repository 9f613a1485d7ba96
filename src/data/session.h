#pragma once
// The process-wide state of one run: who is signed in to which game and what the player is looking at.
#include <filesystem>

#include "data/damage.h"
#include "data/game_store.h"
#include "data/unit_index.h"
#include "seams/busy_gate.h"
#include "seams/dialogs.h"

namespace corvane {

inline constexpr int kProgramVersion = CORVANE_VERSION;  // 50 = version 5.0

enum class View : int {
    GameMaster = 0,
    Power = 1,
    System = 2,
    World = 3,
    Army = 4,
    Ship = 5,
    Visited = 6,
    Squadron = 7
};

// What the fleet and army reports keep between openings: the type filter and the first row in
// view (1-based). Back to the start when a game starts.
struct ReportMemory {
    int ShipReportFilter = 0;
    int FleetReportRow = 1;
    int ArmyReportRow = 1;
};

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    std::filesystem::path DataRoot;
    int ProgramVersion = kProgramVersion;
    int GameNumber = 0;
    int CurrentPower = 0;
    int SignInAttempts = 0;
    int TransferStatus = 0;  // 0 success, 1 a file transfer failed, 100 no connection
    int HostTurn = 0;        // the game host's turn as a currency test saw it; 0 unknown
    View ReturnView = View::Power;
    // The home page warns when fewer hours than this are left and nothing was submitted; 0 never.
    int DeadlineWarningHours = 12;
    int CurrentSystem = 0, CurrentWorld = 0, CurrentShip = 0, CurrentArmy = 0, CurrentSquadron = 0, CurrentRoute = 0;
    // The first row each report showed when it was left (0-based), kept between openings.
    struct ReportRows {
        int DefenseReportRow = 0, VisibleWorldsRow = 0, VisibleSystemsRow = 0, IndustryReportRow = 0,
            TradeReportRow = 0, DiplomaticReportRow = 0;
    } reportRows;
    int MessageRecipient = 0;  // the power the send window writes to; kept between openings
    ReportMemory reports;
    GameStore store;
    // Built after each load; the store keeps it current after each write of an indexed field.
    UnitIndex index;
    BusyGate busy;
    // What the last load found damaged in the game files; empty when they look whole.
    DataDamage damage;

    const std::filesystem::path& GamePath() const { return store.folder(); }
};

// Counts the units, fills the tables for s.CurrentPower and builds the unit index; recalls the
// host's turn an earlier currency test saw. False (and nothing loaded) when a transfer or
// another load runs.
bool LoadGame(Session& s, Progress* progress = nullptr);

// "G" + the game code padded to five digits; empty outside 1-32000.
std::string GameFolderName(int game);

}  // namespace corvane
