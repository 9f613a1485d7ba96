#pragma once
// frmOrdBuild: what a world of the player's power builds in the coming turn. One rule per option
// decides both the option's grey state and whether a click on it is accepted.
#include <array>
#include <optional>
#include <string>

#include "data/session.h"
#include "seams/outcome.h"

namespace corvane {

// Option codes; 19 only opens the army corps frame and is never stored.
inline constexpr int kBuildArmyCorps = 19;
inline constexpr int kBuildTerraform = 40;
inline constexpr int kBuildIndependence = 60;
inline constexpr int kWorldTransferBase = 70;  // a build order above it is a pending transfer of control
// Every option of the window, in the order of the main frame, then the army corps frame.
inline constexpr std::array<int, 18> kMainBuildOptions{0, 1, 19, 3, 4, 8, 9, 5, 6, 7, 10, 20, 40, 30, 50, 21, 22, 60};
inline constexpr std::array<int, 6> kArmyBuildOptions{11, 12, 2, 13, 14, 15};

inline constexpr char kBuildNotAllowedTitle[] = "Build Orders Not Allowed";
inline constexpr char kBuildNotAllowedText[] =
    "Build orders cannot be issued for this world while a transfer of control is pending.  To issue build orders, "
    "the transfer of control must first be cancelled.";
inline constexpr char kConfirmOrderTitle[] = "Confirm This Order?";
inline constexpr char kIndependenceQuestion[] =
    "Granting this world independance may, in addition to the loss of control of this world, cause the defection "
    "of any army and navy units at this world.  Click 'Yes' to confirm this order, or 'No' to cancel:";

// What the rules look at on one world.
struct BuildWorldState {
    int industry = 0;      // IC
    int factoryShips = 0;  // F: idle own or allied factory ships at the world
    int population = 0;    // P: the power's own population on the world
    int worldType = 0;     // 0 hostile, 1 barren, 2 fecund
    int forceField = 0, surfaceWarfare = 0, xenoTech = 0, interplanetary = 0, interstellar = 0, terraforming = 0;
    bool homeworld = false;
};

// The one rule of an option: done when the option may be chosen on this world, else the refusal
// the handler shows (the first check that fails). Option 0 is always accepted.
Outcome BuildRule(const BuildWorldState& w, int option);

enum class OptionLook { Normal, Grey, Red };
// Grey when the rule refuses; dismantling and independence are red when allowed.
OptionLook BuildOptionLook(const BuildWorldState& w, int option);

// Build points an order needs; nothing for orders without a points figure (the progress line is
// hidden then). A terraforming order only the host can have given (fecund world, or a level the
// window would refuse) has no figure either.
std::optional<int> BuildPointsRequired(int code, int worldType, int terraformingLevel);
// lblCurBuild for a stored code; nothing for a code without a text.
std::optional<std::string> CurrentBuildText(int code);
// "1 Production point will be produced", "N Production points ...", "This world has no industry".
std::string ProductionCapacityText(int industry, int productionPoints);

// A label that may also keep what it showed before.
struct KeptLabel {
    bool keep = false;  // leave text and visibility as they are
    bool visible = true;
    std::string text;
};

struct BuildPageContent {
    bool valid = false;  // CurrentWorld is a world of the power
    std::string caption, productionCapacity, option0Caption;
    KeptLabel currentBuild, progress;
    std::array<OptionLook, 61> looks{};  // by option code
    int selected = -1;                   // the stored code's option (-1 none)
    bool armyCorpsSelected = false;      // option 19 beside an army type
};

// The state of CurrentWorld for the rules, with F counted now (the window counts it on activation).
BuildWorldState WorldBuildState(const Session& s, int idleFactoryShips);
// Idle factory ships at CurrentWorld for the current power.
int CountIdleFactoryShips(const Session& s);
// Why the window may not open for CurrentWorld (not the power's world, or a transfer pending).
std::optional<Outcome> BuildWindowRefusal(const Session& s);

BuildPageContent BuildBuildPage(const Session& s, int idleFactoryShips);

// A click on an option. `wide` says the army corps frame is to show. For independence without
// `confirmed`, `question` comes back instead and nothing is written: Yes calls again confirmed.
struct BuildChoice {
    Outcome outcome;
    std::optional<bool> wide;  // nothing: the form keeps its width (a refusal)
    bool question = false;
};
BuildChoice ChooseBuildOption(Session& s, int option, int idleFactoryShips, bool confirmed = false);

}  // namespace corvane
