#pragma once
// The fleet and army reports of the current power, the ship list of one place of the current
// system and the army list of the current world: what each shows and where a click leads.
// None of them writes the game files.
#include <string>
#include <vector>

#include "seams/list_content.h"
#include "views/page_common.h"

namespace corvane {

enum class ReportMode { Details, Orders };

struct FleetFilter {
    int value;
    const char* menuName;  // object name of the menu entry
    const char* caption;   // menu entry
    const char* title;     // the window caption begins with it
    bool oneType;          // under "Show Only One Type of Ship:"
};
const std::vector<FleetFilter>& FleetFilters();
bool ShipTypeAdmitted(int filter, int shipType);

struct ReportContent {
    std::string caption;
    std::string modeCaption;  // mnuType: the other mode
    ListContent list;         // rows carry the unit a click opens
};

ReportContent BuildFleetReport(const Session& s, ReportMode mode);
ReportContent BuildArmyReport(const Session& s, ReportMode mode);
// A filter menu entry: the filter, and the report starts again at its first row.
void SetFleetFilter(Session& s, int filter);

// "Recruit" .. "Ace" for an experience byte; "" above 200.
std::string ExperienceWord(int experience);

struct ShipListContent {
    std::string caption;
    bool worldButton = false;  // cmdWorld
    int world = 0;             // what cmdWorld shows
    ListContent list;
};
// Ships at place p (1-12) of CurrentSystem, of any owner.
ShipListContent BuildShipList(const Session& s, int place);
// A row of the ship list: an own ship opens the ship view, another power's ship shows what the
// power's scanners see.
Go ChooseListedShip(const Session& s, int ship);

struct ArmyListContent {
    std::string caption;
    ListContent list;
};
ArmyListContent BuildArmyList(const Session& s);
Go ChooseListedArmy(const Session& s, int army);

}  // namespace corvane
