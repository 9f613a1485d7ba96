/*
 * Turns one rules section into a page whose one-column list has the section caption as its header
 * and one row per text line, and steps the section index forward and back with wraparound.
 */
#include "rules/rules_page.h"

#include "rules/rules_text.h"

namespace corvane {

RulesPageContent BuildRulesPage(int section) {
    RulesPageContent c;
    // An out-of-range index returns the default content, with valid false and no rows.
    if (section < 0 || section >= kRulesSectionCount) return c;
    const RulesSection& r = RulesSectionText(section);
    c.valid = true;
    c.caption = r.caption;
    c.lines.headers = {r.caption};
    c.lines.rows.reserve(r.lines.size());
    for (const std::string& line : r.lines) {
        ListRow row;
        row.cells = {line};
        c.lines.rows.push_back(std::move(row));
    }
    return c;
}

// An index past either end also restarts at section 0.
int NextRulesSection(int section) { return section >= kRulesSectionCount - 1 || section < 0 ? 0 : section + 1; }
int PreviousRulesSection(int section) {
    return section <= 0 || section >= kRulesSectionCount ? kRulesSectionCount - 1 : section - 1;
}

}  // namespace corvane
