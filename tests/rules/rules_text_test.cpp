// The rules viewer's texts: the shape of every line and section, and the figures the prose states
// checked against the functions that compute them.
#include "rules/rules_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "calc/calc_fixture.h"
#include "calc/jump_path.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"
#include "data/credentials.h"
#include "views/power_page.h"

namespace corvane {
namespace {

// ---------------------------------------------------------------- line conventions

enum class Kind { Separator, Entry, Continuation, SubItem, SubSubItem, Lettered, Bad };

// Sorts a rules line by its indentation and label. The order of the checks matters: a lettered
// line, five blanks then "A.  text", also matches the continuation pattern, which tests only the
// sixth character, so lettered is tried first. Entries are the only lines starting in column one.
// Any other indent, or a label without its two blanks, falls through to Bad.
Kind Classify(const std::string& line) {
    static const std::regex subItem(R"(^ {9}(\d+)\.  \S.*$)");
    static const std::regex subSubItem(R"(^ {13}([ivxl]+)\.  \S.*$)");
    static const std::regex lettered(R"(^ {5}([A-Z])\.  \S.*$)");
    static const std::regex continuation(R"(^ {5}\S.*$)");
    // An empty line and a single blank both count as separators; the line shape test checks which
    // of the two each section uses.
    if (line.empty() || line == " ") return Kind::Separator;
    if (line[0] != ' ') return Kind::Entry;
    if (std::regex_match(line, subItem)) return Kind::SubItem;
    if (std::regex_match(line, subSubItem)) return Kind::SubSubItem;
    if (std::regex_match(line, lettered)) return Kind::Lettered;
    if (std::regex_match(line, continuation)) return Kind::Continuation;
    return Kind::Bad;
}

// The label of a numbered, sub-numbered or lettered line ("3", "iv", "B").
std::string Label(const std::string& line) {
    // Skips the indentation and stops at the first period, so "         12.  Text" gives "12".
    // Callers pass only labelled lines, which hold a period.
    const size_t start = line.find_first_not_of(' ');
    return line.substr(start, line.find('.', start) - start);
}

// Upper-case numerals 1 to 20 come from the table; any other number gives "?", so a comparison
// against it fails. Lower case comes from shifting each letter, e.g. 4 gives "IV" or "iv".
std::string Roman(int n, bool lower) {
    static const char* const kUpper[] = {"",   "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",
                                         "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX"};
    std::string r = n >= 1 && n <= 20 ? kUpper[n] : "?";
    if (lower)
        for (char& c : r) c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// The expected caption, menu object name and line count of one section.
struct Expected {
    const char* caption;
    const char* menuObject;
    size_t lines;
};

// Indexed by section number, so row n describes RulesSectionText(n).
constexpr Expected kSections[kRulesSectionCount] = {
    {"Corvane Glossary", "mnuGlos", 213},
    {"Corvane Army Rules", "mnuArmRls", 102},
    {"Corvane Power Rules", "mnuPwrRls", 307},
    {"Corvane Ship Rules", "mnuShpRls", 209},
    {"Corvane Technology Rules", "mnuTechRls", 85},
    {"Corvane World Control Rules", "mnuWrldConRls", 110},
    {"Corvane Industry and Production Rules", "mnuIndRls", 111},
    {"Corvane Resource Mining Rules", "mnuMinRls", 36},
    {"Corvane Population Rules", "mnuPopRls", 142},
    {"Corvane World Random Events", "mnuRndEvts", 45},
    {"Corvane Designer's Notes and Hints on Game Play", "mnuNotes", 126},
    {"Corvane Scenario Rules", "mnuScen", 61},
    {"Corvane Appendix A", "mnuApp", 155},
};

// The first line of each entry, in order.
std::vector<std::string> EntryHeads(const RulesSection& s) {
    // In the glossary these are the term lines; in the numbered rules they are the lines opening
    // with a Roman numeral.
    std::vector<std::string> heads;
    for (const std::string& line : s.lines)
        if (Classify(line) == Kind::Entry) heads.push_back(line);
    return heads;
}

// A prefix longer than s compares unequal, so the result is false.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Pins each section's caption, menu object and exact line count, so an added or dropped line fails
// here.
TEST(RulesText, EverySectionHasItsCaptionMenuEntryAndLineCount) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        SCOPED_TRACE("section " + std::to_string(n));
        const RulesSection& s = RulesSectionText(n);
        EXPECT_STREQ(s.caption, kSections[n].caption);
        EXPECT_STREQ(s.menuObject, kSections[n].menuObject);
        EXPECT_NE(std::string(s.menuEntry), "");
        EXPECT_EQ(s.lines.size(), kSections[n].lines);
    }
    // Spot checks of the menu path wording, with ">" between levels.
    EXPECT_STREQ(RulesSectionText(4).menuEntry, "Rules > Technologies");
    EXPECT_STREQ(RulesSectionText(9).menuEntry, "Rules > Worlds > Random Events");
}

// Out-of-range numbers give an empty section, with no lines and an empty caption.
TEST(RulesText, SectionsOutsideTheRangeAreEmpty) {
    for (int n : {-1, kRulesSectionCount, 100}) {
        EXPECT_TRUE(RulesSectionText(n).lines.empty());
        EXPECT_STREQ(RulesSectionText(n).caption, "");
    }
    // Repeated calls return one and the same object.
    EXPECT_EQ(&RulesSectionText(3), &RulesSectionText(3));  // built once
}

TEST(RulesText, EveryLineIsShortPlainTextOfAKnownShape) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        const RulesSection& s = RulesSectionText(n);
        // Section 9 marks separators with an empty line, every other section with a single blank.
        const std::string separator = n == 9 ? "" : " ";
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const std::string& line = s.lines[i];
            SCOPED_TRACE("section " + std::to_string(n) + " line " + std::to_string(i + 1) + ": [" + line + "]");
            // kRulesLineWidth bounds each line's length, indentation included.
            EXPECT_LE(line.size(), size_t{kRulesLineWidth});
            // Only printable ASCII from 32 to 126; the offending code is printed as a number.
            for (char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << "character " << int(static_cast<unsigned char>(c));
            const Kind kind = Classify(line);
            EXPECT_NE(kind, Kind::Bad);
            if (kind == Kind::Separator) {
                EXPECT_EQ(line, separator);
            } else {
                // Non-separator lines may not end in a blank.
                EXPECT_NE(line.back(), ' ') << "trailing blank";
                // Searching from the first non-blank character lets the indentation through. Two
                // blanks after a label or a sentence are allowed; three or more are not.
                EXPECT_EQ(line.find("   ", line.find_first_not_of(' ')), std::string::npos) << "a run of blanks inside";
            }
        }
    }
}

