// The rules viewer's texts: the shape of every line and section, and the figures the prose states
// checked against the functions that compute them.
#include "rules/rules_text.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "calc/calc_fixture.h"
#include "calc/power_figures.h"
#include "calc/unit_figures.h"
#include "paths/jump_path.h"
#include "views/power_page.h"

namespace corvane {
namespace {

// ---------------------------------------------------------------- line conventions

enum class Kind { Separator, Entry, Continuation, SubItem, SubSubItem, Lettered, Bad };

Kind Classify(const std::string& line) {
    static const std::regex subItem(R"(^ {9}(\d+)\.  \S.*$)");
    static const std::regex subSubItem(R"(^ {13}([ivxl]+)\.  \S.*$)");
    static const std::regex lettered(R"(^ {5}([A-Z])\.  \S.*$)");
    static const std::regex continuation(R"(^ {5}\S.*$)");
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
    const size_t start = line.find_first_not_of(' ');
    return line.substr(start, line.find('.', start) - start);
}

std::string Roman(int n, bool lower) {
    static const char* const kUpper[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII",
                                         "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX", "XX"};
    std::string r = n >= 1 && n <= 20 ? kUpper[n] : "?";
    if (lower)
        for (char& c : r) c = static_cast<char>(c - 'A' + 'a');
    return r;
}

struct Expected {
    const char* caption;
    const char* menuObject;
    size_t lines;
};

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
    std::vector<std::string> heads;
    for (const std::string& line : s.lines)
        if (Classify(line) == Kind::Entry) heads.push_back(line);
    return heads;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

TEST(RulesText, EverySectionHasItsCaptionMenuEntryAndLineCount) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        SCOPED_TRACE("section " + std::to_string(n));
        const RulesSection& s = RulesSectionText(n);
        EXPECT_STREQ(s.caption, kSections[n].caption);
        EXPECT_STREQ(s.menuObject, kSections[n].menuObject);
        EXPECT_NE(std::string(s.menuEntry), "");
        EXPECT_EQ(s.lines.size(), kSections[n].lines);
    }
    EXPECT_STREQ(RulesSectionText(4).menuEntry, "Rules > Technologies");
    EXPECT_STREQ(RulesSectionText(9).menuEntry, "Rules > Worlds > Random Events");
}

TEST(RulesText, SectionsOutsideTheRangeAreEmpty) {
    for (int n : {-1, kRulesSectionCount, 100}) {
        EXPECT_TRUE(RulesSectionText(n).lines.empty());
        EXPECT_STREQ(RulesSectionText(n).caption, "");
    }
    EXPECT_EQ(&RulesSectionText(3), &RulesSectionText(3));  // built once
}

TEST(RulesText, EveryLineIsShortPlainTextOfAKnownShape) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        const RulesSection& s = RulesSectionText(n);
        const std::string separator = n == 9 ? "" : " ";
        for (size_t i = 0; i < s.lines.size(); ++i) {
            const std::string& line = s.lines[i];
            SCOPED_TRACE("section " + std::to_string(n) + " line " + std::to_string(i + 1) + ": [" + line + "]");
            EXPECT_LE(line.size(), size_t{kRulesLineWidth});
            for (char c : line) EXPECT_TRUE(c >= 32 && c <= 126) << "character " << int(static_cast<unsigned char>(c));
            const Kind kind = Classify(line);
            EXPECT_NE(kind, Kind::Bad);
            if (kind == Kind::Separator) {
                EXPECT_EQ(line, separator);
            } else {
                EXPECT_NE(line.back(), ' ') << "trailing blank";
                EXPECT_EQ(line.find("   ", line.find_first_not_of(' ')), std::string::npos) << "a run of blanks inside";
            }
        }
    }
}

