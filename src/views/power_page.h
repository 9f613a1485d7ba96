#pragma once
// What the power home page shows: every text, colour, tool tip and visibility, decided from the
// tables and the data files without any window, so that the page itself only renders it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/session.h"
#include "seams/colours.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr int kTechCount = 11;
struct TechLabel {
    const char* text;  // followed by the level
    const char* toolTip;
};
// In the order of lblTech 0..10.
extern const std::array<TechLabel, kTechCount> kTechLabels;
// The eleven levels of power p in the same order.
std::array<int, kTechCount> PowerTechLevels(const GameStore& store, int p);

// The home page's reputation line for R reputation points.
ColouredText ReputationLine(int reputation);
// Reputation points as the page counts them: a power without a player has none.
int PageReputation(const GameStore& store, int p);

// "N Research costs" for a research order (0 none, 1-11 one technology, 100 general research).
std::string ResearchCostLine(int researchOrder, int researchCost);

// Colour of the public works button; nothing when the button is hidden (no population).
std::optional<Rgb> PublicWorksColour(int publicWorks, int population);

// The flag, the unseen ship and the plain army picture of a colour set; an unknown set shows
// the pictures of set 1.
std::array<std::string, 3> ColourPictureNames(int pictureSet);

// "Orders for this turn were submitted ... ago" for a number of whole minutes.
std::string SubmittedAgoText(int minutes);
// Whole minutes between two dates (days since 30 December 1899), always 0 or more.
int WholeMinutesBetween(double a, double b);

struct SubmissionState {
    std::string text, toolTip;
    Rgb colour;
};
SubmissionState SubmissionStateFor(double lastSubmissionTime, double now);

// What is left until the deadline, for a number of whole seconds: "2 days 4 hours left",
// "12 hours left", "59 minutes left", "Less than a minute left"; "Deadline passed" at 0 or below.
// Days leave out the minutes: a countdown that changes once a minute need not say so.
std::string TimeLeftText(long long seconds);
// The same without "left" for more than 0 seconds: "2 days 4 hours", "Less than a minute".
std::string DurationText(long long seconds);
// Whole seconds from `zuluNow` to the deadline (days since 30 December 1899, Zulu); nothing when
// the stored deadline names no moment or either date is out of any sensible range.
std::optional<long long> SecondsToDeadline(const GameStore& store, double zuluNow);
// Whether the countdown warns: less than `warnHours` left (0 never warns) and nothing submitted
// from this computer for this turn.
bool DeadlineWarns(long long seconds, int warnHours, bool submitted);

struct DeadlineCountdown {
    std::string text;  // "" when there is no deadline to count down to
    bool warning = false;
    std::optional<Rgb> colour;  // nothing: the page's own text colour
};
DeadlineCountdown CountdownFor(const Session& s, double zuluNow);

// cmdScn: true shown, false hidden, nothing when it keeps its state.
std::optional<bool> ScenarioButtonVisible(int scenarioCode, int currentPower);

std::string DiplomacyTypeText(int diplomacyType);

// The warning shown while the game host is known to be at a later turn than the data; "" when
// it is not.
std::string OldTurnWarning(int hostTurn, int localTurn);

// lblDamaged: which game files look damaged and the way out, in a line; the tool tip lists each
// file with its first fault. Empty when the files look whole.
struct DamageNotice {
    std::string text, toolTip;
};
DamageNotice DamageNoticeFor(const DataDamage& damage);

// Everything the page shows, in the order it is filled.
struct PowerPageContent {
    std::string power, turn, gameId, victoryPoints, treasury;
    std::array<std::string, kTechCount> tech;
    std::string techTotal;
    ColouredText reputation;

    int homeworld = 0;
    std::string homeworldText;
    std::string worldPicture;  // empty when imgWorld is hidden
    bool chooseHomeworldVisible = false;

    std::optional<Rgb> publicWorksColour;  // nothing: cmdPubWks hidden
    std::array<std::string, 3> pictures;

    std::string population, worlds, industry, ships, starShips, armies;
    std::string maintenance, lifeSupport, research, publicWorks;

    std::vector<std::string> allies;
    std::string alliesText;  // "No allies" / "Click arrow for ally list"

    int deadlineYear = 0, deadlineMonth = 0, deadlineDay = 0;  // all 0: no valid date
    std::string deadlineTime, turnLength;
    DeadlineCountdown timeLeft;  // lblTimeLeft; empty without a Zulu clock
    bool newMessages = false;
    std::string diplomacy;
    SubmissionState submission;
    std::optional<bool> scenarioButton;
    std::string oldTurn;  // lblOldTurn; "" hides it
    DamageNotice damage;  // lblDamaged; an empty text hides it
};

// Fills the page for s.CurrentPower from the in-memory tables; writes nothing. `now` is local
// time (the submission clock); the countdown needs the Zulu time the deadline is given in.
PowerPageContent BuildPowerPage(const Session& s, double now, std::optional<double> zuluNow = std::nullopt);

// A power without population may order no public works (the host would refuse them): clears
// an ordered amount. The home page runs it before each refill.
Outcome ClearPublicWorksWithoutPopulation(Session& s);

}  // namespace corvane
