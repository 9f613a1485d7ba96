#include "views/power_page.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calc/game.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "data/credentials.h"
#include "data/host_turn.h"

namespace corvane {

const std::array<TechLabel, kTechCount> kTechLabels = {{
    {"Interplanetary Travel Tech Level:  ",
     "An Interplanetary Travel tech level of 2 will allow a world to build space ships"},
    {"Interstellar Travel Tech Level:  ",
     "An Interstellar Travel tech level of 2 will allow a world to build star ships"},
    {"Force Field Tech Level:  ",
     "A Force Field tech level of 2 will allow a world to build planetary defense units; Force Field technology is "
     "used defensively by ships and armies in combat"},
    {"Xeno-Technology Study Tech Level:  ",
     "Xeno-Tech Study is used by armies and civilians to study alien technologies in an attempt to emulate them"},
    {"Ship Damage Control Tech Level:  ",
     "Ship Damage Control is used by ships to partially repair themselves after combat, without needing dockyard "
     "facilities"},
    {"ECM Tech Level:  ", "ECM technology is used defensively by ships in combat"},
    {"ECCM Tech Level:  ", "ECCM technology is used offensively by ships in combat"},
    {"Terraforming Tech Level:  ",
     "A barren world with a Terraforming tech level of 2 or more may begin terriforming work; a hostile world with a "
     "Terriforming tech level of 4 may begin terriforming work"},
    {"Surface Warfare Tech Level:  ", "Surface Warfare technology is used by armies in combat"},
    {"Assimilation Tech Level:  ",
     "The Assimilation tech level of a world affects its ability to assimilate populations owing allegiance to "
     "another power"},
    {"Scanner Tech Level:  ",
     "Scanner technology is used by both ships and worlds to make short and long range scans for data about ships in "
     "the system"},
}};

std::array<int, kTechCount> PowerTechLevels(const GameStore& st, int p) {
    return {st.tables().PowerInterplanetary[p], st.tables().PowerInterstellar[p],  st.tables().PowerForceField[p],
            st.tables().PowerXenoTech[p],       st.tables().PowerDamageControl[p], st.tables().PowerECM[p],
            st.tables().PowerECCM[p],           st.tables().PowerTerraforming[p],  st.tables().PowerSurfaceWarfare[p],
            st.tables().PowerAssimilation[p],   st.tables().PowerScanner[p]};
}

ColouredText ReputationLine(int r) {
    const std::string n = std::to_string(r);
    if (r == 50) return {"This power's diplomatic reputation is Spotless with +50 reputation points", kDarkGreen};
    if (r >= 40 && r <= 49)
        return {"This power's diplomatic reputation is Excellent with +" + n + " reputation points", kBlue};
    if (r >= 25 && r <= 39)
        return {"This power's diplomatic reputation is Good with +" + n + " reputation points", kMagenta};
    if (r >= 0 && r <= 24)
        return {"This power's diplomatic reputation is OK with +" + n + " reputation points", kOrange};
    return {"This power is considered a villain with " + n + " reputation points", kRed};
}

int PageReputation(const GameStore& store, int p) { return IsPlayerPower(store, p) ? store.tables().Reputation[p] : 0; }

std::string ResearchCostLine(int order, int cost) {
    int shown = 0;
    if (order >= 1 && order <= 11) shown = cost;
    else if (order == 100) shown = cost / 2;
    return std::to_string(shown) + " Research costs";
}

std::optional<Rgb> PublicWorksColour(int works, int population) {
    if (population <= 0) return std::nullopt;
    // Wide products: a 16-bit public works figure times 1000 would overflow 16 bits.
    const std::int64_t w = static_cast<std::int64_t>(works) * 1000;
    const std::int64_t p = population;
    if (w < p) return kLightRed;
    if (w < 3 * p) return kLightYellow;
    return kLightGreen;
}

std::array<std::string, 3> ColourPictureNames(int set) {
    if (set < 1 || set > 27) set = 1;
    return {FlagPictureName(set), ShipPictureName(set, 0), ArmyPictureName(set, 0)};
}

std::string SubmittedAgoText(int minutes) {
    const int h = minutes / 60, m = minutes % 60;
    std::string hours;
    if (h == 1) hours = "one hour and ";
    else if (h > 1) hours = std::to_string(h) + " hours and ";
    const std::string mins = m == 1 ? "one minute" : std::to_string(m) + " minutes";
    return "Orders for this turn were submitted " + hours + mins + " ago";
}

int WholeMinutesBetween(double a, double b) {
    // Whole seconds first, so that a time stored as a fraction of a day does not lose a minute
    // to rounding (10:05:00 can be stored a hair below).
    const double seconds = std::round(std::fabs(a - b) * 86400.0);
    const double minutes = std::floor(seconds / 60.0);
    // A damaged date field (not a number, or years away) must not overflow the conversion.
    if (!(minutes >= 0 && minutes <= 2147483647.0)) return 2147483647;
    return static_cast<int>(minutes);
}

SubmissionState SubmissionStateFor(double last, double now) {
    if (last != 0) return {"Orders Previously Submitted", SubmittedAgoText(WholeMinutesBetween(last, now)), kDarkGreen};
    return {"No Orders Submitted for This Turn",
            "No orders for the current turn have been submitted FROM THIS COMPUTER", kDarkRed};
}

namespace {
std::string Count(long long n, const char* unit) { return std::to_string(n) + " " + unit + (n == 1 ? "" : "s"); }
}  // namespace

std::string TimeLeftText(long long seconds) {
    return seconds <= 0 ? "Deadline passed" : DurationText(seconds) + " left";
}

std::string DurationText(long long seconds) {
    if (seconds < 60) return "Less than a minute";
    const long long minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    std::string text;
    if (days > 0) {
        text = Count(days, "day");
        if (hours % 24 != 0) text += " " + Count(hours % 24, "hour");
    } else if (hours > 0) {
        text = Count(hours, "hour");
        if (minutes % 60 != 0) text += " " + Count(minutes % 60, "minute");
    } else {
        text = Count(minutes, "minute");
    }
    return text;
}

std::optional<long long> SecondsToDeadline(const GameStore& store, double zuluNow) {
    const std::optional<double> deadline = DeadlineMoment(store);
    if (!deadline) return std::nullopt;
    const double seconds = std::round((*deadline - zuluNow) * 86400.0);
    // A clock or a date thousands of years off shows nothing rather than overflowing.
    if (!(std::fabs(seconds) < 1e14)) return std::nullopt;
    return static_cast<long long>(seconds);
}

bool DeadlineWarns(long long seconds, int warnHours, bool submitted) {
    return !submitted && warnHours > 0 && seconds < static_cast<long long>(warnHours) * 3600;
}

DeadlineCountdown CountdownFor(const Session& s, double zuluNow) {
    DeadlineCountdown c;
    const std::optional<long long> seconds = SecondsToDeadline(s.store, zuluNow);
    if (!seconds) return c;
    c.text = TimeLeftText(*seconds);
    c.warning = DeadlineWarns(*seconds, s.DeadlineWarningHours, s.store.tables().LastSubmissionTime != 0);
    if (c.warning) c.colour = kDarkRed;
    return c;
}

std::optional<bool> ScenarioButtonVisible(int code, int currentPower) {
    if (code == 0) return false;
    if (code == 1 || code == 2) return currentPower == 1;
    return std::nullopt;
}

std::string DiplomacyTypeText(int type) { return type == 1 ? "Restricted Diplomacy" : "Unlimited Diplomacy"; }

std::string OldTurnWarning(int hostTurn, int localTurn) {
    if (hostTurn <= localTurn) return "";
    const std::string host = std::to_string(hostTurn), local = std::to_string(localTurn);
    return "The game host is already at turn " + host + ", but the data on this computer is of turn " + local +
           ".  Orders given now are for turn " + local + " and will not count: use Download Data Files first.";
}

DamageNotice DamageNoticeFor(const DataDamage& damage) {
    if (!damage.any()) return {};
    DamageNotice n;
    const size_t count = damage.files().size();
    // A long list would push the page down: past a few files the tool tip names them.
    std::string what =
        count == 1   ? "A game file on this computer looks damaged: " + damage.names()
        : count <= 4 ? "Some game files on this computer look damaged: " + damage.names()
                     : std::to_string(count) + " game files on this computer look damaged (point here for the list)";
    n.text = what + ".  Sign in with \"Emergency Download\" to fetch the game host's copy.";
    n.toolTip = "Damaged game files (\"Emergency Download\" on the sign-in window replaces them):";
    for (const std::string& line : damage.lines()) n.toolTip += "\n" + line;
    return n;
}

Outcome ClearPublicWorksWithoutPopulation(Session& s) {
    const int p = s.CurrentPower;
    if (s.store.tables().PowerPublicWorks[p] == 0 || PowerPopulation(Game(s.store, s.index), p) > 0)
        return Outcome::done();
    if (!s.busy.mayWrite()) return Outcome::busy();
    Writes w;
    w(s.store.SetPowerPublicWorks(p, 0));
    return w.outcome();
}

PowerPageContent BuildPowerPage(const Session& s, double now, std::optional<double> zuluNow) {
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int p = s.CurrentPower;
    const Game g(st, s.index);
    PowerPageContent c;

    c.power = PowerNameText(st, p);
    c.turn = "Turn Number " + CountText(t.TurnNumber);
    c.gameId = "Game ID #" + std::to_string(t.GameId[0]);
    c.victoryPoints = std::to_string(t.PowerVictoryPoints[p]) + " Current Victory Points";
    c.treasury = CountText(t.PowerTreasury[p]) + " Current Treasury Points";

    const auto levels = PowerTechLevels(st, p);
    for (int i = 0; i < kTechCount; ++i) c.tech[i] = kTechLabels[i].text + std::to_string(levels[i]);
    const int techTotal = PowerTechTotal(st, p);
    c.techTotal = std::to_string(techTotal) + " Total Tech Levels";
    c.reputation = ReputationLine(PageReputation(st, p));

    const int worlds = PowerWorldCount(g, p);
    c.homeworld = t.PowerHomeworld[p];
    if (c.homeworld != 0) {
        c.homeworldText = "Homeworld:  " + t.WorldName[c.homeworld];  // names are kept trimmed
        c.worldPicture = WorldPictureName(t, c.homeworld);
    } else {
        c.homeworldText = "Homeworld:  None";
        c.chooseHomeworldVisible = worlds > 0;
    }

    const int population = PowerPopulation(g, p);
    const int works = t.PowerPublicWorks[p];  // cleared for no population by the window's action
    c.publicWorksColour = PublicWorksColour(works, population);
    c.pictures = ColourPictureNames(t.PowerPictureSet[p]);

    bool unreadable = false;  // one negative group makes the sum a wrong figure
    if (p >= 1 && p <= kMaxPower)
        for (int w : g.index.WorldsOf(p))
            for (int k = 1; k <= 6; ++k) unreadable |= t.CivilianCount(w, k) < 0;
    c.population = (unreadable ? "?" : CountText(population)) + " Total controlled population";
    c.worlds = CountText(worlds, kMaxWorld) + " Total controlled worlds";
    c.industry = CountText(PowerIndustry(g, p)) + " Total industry";
    c.ships = CountText(PowerShipCount(g, p), kMaxShip) + " Total ships";
    c.starShips = CountText(PowerInterstellarShips(g, p), kMaxShip) + " Interstellar ships";
    c.armies = CountText(PowerArmyCount(g, p), kMaxArmy) + " Armies";

    c.maintenance = std::to_string(PowerMaintenance(g, p)) + " Maintenance costs";
    c.lifeSupport = std::to_string(PowerLifeSupport(g, p)) + " Life support costs";
    c.research = ResearchCostLine(t.PowerResearchOrder[p], ResearchCostForTotal(techTotal));
    c.publicWorks = std::to_string(works) + " Public works costs";

    c.alliesText = "No allies";
    for (int i = 1; i <= t.PowerCount; ++i) {
        if (i == p || t.AllianceTable(p, i) != 1) continue;
        c.allies.push_back(PowerNameText(st, i));
        c.alliesText = "Click arrow for ally list";
    }

    const CalendarDate deadline = DeadlineDateText(st);
    if (deadline.valid()) {
        c.deadlineYear = deadline.year;
        c.deadlineMonth = deadline.month;
        c.deadlineDay = deadline.day;
    }
    c.deadlineTime = DeadlineTimeText(st);
    if (zuluNow) c.timeLeft = CountdownFor(s, *zuluNow);
    c.turnLength = "(This is a " + std::to_string(t.TurnLengthDays[0]) + " day game)";
    c.newMessages = t.HasNewMessages;
    c.diplomacy = DiplomacyTypeText(t.DiplomacyType[0]);
    c.submission = SubmissionStateFor(t.LastSubmissionTime, now);
    c.scenarioButton = ScenarioButtonVisible(t.ScenarioCode, p);
    if (HostIsAhead(s)) c.oldTurn = OldTurnWarning(s.HostTurn, t.TurnNumber);
    c.damage = DamageNoticeFor(s.damage);
    return c;
}

}  // namespace corvane
