#pragma once
// A list whose highlighted row is the chosen one, and only then.

namespace corvane::kit {

class ListPanel;

// Highlights the row of `unit` (the player's choice, 0 for none) and nothing else; the current
// row follows, so the keyboard starts there. Sends no selection signal.
void ShowChosen(ListPanel& list, int unit);

}  // namespace corvane::kit
