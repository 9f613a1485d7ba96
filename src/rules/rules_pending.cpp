#include "rules/rules_sections.h"
namespace corvane::rules_detail {
std::vector<std::string> ControlLines() { return {}; }
std::vector<std::string> IndustryLines() { return {}; }
std::vector<std::string> MiningLines() { return {}; }
std::vector<std::string> PopulationLines() { return {}; }
std::vector<std::string> RandomEventLines() { return {}; }
std::vector<std::string> NotesLines() { return {}; }
std::vector<std::string> ScenarioLines() { return {}; }
std::vector<std::string> AppendixLines() { return {}; }
}
