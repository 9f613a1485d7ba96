#pragma once
// The industrial report: the treasury projected for the coming turn and every world the power
// controls with its industry, stockpile, build project, estimated completion and what it pays
// into the treasury. A click on a row opens the world view.
#include <string>

#include "calc/game.h"
#include "data/session.h"
#include "seams/colours.h"
#include "seams/list_content.h"

namespace corvane {

// What the project of a build code costs on world w (0 for codes without a cost).
int BuildCost(const Game& g, int world);
// The world's income for the turn with production `production`.
int WorldIncome(const GameTables& t, int world, int production, int buildCost);
// Turns to complete a project of cost C with production Q and progress H: 0 none, 1 next turn.
int CompletionTurns(int cost, int production, int progress);
// "No Progress", "Next Turn" or "T Turns".
std::string CompletionText(int turns);

struct IndustryReportContent {
    std::string caption;
    std::string treasury, income, expenses, total;  // lblTreas, lblIncome, lblExpenses, lblTot
    bool totalNegative = false;                     // lblTot in red
    ListContent list;
};
IndustryReportContent BuildIndustryReport(const Session& s);

}  // namespace corvane
