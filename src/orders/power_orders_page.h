#pragma once
// The power-level order windows: research, public works, technology and treasury transfers,
// alliance offers and the transfer of control of a world to an ally. Each click writes at once.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/session.h"
#include "seams/outcome.h"

namespace corvane {

inline constexpr int kGeneralResearch = 100;  // PowerResearchOrder of general research
inline constexpr int kGeneralResearchOption = 12;
inline constexpr char kNotEnoughFundsTitle[] = "Not Enough Funds";
inline constexpr char kDeadEndTitle[] = "Research at Dead End";
inline constexpr char kDeadEndText[] = "No further research is possible in this technology";
inline constexpr char kMaximumExceededTitle[] = "Maximum Exceeded";
inline constexpr char kMaximumExceededText[] =
    "No power may transfer more than 10 percent of its treasury in any one turn";
inline constexpr char kNoTransferRecipientText[] =
    "A recipient must be designated for this transfer, or the transfer cancelled";

// The power's level in a technology by its number 1-11 (0 outside).
int PowerTechLevel(const GameTables& t, int power, int tech);
// The level beyond which a technology cannot be researched.
int HighestResearchLevel(int tech);

// A power a list offers: its text and the power behind it.
struct PowerChoice {
    int power = 0;
    std::string text;
    friend bool operator==(const PowerChoice&, const PowerChoice&) = default;
};
// The other powers met on a world, each as its name and reputation.
std::vector<PowerChoice> MetPowers(const Session& s);

// ---- research (frmOrdResearch)
struct ResearchPageContent {
    std::string caption;
    std::optional<std::string> modifier;  // nothing: lblMod keeps its text
    std::string research, cost;
    std::array<bool, 13> enabled{};  // optResearch 0-12; false: grey
    int selected = 0;                // the option of the stored order (-1 none)
};
ResearchPageContent BuildResearchPage(const Session& s);
Outcome DoResearchOrder(Session& s, int option);

// ---- public works (frmOrdPubWks)
// P of the window, counted when it is activated.
int PublicWorksPopulation(const Session& s);
struct PublicWorksPageContent {
    std::string caption, expense, happy, victoryPoints, contentCost, veryHappyCost;
    bool contentEnabled = false, veryHappyEnabled = false, increaseEnabled = false, decreaseEnabled = false;
};
PublicWorksPageContent BuildPublicWorksPage(const Session& s, int population);
// optBasic 0 nothing, 1 content, 2 very happy.
Outcome DoBasicWorks(Session& s, int option, int population);
// optTune 0 increase by 10, 1 decrease by 10.
Outcome DoTuneWorks(Session& s, int option);

// ---- technology transfer (frmOrdTransTech)
struct TechTransferPageContent {
    std::string caption, orders;
    int chosen = 0;                  // the receiving power (0 none): the list's one highlighted row
    std::array<bool, 12> enabled{};  // optTech 1-11
    int selected = 0;                // TechTransferTech (0 none)
};
TechTransferPageContent BuildTechTransferPage(const Session& s);
Outcome DoTechTransferTech(Session& s, int tech);
Outcome DoTechTransferTo(Session& s, int power);
Outcome DoCancelTechTransfer(Session& s);
// Done: the window may close.
Outcome FinishTechTransfer(const Session& s);

// ---- treasury transfer (frmOrdTransTreas)
struct TreasuryTransferPageContent {
    std::string caption, orders;
    int chosen = 0;  // the receiving power (0 none)
};
TreasuryTransferPageContent BuildTreasuryTransferPage(const Session& s);
// step +-100, +-10 or +-1. Above a tenth of the treasury the tenth is stored and the outcome says so.
Outcome DoTreasuryStep(Session& s, int step);
Outcome DoTreasuryTransferTo(Session& s, int power);
Outcome DoCancelTreasuryTransfer(Session& s);
Outcome FinishTreasuryTransfer(const Session& s);

// ---- alliance (frmOrdAlly)
struct AlliancePageContent {
    std::string caption, alliance;
    int chosen = 0;  // the power an alliance is ordered with (0 none)
};
AlliancePageContent BuildAlliancePage(const Session& s);
// The met powers not yet allied.
std::vector<PowerChoice> AllianceCandidates(const Session& s);
Outcome DoAllianceOrder(Session& s, int power);
Outcome DoCancelAlliance(Session& s);

// ---- transfer of control of CurrentWorld (frmOrdTransWorld)
struct WorldTransferPageContent {
    bool valid = false;  // CurrentWorld is a world of the power
    std::string caption, order;
    int chosen = 0;  // the ally control goes to (0 none)
};
WorldTransferPageContent BuildWorldTransferPage(const Session& s);
// Allies with civilians or an army corps on the world.
std::vector<PowerChoice> WorldTransferAllies(const Session& s);
Outcome DoWorldTransfer(Session& s, int power);
Outcome DoCancelWorldTransfer(Session& s);

}  // namespace corvane
