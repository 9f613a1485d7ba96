/*
 * Builds the content of the visited-systems view from the session: caption, last-visit sentence,
 * what that visit reported of the worlds, and the six jump points. The jump points reuse JumpPoint
 * from the system page. The two text helpers turn stored visit figures into English sentences.
 */
#include "views/visited_page.h"

#include "calc/texts.h"

namespace corvane {

// For example, age 195 gives "... 6 turns ago." and age 200 gives "... last turn."
std::string LastVisitText(const std::string& power, int age) {
    const std::string head = "This system was last visited by a ship belonging to the " + power + " power";
    // 0 is no visit at all; ages above 200 do not occur and read as the latest visit.
    if (age <= 0) return "No ship belonging to the " + power + " power has visited this system.";
    if (age >= 200) return head + " last turn.";
    return head + " " + std::to_string(201 - age) + " turns ago.";
}

// The wording follows the counts. One world reads as habitable or not. Two worlds use "neither",
// "1 of" or "both". More worlds use "none", "1 of" or "h of"; for w = 5 and h = 3 it reads "3 of
// the 5 worlds in the system were habitable."
std::string VisitWorldsText(int w, int h) {
    const std::string head = "This visit reported that ";
    if (w == 1)
        return head + (h == 1 ? "the one world in the system was habitable."
                              : "the one world in the system was not habitable.");
    const std::string ws = std::to_string(w);
    if (w == 2) {
        if (h == 0) return head + "neither of the 2 worlds in the system were habitable.";
        if (h == 1) return head + "1 of the 2 worlds in the system was habitable.";
        return head + "both of the 2 worlds in the system were habitable.";
    }
    if (h == 0) return head + "none of the " + ws + " worlds in the system were habitable.";
    if (h == 1) return head + "1 of the " + ws + " worlds in the system was habitable.";
    return head + std::to_string(h) + " of the " + ws + " worlds in the system were habitable.";
}

// A system outside 1..kMaxSystem yields only the refusal and the exit button. The world report is
// read only when an age above 0 shows a visit happened; otherwise worlds stays empty.
VisitedPageContent BuildVisitedPage(const Session& s) {
    VisitedPageContent c;
    c.exit = {true, true, "Go to the Power Home Page", ""};
    const int n = s.CurrentSystem;
    if (n < 1 || n > kMaxSystem) {
        c.refusal = NothingToShow("There is no such system in this game.");
        return c;
    }
    const GameStore& st = s.store;
    const GameTables& t = st.tables();
    const int cp = s.CurrentPower;
    c.system = n;
    c.caption = t.SystemName[n] + " System";
    // The visited-systems file has no table: three single reads.
    const int age = st.GetVisitAge(cp, n);
    c.lastVisit = LastVisitText(PowerNameText(st, cp), age);
    if (age > 0) c.worlds = VisitWorldsText(st.GetVisitWorlds(cp, n), st.GetVisitHabitable(cp, n));
    // Place 7 fills jumps[0] and place 12 fills jumps[5].
    for (int place = 7; place <= 12; ++place) c.jumps[static_cast<size_t>(place - 7)] = JumpPoint(t, n, place);
    return c;
}

void ActivateVisitedView(Session& s) { s.ReturnView = View::Visited; }

}  // namespace corvane
