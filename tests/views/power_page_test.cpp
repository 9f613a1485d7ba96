/*
 * Tests the power home page: first its pure helpers for texts and colours, then BuildPowerPage
 * over a small game that PageGame writes through the store and loads. The helpers cover reputation
 * bands, research and public works costs, picture names, submission age, the scenario button, the
 * diplomacy text, the countdown text and the deadline warning. The page is built with explicit
 * local and Zulu times, so results do not depend on the clock. CountdownFor reads the stored
 * deadline, LastSubmissionTime and DeadlineWarningHours from the session.
 */
#include "views/power_page.h"

#include <gtest/gtest.h>
#include <cmath>

#include "data/credentials.h"
#include "data/loader.h"
#include "orders/order_file.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"
#include "views/navigation.h"

namespace corvane {
namespace {

using testing::ScriptedDialogs;
using testing::ScriptedProgram;
using testing::ScriptedTransfers;
using testing::TempDir;

TEST(ReputationLine, FiveBandsWithTheirColours) {
    struct Case {
        int r;
        const char* text;
        Rgb colour;
    };
    const Case cases[] = {
        {50, "This power's diplomatic reputation is Spotless with +50 reputation points", {0, 128, 0}},
        {49, "This power's diplomatic reputation is Excellent with +49 reputation points", {0, 0, 255}},
        {40, "This power's diplomatic reputation is Excellent with +40 reputation points", {0, 0, 255}},
        {39, "This power's diplomatic reputation is Good with +39 reputation points", {255, 0, 255}},
        {25, "This power's diplomatic reputation is Good with +25 reputation points", {255, 0, 255}},
        {24, "This power's diplomatic reputation is OK with +24 reputation points", {255, 128, 0}},
        {0, "This power's diplomatic reputation is OK with +0 reputation points", {255, 128, 0}},
        {-3, "This power is considered a villain with -3 reputation points", {255, 0, 0}},
        {51, "This power is considered a villain with 51 reputation points", {255, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(ReputationLine(c.r), (ColouredText{c.text, c.colour}));
    }
}

// Orders 1 to 11 cost the full amount and order 100 half of it (72 gives 36, 28 gives 14); 0 and
// 12 cost nothing.
TEST(ResearchCostLine, NoneOneTechnologyAndGeneralResearch) {
    EXPECT_EQ(ResearchCostLine(0, 72), "0 Research costs");
    EXPECT_EQ(ResearchCostLine(1, 72), "72 Research costs");
    EXPECT_EQ(ResearchCostLine(11, 72), "72 Research costs");
    EXPECT_EQ(ResearchCostLine(100, 72), "36 Research costs");
    EXPECT_EQ(ResearchCostLine(100, 28), "14 Research costs");
    EXPECT_EQ(ResearchCostLine(12, 72), "0 Research costs");
}

// With a population of 2000, works of 0 or 1 show red, 2 or 3 yellow and 6 green. A population of
// zero or less gives no colour.
TEST(PublicWorksColour, AgainstPopulation) {
    EXPECT_EQ(PublicWorksColour(3, 2000), kLightYellow);
    EXPECT_EQ(PublicWorksColour(2, 2000), kLightYellow);
    EXPECT_EQ(PublicWorksColour(0, 2000), kLightRed);
    EXPECT_EQ(PublicWorksColour(1, 2000), kLightRed);
    EXPECT_EQ(PublicWorksColour(6, 2000), kLightGreen);
    EXPECT_EQ(PublicWorksColour(32767, 32000), kLightGreen);  // beyond 16 bits
    EXPECT_EQ(PublicWorksColour(5, 0), std::nullopt);
    EXPECT_EQ(PublicWorksColour(5, -4), std::nullopt);
}

// Sets 1 to 27 give F and A names with two digits and an S name with three. Sets 0 and 30 fall
// back to set 1.
TEST(ColourPictureNames, SetsAndFallback) {
    using N = std::array<std::string, 3>;
    EXPECT_EQ(ColourPictureNames(5), (N{"F05", "S005", "A05"}));
    EXPECT_EQ(ColourPictureNames(12), (N{"F12", "S012", "A12"}));
    EXPECT_EQ(ColourPictureNames(27), (N{"F27", "S027", "A27"}));
    EXPECT_EQ(ColourPictureNames(0), (N{"F01", "S001", "A01"}));
    EXPECT_EQ(ColourPictureNames(30), (N{"F01", "S001", "A01"}));
}

// One hour or minute is spelled "one", and zero minutes are still shown.
TEST(Submission, HowLongAgo) {
    EXPECT_EQ(SubmittedAgoText(125), "Orders for this turn were submitted 2 hours and 5 minutes ago");
    EXPECT_EQ(SubmittedAgoText(61), "Orders for this turn were submitted one hour and one minute ago");
    EXPECT_EQ(SubmittedAgoText(0), "Orders for this turn were submitted 0 minutes ago");
    EXPECT_EQ(SubmittedAgoText(1), "Orders for this turn were submitted one minute ago");
    EXPECT_EQ(SubmittedAgoText(60), "Orders for this turn were submitted one hour and 0 minutes ago");

    const double t = DateFromCivil(2024, 3, 1, 10, 5, 0);
    // The difference is absolute and rounded down to whole minutes: 59 seconds give 0, and 10:05
    // to the next midnight gives 13 h 55 = 835.
    EXPECT_EQ(WholeMinutesBetween(t, DateFromCivil(2024, 3, 1, 12, 10, 0)), 125);
    EXPECT_EQ(WholeMinutesBetween(DateFromCivil(2024, 3, 1, 12, 10, 0), t), 125);  // a clock set back
    EXPECT_EQ(WholeMinutesBetween(t, DateFromCivil(2024, 3, 1, 10, 5, 59)), 0);
    EXPECT_EQ(WholeMinutesBetween(t, DateFromCivil(2024, 3, 2, 0, 0, 0)), 835);
    // A time that is not a number or is out of range gives the largest int.
    EXPECT_EQ(WholeMinutesBetween(std::nan(""), t), 2147483647);  // a damaged Temp.Dat
    EXPECT_EQ(WholeMinutesBetween(1e300, t), 2147483647);

    // A last submission time of 0 means nothing was submitted; otherwise the tooltip counts from
    // it, and 61.5 minutes show as one hour and one minute.
    const SubmissionState none = SubmissionStateFor(0, t);
    EXPECT_EQ(none.text, "No Orders Submitted for This Turn");
    EXPECT_EQ(none.toolTip, "No orders for the current turn have been submitted FROM THIS COMPUTER");
    EXPECT_EQ(none.colour, (Rgb{192, 0, 0}));
    const SubmissionState done = SubmissionStateFor(t, DateFromCivil(2024, 3, 1, 11, 6, 30));
    EXPECT_EQ(done.text, "Orders Previously Submitted");
    EXPECT_EQ(done.toolTip, "Orders for this turn were submitted one hour and one minute ago");
    EXPECT_EQ(done.colour, (Rgb{0, 128, 0}));
}

TEST(PageTexts, ScenarioButtonDiplomacyAndDeadline) {
    // Only the second case shows the button; a code of 3 gives no answer at all. Only diplomacy
    // type 1 is Restricted.
    EXPECT_EQ(ScenarioButtonVisible(0, 1), false);
    EXPECT_EQ(ScenarioButtonVisible(1, 1), true);
    EXPECT_EQ(ScenarioButtonVisible(2, 7), false);
    EXPECT_EQ(ScenarioButtonVisible(3, 1), std::nullopt);
    EXPECT_EQ(DiplomacyTypeText(1), "Restricted Diplomacy");
    EXPECT_EQ(DiplomacyTypeText(0), "Unlimited Diplomacy");
    EXPECT_EQ(DiplomacyTypeText(2), "Unlimited Diplomacy");
}

// A small game written through the store: power 3 with worlds, ships, armies and an ally.
class PageGame : public ::testing::Test {
protected:
    // Powers are named Power1 to Power4 and power 3 is then renamed; power 2 is its ally and power
    // 1 owns world 4 and ship 10.
    void SetUp() override {
        s.store.setFolder(dir.path());
        s.CurrentPower = 3;
        GameStore& st = s.store;
        st.SetTurnNumber(7);
        st.SetGameId(12);
        for (int p = 1; p <= 4; ++p) st.SetPowerName(p, std::string("Power") + char('0' + p));
        st.SetPowerName(3, "Aurelian League");
        st.SetStoredUserName(3, EncodeUserName("demo        "));
        st.SetReputation(3, 42);
        st.SetPowerTreasury(3, 310);
        st.SetPowerVictoryPoints(3, 57);
        st.SetPowerInterplanetary(3, 2);
        st.SetPowerInterstellar(3, 1);
        st.SetPowerScanner(3, 3);
        st.SetPowerResearchOrder(3, 100);
        st.SetPowerPublicWorks(3, 4);
        st.SetPowerPictureSet(3, 12);
        st.SetAllianceRelation(3, 2, 1);
        // worlds: 1 hostile with 3 population, 2 barren with 11, 3 fecund with 900 (the homeworld)
        const int types[] = {0, 1, 2};
        const int pops[] = {3, 11, 900};
        for (int w = 1; w <= 3; ++w) {
            st.SetWorldName(w, "World" + std::to_string(w));
            st.SetWorldOwner(w, 3);
            st.SetWorldType(w, types[w - 1]);
            st.SetWorldSize(w, 2);
            st.SetCivilianPower1(w, 3);
            st.SetCivilianCount1(w, pops[w - 1]);
            st.SetWorldIndustry(w, 10 * w);
        }
        st.SetWorldName(4, "Elsewhere");
        st.SetWorldOwner(4, 1);
        st.SetPowerHomeworld(3, 3);
        // ships: 8 interplanetary transports, one star cruiser, one ship of another power
        for (int k = 1; k <= 10; ++k) {
            st.SetShipName(k, "Ship" + std::to_string(k));
            st.SetShipOwner(k, k == 10 ? 1 : 3);
            st.SetShipType(k, k == 9 ? 4 : 1);
        }
        for (int a = 1; a <= 16; ++a) {
            st.SetArmyName(a, "Army" + std::to_string(a));
            st.SetArmyOwner(a, 3);
            st.SetArmyType(a, 1);
        }
        Load();
    }
    void Load() { LoadGame(s); }

    TempDir dir;
    Session s;
};

// Tech total 2 + 1 + 3 = 6; population 3 + 11 + 900 = 914; industry 10 + 20 + 30 = 60. Ship 10 is
// another power's, so 9 ships remain, and the star cruiser is the one interstellar ship.
TEST_F(PageGame, FiguresOfARealisticPower) {
    const double now = DateFromCivil(2024, 3, 1, 10, 0, 0);
    const PowerPageContent c = BuildPowerPage(s, now);
    EXPECT_EQ(c.power, "Aurelian League");
    EXPECT_EQ(c.turn, "Turn Number 7");
    EXPECT_EQ(c.gameId, "Game ID #12");
    EXPECT_EQ(c.victoryPoints, "57 Current Victory Points");
    EXPECT_EQ(c.treasury, "310 Current Treasury Points");
    EXPECT_EQ(c.tech[0], "Interplanetary Travel Tech Level:  2");
    EXPECT_EQ(c.tech[10], "Scanner Tech Level:  3");
    EXPECT_EQ(c.techTotal, "6 Total Tech Levels");
    EXPECT_EQ(c.reputation.colour, kBlue);
    EXPECT_EQ(c.homeworldText, "Homeworld:  World3");
    // The homeworld has type 2 and size 2, which matches the picture name W22.
    EXPECT_EQ(c.worldPicture, "W22");
    EXPECT_FALSE(c.chooseHomeworldVisible);
    EXPECT_EQ(c.population, "914 Total controlled population");
    EXPECT_EQ(c.worlds, "3 Total controlled worlds");
    EXPECT_EQ(c.industry, "60 Total industry");
    EXPECT_EQ(c.ships, "9 Total ships");
    EXPECT_EQ(c.starShips, "1 Interstellar ships");
    EXPECT_EQ(c.armies, "16 Armies");
    EXPECT_EQ(c.maintenance, "3 Maintenance costs");   // 8/8 + 8/8 ships, 16/16 militia
    EXPECT_EQ(c.lifeSupport, "4 Life support costs");  // hostile 3 -> 2, barren 11 -> 2
    EXPECT_EQ(c.research, "144 Research costs");       // general research: half of 8 x 6 x 6
    EXPECT_EQ(c.publicWorks, "4 Public works costs");
    EXPECT_EQ(c.publicWorksColour, kLightGreen);  // 4000 is above 3 x 914
    EXPECT_EQ(c.allies, std::vector<std::string>{"Power2"});
    EXPECT_EQ(c.alliesText, "Click arrow for ally list");
    EXPECT_EQ(c.pictures, (std::array<std::string, 3>{"F12", "S012", "A12"}));
}

// Only a host turn above the stored turn 7 gives a warning; 0, 6 and 7 give none.
TEST_F(PageGame, SaysSoWhileTheHostIsAhead) {
    const double now = DateFromCivil(2024, 3, 1, 10, 0, 0);
    const struct {
        int hostTurn;
        const char* warning;
    } cases[] = {
        {0, ""},
        {6, ""},
        {7, ""},
        {8,
         "The game host is already at turn 8, but the data on this computer is of turn 7.  Orders given now are "
         "for turn 7 and will not count: use Download Data Files first."},
    };
    for (const auto& c : cases) {
        s.HostTurn = c.hostTurn;
        EXPECT_EQ(BuildPowerPage(s, now).oldTurn, c.warning) << c.hostTurn;
    }
    EXPECT_EQ(OldTurnWarning(12, 10).rfind("The game host is already at turn 12, but the data on this computer is "
                                           "of turn 10.",
                                           0),
              0u);
}

// Zero or less means passed, and under a minute has its own text. Below a day the text shows hours
// and minutes, leaving out zero minutes. From a day up it shows days and hours only, so 2 days 4
// hours 59 minutes reads "2 days 4 hours".
TEST(TimeLeftText, Boundaries) {
    constexpr long long kMinute = 60, kHour = 3600, kDay = 86400;
    const struct {
        long long seconds;
        const char* text;
    } cases[] = {
        {-3 * kDay, "Deadline passed"},
        {-1, "Deadline passed"},
        {0, "Deadline passed"},
        {1, "Less than a minute left"},
        {59, "Less than a minute left"},
        {kMinute, "1 minute left"},
        {59 * kMinute, "59 minutes left"},
        {59 * kMinute + 59, "59 minutes left"},
        {kHour, "1 hour left"},
        {kHour + kMinute, "1 hour 1 minute left"},
        {12 * kHour - kMinute, "11 hours 59 minutes left"},
        {12 * kHour, "12 hours left"},
        {kDay - 1, "23 hours 59 minutes left"},
        {kDay, "1 day left"},
        {kDay + kHour, "1 day 1 hour left"},
        {2 * kDay, "2 days left"},
        {2 * kDay + 4 * kHour + 59 * kMinute, "2 days 4 hours left"},
        {400 * kDay, "400 days left"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeLeftText(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(DurationText(2 * kDay + 4 * kHour), "2 days 4 hours");
}

// It warns only when the seconds left are strictly under hours × 3600 and nothing was submitted.
// Passed deadlines still warn, and 0 hours turns the warning off.
TEST(DeadlineWarns, UnderTheHoursAndNothingSubmitted) {
    const struct {
        long long seconds;
        int hours;
        bool submitted, warns;
    } cases[] = {
        {12 * 3600, 12, false, false},     // exactly 12 hours: not yet
        {12 * 3600 - 1, 12, false, true},  // a second under
        {60, 12, false, true},
        {0, 12, false, true},  // passed and nothing sent: still worth a warning
        {-7200, 12, false, true},
        {60, 12, true, false},  // submitted: nothing to warn about
        {60, 0, false, false},  // the setting turns it off
        {47 * 3600, 48, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeadlineWarns(c.seconds, c.hours, c.submitted), c.warns)
            << c.seconds << " " << c.hours << " " << c.submitted;
}

// The deadline is stored as day 7 at 06:05. 18:05 the day before is exactly 12 hours and does not
// warn, while one minute later does; the dark red colour comes only with the warning.
TEST_F(PageGame, CountdownFromTheStoredDeadlineInZuluTime) {
    GameStore& st = s.store;
    st.SetDeadlineYear(2024);
    st.SetDeadlineMonth(3);
    st.SetDeadlineDay(7);
    st.SetDeadlineHour(6);
    st.SetDeadlineMinute(5);
    const double local = DateFromCivil(2024, 3, 1, 10, 0, 0);
    const struct {
        double zulu;
        const char* text;
        bool warning;
    } cases[] = {
        {DateFromCivil(2024, 3, 5, 2, 5, 0), "2 days 4 hours left", false},
        {DateFromCivil(2024, 3, 6, 18, 5, 0), "12 hours left", false},
        {DateFromCivil(2024, 3, 6, 18, 6, 0), "11 hours 59 minutes left", true},
        {DateFromCivil(2024, 3, 7, 5, 6, 0), "59 minutes left", true},
        {DateFromCivil(2024, 3, 7, 6, 5, 0), "Deadline passed", true},
        {DateFromCivil(2024, 3, 9, 0, 0, 0), "Deadline passed", true},
    };
    for (const auto& c : cases) {
        const PowerPageContent page = BuildPowerPage(s, local, c.zulu);
        EXPECT_EQ(page.timeLeft.text, c.text) << c.text;
        EXPECT_EQ(page.timeLeft.warning, c.warning) << c.text;
        EXPECT_EQ(page.timeLeft.colour, c.warning ? std::optional<Rgb>(kDarkRed) : std::nullopt) << c.text;
    }
    // Without a Zulu clock there is nothing to count down with.
    EXPECT_EQ(BuildPowerPage(s, local).timeLeft.text, "");
    // Orders sent from this computer this turn: the count goes on, the warning stops.
    const double lastHour = DateFromCivil(2024, 3, 7, 5, 6, 0);
    // A nonzero LastSubmissionTime counts as submitted this turn, so the warning stops but the
    // text stays.
    st.tables().LastSubmissionTime = local;
    EXPECT_EQ(CountdownFor(s, lastHour).text, "59 minutes left");
    EXPECT_FALSE(CountdownFor(s, lastHour).warning);
    st.tables().LastSubmissionTime = 0;
    s.DeadlineWarningHours = 0;
    EXPECT_FALSE(CountdownFor(s, lastHour).warning);
    // One warning hour is enough here because 59 minutes are left.
    s.DeadlineWarningHours = 1;
    EXPECT_TRUE(CountdownFor(s, lastHour).warning);
}

// An impossible deadline has no countdown: all zeros, month 0 or 13, day 0, Feb 29 outside a leap
// year, Feb 30, hour 24 or 25, minute 60, or a negative year. A leap day and year 32767 still
// count.
TEST_F(PageGame, AnImpossibleDeadlineHasNoCountdown) {
    const double zulu = DateFromCivil(2024, 3, 1, 10, 0, 0);
    const struct {
        int year, month, day, hour, minute;
        bool counts;
    } cases[] = {
        {2024, 3, 7, 6, 5, true},      {2024, 2, 29, 23, 59, true}, {0, 0, 0, 0, 0, false},
        {2024, 13, 7, 6, 5, false},    {2024, 0, 7, 6, 5, false},   {2024, 3, 0, 6, 5, false},
        {2023, 2, 29, 6, 5, false},    {2024, 2, 30, 6, 5, false},  {2024, 3, 7, 24, 0, false},
        {2024, 3, 7, 25, 5, false},    {2024, 3, 7, 6, 60, false},  {-5, 3, 7, 6, 5, false},
        {32767, 12, 31, 23, 59, true},
    };
    GameStore& st = s.store;
    for (const auto& c : cases) {
        st.SetDeadlineYear(c.year);
        st.SetDeadlineMonth(c.month);
        st.SetDeadlineDay(c.day);
        st.SetDeadlineHour(c.hour);
        st.SetDeadlineMinute(c.minute);
        const std::string at = std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day) +
                               " " + std::to_string(c.hour) + ":" + std::to_string(c.minute);
        EXPECT_EQ(SecondsToDeadline(st, zulu).has_value(), c.counts) << at;
        EXPECT_EQ(CountdownFor(s, zulu).text.empty(), !c.counts) << at;
    }
    // A clock gone wild shows nothing rather than a number out of range.
    st.SetDeadlineYear(2024);
    st.SetDeadlineMonth(3);
    st.SetDeadlineDay(7);
    st.SetDeadlineHour(6);
    st.SetDeadlineMinute(5);
    // A Zulu time that is not a number, is out of range or is infinite gives no seconds at all.
    for (double wild : {std::nan(""), 1e300, -1e300, HUGE_VAL})
        EXPECT_FALSE(SecondsToDeadline(st, wild).has_value()) << wild;
}

}  // namespace
}  // namespace corvane
