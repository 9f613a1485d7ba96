#pragma once
// Printable data: what the power knows, written as a plain text file the player can print with
// any tool. Each button writes a fresh file with a heading and one or more sections.
#include <filesystem>
#include <string>
#include <vector>

#include "data/session.h"
#include "seams/outcome.h"

namespace corvane {

enum class PrintSection { PowerData, OwnedWorlds, Ships, Armies, KnownSystems, OtherWorlds };

// The sections each button writes, in their order.
std::vector<PrintSection> PowerDataSections();  // cmdPowerData
std::vector<PrintSection> AllDataSections();    // cmdAllData

// The default destination: "Corvane" + game id + "T" + turn + ".txt" in the data root (the
// folder the program keeps its games in).
std::filesystem::path DefaultPrintFile(const Session& s);

// "Recruit, " ... "Ace, "; "" above 200.
std::string PrintExperience(int experience);
// What the last visit to a system reported, with its known jump points.
std::string VisitReportText(int worlds, int habitable, int jumpPoints);

// The file's lines (without line ends): the heading, then the sections.
std::vector<std::string> PrintableLines(const Session& s, const std::vector<PrintSection>& sections);

inline constexpr char kPrintFailedTitle[] = "File Not Written";
// Writes the lines, each ended by CR LF, replacing the file as a whole (an old file stays
// untouched when the write fails).
Outcome DoWritePrintable(Session& s, const std::filesystem::path& file, const std::vector<PrintSection>& sections);

}  // namespace corvane
