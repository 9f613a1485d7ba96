#pragma once
// What the system view shows of CurrentSystem, and what its clicks do.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "views/page_common.h"

namespace corvane {

inline constexpr char kSystemBackground[] = "STARBG";
inline constexpr char kJumpPicture[] = "JUMP";
inline constexpr char kWorldPictureTip[] = "Click here to view details for this world";
inline constexpr char kJumpPictureTip[] = "Click here to view this system";
inline constexpr char kShipCountTip[] = "Click here for a list of all ships at this location";
inline constexpr int kShipPicturesPerPlace = 10;

struct WorldSlotContent {
    bool visible = false;
    int world = 0;
    std::string picture, flag;  // flag "" for an uncontrolled world
    std::string name, population, industry;
    bool highlight = false;  // the power sees this world
};

struct JumpPointContent {
    bool visible = false;
    int destination = 0;  // 0 unexplored
    std::string label;
};

// Jump point of place 7-12 as both system views show it; hidden for -1 (deep in the system).
JumpPointContent JumpPoint(const GameTables& t, int system, int place);

struct ShipPlaceContent {
    std::vector<UnitPicture> pictures;  // the first ten ships there, in number order
    int count = 0;                      // every ship there
    bool countVisible = false;          // "N ships here" for two or more
};

struct SystemPageContent {
    std::optional<Refusal> refusal;  // no such system: nothing else is filled
    int system = 0;
    std::optional<NamePrompt> namePrompt;  // the system is still unnamed
    std::string caption;
    std::array<WorldSlotContent, 6> worlds;   // places 1-6
    std::array<JumpPointContent, 6> jumps;    // places 7-12
    std::array<ShipPlaceContent, 12> places;  // places 1-12
    std::optional<ColouredText> homeLine;     // hidden without a homeworld
    bool shipListsEnabled = false;            // the ship list of a place comes with the reports
    ButtonState previous, next, exit;
};

SystemPageContent BuildSystemPage(const Session& s);

// On every showing: ReturnView := 2.
void ActivateSystemView(Session& s);

// The first name of an unnamed system (kind 11): no text is a cancelled prompt. Too long and
// already used names are refused and asked for again.
Naming NameSystem(Session& s, int system, const std::optional<std::string>& typed);

// "Previous / Next Visible System": the next known system round all 400; the present one when
// no other is known.
int StepSystem(const Session& s, int from, bool forward);

// World picture, name, population, industry, flag or highlight of slot 1-6.
Go WorldSlotClick(const Session& s, int system, int slot);
// Jump point picture of place 7-12 (also the visited-systems view's buttons).
Go JumpPointClick(const Session& s, int system, int place);
// A ship picture: own ships open, foreign ones are described.
Go SystemShipClick(const Session& s, int ship);
// The marker beside CurrentShip.
Go SystemMarkerClick(const Session& s, int ship);

}  // namespace corvane