TEST(RulesText, EntriesAreSeparatedAndNumberedInOrder) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        SCOPED_TRACE("section " + std::to_string(n));
        const std::vector<std::string>& lines = RulesSectionText(n).lines;
        // An empty section would pass every check below without testing anything, so it stops the
        // test.
        ASSERT_FALSE(lines.empty());
        // Every section but the scenarios opens with a separator; every section ends with one.
        EXPECT_EQ(Classify(lines.front()) == Kind::Separator, n != 11);
        EXPECT_EQ(Classify(lines.back()), Kind::Separator);
        // Sections 7, 10, 11 and 12 must hold at least one pair of consecutive separators; every
        // other section must hold none.
        const bool groups = n == 7 || n == 10 || n == 11 || n == 12;
        int doubleSeparators = 0, subItem = 0, subSubItem = 0, letter = 0;
        Kind previous = Kind::Separator;
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": [" + lines[i] + "]");
            const Kind kind = Classify(lines[i]);
            // The first line has no predecessor to check against; section 11 may open directly
            // with an entry.
            if (i == 0) {
                previous = kind;
                if (kind == Kind::Entry) subItem = subSubItem = letter = 0;
                continue;
            }
            switch (kind) {
                // Adds one for each separator that directly follows another separator.
                case Kind::Separator: doubleSeparators += previous == Kind::Separator; break;
                case Kind::Entry:
                    // Entries must follow a separator, so text can never run on from one entry
                    // into the next.
                    EXPECT_EQ(previous, Kind::Separator) << "an entry must follow a separator line";
                    subItem = subSubItem = letter = 0;
                    break;
                case Kind::SubItem:
                    // A list runs 1, 2, 3 ...; a paragraph between two lists starts the next one at 1 again.
                    EXPECT_NE(previous, Kind::Separator);
                    // After a sub-sub item the numbering goes on, so 1, i, ii, 2 passes; after any
                    // other line it restarts at 1.
                    if (previous != Kind::SubItem && previous != Kind::SubSubItem) subItem = 0;
                    EXPECT_EQ(Label(lines[i]), std::to_string(++subItem));
                    // Each new numbered item restarts its Roman sub-list at i.
                    subSubItem = 0;
                    break;
                case Kind::SubSubItem:
                    // Sub-sub items nest only under a numbered item and are labelled i, ii, iii in
                    // turn.
                    EXPECT_TRUE(previous == Kind::SubItem || previous == Kind::SubSubItem);
                    EXPECT_EQ(Label(lines[i]), Roman(++subSubItem, true));
                    break;
                case Kind::Lettered:
                    EXPECT_NE(previous, Kind::Separator);
                    // Letters restart at A after any line that isn't lettered.
                    if (previous != Kind::Lettered) letter = 0;
                    EXPECT_EQ(Label(lines[i]), std::string(1, static_cast<char>('A' + letter++)));
                    break;
                // A continuation may not follow a separator, so every block of text begins with an
                // entry line.
                case Kind::Continuation: EXPECT_NE(previous, Kind::Separator); break;
                // Bad lines are already reported by the line shape test.
                case Kind::Bad: break;
            }
            previous = kind;
        }
        // Only four sections set groups of entries apart with further separator lines.
        if (groups) EXPECT_GT(doubleSeparators, 0);
        else EXPECT_EQ(doubleSeparators, 0);
    }
}

// The entry heads of sections 1 to 3 open with "I.  " through "XII.  " in order, exactly twelve
// each.
TEST(RulesText, ArmyPowerAndShipRulesAreParagraphsOneToTwelve) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE("section " + std::to_string(n));
        const std::vector<std::string> heads = EntryHeads(RulesSectionText(n));
        ASSERT_EQ(heads.size(), 12u);
        // Upper-case numerals followed by a period and two blanks.
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(StartsWith(heads[k - 1], Roman(k, false) + ".  ")) << heads[k - 1];
    }
    EXPECT_TRUE(StartsWith(EntryHeads(RulesSectionText(1))[0], "I.  There are five types of army corps."));
}

