/*
 * Checks the rules viewer page. Next and previous section numbers wrap around the sections 0 to
 * 12. BuildRulesPage turns section n of the rules text into its caption plus one single-cell row
 * per line, and marks any number outside the range as invalid.
 */
#include "rules/rules_page.h"

#include <gtest/gtest.h>

#include "rules/rules_text.h"

namespace corvane {
namespace {

TEST(RulesPage, NextAndPreviousWrap) {
    // From 12 the next section is 0, and from 0 the previous section is 12.
    const struct { int from, next, previous; } cases[] = {{0, 1, 12}, {1, 2, 0}, {11, 12, 10}, {12, 0, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(NextRulesSection(c.from), c.next) << c.from;
        EXPECT_EQ(PreviousRulesSection(c.from), c.previous) << c.from;
    }
}

TEST(RulesPage, SectionCaptionAndLinesInOrder) {
    for (int n = 0; n < kRulesSectionCount; ++n) {
        const RulesPageContent c = BuildRulesPage(n);
        ASSERT_TRUE(c.valid) << n;
        EXPECT_EQ(c.caption, RulesSectionText(n).caption) << n;
        ASSERT_EQ(c.lines.rows.size(), RulesSectionText(n).lines.size()) << n;
        for (size_t i = 0; i < c.lines.rows.size(); ++i)
            ASSERT_EQ(c.lines.rows[i].cells, std::vector<std::string>{RulesSectionText(n).lines[i]}) << n << ":" << i;
    }
    EXPECT_EQ(BuildRulesPage(0).caption, "Corvane Glossary");
    EXPECT_EQ(BuildRulesPage(12).caption, "Corvane Appendix A");
    // Numbers below 0 or above 12 give a page marked invalid instead of a page.
    for (const int bad : {-1, 13, 1000}) EXPECT_FALSE(BuildRulesPage(bad).valid) << bad;
}

}  // namespace
}  // namespace corvane
