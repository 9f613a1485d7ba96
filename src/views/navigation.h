#pragma once
// The decisions behind the navigation menu that the home page and the browsing views share:
// which jumps are refused and with what message, the scenario rules message, the version
// message and the download of fresh data files.
#include <functional>
#include <optional>
#include <string>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/transfers.h"

namespace corvane {

struct Refusal {
    std::string title, text;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// "Return" > "To Last World/Squadron/Ship/Army": refused until a unit of that kind was viewed.
std::optional<Refusal> ReturnRefusal(const Session& s, View target);
// "Find" > "World/Ship/Army": refused when the power sees no world, owns no ship or no army.
std::optional<Refusal> FindRefusal(const Session& s, View target);

// The unit the "Return" entry goes back to (0 for a view without one).
int LastViewed(const Session& s, View target);

// The scenario message for the current power; nothing for a scenario code without one.
std::optional<std::string> ScenarioStatusText(const Session& s);
inline constexpr char kScenarioTitle[] = "Special Scenario Rules";
void ScenarioStatus(const Session& s, Dialogs& dialogs);

inline constexpr char kVersionTitle[] = "Version";
std::string AboutText(const Session& s);

inline constexpr char kDownloadCompleteTitle[] = "Download Complete";
inline constexpr char kDownloadCompleteText[] = "The Corvane data files for this game were successfully downloaded.";

enum class DownloadOutcome {
    Busy,          // another transfer runs: nothing was started
    NoConnection,  // the job said so itself; the tables are as they were
    Reloaded,      // downloaded, counted and loaded again
};

// "File" > "Download Data Files": downloads while the job fails and the player asks for another
// try (Cancel ends the program); on success counts the units and loads the tables again.
// `busyPointer` is told when the busy pointer goes on (true) and off (false).
DownloadOutcome DownloadDataFiles(Session& s, Dialogs& dialogs, Program& program, Transfers& transfers,
                                  Progress& progress, const std::function<void(bool)>& busyPointer = {});

}  // namespace corvane