// Each ship rule head reads numeral, two blanks, topic, period, two blanks, e.g. "IV.  Ship to
// Ship Combat.  ".
TEST(RulesText, ShipRulesTakeTheirTopicsInOrder) {
    const char* const kTopics[] = {"Movement",
                                   "Unloading",
                                   "Loading",
                                   "Ship to Ship Combat",
                                   "Space Bombardment of Worlds",
                                   "Refitting",
                                   "Loading Special Cargoes",
                                   "Maintenance Costs",
                                   "Demobilization",
                                   "Transfer of Control",
                                   "Crew Experience Levels",
                                   "Squadrons"};
    const std::vector<std::string> heads = EntryHeads(RulesSectionText(3));
    ASSERT_EQ(heads.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(StartsWith(heads[k], Roman(k + 1, false) + ".  " + kTopics[k] + ".  ")) << heads[k];
}

// Each glossary entry starts with its term, a colon and two blanks, in the order of kTerms.
TEST(RulesText, GlossaryHoldsItsTermsInOrder) {
    const char* const kTerms[] = {"Ally",
                                  "Armored Corps",
                                  "Army Corps",
                                  "Assimilation",
                                  "Assault Landing",
                                  "Autonomous Powers",
                                  "Barren World",
                                  "Cavalry Corps",
                                  "Citizens",
                                  "Civilians",
                                  "Control Point",
                                  "Diplomatic Reputation Points",
                                  "Dreadnaught",
                                  "Enemy",
                                  "Factory Ship",
                                  "Fecund World",
                                  "Force Field",
                                  "Go To System",
                                  "Helots",
                                  "Hostile World",
                                  "Industry",
                                  "Infantry Corps",
                                  "Interplanetary Ship",
                                  "Interplanetary Transport",
                                  "Interstellar Transport",
                                  "Jump Point",
                                  "Luxury Goods",
                                  "Marine Corps",
                                  "Militia Corps",
                                  "Monitor",
                                  "Planetary Defense Unit",
                                  "Pogram",
                                  "Power",
                                  "Production Points",
                                  "Public Works",
                                  "Radiation",
                                  "Reputation Points",
                                  "Resource Points",
                                  "Scanners",
                                  "Senior Army, Power or Ship",
                                  "Ship",
                                  "Squadrons",
                                  "Star Cruiser",
                                  "Star Liner",
                                  "Starship",
                                  "System",
                                  "Technology Levels",
                                  "Terraforming",
                                  "Trade Mission",
                                  "Trading Post",
                                  "Treasury Points",
                                  "Victory Points",
                                  "Villains",
                                  "World"};
    // Holds the number of terms at 54 at compile time, so the list and the count below can't drift
    // apart.
    static_assert(std::size(kTerms) == 54);
    const std::vector<std::string> heads = EntryHeads(RulesSectionText(0));
    ASSERT_EQ(heads.size(), std::size(kTerms));
    for (size_t k = 0; k < heads.size(); ++k)
        EXPECT_TRUE(StartsWith(heads[k], std::string(kTerms[k]) + ":  ")) << heads[k];
    EXPECT_TRUE(StartsWith(heads[0], "Ally:  Two powers may ally with each other"));
}

// ---------------------------------------------------------------- figures

// The text of the one entry of section n whose first line starts with `head`: its lines without their
// indentation and list labels, joined, with every run of blanks made one blank.
std::string EntryText(int n, const std::string& head, int& matches) {
    // Strips the indentation plus a number, lower-case Roman numeral or capital letter label,
    // together with its two blanks.
    static const std::regex label(R"(^ *([0-9]+|[ivxl]+|[A-Z])\.  )");
    std::string text;
    // True while lines belong to the entry being collected; a separator ends the entry, and every
    // new entry line decides afresh.
    bool inside = false;
    matches = 0;
    for (const std::string& line : RulesSectionText(n).lines) {
        const Kind kind = Classify(line);
        if (kind == Kind::Separator) {
            inside = false;
            continue;
        }
        if (kind == Kind::Entry) {
            // Counting every entry that starts with head lets the caller require a unique match.
            // Head "I.  " matches only the first rule, since "II.  " differs in its second
            // character.
            inside = StartsWith(line, head);
            matches += inside;
        }
        if (!inside) continue;
        // Entry and continuation lines keep their text; only labelled list lines lose their label.
        std::string bare =
            kind == Kind::Entry || kind == Kind::Continuation ? line : std::regex_replace(line, label, "");
        // Each piece is joined with a leading blank, so the result starts with one. If no entry
        // starts with head, the text stays empty and matches stays 0.
        text += " " + bare.substr(bare.find_first_not_of(' '));
    }
    // Collapsing blank runs lets two-blank sentence spacing match a phrase written with one blank.
    return std::regex_replace(text, std::regex(" +"), " ");
}

// Applied to each expected phrase so it compares with EntryText's collapsed text.
std::string OneBlank(const std::string& s) { return std::regex_replace(s, std::regex(" +"), " "); }

// One figure the prose states: in the entry of `section` that starts with `head`, the phrase with its
// "{}" replaced by the figure must appear.
struct Figure {
    // Section number as RulesSectionText takes it.
    int section;
    // head is a prefix of the entry's first line; phrase holds "{}" where figure goes.
    std::string head, phrase, figure;
};

std::string N(int v) { return std::to_string(v); }

// The figures are read from the functions that compute them, on a small game of the test's own.
class RulesFigures : public testing::CalcTest {
protected:
    // kVillain is the power given a villain's name and reputation; kWorld, kSystem and kSlot are
    // the world and place that Landing uses.
    static constexpr int kVillain = 4, kWorld = 10, kSystem = 4, kSlot = 2;

    RulesFigures() {
        // Sets the power count to 60; Maintenance hands out power numbers from 21 upwards.
        t().PowerCount = 60;
        // Power 4 gets a stored name and a negative reputation, on which Control(..., true)
        // depends.
        store.SetStoredUserName(kVillain, EncodeUserName("blackbeard"));
        store.SetReputation(kVillain, -3);
    }

    // Control points of one corps on a world.
    int Control(int type, int warfare, int order, bool villain = false) {
        // Reuses army 1 on each call, so each result reflects only the type, owner, warfare level
        // and order given here.
        Army(1, villain ? kVillain : kMe, type, 1);
        t().ArmySurfaceWarfare.set(1, warfare);
        t().ArmyOrder.set(1, order);
        return ArmyControlPoints(store, 1);
    }

    // World 1 afresh: of the type and size, without people, industry, stockpile or radiation.
    void FreshWorld(int type, int size = 0) {
        // Clears all six civilian groups, the industry, the stockpile and the radiation, so no
        // earlier helper's setup changes the result.
        World(1, kMe, type, size);
        for (int k = 1; k <= 6; ++k) Civilians(1, k, 0, 0);
        t().WorldIndustry.set(1, 0);
        t().WorldStockpile.set(1, 0);
        t().WorldRadiation.set(1, 0);
    }

    // Population points that one treasury point of life support covers on a world of the type.
    int LifeSupportPer(int type) {
        FreshWorld(type);
        // Raises the population one point at a time until the cost passes one treasury point, and
        // returns the last population that one point still covers. If one point covers 10,
        // population 11 costs 2 and the loop stops with p = 10. It gives up at 1000.
        int p = 1;
        for (; p < 1000; ++p) {
            Civilians(1, 1, kMe, p + 1);
            if (LifeSupportCost(t(), 1) > 1) break;
        }
        return p;
    }
    int LifeSupport(int type, int population) {
        // The life support cost of a given population, for the prose's worked examples.
        FreshWorld(type);
        Civilians(1, 1, kMe, population);
        return LifeSupportCost(t(), 1);
    }

    int Room(int size) {
        // World type 2 is used for every size, so only the size changes the room.
        FreshWorld(2, size);
        return PopulationRoom(t(), 1);
    }

    // The first radiation at which a world of the size reaches the grade.
    int Radiation(int size, int grade) {
        FreshWorld(2, size);
        // Steps radiation up from 0 until RadiationGrade reaches the grade; the result is 10000 if
        // it never does.
        int r = 0;
        for (; r < 10000; ++r) {
            t().WorldRadiation.set(1, r);
            if (RadiationGrade(t(), 1) >= grade) break;
        }
        return r;
    }

    // Landing party points that warships of the types give a power with civilians on a world.
    int Landing(std::initializer_list<int> types) {
        // World 10 sits at slot 2 of system 4 with five of my civilians; the listed warships are
        // numbered from 1 and placed at that slot.
        Slot(kSystem, kSlot, kWorld);
        World(kWorld, kMe, 2);
        Civilians(kWorld, 1, kMe, 5);
        int s = 1;
        for (int type : types) Ship(s++, kMe, type, kSystem, kSlot);
        // Ship numbers up to 8 that this call doesn't use are reset to type 1 at system 1, slot 1,
        // so warships from an earlier call don't add to the landing party.
        for (; s <= 8; ++s) Ship(s, kMe, 1, 1, 1);
        return LandingPartyPoints(game(), kWorld, kMe);
    }

    // Maintenance of a fresh power owning these ships and armies.
    int Maintenance(std::initializer_list<std::pair<int, int>> ships,
                    std::initializer_list<std::pair<int, int>> armies) {
        // Each call takes the next power number from 21 and new unit numbers from 101. Units made
        // by earlier calls therefore belong to other powers and don't add to this power's upkeep.
        const int p = ++maintenancePower_;
        for (auto [type, count] : ships)
            for (int k = 0; k < count; ++k) Ship(++ships_, p, type);
        for (auto [type, count] : armies)
            for (int k = 0; k < count; ++k) Army(++armies_, p, type);
        return PowerMaintenance(game(), p);
    }
    // The most units of a type that still cost nothing.
    int FreeUnits(bool ship, int type) {
        // Adds one unit at a time on a fresh power until the upkeep becomes nonzero; the count
        // before that one still costs nothing. If 3 units cost 0 and 4 cost 1, it returns 3.
        int n = 1;
        while ((ship ? Maintenance({{type, n}}, {}) : Maintenance({}, {{type, n}})) == 0) ++n;
        return n - 1;
    }
    // What one unit costs, in words.
    std::string Upkeep(bool ship, int type) {
        // A single unit costing at least one point is worded directly. Otherwise the count at
        // which upkeep first reaches one point gives the fraction: 4 means a quarter.
        const int one = ship ? Maintenance({{type, 1}}, {}) : Maintenance({}, {{type, 1}});
        if (one >= 1) return one == 1 ? "one treasury point" : N(one) + " treasury points";
        switch (FreeUnits(ship, type) + 1) {
            case 2: return "half a treasury point";
            case 4: return "a quarter of a treasury point";
            case 8: return "an eighth of a treasury point";
            case 16: return "a sixteenth of a treasury point";
            // Counts other than 2, 4, 8 and 16 have no wording here.
            default: return "?";
        }
    }

    int Forecast(int industry, int stockpile, int workers) {
        // Production forecast for a type 2 world with the given industry, stockpiled resource
        // points and working citizens.
        FreshWorld(2);
        t().WorldIndustry.set(1, industry);
        t().WorldStockpile.set(1, stockpile);
        Civilians(1, 1, kMe, workers);
        return ProductionForecast(t(), 1).points;
    }
    int Workers(int citizens, int foreigners, int industry = 0, bool mining = false) {
        // Citizens go into group 1 as mine, foreigners into group 2 under power kMe + 1; the
        // mining flag selects MiningWorkers instead of WorkerCount.
        FreshWorld(2);
        t().WorldIndustry.set(1, industry);
        Civilians(1, 1, kMe, citizens);
        Civilians(1, 2, kMe + 1, foreigners);
        return mining ? MiningWorkers(t(), 1) : WorkerCount(t(), 1);
    }

    // Reputation points: the first and last of a grade as the home page words it.
    static int FirstReputation(const char* word) {
        // Scans upward from -100, so the first reputation whose home page line contains the word
        // is the grade's lower bound; the result is 999 if none does.
        for (int r = -100; r <= 100; ++r)
            if (ReputationLine(r).text.find(word) != std::string::npos) return r;
        return 999;
    }
    static int LastReputation(const char* word) {
        // Scans downward from 100 for the grade's upper bound.
        for (int r = 100; r >= -100; --r)
            if (ReputationLine(r).text.find(word) != std::string::npos) return r;
        return 999;
    }
    // The least public works that buy a mood for a population, and the largest population that the
    // works keep at least in that mood.
    static int WorksFor(int population, Rgb mood) {
        // The least works, counting up from 0, whose colour for the population is exactly the
        // mood; it stops at 100000.
        int w = 0;
        while (PublicWorksColour(w, population) != mood && w < 100000) ++w;
        return w;
    }
    static int PopulationPer(int works, Rgb mood) {
        // Ranks moods: light green 2, light yellow 1, any other colour or no colour 0.
        const auto rank = [](const std::optional<Rgb>& c) { return c == kLightGreen ? 2 : c == kLightYellow ? 1 : 0; };
        int largest = 0;
        // Keeps the largest population whose mood under these works is at least the requested one,
        // e.g. how many population points one point of works keeps content.
        for (int p = 1; p <= 100000; ++p)
            if (rank(PublicWorksColour(works, p)) >= rank(mood)) largest = p;
        return largest;
    }
    // Miners a world of the potential needs to mine more than m miners do, and to mine its maximum.
    static int NextMiners(int potential, int miners) {
        // The smallest number of miners above the given count whose yield beats that count's
        // yield.
        int n = miners + 1;
        while (ResourcesMined(potential, n) <= ResourcesMined(potential, miners)) ++n;
        return n;
    }
    static int MaximumMiners(int potential) {
        // 32000 miners stand as the yield ceiling throughout; the result is the fewest miners
        // reaching that yield.
        int n = 0;
        while (ResourcesMined(potential, n) < ResourcesMined(potential, 32000)) ++n;
        return n;
    }

    // A number in the scenario message of the first power, for the given fecund worlds besides world 3.
    int ScenarioFigure(int code, int fecund, const std::string& pattern) {
        // Worlds 4 up to 3 + fecund belong to power 1 as type 2 only while the message is built,
        // then go back to no owner and type 0, so calls leave no trace. The result is the
        // pattern's first capture as a number, or -1 when the message doesn't contain the pattern.
        t().ScenarioCode = code;
        for (int w = 4; w < 4 + fecund; ++w) World(w, 1, 2);
        const std::string text = ScenarioStatus(game(1)).text;
        for (int w = 4; w < 4 + fecund; ++w) World(w, 0, 0);
        std::smatch m;
        if (!std::regex_search(text, m, std::regex(pattern))) return -1;
        return std::stoi(m[1]);
    }
    std::string ScenarioText(int code, int fecund) {
        // Same setup as ScenarioFigure, but returns the whole message.
        t().ScenarioCode = code;
        for (int w = 4; w < 4 + fecund; ++w) World(w, 1, 2);
        const std::string text = ScenarioStatus(game(1)).text;
        for (int w = 4; w < 4 + fecund; ++w) World(w, 0, 0);
        return text;
    }

    std::vector<Figure> Figures();

private:
    // State for Maintenance: the last power number handed out, and the last ship and army numbers
    // used.
    int maintenancePower_ = 20, ships_ = 100, armies_ = 100;
};

// Each figure names a section, a prefix of the entry's first line, and a phrase with "{}". The
// value is either computed by the game code on this fixture or stated as a literal.
std::vector<Figure> RulesFigures::Figures() {
    std::vector<Figure> f;
    auto add = [&f](int section, const std::string& head, const std::string& phrase, const std::string& figure) {
        f.push_back({section, head, phrase, figure});
    };
    // Control points of a type 0 corps, checked as infantry, at Surface Warfare 0, 2 and 4; the
    // type differences below are measured against the first of these.
    const int infantry = Control(0, 0, 0), infantry2 = Control(0, 2, 0), infantry4 = Control(0, 4, 0);
    // Types 3 and 2 are checked against the armored and cavalry corps bonuses, both as gains over
    // infantry.
    const std::string heavy = N(Control(3, 0, 0) - infantry), cavalry = N(Control(2, 0, 0) - infantry);
    // The marine figure is a loss, so infantry minus marine keeps it positive; the villain figure
    // comes from the same corps owned by power 4.
    const std::string marine = N(infantry - Control(4, 0, 0)), villain = N(Control(0, 0, 0, true) - infantry);
    // Order 5 is checked against the prose on attacking civilians.
    const std::string pogram = N(Control(0, 0, 5) - infantry);
    // World types 0 and 1 are checked as hostile and barren worlds.
    const std::string hostile = N(LifeSupportPer(0)), barren = N(LifeSupportPer(1));
    // Grade thresholds on a size 2 world, as multiples of the first threshold; integer division
    // drops any remainder.
    const std::string poisoned = N(Radiation(2, 2) / Radiation(2, 1)), deadly = N(Radiation(2, 3) / Radiation(2, 1));
    // Indexed by ship type 1 to 7; index 0 is unused.
    const char* const kShipNames[] = {"",
                                      "Interplanetary Transport",
                                      "Interstellar Transport",
                                      "Monitor",
                                      "Star Cruiser",
                                      "Dreadnaught",
                                      "Star Liner",
                                      "Factory Ship"};
    // Build costs in build points, from the build order table of the worlds.
    const int kBuildCost[] = {0, 10, 20, 25, 40, 100, 40, 70};

    // ---- glossary
    for (int type : {1, 2, 3, 4, 5, 6, 7}) {
        // Each ship's glossary entry must state its build cost and its damage capacity.
        add(0, std::string(kShipNames[type]) + ":", "costs {} build points", N(kBuildCost[type]));
        add(0, std::string(kShipNames[type]) + ":", "take {} damage points", N(DamageCapacity(type)));
    }
    // Only these three types are checked for landing parties; each is measured alone at the slot.
    for (int type : {3, 4, 5})
        add(0, std::string(kShipNames[type]) + ":", "gives {} landing party points", N(Landing({type})));
    // Upkeep is worded, e.g. "half a treasury point", to match the glossary sentences.
    for (int type : {3, 4, 5, 6})
        add(0, std::string(kShipNames[type]) + ":", "costs {} of maintenance", Upkeep(true, type));
    add(0, "Armored Corps:", "costs {} build points", "15");  // build cost of an armored corps
    add(0, "Armored Corps:", "exerts {} more control points", heavy);
    add(0, "Cavalry Corps:", "costs {} build points", "7");  // build cost of a cavalry corps
    add(0, "Cavalry Corps:", "exerts {} more control points", cavalry);
    add(0, "Infantry Corps:", "costs {} build points", "5");  // build cost of an infantry corps
    add(0, "Infantry Corps:", "exerts {} to", N(infantry));
    add(0, "Infantry Corps:", "to {} control points on its world", N(infantry4));
    add(0, "Marine Corps:", "costs {} build points", "10");  // build cost of a marine corps
    add(0, "Marine Corps:", "exerts {} fewer control points", marine);
    add(0, "Militia Corps:", "One costs {} build points", "3");         // build cost of one militia corps
    add(0, "Militia Corps:", "two can be built at once for {}.", "6");  // of two militia corps at once
    add(0, "Planetary Defense Unit:", "costs {} build points", "2");    // build cost of a planetary defense unit
    // Both ends of the control point range: infantry at Surface Warfare 0 and at 4.
    add(0, "Control Point:", "a base of {} to", N(infantry));
    add(0, "Control Point:", "to {} by its Surface Warfare level", N(infantry4));
    add(0, "Pogram:", "exerts {} more control points", pogram);
    add(0, "Villains:", "exert {} extra control points", villain);
    add(0, "Barren World:", "for every {} population points or part of", barren);
    add(0, "Hostile World:", "for every {} population points or part of", hostile);
    add(0, "Radiation:", "at {} times that threshold it is poisoned", poisoned);
    add(0, "Radiation:", "at {} times it is deadly", deadly);
    // Grade bounds are read from the home page reputation line, so the glossary must agree with
    // it.
    add(0, "Diplomatic Reputation Points:", "A power with {} points has a Spotless", N(FirstReputation("Spotless")));
    add(0, "Diplomatic Reputation Points:", "{} to 49 an Excellent", N(FirstReputation("Excellent")));
    add(0, "Diplomatic Reputation Points:", "40 to {} an Excellent", N(LastReputation("Excellent")));
    add(0, "Diplomatic Reputation Points:", "{} to 39 a Good", N(FirstReputation("Good")));
    add(0, "Diplomatic Reputation Points:", "0 to {} an OK", N(LastReputation("OK")));
    // The villain threshold is the lowest reputation still worded OK.
    add(0, "Diplomatic Reputation Points:", "below {} it is considered a villain", N(FirstReputation("OK")));
    // One point of works, and the largest population it keeps content.
    add(0, "Public Works:", "One point for every {} population points makes the citizens content",
        N(PopulationPer(1, kLightYellow)));
    add(0, "Public Works:", "three points for every {} make them very happy", N(PopulationPer(3, kLightGreen)));
    add(0, "Go To System:", "no more than {} jumps", N(kMaxJumps));
    add(0, "Power:", "Up to {} powers", N(kMaxPower));
    add(0, "System:", "up to {} star systems", N(kMaxSystem));
    add(0, "World:", "a game up to {}.", N(kMaxWorld));
    add(0, "Squadrons:", "up to {} squadrons", N(kSquadronsPerPower));
    add(0, "Terraforming:", "{} terraforming points complete the work", "1000");          // points that improve a world
    add(0, "Trading Post:", "at least {} population points and an industry of 5", "10");  // trade needs 10 people
    add(0, "Trading Post:", "an industry of {} or more", "5");                            // and industry 5
    add(0, "Treasury Points:", "up to {} percent of its treasury", "10");                 // treasury transfer limit

    // ---- army rules
    add(1, "I.  ", "Infantry Corps: the standard corps, built for {} build points", "5");
    add(1, "I.  ", "built for 3 build points (or two at once for {})", "6");
    add(1, "I.  ", "built for {} build points on fecund worlds only", "7");
    add(1, "I.  ", "the heavy corps, built for {} build points", "15");
    add(1, "I.  ", "Marine Corps: built for {} build points", "10");
    add(1, "IV.  ", "Regular: {} to 99 experience points", "10");  // experience levels of units
    add(1, "IV.  ", "Veteran: {} to 199 experience points", "100");
    add(1, "IV.  ", "Ace: {} experience points", "200");
    add(1, "VIII.  ", "exerts {} control points more than under", pogram);
    add(1, "X.  ", "Surface Warfare level 0 or 1: {} control points", N(infantry));
    add(1, "X.  ", "Surface Warfare level 2 or 3: {} control points", N(infantry2));
    add(1, "X.  ", "Surface Warfare level 4 or 5: {} control points", N(infantry4));
    // The same phrase is checked with both figures, so the cavalry and armored bonuses must be
    // equal for both to pass.
    add(1, "X.  ", "Cavalry and armored corps add {} to the base", cavalry);
    add(1, "X.  ", "Cavalry and armored corps add {} to the base", heavy);
    add(1, "X.  ", "marine corps lose {}.", marine);
    add(1, "X.  ", "(negative reputation) add {}.", villain);
    add(1, "X.  ", "A corps attacking civilians adds {};", pogram);
    // Type 1 is checked as militia, type 0 as any other corps.
    add(1, "XII.  ", "every turn: {} for a militia corps", Upkeep(false, 1));
    add(1, "XII.  ", "and {} for any other corps", Upkeep(false, 0));
    // The number of militia that still cost nothing on a fresh power.
    add(1, "XII.  ", "nothing for its first {} militia", N(FreeUnits(false, 1)));

    // ---- power rules
    add(2, "I.  ", "Up to {} powers take part", N(kMaxPower));
    add(2, "I.  ", "in up to {} star systems", N(kMaxSystem));
    add(2, "I.  ", "with up to {} worlds", N(kMaxWorld));
    add(2, "II.  ", "(up to {} names a turn)", "50");                                  // renames recorded per turn
    add(2, "IV.  ", "{} treasury points for each world that imports industry", "20");  // cost of importing industry
    // 12 industry, 30 stockpiled resource points and 8 workers on a fresh world.
    add(2, "IV.  ", "30 stockpiled resource points and 8 workers produces {} production points",
        N(Forecast(12, 30, 8)));
    add(2, "IV.  ", "a Star Cruiser, which takes {} build points", "40");
    add(2, "IV.  ", "expects to finish in {} turns", "2");  // completion estimate of the industrial report
    // The research cost for each total from 0 to 4 must appear in its own sentence.
    for (int total : {0, 1, 2, 3, 4})
        add(2, "V.  ", "A total of " + N(total) + ": {} treasury points a turn", N(ResearchCostForTotal(total)));
    add(2, "V.  ", "so {} for a total of 5", N(ResearchCostForTotal(5)));
    add(2, "V.  ", "and {} for 10.", N(ResearchCostForTotal(10)));
    // Half the cost for 10, rounded down by integer division.
    add(2, "V.  ", "rounded down: {} treasury points a turn for a total of 10", N(ResearchCostForTotal(10) / 2));
    add(2, "V.  ", "needs {} treasury points to order specific research", N(2 * ResearchCostForTotal(10)));
    add(2, "V.  ", "and {} to order general research", N(ResearchCostForTotal(10)));
    // The highest research levels of the eleven technologies.
    add(2, "V.  ", "Force Field and Damage Control: level {}.", "2");
    add(2, "V.  ", "Terraforming and Assimilation: level {}.", "4");
    add(2, "V.  ", "Surface Warfare and Scanner: level {}.", "5");
    // Eleven technologies: four top out at level 2, three at 4 and four at 5, so 8 + 12 + 20 = 40
    // levels.
    add(2, "V.  ", "no more than {} technology levels in all", N(4 * 2 + 3 * 4 + 4 * 5));
    add(2, "VI.  ", "Less than one treasury point for every {} population points", N(PopulationPer(1, kLightYellow)));
    add(2, "VI.  ", "Three treasury points or more for every {} population points", N(PopulationPer(3, kLightGreen)));
    // The smallest treasury spending that earns one victory point with the first argument held at
    // 1000000.
    add(2, "VI.  ", "one victory point for every {} treasury points spent", [] {
        int t = 1;
        while (PublicWorksVictoryPoints(1000000, t) < 1) ++t;
        return N(t);
    }());
    // Victory points for 5, 10, 30, 60 and 100 treasury points, with the first argument held at
    // 10000.
    add(2, "VI.  ", "5 treasury points a turn leave the citizens unhappy and earn {} victory points",
        N(PublicWorksVictoryPoints(10000, 5)));
    add(2, "VI.  ", "10 treasury points a turn make them content and earn {} victory points",
        N(PublicWorksVictoryPoints(10000, 10)));
    add(2, "VI.  ", "30 treasury points a turn make them very happy and earn {} victory points",
        N(PublicWorksVictoryPoints(10000, 30)));
    add(2, "VI.  ", "60 treasury points a turn earn {} victory points", N(PublicWorksVictoryPoints(10000, 60)));
    add(2, "VI.  ", "and 100 earn {}.", N(PublicWorksVictoryPoints(10000, 100)));
    // The least works that make 2000 and 2500 population points content and very happy.
    add(2, "VI.  ", "\"Make citizens content\" needs {} treasury points", N(WorksFor(2000, kLightYellow)));
    add(2, "VI.  ", "\"Make citizens very happy\" needs {};", N(WorksFor(2000, kLightGreen)));
    add(2, "VI.  ", "2500 population points they need {} and", N(WorksFor(2500, kLightYellow)));
    add(2, "VI.  ", "they need 3 and {},", N(WorksFor(2500, kLightGreen)));
    add(2, "VI.  ", "holds at least {} treasury points for every 1000 population points",
        "2");                                                         // offer of content works
    add(2, "VIII.  ", "more than {} percent of its treasury", "10");  // treasury transfer limit
    add(2, "VIII.  ", "may transfer at most {} in one turn", "100");
    add(2, "X.  ", "{} points: a Spotless reputation", N(FirstReputation("Spotless")));
    add(2, "X.  ", "{} to 49 points: an Excellent", N(FirstReputation("Excellent")));
    add(2, "X.  ", "40 to {} points: an Excellent", N(LastReputation("Excellent")));
    add(2, "X.  ", "{} to 39 points: a Good", N(FirstReputation("Good")));
    add(2, "X.  ", "25 to {} points: a Good", N(LastReputation("Good")));
    add(2, "X.  ", "0 to {} points: an OK", N(LastReputation("OK")));
    add(2, "X.  ", "exert {} extra control points", villain);
    add(2, "XII.  ", "from +{} in the home system", "5");     // colonial modifier of the home system
    add(2, "XII.  ", "down to -{} where no jump path", "7");  // and of no known path home
    add(2, "XII.  ", "no jump path of {} or fewer jumps is known", N(kMaxJumps));

    // ---- ship rules
    add(3, "I.  ", "no more than {} jumps", N(kMaxJumps));
    add(3, "III.  ", "a name of no more than {} characters", "15");  // route names
    for (int type : {1, 2, 3, 4, 5, 6, 7})
        add(3, "IV.  ", std::string(kShipNames[type]) + ": {} damage points", N(DamageCapacity(type)));
    // Uses the same arguments as the technology rules below, so both sections must quote equal
    // scan levels.
    add(3, "IV.  ", "gives a scan level of {}", N(ScanLevel(4, 5, 0)));
    add(3, "IV.  ", "with ECCM 4 a level of {}", N(ScanLevel(4, 5, 4)));
    // Monitor and Star Cruiser share one phrase, so their landing party points must be equal.
    add(3, "V.  ", "Monitor and Star Cruiser: {} landing party points", N(Landing({3})));
    add(3, "V.  ", "Monitor and Star Cruiser: {} landing party points", N(Landing({4})));
    add(3, "V.  ", "Dreadnaught: {} landing party points", N(Landing({5})));
    add(3, "VII.  ", "at least {} population points and an industry of", "10");  // trading posts
    add(3, "VII.  ", "fewer than {} population points", "1000");
    add(3, "VIII.  ", "Interplanetary Transport: {}.", Upkeep(true, 1));
    add(3, "VIII.  ", "Interstellar Transport: {}.", Upkeep(true, 2));
    // Each pair of types shares one phrase, so both types in a pair must cost the same upkeep.
    add(3, "VIII.  ", "Monitor and Star Liner: {} each", Upkeep(true, 3));
    add(3, "VIII.  ", "Monitor and Star Liner: {} each", Upkeep(true, 6));
    add(3, "VIII.  ", "Star Cruiser and Factory Ship: {} each", Upkeep(true, 4));
    add(3, "VIII.  ", "Star Cruiser and Factory Ship: {} each", Upkeep(true, 7));
    add(3, "VIII.  ", "Dreadnaught: {}.", Upkeep(true, 5));
    // The count that still costs nothing, and one more, which costs a point.
    add(3, "VIII.  ", "so {} Interplanetary Transports cost nothing", N(FreeUnits(true, 1)));
    add(3, "VIII.  ", "and {} cost one point", N(FreeUnits(true, 1) + 1));
    // One star cruiser together with fifteen militia corps on a fresh power.
    add(3, "VIII.  ", "militia corps pays {} treasury point", N(Maintenance({{4, 1}}, {{1, 15}})));
    // Two dreadnaughts and four monitors on one power.
    add(3, "VIII.  ", "four Monitors pays {}.", N(Maintenance({{5, 2}, {3, 4}}, {})));
    add(3, "XII.  ", "may have up to {} squadrons", N(kSquadronsPerPower));
    add(3, "XII.  ", "no more than {} characters", "10");  // squadron names

    // ---- technology rules; the highest research level of each technology
    for (auto [head, level] : std::vector<std::pair<std::string, int>>{{"Interplanetary Travel:", 2},
                                                                       {"Interstellar Travel:", 2},
                                                                       {"Force Field Technology:", 2},
                                                                       {"Xeno-Technology Study:", 4},
                                                                       {"Ship Damage Control:", 2},
                                                                       {"ECM Technology:", 5},
                                                                       {"ECCM Technology:", 5},
                                                                       {"Terraforming Technology:", 4},
                                                                       {"Surface Warfare Technology:", 5},
                                                                       {"Assimilation Technology:", 4},
                                                                       {"Scanner Technology:", 5}})
        add(4, head, "The highest level is {}.", N(level));
    add(4, "ECCM Technology:", "reaches a scan level of {} against an ECM of 5 with ECCM 4", N(ScanLevel(4, 5, 4)));
    add(4, "ECCM Technology:", "but only {} without it", N(ScanLevel(4, 5, 0)));
    add(4, "Surface Warfare Technology:", "exerts: {} at level 0 or 1", N(infantry));
    add(4, "Surface Warfare Technology:", "{} at level 2 or 3", N(infantry2));
    add(4, "Surface Warfare Technology:", "and {} at level 4 or 5", N(infantry4));
    add(4, "Terraforming Technology:", "{} terraforming points complete the work", "1000");
    add(4, "Force Field Technology:", "each unit costs only {} build points", "2");

    // ---- world control
    add(5, "Control Points of Army Corps:", "Level 0 or 1: {} control points", N(infantry));
    add(5, "Control Points of Army Corps:", "Level 2 or 3: {} control points", N(infantry2));
    add(5, "Control Points of Army Corps:", "Level 4 or 5: {} control points", N(infantry4));
    add(5, "Control Points of Army Corps:", "Cavalry and armored corps add {}.", heavy);
    add(5, "Control Points of Army Corps:", "Marine corps lose {};", marine);
    add(5, "Control Points of Army Corps:", "negative reputation, add {}.", villain);
    add(5, "Control Points of Army Corps:", "A corps attacking civilians adds {}.", pogram);
    // An armored corps at Surface Warfare 4 under the villain power, with order 0.
    add(5, "Control Points of Army Corps:", "\"Return fire\" exerts {} control points", N(Control(3, 4, 0, true)));
    add(5, "Warship Landing Parties:", "A Monitor or a Star Cruiser: {} landing party points", N(Landing({3})));
    add(5, "Warship Landing Parties:", "A Monitor or a Star Cruiser: {} landing party points", N(Landing({4})));
    add(5, "Warship Landing Parties:", "A Dreadnaught: {} landing party points", N(Landing({5})));
    // Two star cruisers and a dreadnaught at the same slot; their points add up.
    add(5, "Warship Landing Parties:", "holds {} landing party points there", N(Landing({4, 4, 5})));
    add(5, "Planetary Defense Units:", "for {} build points each", "2");  // build cost of a planetary defense unit

    // ---- industry and production
    add(6, "Workers:", "51 foreign civilians has {} workers", N(Workers(300, 51)));
    // Three forecasts at industry 10, varying the stockpile and the number of workers.
    add(6, "Production Points:", "3 resource points and 5 workers produces {} points", N(Forecast(10, 3, 5)));
    add(6, "Production Points:", "20 resource points and 5 workers produces {} points", N(Forecast(10, 20, 5)));
    add(6, "Production Points:", "20 resource points and 12 workers produces {} points", N(Forecast(10, 20, 12)));
    // Build costs of the world build orders.
    add(6, "Industry:", "at {} build points for each point of industry", "10");
    // Build costs of the world build orders, each stated in its own line of the entry.
    for (auto [unit, cost] : std::vector<std::pair<std::string, int>>{{"Planetary Defense Unit", 2},
                                                                      {"Infantry Corps", 5},
                                                                      {"Militia Corps", 3},
                                                                      {"Cavalry Corps", 7},
                                                                      {"Armored Corps", 15},
                                                                      {"Marine Corps", 10},
                                                                      {"Interplanetary Transport", 10},
                                                                      {"Monitor", 25},
                                                                      {"Interstellar Transport", 20},
                                                                      {"Star Cruiser", 40},
                                                                      {"Star Liner", 40},
                                                                      {"Factory Ship", 70},
                                                                      {"Dreadnaught", 100},
                                                                      {"Industrial Capacity", 10}})
        add(6, "Build Orders:", unit + ": {} build points", N(cost));
    add(6, "Importing Industry:", "costs the treasury {} points a turn", "20");
    add(6, "Dismantling Industry:", "and {} points more, while it dismantles", "5");
    add(6, "Terraforming:", "and {} terraforming points improve", "1000");

    // ---- mining
    add(7, "Mining Yield:", "a world of potential 9 yields at most {}.", N(ResourcesMined(9, 32000)));
    add(7, "Mining Yield:", "3 miners mine {} points", N(ResourcesMined(3, 3)));
    // Yields of a potential 3 world at the miner counts the prose steps through.
    for (int miners : {9, 24, 54}) add(7, "Mining Yield:", N(miners) + " mine {},", N(ResourcesMined(3, miners)));
    add(7, "Mining Yield:", "129 mine {} and", N(ResourcesMined(3, 129)));
    // Both 429 miners and the 32000 ceiling must give the same figure: the world's maximum.
    add(7, "Mining Yield:", "429 or more mine {}.", N(ResourcesMined(3, 429)));
    add(7, "Mining Yield:", "429 or more mine {}.", N(ResourcesMined(3, 32000)));
    add(7, "Mining Report:", "with 4 miners, which mine {} points", N(ResourcesMined(3, 4)));
    // With 4 miners: the next count that yields more, its yield, and then the fewest miners for
    // the maximum.
    add(7, "Mining Report:", "it names {} miners for the next step", N(NextMiners(3, 4)));
    add(7, "Mining Report:", "the next step of {} points", N(ResourcesMined(3, NextMiners(3, 4))));
    add(7, "Mining Report:", "and {} miners for the maximum", N(MaximumMiners(3)));
    add(7, "Mining Report:", "the maximum of {} points a turn", N(ResourcesMined(3, 32000)));
    add(7, "Planning Mines:", "mines {} points with its first 3 miners", N(ResourcesMined(3, 3)));
    add(7, "Planning Mines:", "and {} with 54", N(ResourcesMined(3, 54)));
    add(7, "Planning Mines:", "hundreds more to reach {}.", N(ResourcesMined(3, 32000)));

    // ---- population
    const char* const kSizes[] = {"tiny", "small", "medium", "large", "very large"};
    for (int size = 0; size <= 4; ++size) {
        const std::string world = std::string("A ") + kSizes[size] + " world";
        add(8, "Room for Population:", world + " has room for {} population points", N(Room(size)));
        // Each size's thresholds are checked inside the sentence that names them, so every
        // threshold is tied to its own size.
        const std::string sick = N(Radiation(size, 1)), bad = N(Radiation(size, 2));
        add(8, "Radiation:", world + " is sick from {} points", sick);
        add(8, "Radiation:", world + " is sick from " + sick + " points, poisoned from {} and", bad);
        add(8, "Radiation:", world + " is sick from " + sick + " points, poisoned from " + bad + " and deadly from {}.",
            N(Radiation(size, 3)));
    }
    add(8, "Radiation:", "poisoned at {} times that threshold", poisoned);
    add(8, "Radiation:", "uninhabitable at {} times it", deadly);
    add(8, "Life Support:", "On a hostile world, one treasury point for every {} population points", hostile);
    add(8, "Life Support:", "On a barren world, one treasury point for every {} population points", barren);
    // Worked life support costs at the populations the prose quotes.
    add(8, "Life Support:", "a hostile world with 3 population points costs {} treasury points", N(LifeSupport(0, 3)));
    add(8, "Life Support:", "a barren world with 10 costs {},", N(LifeSupport(1, 10)));
    add(8, "Life Support:", "a barren world with 11 costs {}.", N(LifeSupport(1, 11)));
    add(8, "Life Support:", "1000 population points costs {} treasury points", N(LifeSupport(0, 1000)));
    // 40 citizens, 10 foreign civilians and industry 30, read once as industry workers and once as
    // miners.
    add(8, "Workers:", "an industry of 30 has {} workers", N(Workers(40, 10, 30)));
    add(8, "Workers:", "30 man the industry and {} mine", N(Workers(40, 10, 30, true)));
    add(8, "Attacks on Civilians:", "it exerts {} more control points", pogram);
    add(8, "Population and Control:", "A corps exerts {} control points or more", N(infantry));
    add(8, "Public Works and the Citizens' Mood:", "content with {} treasury points", N(WorksFor(2000, kLightYellow)));
    add(8, "Public Works and the Citizens' Mood:", "very happy with {};", N(WorksFor(2000, kLightGreen)));
    add(8, "Public Works and the Citizens' Mood:", "2500 population points needs {} and",
        N(WorksFor(2500, kLightYellow)));
    add(8, "Public Works and the Citizens' Mood:", "needs 3 and {},", N(WorksFor(2500, kLightGreen)));
    add(8, "Public Works and the Citizens' Mood:",
        "one treasury point for every {} population points: the citizens are unhappy",
        N(PopulationPer(1, kLightYellow)));

    // ---- random events: the colonial modifiers and the chance of revolt of a distant colony
    add(9, "The Colonial Modifiers:", "In the home system: +{}.", "5");
    add(9, "The Colonial Modifiers:", "No jump path of {} or fewer jumps known", N(kMaxJumps));
    add(9, "The Colonial Modifiers:", "without a homeworld: -{}.", "7");
    add(9, "The Colonial Modifiers:", "+{} spotless", "3");
    add(9, "The Colonial Modifiers:", "+{} while they are very happy", "2");
    // The revolt chances are stated as literals; no function is called for them.
    add(9, "The Chance of Revolt:", "A total of -1: {};", ".028%");
    add(9, "The Chance of Revolt:", "-10: {};", ".972%");
    add(9, "The Chance of Revolt:", "below -10: {}.", "1.00%");
    add(9, "The Chance of Revolt:", "that is {}: no chance", N(5 + 3 + 2 + 1));
    add(9, "The Chance of Revolt:", "that is -7: a chance of {} each turn", ".722%");

    // ---- notes and hints
    add(10, "About Corvane:", "as many as {},", N(kMaxPower));
    add(10, "Trade:", "below {} population points and a whole point", "1000");  // trade value steps up at 1000
    add(10, "Trade:", "population points and {} above", "a whole point");
    add(10, "Terraforming:", "slow: {} terraforming points", "1000");

    // ---- scenarios, read from the scenario message of the first power
    const std::string destinyWorlds = N(ScenarioFigure(1, 0, R"(of the (\d+) fecund worlds)"));
    add(11, "The First Goal:", "must control {} fecund worlds, in addition to Earth", destinyWorlds);
    add(11, "The First Goal:", "in addition to Earth, by turn {} in order",
        N(ScenarioFigure(1, 0, R"(by turn (\d+) in order)")));
    add(11, "The Second Goal:", "keep control of at least {} until",
        N(ScenarioFigure(1, 5, R"(Control of at least (\d+) fecund worlds)")));
    add(11, "The Second Goal:", "until {} Chinese and Indian population points",
        N(ScenarioFigure(1, 5, R"(until (\d+) total Chinese)")));
    add(11, "The Second Goal:", "there must be {} such transportees",
        N(ScenarioFigure(1, 5, R"(There must be (\d+) transportees)")));
    add(11, "The Second Goal:", "transportees by turn {} to avoid",
        N(ScenarioFigure(1, 5, R"(transportees by turn (\d+))")));
    // Scenario code 2 supplies the Release figures.
    add(11, "Release:", "must control {} fecund worlds by turn",
        N(ScenarioFigure(2, 0, R"(of the (\d+) fecund worlds)")));
    add(11, "Release:", "fecund worlds by turn {} in order", N(ScenarioFigure(2, 0, R"(by turn (\d+) in order)")));
    add(11, "The Scenario Turns:", "Turn {}: the first power must control",
        N(ScenarioFigure(1, 0, R"(by turn (\d+) in order)")));
    add(11, "The Scenario Turns:", "must control {} fecund worlds, other than Earth", destinyWorlds);
    add(11, "The Scenario Turns:", "Turn {}: in \"Manifest Destiny\"",
        N(ScenarioFigure(1, 5, R"(transportees by turn (\d+))")));
    add(11, "The Scenario Turns:", "Manifest Destiny\", {} Chinese",
        N(ScenarioFigure(1, 5, R"(There must be (\d+) transportees)")));

    // ---- Appendix A
    for (int type : {1, 2, 3, 4, 5, 6, 7}) {
        // The appendix repeats each ship type's build cost and upkeep.
        const std::string ship = kShipNames[type];
        add(12, "Ship Types:", ship + ": {} build points", N(kBuildCost[type]));
        add(12, "Ship Maintenance:", ship + ": {}.", Upkeep(true, type));
    }
    // Interplanetary Transport is checked apart from the types listed with both travel
    // technologies.
    add(12, "Ship Types:", "Interplanetary Travel 2; {} damage points.", N(DamageCapacity(1)));
    for (int type : {2, 4, 5, 6, 7})
        add(12, "Ship Types:",
            std::string(kShipNames[type]) + ": " + N(kBuildCost[type]) +
                " build points; Interplanetary and Interstellar Travel 2; {} damage points",
            N(DamageCapacity(type)));
    // Monitor is also checked apart, with Interplanetary Travel only.
    add(12, "Ship Types:", "Monitor: 25 build points; Interplanetary Travel 2; {} damage points", N(DamageCapacity(3)));
    for (int type : {3, 4, 5})
        add(12, "Ship Abilities:", std::string(kShipNames[type]) + ": fire and bombardment; {} landing party points",
            N(Landing({type})));
    for (auto [unit, cost] : std::vector<std::pair<std::string, int>>{{"Infantry Corps", 5},
                                                                      {"Militia Corps", 3},
                                                                      {"Cavalry Corps", 7},
                                                                      {"Armored Corps", 15},
                                                                      {"Marine Corps", 10}})
        add(12, "Army Corps:", unit + ": {} build points", N(cost));
    add(12, "Army Control Points:", "Surface Warfare 0 or 1: {};", N(infantry));
    add(12, "Army Control Points:", "2 or 3: {};", N(infantry2));
    add(12, "Army Control Points:", "4 or 5: {}.", N(infantry4));
    add(12, "Army Control Points:", "Cavalry and armored corps: {} more", heavy);
    add(12, "Army Control Points:", "marine corps: {} fewer", marine);
    add(12, "Army Control Points:", "villainous power: {} more", villain);
    add(12, "Army Control Points:", "Attacking civilians: {} more", pogram);
    add(12, "Army Maintenance:", "Militia Corps: {}.", Upkeep(false, 1));
    add(12, "Army Maintenance:", "Every other corps: {}.", Upkeep(false, 0));
    add(12, "Other Builds:", "Planetary Defense Unit: {} build points", "2");
    add(12, "Other Builds:", "Industrial Capacity: {} build points", "10");
    add(12, "Other Builds:", "Import Industry (from Treasury): {} treasury points", "20");
    add(12, "Other Builds:", "Terraform World: {} terraforming points", "1000");
    // Capitalises the size word by shifting its first letter, e.g. "tiny" becomes "Tiny".
    for (int size = 0; size <= 4; ++size) {
        std::string word = kSizes[size];
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        add(12, "Population Room:", word + ": {} population points", N(Room(size)));
        add(12, "Radiation:", word + ": {},", N(Radiation(size, 1)));
        add(12, "Radiation:", word + ": " + N(Radiation(size, 1)) + ", {} and", N(Radiation(size, 2)));
        add(12, "Radiation:", word + ": " + N(Radiation(size, 1)) + ", " + N(Radiation(size, 2)) + " and {}.",
            N(Radiation(size, 3)));
    }
    add(12, "Life Support:", "Hostile world: one treasury point for every {} population points", hostile);
    add(12, "Life Support:", "Barren world: one treasury point for every {} population points", barren);
    add(12, "Mining:", "at most {} on a world of potential 9", N(ResourcesMined(9, 32000)));
    for (int total : {0, 1, 2, 3, 4})
        add(12, "Research Costs:", "A total of " + N(total) + ": {}.", N(ResearchCostForTotal(total)));
    // Research costs for totals of 20 and 40.
    add(12, "Research Costs:", "as {} for 20", N(ResearchCostForTotal(20)));
    add(12, "Research Costs:", "and {} for 40", N(ResearchCostForTotal(40)));
    add(12, "Highest Technology Levels:", "Ship Damage Control {}.", "2");
    add(12, "Highest Technology Levels:", "Assimilation {}.", "4");
    add(12, "Highest Technology Levels:", "Scanner {}.", "5");
    // The least works for 1000 population points in each mood.
    add(12, "Public Works:", "At least {}: the citizens are content", N(WorksFor(1000, kLightYellow)));
    add(12, "Public Works:", "at least {}: they are very happy", N(WorksFor(1000, kLightGreen)));
    add(12, "Reputation:", "{} points: Spotless", N(FirstReputation("Spotless")));
    add(12, "Reputation:", "{} to 49 points: Excellent", N(FirstReputation("Excellent")));
    add(12, "Reputation:", "{} to 39 points: Good", N(FirstReputation("Good")));
    add(12, "Reputation:", "0 to {} points: OK", N(LastReputation("OK")));
    add(12, "Transfers:", "at most {} percent of its treasury", "10");
    add(12, "Distant Colony Modifiers:", "+{} in the home system", "5");
    add(12, "Distant Colony Modifiers:", "-{} without a known path", "7");
    add(12, "Revolt Chances:", "-5: {}.", ".417%");
    add(12, "Revolt Chances:", "Below -10: {}.", "1.00%");
    add(12, "Trade Income:", "at least {} population points", "10");
    add(12, "Limits:", "Squadrons: {} for each power", N(kSquadronsPerPower));
    add(12, "Limits:", "no more than {} jumps", N(kMaxJumps));
    add(12, "Limits:", "up to {} units a turn", "50");       // renames recorded per turn
    add(12, "Limits:", "two lines of {} characters", "80");  // diplomatic message lines
    return f;
}

// For each figure, finds its entry once, puts the figure in place of the first "{}", collapses
// blank runs and looks for the phrase in the entry text. The ASSERTs end the test at the first
// entry that isn't found exactly once.
TEST_F(RulesFigures, EveryFigureStandsInItsSentence) {
    for (const Figure& fig : Figures()) {
        SCOPED_TRACE("section " + N(fig.section) + ", entry [" + fig.head + "], phrase [" + fig.phrase + "]");
        int matches = 0;
        const std::string text = EntryText(fig.section, fig.head, matches);
        // Zero matches means no entry head starts with the prefix; two or more means the prefix is
        // too short to pick one entry.
        ASSERT_EQ(matches, 1) << "the entry must be found once";
        std::string phrase = fig.phrase;
        ASSERT_NE(phrase.find("{}"), std::string::npos);
        // Only the first "{}" is replaced.
        phrase.replace(phrase.find("{}"), 2, fig.figure);
        EXPECT_NE(text.find(OneBlank(phrase)), std::string::npos) << "missing: [" << phrase << "]\nin: " << text;
    }
}

// The scenario entries quote the message the first power sees; the quotes must be the program's own.
TEST_F(RulesFigures, ScenarioEntriesQuoteTheScenarioMessage) {
    // The match count isn't checked here; only the quoted message has to appear.
    int matches = 0;
    // The message for code 1 with 3 extra fecund worlds must appear whole in The First Goal; the
    // message for code 2 with 2 must appear in After Armageddon.
    EXPECT_NE(EntryText(11, "The First Goal:", matches).find(OneBlank(ScenarioText(1, 3))), std::string::npos)
        << ScenarioText(1, 3);
    EXPECT_NE(EntryText(11, "After Armageddon:", matches).find(OneBlank(ScenarioText(2, 2))), std::string::npos)
        << ScenarioText(2, 2);
}

}  // namespace
}  // namespace corvane
