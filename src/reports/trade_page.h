#pragma once
// The trade, diplomatic and mining reports: the trading posts that bring the power trade
// income, the powers it has met with their alliance and reputation, and how the mining figure
// of CurrentWorld comes about.
#include <string>

#include "data/session.h"
#include "seams/colours.h"
#include "seams/list_content.h"

namespace corvane {

// "+ 0", "+1/2", "+ 1", "+ 2" for 0, 1, 2 and 4 half points.
std::string TradePointsText(int halves);
// How the current power sees the controller of a world: "Uncontrolled World", a name, or a
// name with " (allies)", " (hostile)" or " (freindly)".
std::string ControllerText(const GameTables& t, const GameStore& store, int owner, int me);

struct TradeReportContent {
    std::string caption;
    std::string total;  // whole trade points
    ListContent list;
};
TradeReportContent BuildTradeReport(const Session& s);

// The reputation words of the diplomatic report with their colour.
ColouredText DiplomaticReputation(int reputation);
struct DiplomaticReportContent {
    std::string caption;
    ListContent list;  // each row coloured by its reputation
};
DiplomaticReportContent BuildDiplomaticReport(const Session& s);

struct MiningReportContent {
    std::string caption;
    int mined = 0, citizens = 0, others = 0, workers = 0, industry = 0, miners = 0;
    std::string nextStep;  // "" hides it
    std::string last;
};
MiningReportContent BuildMiningReport(const Session& s);

}  // namespace corvane
