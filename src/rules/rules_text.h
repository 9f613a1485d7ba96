#pragma once
// The game's glossary and rules as the rules viewer shows them: thirteen sections of fixed display
// lines, already wrapped (the viewer never re-wraps). Figures that the program also computes are
// written into the lines from the functions that compute them, so the prose cannot drift from them.
#include <string>
#include <vector>

namespace corvane {

inline constexpr int kRulesSectionCount = 13;
inline constexpr int kRulesLineWidth = 150;  // no line is longer

struct RulesSection {
    const char* menuEntry = "";   // the path under "Information", e.g. "Rules > Worlds > Mining"
    const char* menuObject = "";  // the menu entry's object name, e.g. "mnuMinRls"
    const char* caption = "";     // the viewer's window caption
    std::vector<std::string> lines;
};

// Section n, 0 (the glossary) to 12 (Appendix A); an empty section without lines for any other n.
// The sections are built once, on first use, and never change afterwards.
const RulesSection& RulesSectionText(int n);

}  // namespace corvane