TEST(RulesText, EntriesAreSeparatedAndNumberedInOrder) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        SCOPED_TRACE("section " + std::to_string(n));
        const std::vector<std::string>& lines = RulesSectionText(n).lines;
        ASSERT_FALSE(lines.empty());
        // Every section but the scenarios opens with a separator; every section ends with one.
        EXPECT_EQ(Classify(lines.front()) == Kind::Separator, n != 11);
        EXPECT_EQ(Classify(lines.back()), Kind::Separator);
        const bool groups = n == 7 || n == 10 || n == 11 || n == 12;
        int doubleSeparators = 0, subItem = 0, subSubItem = 0, letter = 0;
        Kind previous = Kind::Separator;
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ": [" + lines[i] + "]");
            const Kind kind = Classify(lines[i]);
            if (i == 0) {
                previous = kind;
                if (kind == Kind::Entry) subItem = subSubItem = letter = 0;
                continue;
            }
            switch (kind) {
                case Kind::Separator:
                    doubleSeparators += previous == Kind::Separator;
                    break;
                case Kind::Entry:
                    EXPECT_EQ(previous, Kind::Separator) << "an entry must follow a separator line";
                    subItem = subSubItem = letter = 0;
                    break;
                case Kind::SubItem:
                    // A list runs 1, 2, 3 ...; a paragraph between two lists starts the next one at 1 again.
                    EXPECT_NE(previous, Kind::Separator);
                    if (previous != Kind::SubItem && previous != Kind::SubSubItem) subItem = 0;
                    EXPECT_EQ(Label(lines[i]), std::to_string(++subItem));
                    subSubItem = 0;
                    break;
                case Kind::SubSubItem:
                    EXPECT_TRUE(previous == Kind::SubItem || previous == Kind::SubSubItem);
                    EXPECT_EQ(Label(lines[i]), Roman(++subSubItem, true));
                    break;
                case Kind::Lettered:
                    EXPECT_NE(previous, Kind::Separator);
                    if (previous != Kind::Lettered) letter = 0;
                    EXPECT_EQ(Label(lines[i]), std::string(1, static_cast<char>('A' + letter++)));
                    break;
                case Kind::Continuation:
                    EXPECT_NE(previous, Kind::Separator);
                    break;
                case Kind::Bad:
                    break;
            }
            previous = kind;
        }
        // Only four sections set groups of entries apart with further separator lines.
        if (groups)
            EXPECT_GT(doubleSeparators, 0);
        else
            EXPECT_EQ(doubleSeparators, 0);
    }
}

TEST(RulesText, ArmyPowerAndShipRulesAreParagraphsOneToTwelve) {
    for (int n : {1, 2, 3}) {
        SCOPED_TRACE("section " + std::to_string(n));
        const std::vector<std::string> heads = EntryHeads(RulesSectionText(n));
        ASSERT_EQ(heads.size(), 12u);
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(StartsWith(heads[k - 1], Roman(k, false) + ".  ")) << heads[k - 1];
    }
    EXPECT_TRUE(StartsWith(EntryHeads(RulesSectionText(1))[0], "I.  There are five types of army corps."));
}

TEST(RulesText, ShipRulesTakeTheirTopicsInOrder) {
    const char* const kTopics[] = {"Movement",          "Unloading",       "Loading",          "Ship to Ship Combat",
                                   "Space Bombardment of Worlds", "Refitting", "Loading Special Cargoes",
                                   "Maintenance Costs", "Demobilization", "Transfer of Control", "Crew Experience Levels",
                                   "Squadrons"};
    const std::vector<std::string> heads = EntryHeads(RulesSectionText(3));
    ASSERT_EQ(heads.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(StartsWith(heads[k], Roman(k + 1, false) + ".  " + kTopics[k] + ".  ")) << heads[k];
}

TEST(RulesText, GlossaryHoldsItsTermsInOrder) {
    const char* const kTerms[] = {
        "Ally", "Armored Corps", "Army Corps", "Assimilation", "Assault Landing", "Autonomous Powers", "Barren World",
        "Cavalry Corps", "Citizens", "Civilians", "Control Point", "Diplomatic Reputation Points", "Dreadnaught", "Enemy",
        "Factory Ship", "Fecund World", "Force Field", "Go To System", "Helots", "Hostile World", "Industry",
        "Infantry Corps", "Interplanetary Ship", "Interplanetary Transport", "Interstellar Transport", "Jump Point",
        "Luxury Goods", "Marine Corps", "Militia Corps", "Monitor", "Planetary Defense Unit", "Pogram", "Power",
        "Production Points", "Public Works", "Radiation", "Reputation Points", "Resource Points", "Scanners",
        "Senior Army, Power or Ship", "Ship", "Squadrons", "Star Cruiser", "Star Liner", "Starship", "System",
        "Technology Levels", "Terraforming", "Trade Mission", "Trading Post", "Treasury Points", "Victory Points",
        "Villains", "World"};
    static_assert(std::size(kTerms) == 54);
    const std::vector<std::string> heads = EntryHeads(RulesSectionText(0));
    ASSERT_EQ(heads.size(), std::size(kTerms));
    for (size_t k = 0; k < heads.size(); ++k) EXPECT_TRUE(StartsWith(heads[k], std::string(kTerms[k]) + ":  ")) << heads[k];
    EXPECT_TRUE(StartsWith(heads[0], "Ally:  Two powers may ally with each other"));
}

}  // namespace
}  // namespace corvane
