/*
 * Computes per-power figures from the unit index lists of worlds, ships and armies and the store's
 * tables. Research cost comes from the eleven tech levels, and upkeep from per-type weights. The
 * deadline is read from entry 0 of the deadline tables and can be turned into a fractional day
 * count.
 */
#include "calc/power_figures.h"

#include <chrono>
#include <cstdio>

#include "calc/unit_figures.h"

namespace corvane {

namespace {
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }
}  // namespace

int PowerWorldCount(const Game& g, int p) { return IsPower(p) ? static_cast<int>(g.index.WorldsOf(p).size()) : 0; }

int PowerShipCount(const Game& g, int p) { return IsPower(p) ? static_cast<int>(g.index.ShipsOf(p).size()) : 0; }

int PowerInterstellarShips(const Game& g, int p) {
    if (!IsPower(p)) return 0;
    int n = 0;
    for (int s : g.index.ShipsOf(p)) {
        const int type = g.t.ShipType[s];
        // The comparison is a bool, so each listed type adds 1 and every other type adds 0.
        n += type == 2 || type == 4 || type == 5 || type == 6 || type == 7;
    }
    return n;
}

int PowerArmyCount(const Game& g, int p) { return IsPower(p) ? static_cast<int>(g.index.ArmiesOf(p).size()) : 0; }

int PowerPopulation(const Game& g, int p) {
    if (!IsPower(p)) return 0;
    int sum = 0;
    for (int w : g.index.WorldsOf(p)) sum += TotalPopulation(g.t, w);
    return sum;
}

int PowerIndustry(const Game& g, int p) {
    if (!IsPower(p)) return 0;
    int sum = 0;
    for (int w : g.index.WorldsOf(p)) sum += g.t.WorldIndustry[w];
    return sum;
}

// Takes the store rather than a Game, so it can be used without a unit index.
int PowerTechTotal(const GameStore& store, int p) {
    if (!IsPower(p)) return 0;
    return store.tables().PowerInterplanetary[p] + store.tables().PowerInterstellar[p] +
           store.tables().PowerForceField[p] + store.tables().PowerXenoTech[p] + store.tables().PowerDamageControl[p] +
           store.tables().PowerECM[p] + store.tables().PowerECCM[p] + store.tables().PowerTerraforming[p] +
           store.tables().PowerSurfaceWarfare[p] + store.tables().PowerAssimilation[p] + store.tables().PowerScanner[p];
}

// From a total of 5 on, the cost is 8·t², so 5 costs 200 and 10 costs 800. The fixed cases match
// that formula at 3 and 4, and raise 0 to 2 above it. A negative total is charged like 0.
int ResearchCostForTotal(int techTotal) {
    switch (techTotal) {
        case 0: return 16;
        case 1: return 28;
        case 2: return 44;
        case 3: return 72;
        case 4: return 128;
        default: return techTotal < 0 ? 16 : 8 * techTotal * techTotal;
    }
}

int ResearchCost(const GameStore& store, int p) { return ResearchCostForTotal(PowerTechTotal(store, p)); }

int ShipMaintenanceEighths(int shipType) {
    switch (shipType) {
        case 1: return 1;
        case 2: return 2;
        case 3:
        case 6: return 4;
        case 4:
        case 7: return 8;
        case 5: return 16;
        default: return 0;
    }
}

// Type 1 costs one sixteenth; every other type, including unknown ones, costs two.
int ArmyMaintenanceSixteenths(int armyType) { return armyType == 1 ? 1 : 2; }

int PowerMaintenance(const Game& g, int p) {
    if (!IsPower(p)) return 0;
    int eighths = 0;
    for (int s : g.index.ShipsOf(p)) eighths += ShipMaintenanceEighths(g.t.ShipType[s]);
    int sixteenths = 0;
    for (int a : g.index.ArmiesOf(p)) sixteenths += ArmyMaintenanceSixteenths(g.t.ArmyType[a]);
    // Seven type 1 ships (7 eighths) and ten type 1 corps (10 sixteenths) give 0 + 0 = 0, although
    // together they come to 1.5 points.
    return sixteenths / 16 + eighths / 8;
}

int PowerLifeSupport(const Game& g, int p) {
    if (!IsPower(p)) return 0;
    int sum = 0;
    for (int w : g.index.WorldsOf(p)) sum += LifeSupportCost(g.t, w);
    return sum;
}

bool CalendarDate::valid() const {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian rule: 1900 is not a leap year, but 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

CalendarDate DeadlineDateText(const GameStore& store) {
    return {store.tables().DeadlineYear[0], store.tables().DeadlineMonth[0], store.tables().DeadlineDay[0]};
}

std::string DeadlineTimeText(const GameStore& store) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d Zulu", store.tables().DeadlineHour[0], store.tables().DeadlineMinute[0]);
    return buf;
}

std::optional<double> DeadlineMoment(const GameStore& store) {
    const GameTables& t = store.tables();
    const CalendarDate date = DeadlineDateText(store);
    const int hour = t.DeadlineHour[0], minute = t.DeadlineMinute[0];
    // Checked before building the chrono date, because an invalid year_month_day does not convert
    // to a meaningful day count.
    if (!date.valid() || hour < 0 || hour > 23 || minute < 0 || minute > 59) return std::nullopt;
    using namespace std::chrono;
    const year_month_day ymd{year{date.year}, month{static_cast<unsigned>(date.month)},
                             day{static_cast<unsigned>(date.day)}};
    // Day 0 is 30 December 1899, so 1 January 1900 at 18:00 gives 2 days plus 1080/1440, which is
    // 2.75.
    const auto days = (sys_days{ymd} - sys_days{year{1899} / December / 30}).count();
    return static_cast<double>(days) + (hour * 60.0 + minute) / 1440.0;
}

}  // namespace corvane
