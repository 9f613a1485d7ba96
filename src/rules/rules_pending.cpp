/*
 * Supplies the notes, scenario and appendix sections, each as an empty list of display lines.
 */
#include "rules/rules_sections.h"
namespace corvane::rules_detail {
std::vector<std::string> NotesLines() { return {}; }
std::vector<std::string> ScenarioLines() { return {}; }
std::vector<std::string> AppendixLines() { return {}; }
}
