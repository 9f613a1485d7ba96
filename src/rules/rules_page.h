#pragma once
// The rules viewer's page: one section's caption and lines, and the Next / Previous order, which
// wraps from Appendix A back to the glossary.
#include <string>

#include "seams/list_content.h"

namespace corvane {

struct RulesPageContent {
    bool valid = false;  // a section 0-12; the viewer leaves itself as it was otherwise
    std::string caption;
    ListContent lines;  // one column, one row per display line
};
RulesPageContent BuildRulesPage(int section);

int NextRulesSection(int section);      // 12 -> 0
int PreviousRulesSection(int section);  // 0 -> 12

}  // namespace corvane
