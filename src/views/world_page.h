#pragma once
// What the world view shows of CurrentWorld, its clicks, and the technology transfer window
// that opens over it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "views/page_common.h"

namespace corvane {

inline constexpr int kWorldArmyPictures = 80;
inline constexpr int kWorldShipPictures = 27;
inline constexpr char kArmyPictureTip[] =
    "Click on the image of an army to view the detailed information window for that army";
inline constexpr char kShipPictureTip[] =
    "Click on the image of a ship to view the detailed information window for that ship";
inline constexpr char kArmyMarkerTip[] = "This is the most recently viewed army";
inline constexpr char kShipMarkerTip[] = "This is the most recently viewed ship";
inline constexpr char kArmyTotalTip[] = "Click here for a list of all armies on this world";
inline constexpr char kShipTotalTip[] = "Click here for a listing of all ships orbiting this world";
inline constexpr char kXenoTip[] = "Click here to view a Xeno Studies Diplomacy report for this world";
inline constexpr char kTerraformingTip[] =
    "This is the world's current progress towards being terraformed (1000 terraforming points improves the world's "
    "habitability)";

// The eleven levels of a world in technology number order.
std::array<int, kTechCount> WorldTechLevels(const GameStore& store, int world);
// Tool tips of the world view's technology lines, in the same order.
extern const std::array<const char*, kTechCount> kWorldTechTips;

struct TechLine {
    std::string text, toolTip;
    bool highlight = false;  // light green: the technology ordered to this world
};

struct PopulationLine {
    bool visible = false;
    std::string flag, text;  // no flag for Helots
};

struct BuildLines {
    std::string status, progress;  // "" hidden
    friend bool operator==(const BuildLines&, const BuildLines&) = default;
};
// The build lines of a controlled world for its build order code.
BuildLines BuildStatusLines(const GameStore& store, int world);

struct WorldPageContent {
    std::optional<Refusal> refusal;  // no such world: nothing else is filled
    int world = 0, owner = 0, system = 0, slot = 0;
    bool own = false;
    std::optional<NamePrompt> namePrompt;  // the world is still unnamed
    NamePrompt renamePrompt;               // "Change World Name"

    std::string caption, picture, systemLine, description;
    std::string flag;  // "" for an uncontrolled world
    std::string controlledBy, ownPoints, totalPoints, alliedPoints, enemyPoints;
    std::string radiation;  // "" hidden
    std::string population, populationRoom, industry, production;
    std::string stockpile, mining, defenses;
    BuildLines build;
    std::array<TechLine, kTechCount> tech;
    std::string lifeSupport;  // "" hidden
    std::string homeworldOf;  // the power whose homeworld this is; "" hides "Homeworld of" too
    std::array<PopulationLine, 6> populations;

    std::vector<UnitPicture> armies;  // the first 80, in number order
    int armyCount = 0;
    std::string armyTotal;           // "" for fewer than two
    std::vector<UnitPicture> ships;  // the first 27 orbiting it
    int shipCount = 0;
    std::string shipTotal;

    bool xenoVisible = false;
    std::string tradingPostFlag, tradingPost;  // no flag without a trading post
    std::string terraforming;                  // "" hidden
    bool listsEnabled = false;                 // the army and ship lists come with the reports

    ButtonState buildOrders, changeName, miningReport, transferControl, colonialReport, transferTech;
    ButtonState previous, next, viewSystem, power;
};

WorldPageContent BuildWorldPage(const Session& s);

// On every activation: ReturnView := 3, CurrentSystem := the world's system.
void ActivateWorldView(Session& s);

// The first name of an unnamed world (kind 1); no duplicate test.
Naming NameWorld(Session& s, int world, const std::optional<std::string>& typed);
// "Change World Name" on an own world (kind 12); an empty name stores "unnamed" unrecorded,
// no text (Cancel) keeps the old name.
Naming RenameWorld(Session& s, int world, const std::optional<std::string>& typed);

// "Change Build Orders": nothing when the build order window may open.
std::optional<Refusal> BuildOrdersRefusal(const Session& s, int world);

// "Previous / Next World" through the worlds the power controls.
Step StepWorld(const Session& s, int from, bool forward);

Go WorldArmyClick(const Session& s, int army);
Go WorldArmyMarkerClick(const Session& s, int army);
Go WorldShipClick(const Session& s, int ship);
Go WorldShipMarkerClick(const Session& s, int ship);

// The "Xeno Diplomacy" report (title "Xeno Diplomacy Report"); nothing when none is given.
std::optional<Refusal> XenoReport(const Session& s, int world);

// ---- technology transfer window

struct TechChoice {
    std::string caption;
    bool greyed = false;  // the world has this technology at the power's level already
};

struct TechTransferContent {
    std::optional<Refusal> refusal;  // not a world of this power
    std::string caption, orderLine;
    int selected = -1;  // the choice equal to the order (0 no transfer); -1 none
    std::array<TechChoice, 12> choices;
};

TechTransferContent BuildTechTransfer(const Session& s, int world);
// Choice 0 clears the order; 1-11 order that technology if the power is ahead on it.
Outcome ChooseTechTransfer(Session& s, int world, int tech);

}  // namespace corvane
