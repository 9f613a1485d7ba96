#pragma once
// The builders of the thirteen sections' lines and the helpers that write figures into them.
// Line conventions: an entry starts without leading blanks and continues with five; sub-items
// have nine blanks and "1.  ", sub-sub-items thirteen and "i.  ", lettered items five and "A.  ";
// a line with one blank ends each entry (an empty line in the random events).
#include <string>
#include <vector>

#include "calc/jump_path.h"
#include "calc/power_figures.h"
#include "calc/texts.h"
#include "calc/unit_figures.h"

namespace corvane::rules_detail {

inline std::string N(int v) { return std::to_string(v); }
// A share of a treasury point in words: "2 treasury points", "one treasury point", "half a
// treasury point", "a quarter of a treasury point", "an eighth of a treasury point".
std::string TreasuryShare(int numerator, int denominator);

std::vector<std::string> GlossaryLines();
std::vector<std::string> ArmyLines();
std::vector<std::string> PowerLines();
std::vector<std::string> ShipLines();
std::vector<std::string> TechnologyLines();
std::vector<std::string> ControlLines();
std::vector<std::string> IndustryLines();
std::vector<std::string> MiningLines();
std::vector<std::string> PopulationLines();
std::vector<std::string> RandomEventLines();
std::vector<std::string> NotesLines();
std::vector<std::string> ScenarioLines();
std::vector<std::string> AppendixLines();

}  // namespace corvane::rules_detail
