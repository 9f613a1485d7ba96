/*
 * Builds the thirteen rules sections for the viewer from one fixed table of menu entry, object
 * name, caption and line builder, and turns fractions into the treasury wording the section
 * builders use. RulesSectionText fills a function-local static array on its first call by running
 * every builder once, in table order. Later calls only index that array. Any index outside 0 to
 * kRulesSectionCount - 1 gets a shared empty section.
 */
#include "rules/rules_text.h"

#include <array>
#include <numeric>

#include "rules/rules_sections.h"

namespace corvane {

namespace rules_detail {

// The fraction is reduced by its greatest common divisor before a wording is chosen. So 6/12 reads
// "half a treasury point", 4/2 reads "2 treasury points", and 3/8 falls through to "3/8 of a
// treasury point".
std::string TreasuryShare(int numerator, int denominator) {
    // A zero or negative denominator returns an empty string instead of dividing.
    if (denominator <= 0) return "";
    const int common = std::gcd(numerator, denominator);
    const int num = common ? numerator / common : 0, den = common ? denominator / common : 1;
    // A zero numerator reduces to 0/1 here, since gcd(0, d) is d, and reads "0 treasury points".
    if (den == 1) return num == 1 ? "one treasury point" : N(num) + " treasury points";
    if (num == 1) {
        switch (den) {
            case 2: return "half a treasury point";
            case 4: return "a quarter of a treasury point";
            case 8: return "an eighth of a treasury point";
            case 16: return "a sixteenth of a treasury point";
            default: break;
        }
    }
    return N(num) + "/" + N(den) + " of a treasury point";
}

}  // namespace rules_detail

namespace {

using Builder = std::vector<std::string> (*)();

struct SectionHead {
    const char* menuEntry;
    const char* menuObject;
    const char* caption;
    Builder lines;
};

// Row order is section order: index n of RulesSectionText is row n, so reordering rows renumbers
// the sections.
constexpr std::array<SectionHead, kRulesSectionCount> kHeads = {{
    {"Glossary", "mnuGlos", "Corvane Glossary", rules_detail::GlossaryLines},
    {"Rules > Armies", "mnuArmRls", "Corvane Army Rules", rules_detail::ArmyLines},
    {"Rules > Powers", "mnuPwrRls", "Corvane Power Rules", rules_detail::PowerLines},
    {"Rules > Ships", "mnuShpRls", "Corvane Ship Rules", rules_detail::ShipLines},
    {"Rules > Technologies", "mnuTechRls", "Corvane Technology Rules", rules_detail::TechnologyLines},
    {"Rules > Worlds > Control", "mnuWrldConRls", "Corvane World Control Rules", rules_detail::ControlLines},
    {"Rules > Worlds > Industry", "mnuIndRls", "Corvane Industry and Production Rules", rules_detail::IndustryLines},
    {"Rules > Worlds > Mining", "mnuMinRls", "Corvane Resource Mining Rules", rules_detail::MiningLines},
    {"Rules > Worlds > Population", "mnuPopRls", "Corvane Population Rules", rules_detail::PopulationLines},
    {"Rules > Worlds > Random Events", "mnuRndEvts", "Corvane World Random Events", rules_detail::RandomEventLines},
    {"Notes and Hints", "mnuNotes", "Corvane Designer's Notes and Hints on Game Play", rules_detail::NotesLines},
    {"Scenarios", "mnuScen", "Corvane Scenario Rules", rules_detail::ScenarioLines},
    {"Rules > Appendix A", "mnuApp", "Corvane Appendix A", rules_detail::AppendixLines},
}};

std::array<RulesSection, kRulesSectionCount> BuildSections() {
    std::array<RulesSection, kRulesSectionCount> sections;
    for (size_t i = 0; i < kHeads.size(); ++i)
        sections[i] = {kHeads[i].menuEntry, kHeads[i].menuObject, kHeads[i].caption, kHeads[i].lines()};
    return sections;
}

}  // namespace

const RulesSection& RulesSectionText(int n) {
    // Fixed text, built once from the figure functions; nothing changes it afterwards.
    static const std::array<RulesSection, kRulesSectionCount> sections = BuildSections();
    // Returned by reference for any out-of-range n; its empty fields come from RulesSection's
    // defaults.
    static const RulesSection none{};
    return n >= 0 && n < kRulesSectionCount ? sections[static_cast<size_t>(n)] : none;
}

}  // namespace corvane
