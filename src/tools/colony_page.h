#pragma once
// The colony tools: the colony output calculator, which solves the mining relation of a world for
// the one of four numbers left at 0, and the distant colony modifiers of a world with the
// estimated chance per turn of its joining a distant colony revolt.
#include <array>
#include <string>

#include "data/session.h"
#include "seams/dialogs.h"

namespace corvane {

// ---- colony output calculator
enum ColonyBox : int { kBoxWorkers = 0, kBoxPotential = 1, kBoxOutput = 2, kBoxMined = 3 };
using ColonyValues = std::array<int, 4>;

inline constexpr char kColonyCalcIntro[] =
    "To use this calculator, enter three of the values in the boxes below, leaving the value to be calculated at "
    "0.  Select the calculate button, and the calculated value will be displayed.";
inline constexpr std::array<const char*, 4> kColonyBoxLabels = {"Total Workers on World", "Resource Potential of World",
                                                                "Industrial Output of World",
                                                                "Resource Points Mined per Turn"};
inline constexpr char kNumbersOnlyTitle[] = "Enter Numbers Only!";
inline constexpr char kNumbersOnlyText[] = "Only numeric values may be entered into these boxes";

// What the calculator starts from each time it is opened: all 0 but a resource potential of 1.
ColonyValues ColonyCalcStart();
// The value of a box after the player typed `text`: 0 for an empty box; 0 with the "Enter
// Numbers Only!" message for a text that is not a number; at most 32000, 0 below 1, otherwise
// rounded to a whole number.
int ColonyBoxValue(const std::string& text, Dialogs& dialogs);
// The Calculate button's readiness: a potential and at least two of workers, output and mined.
bool ColonyCalcReady(const ColonyValues& v);

struct ColonyCalcResult {
    ColonyValues values{};
    int resultBox = -1;  // the box holding the solved value; -1 when nothing was calculated
};
// Calculate: clamps the four values (with a message for each value out of bounds), refuses
// incomplete data, and solves for workers, mined or output, in that order of preference.
ColonyCalcResult ColonyCalculate(ColonyValues v, Dialogs& dialogs);

// ---- distant colony modifiers
inline constexpr int kColonyModifierRows = 6;

struct ColonyModifiersContent {
    std::string caption;
    std::array<std::string, kColonyModifierRows + 1> descr;  // row 6: "Total Modifiers:"
    std::array<int, kColonyModifierRows + 1> values{};       // row 6: the total
    std::string explanation;                                 // the line under the total
    bool chanceShown = false;                                // the percentage and its second line
    std::string percent, explanation2;
};
ColonyModifiersContent BuildColonyModifiers(const Session& s, int world);
// ".028%" for a total of -1 ... "1.00%" below -10; "" for a total of 0 or more.
std::string RevoltChance(int total);
// "+5", "0", "-3".
std::string SignedValue(int v);

}  // namespace corvane
