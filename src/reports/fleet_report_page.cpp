/*
 * Turns the session and game tables into display content for four lists: the current power's fleet
 * report and army report, the ships at one place of the current system and the armies on the
 * current world, together with what choosing a row leads to. Each builder checks the current
 * power, and where used the system, place or world, and returns empty content on any value out of
 * range. The fleet report keeps only ships its filter admits, through ShipTypeAdmitted. The
 * builders and choosers only read the session; SetFleetFilter is the one function here that writes
 * to it.
 */
#include "reports/fleet_report_page.h"

#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "views/page_common.h"
#include "views/ship_page.h"

namespace corvane {

namespace {

std::string N(int v) { return std::to_string(v); }

// Powers run from 1 to kMaxPower; anything else, 0 included, yields empty content in the builders
// below.
bool ValidPower(int p) { return p >= 1 && p <= kMaxPower; }

// " Recruit", " Veteran", " Ace" after a power's name in the lists; nothing for a regular.
std::string ListWord(int e) {
    const std::string w = ExperienceWord(e);
    // Experience 50 gives "Regular" and so ""; 150 gives " Veteran"; 250 gives "" and so "" as
    // well.
    return w.empty() || w == "Regular" ? "" : " " + w;
}

}  // namespace

const std::vector<FleetFilter>& FleetFilters() {
    // The order is menu order. Values 0, 10, 20, 30 and 40 name groups of ship types and 1 to 7
    // single types, as ShipTypeAdmitted decodes them; the first entry's title also serves as the
    // fallback caption in BuildFleetReport.
    static const std::vector<FleetFilter> filters = {
        {0, "mnuAll", "Show All Ships", "Ships controlled by the ", false},
        {10, "mnuStar", "Show Only Starships", "Starships controlled by the ", false},
        {20, "mnuSys", "Show Only Ships Without Stardrives", "Non-stardrive ships controlled by the ", false},
        {40, "mnuTrn", "Show Only Transports", "Transport ships controlled by the ", false},
        {30, "mnuWar", "Show Only Warships", "Warships controlled by the ", false},
        {5, "mnuTypDrn", "Show Only Dreadnaughts", "Dreadnaughts controlled by the ", true},
        {4, "mnuTypSC", "Show Only Star Cruisers", "Star Cruisers controlled by the ", true},
        {3, "mnuTypMon", "Show Only Monitors", "Monitors controlled by the ", true},
        {7, "mnuTypFactShp", "Show Only Factory Ships", "Factory Ships controlled by the ", true},
        {6, "mnuTypSL", "Show Only Star Liners", "Star Liners controlled by the ", true},
        {2, "mnuTypIST", "Show Only Interstellar Transports", "Interstellar Transports controlled by the ", true},
        {1, "mnuTypIPT", "Show Only Interplanetary Transports", "Interplanetary Transports controlled by the ", true},
    };
    return filters;
}

bool ShipTypeAdmitted(int filter, int type) {
    // Filter 10 with type 3 gives false; filter 5 with type 5 gives true; a filter such as 15,
    // outside the table and outside 1 to 7, admits no ship at all.
    switch (filter) {
        case 0: return type >= 1 && type <= 7;
        case 10: return type == 2 || (type >= 4 && type <= 7);
        case 20: return type == 1 || type == 3;
        case 40: return type == 1 || type == 2 || type == 6;
        case 30: return type >= 3 && type <= 5;
        default: return filter >= 1 && filter <= 7 && type == filter;
    }
}

std::string ExperienceWord(int e) {
    // Bounds: 0 to 9 Recruit, 10 to 99 Regular, 100 to 199 Veteran, exactly 200 Ace; negative
    // values and values above 200 give "".
    if (e < 0 || e > 200) return "";
    if (e <= 9) return "Recruit";
    if (e <= 99) return "Regular";
    if (e <= 199) return "Veteran";
    return "Ace";
}

void SetFleetFilter(Session& s, int filter) {
    // A value no menu entry has leaves both the filter and the saved row unchanged.
    for (const FleetFilter& f : FleetFilters())
        if (f.value == filter) {
            s.reports.ShipReportFilter = filter;
            // The saved row is 1-based; resetting it to 1 makes the report window reopen at its
            // top after a filter change.
            s.reports.FleetReportRow = 1;
        }
}

ReportContent BuildFleetReport(const Session& s, ReportMode mode) {
    ReportContent c;
    const int cp = s.CurrentPower;
    if (!ValidPower(cp)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    const int filter = s.reports.ShipReportFilter;
    // An unknown filter value falls back to the first entry's title, so the caption always has a
    // prefix.
    const char* title = FleetFilters().front().title;
    for (const FleetFilter& f : FleetFilters())
        if (f.value == filter) title = f.title;
    // With filter 40 this reads "Transport ships controlled by the " followed by the power's name
    // and " Power".
    c.caption = title + PowerNameText(s.store, cp) + " Power";
    const bool details = mode == ReportMode::Details;
    // The mode caption names the other mode, since the menu entry that shows it switches to that
    // mode.
    c.modeCaption = details ? "Show Ship Orders" : "Show Ship Details";
    c.list.headers = details ? std::vector<std::string>{"Type",  "Name",     "FF",     "Experience", "Damage",
                                                        "Cargo", "Location", "System", "Technology"}
                             : std::vector<std::string>{"Type", "Name", "FF", "Orders", "Location", "System"};
    // The power's own picture set, looked up once for all its ships.
    const int ownSet = PictureSets(s.store).of(cp);
    for (int sh : s.index.ShipsOf(cp)) {
        const int type = t.ShipType[sh];
        // Skipped ships add neither a picture nor a row, so pictures and rows stay paired by
        // index.
        if (!ShipTypeAdmitted(filter, type)) continue;
        c.list.pictures.push_back(ShipPictureName(ownSet, type));
        ListRow row;
        row.unit = sh;
        // Cells follow the headers: three shared cells, then Experience, Damage and Cargo in
        // Details or Orders otherwise, then Location and System, then Technology in Details only,
        // giving 9 or 6 cells.
        row.cells = {ShipTypeName(type), "'" + t.ShipName[sh] + "'", t.ShipForceField[sh] > 1 ? "FF" : ""};
        if (details) {
            const int damage = t.ShipDamage[sh];
            row.cells.push_back(ExperienceWord(t.ShipExperience[sh]));
            row.cells.push_back(damage > 0 ? "Damage Pts: " + N(damage) : "No Damage");
            if (damage > 0)
                if (const auto colour = DamageColour(damage, type)) row.coloured = true, row.colour = *colour;
            // Types 1, 2 and 6 are the same ones filter 40 admits; other ships get an empty cell
            // so the later columns stay in place.
            row.cells.push_back(type == 1 || type == 2 || type == 6 ? CargoText(g, sh) : "");
        } else {
            row.cells.push_back("Current Orders:  " + ShipOrderText(g, sh));
        }
        row.cells.push_back(ShipLocationText(g, sh));
        row.cells.push_back("In " + t.SystemName[t.ShipSystem[sh]] + " system");
        if (details)
            row.cells.push_back("FF: " + N(t.ShipForceField[sh]) + "  Dam Contr: " + N(t.ShipDamageControl[sh]) +
                                "  ECM: " + N(t.ShipECM[sh]) + "  ECCM: " + N(t.ShipECCM[sh]) +
                                "  Scanners: " + N(t.ShipScanner[sh]));
        c.list.rows.push_back(std::move(row));
    }
    return c;
}

ReportContent BuildArmyReport(const Session& s, ReportMode mode) {
    ReportContent c;
    const int cp = s.CurrentPower;
    if (!ValidPower(cp)) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    c.caption = "Armies controlled by the " + PowerNameText(s.store, cp) + " Power";
    const bool details = mode == ReportMode::Details;
    c.modeCaption = details ? "Show Army Orders" : "Show Army Details";
    // Location is the last column in Details and the fourth in Orders, so the cells below push it
    // at different points.
    c.list.headers = details ? std::vector<std::string>{"Type", "Name", "FF", "Experience", "Technology", "Location"}
                             : std::vector<std::string>{"Type", "Name", "FF", "Location", "Orders"};
    const int ownSet = PictureSets(s.store).of(cp);
    for (int a : s.index.ArmiesOf(cp)) {
        c.list.pictures.push_back(ArmyPictureName(ownSet, t.ArmyType[a]));
        ListRow row;
        row.unit = a;
        row.cells = {ArmyTypeName(t.ArmyType[a]), "'" + t.ArmyName[a] + "'", t.ArmyForceField[a] > 1 ? "FF" : ""};
        // An army with no world number of 1 or more is treated as loaded on ships and gets no
        // order text.
        const bool aboard = t.ArmyWorld[a] < 1;
        const std::string location = ArmyLocationText(g, a);
        if (details) {
            row.cells.push_back(ExperienceWord(t.ArmyExperience[a]));
            row.cells.push_back("Force Field: " + N(t.ArmyForceField[a]) + "  Xeno-Tech: " + N(t.ArmyXenoTech[a]) +
                                "  Surface Warfare: " + N(t.ArmySurfaceWarfare[a]));
            row.cells.push_back(location);
        } else {
            row.cells.push_back(location);
            row.cells.push_back(aboard ? "Orders:  Corps loaded on ships may not be issued orders"
                                       : "Orders:  " + ArmyOrderText(g, a));
        }
        c.list.rows.push_back(std::move(row));
    }
    return c;
}

ShipListContent BuildShipList(const Session& s, int place) {
    ShipListContent c;
    const int cp = s.CurrentPower, system = s.CurrentSystem;
    // Places run from 1 to 12; the system must be valid too, since the caption indexes SystemName
    // by it.
    if (!ValidPower(cp) || system < 1 || system > kMaxSystem || place < 1 || place > 12) return c;
    const GameTables& t = s.store.tables();
    const Game g(s.store, s.index);
    const auto ships = s.index.ShipsAt(system, place);
    bool ownPresent = false;
    // One own ship at the place reveals the type and name of every ship there.
    for (int sh : ships) ownPresent = ownPresent || t.ShipOwner[sh] == cp;
    bool detail = ownPresent;
    const std::string deep = "Ships Deep in the '" + t.SystemName[system] + "' System";
    // Places 7 to 12 are read as jump points: a destination of 0 gives the unexplored caption, -1
    // the deep caption, and any other value is taken as the system the point leads to.
    if (place >= 7) {
        const int p = JumpDestination(t, system, place);
        c.caption = p == 0    ? std::string("Ships at Unexplored Jump Point")
                    : p == -1 ? deep
                              : "Ships at the Jump Point to the '" + t.SystemName[p] + "' System";
    } else {
        const int w = WorldInSlot(t, system, place);
        // Places 1 to 6 hold worlds; an empty slot or an out-of-range world shows the deep caption
        // and no world button.
        if (w <= 0 || w > kMaxWorld) {
            c.caption = deep;
        } else {
            c.caption = "Ships Orbiting '" + t.WorldName[w] + "'";
            const bool present = t.WorldPresence(w, cp) == 1;
            c.worldButton = present;
            c.world = w;
            // Over a world, the power's presence on it also reveals the details of foreign ships.
            detail = present || ownPresent;
        }
    }
    c.list.headers = {"Ship"};
    const PictureSets sets(s.store);
    for (int sh : ships) {
        const int o = t.ShipOwner[sh], type = t.ShipType[sh];
        // An unseen foreign ship shows the generic picture of its owner.
        c.list.pictures.push_back(ShipPictureName(sets.of(o), o == cp || detail ? type : 0));
        std::string text;
        // Own ships show experience, damage and cargo; foreign ships show type and name only when
        // detail is revealed, and otherwise just their owner.
        if (o == cp) {
            text = PowerNameText(s.store, o) + ListWord(t.ShipExperience[sh]) + " " + ShipTypeName(type) + " '" +
                   t.ShipName[sh] + "' ";
            if (t.ShipDamage[sh] > 0) text += " (" + N(t.ShipDamage[sh]) + " damage points)";
            text += CargoText(g, sh);
        } else if (detail) {
            text = PowerNameText(s.store, o) + " Power " + ShipTypeName(type) + " '" + t.ShipName[sh] + "'";
        } else {
            text = PowerNameText(s.store, o) + " Power Ship";
        }
        // The row carries the ship number as its unit and is never coloured.
        c.list.rows.push_back({sh, {text}, false, {}});
    }
    return c;
}

Go ChooseListedShip(const Session& s, int ship) {
    const int cp = s.CurrentPower;
    if (!ValidPower(cp) || ship < 1 || ship > kMaxShip) return Go::stay();
    const GameTables& t = s.store.tables();
    if (t.ShipOwner[ship] == cp) return Go::to(View::Ship, ship);
    const Game g(s.store, s.index);
    // Scan level 4 or more gives the full report, 2 or 3 the partial one, and lower levels only a
    // message naming the power.
    const int level = LocalScanLevel(g, ship, cp);
    if (level >= 4) return Go::say("Ship (Scanner Report)", FullScanReport(g, ship));
    if (level >= 2) return Go::say("Ship (Scanner Report)", PartialScanReport(g, ship));
    return Go::say("Ship Belongs to Another Power", "Detailed information is only available for ships owned by the " +
                                                        PowerNameText(s.store, cp) + " power");
}

ArmyListContent BuildArmyList(const Session& s) {
    ArmyListContent c;
    const int cp = s.CurrentPower, w = s.CurrentWorld;
    if (!ValidPower(cp) || w < 1 || w > kMaxWorld) return c;
    const GameTables& t = s.store.tables();
    c.caption = "Armies on World '" + t.WorldName[w] + "'";
    c.list.headers = {"Army"};
    const PictureSets sets(s.store);
    for (int a : s.index.ArmiesOn(w)) {
        const int o = t.ArmyOwner[a];
        c.list.pictures.push_back(ArmyPictureName(sets.of(o), t.ArmyType[a]));
        // Own armies add their experience word; foreign ones add " Power" in its place.
        const std::string who =
            o == cp ? PowerNameText(s.store, o) + ListWord(t.ArmyExperience[a]) : PowerNameText(s.store, o) + " Power";
        c.list.rows.push_back({a, {who + " " + ArmyTypeName(t.ArmyType[a]) + " '" + t.ArmyName[a] + "'"}, false, {}});
    }
    return c;
}

Go ChooseListedArmy(const Session& s, int army) {
    const int cp = s.CurrentPower;
    if (!ValidPower(cp) || army < 1 || army > kMaxArmy) return Go::stay();
    // Only the power's own armies open the army view; any other army gets a message instead.
    if (s.store.tables().ArmyOwner[army] == cp) return Go::to(View::Army, army);
    return Go::say("Army Belongs to Another Power", "Detailed information is only available for armies owned by the " +
                                                        PowerNameText(s.store, cp) + " power");
}

}  // namespace corvane
