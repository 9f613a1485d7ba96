#include "views/navigation.h"

#include "calc/game.h"
#include "calc/power_figures.h"
#include "data/loader.h"
#include "signin/signin.h"
#include "views/power_page.h"

namespace corvane {

namespace {
Refusal NotAllowed(const char* kind) {
    return {"Not Allowed",
            std::string("This function may not be selected unless ") + kind + " has been previously viewed"};
}

std::string TrimmedPowerName(const Session& s) {
    std::string n = s.store.GetPowerName(s.CurrentPower);
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}
struct Units {
    int ships, armies;
};
Units OwnUnits(const Session& s) {
    const Game g(s.store, s.index);
    return {PowerShipCount(g, s.CurrentPower), PowerArmyCount(g, s.CurrentPower)};
}
}  // namespace

int LastViewed(const Session& s, View target) {
    switch (target) {
        case View::World: return s.CurrentWorld;
        case View::Squadron: return s.CurrentSquadron;
        case View::Ship: return s.CurrentShip;
        case View::Army: return s.CurrentArmy;
        case View::System: return s.CurrentSystem;
        default: return 0;
    }
}

std::optional<Refusal> ReturnRefusal(const Session& s, View target) {
    if (LastViewed(s, target) != 0) return std::nullopt;
    switch (target) {
        case View::World: return NotAllowed("a world");
        case View::Squadron: return NotAllowed("a squadron");
        case View::Ship: return NotAllowed("a ship");
        case View::Army: return NotAllowed("an army");
        default: return std::nullopt;
    }
}

std::optional<Refusal> FindRefusal(const Session& s, View target) {
    const GameTables& t = s.store.tables();
    const int p = s.CurrentPower;
    switch (target) {
        case View::World:
            for (int w = 1; w <= t.WorldCount; ++w)
                if (t.WorldPresence(w, p) != 0) return std::nullopt;
            return Refusal{"No Visible Worlds", "There are no worlds visible to the " + TrimmedPowerName(s) + " power"};
        case View::Ship:
            if (OwnUnits(s).ships > 0) return std::nullopt;
            return Refusal{"No Ships", "There are no ships belonging to the " + TrimmedPowerName(s) + " power"};
        case View::Army:
            if (OwnUnits(s).armies > 0) return std::nullopt;
            return Refusal{"No Armies", "There are no armies belonging to the " + TrimmedPowerName(s) + " power"};
        default: return std::nullopt;
    }
}

std::optional<std::string> ScenarioStatusText(const Session& s) {
    const GameTables& t = s.store.tables();
    const int code = t.ScenarioCode;
    if (code == 0) return std::string("No special scenario rules apply to this game.");
    if (code != 1 && code != 2) return std::nullopt;
    if (s.CurrentPower != 1) return std::string("No special scenario rules apply to this power in the current game.");
    int n = 0;  // fecund worlds held, Earth (world 3) aside
    for (int w = 1; w <= t.WorldCount; ++w)
        if (w != 3 && t.WorldOwner[w] == s.CurrentPower && t.WorldType[w] == 2) ++n;
    const std::string ns = std::to_string(n);
    if (code == 1) {
        std::string text = "This is the 'Manifest Destiny' scenario.";
        if (n < 5)
            return text + "  This power controls " + ns +
                   " of the 5 fecund worlds (in addition to Earth) which must be controlled by turn 20 in order to "
                   "avoid a revolt on Earth.";
        return text + "  This power controls " + ns +
               " fecund worlds (other than Earth).  Control of at least 5 fecund worlds must be maintained until 100 "
               "total Chinese and or Indian population points have been transported to new worlds." +
               "  So far, " + std::to_string(s.store.GetScenarioTransportees()) +
               " Chinese/Indian population points have been transported to new fecund worlds.  There must be 100 "
               "transportees by turn 50 to avoid a revolt on Earth.";
    }
    std::string text = "This is the 'After Armageddon' scenario.  This power controls " + ns;
    if (n < 5)
        return text +
               " of the 5 fecund worlds which must be controlled by turn 20 in order to be released from the "
               "special scenario rules.";
    return text + " fecund worlds and is eligible to be released from the special scenario rules.";
}

void ScenarioStatus(const Session& s, Dialogs& dialogs) {
    if (auto text = ScenarioStatusText(s)) dialogs.inform(kScenarioTitle, *text);
}

std::string AboutText(const Session& s) { return "This is " + VersionText(s.ProgramVersion); }

DownloadOutcome DownloadDataFiles(Session& s, Dialogs& dialogs, Program& program, Transfers& transfers,
                                  Progress& progress, const std::function<void(bool)>& busyPointer) {
    if (transfers.busy()) return DownloadOutcome::Busy;
    const auto pointer = [&](bool on) {
        if (busyPointer) busyPointer(on);
    };
    pointer(true);
    transfers.DownloadGameData();
    pointer(false);
    for (;;) {
        if (s.TransferStatus == 100) return DownloadOutcome::NoConnection;
        if (s.TransferStatus == 0) break;
        // The job keeps the previous files when a file fails, so the folder stays usable:
        // Cancel leaves it as it is.
        if (!dialogs.okCancel(kRetryDownloadTitle, kRetryDownloadText)) program.exitNow(0);
        pointer(true);
        transfers.DownloadGameData();
        pointer(false);
    }
    dialogs.inform(kDownloadCompleteTitle, kDownloadCompleteText);
    LoadGame(s, &progress);
    return DownloadOutcome::Reloaded;
}

}  // namespace corvane
