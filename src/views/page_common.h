#pragma once
// What the browsing pages share: button states, unit pictures, where a click leads, stepping
// through units, and the naming of units at a prompt.
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/game.h"
#include "data/session.h"
#include "orders/bookkeeping.h"
#include "seams/outcome.h"
#include "views/navigation.h"
#include "views/power_page.h"

namespace corvane {

inline constexpr char kMarkerPicture[] = "ACT";
inline constexpr char kUnnamed[] = "unnamed";

inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kLightBlue{128, 192, 255};

// One button as the window shows it. `enabled` is off where the window behind it is not part
// of the program yet.
struct ButtonState {
    bool visible = true;
    bool enabled = true;
    std::string caption, toolTip;
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// A unit's picture with the unit behind it; `marker` puts the "ACT" marker beside it.
struct UnitPicture {
    int unit = 0;
    std::string picture, toolTip;
    bool marker = false;
    friend bool operator==(const UnitPicture&, const UnitPicture&) = default;
};

// Where a click leads: a view to open (the view itself again: redisplay with the new unit),
// a message to show instead, or nothing.
struct Go {
    std::optional<View> view;
    int unit = 0;
    std::optional<Refusal> message;

    static Go to(View v, int unit) { return {v, unit, std::nullopt}; }
    static Go say(std::string title, std::string text) {
        return {std::nullopt, 0, Refusal{std::move(title), std::move(text)}};
    }
    static Go stay() { return {}; }
    friend bool operator==(const Go&, const Go&) = default;
};

// Sets the selection global that the view of `go` reads (unit 0 leaves it as it is).
void Follow(Session& s, const Go& go);

// The refusal a page shows instead of its content when its selection names nothing it may show.
Refusal NothingToShow(const std::string& text);

// ---- stepping

// The unit a step lands on (0: none), or why there is none.
struct Step {
    int unit = 0;
    std::optional<Refusal> refusal;
    friend bool operator==(const Step&, const Step&) = default;
};

// The next (forward) or previous unit of an ascending list that fits, going round once; `from`
// itself comes last, so a lone fitting unit finds itself. 0 when none fits.
int StepRound(std::span<const int> ascending, int from, bool forward, const std::function<bool(int)>& fits);
// The same over the numbers 1 to last.
int StepNumbers(int last, int from, bool forward, const std::function<bool(int)>& fits);

// ---- naming

// An input box the window shows: title, prompt, default answer and the longest name it takes.
struct NamePrompt {
    std::string title, text, defaultText;
    int maxBytes = 15;
    friend bool operator==(const NamePrompt&, const NamePrompt&) = default;
};

// A Yes / No question the window asks before it calls the action again.
struct Question {
    std::string title, text;
    friend bool operator==(const Question&, const Question&) = default;
};

// What became of a typed name. `outcome` may carry a message; `askAgain` tells the window to
// show the prompt again after it; `question` (Yes: call the "Anyway" action with the same
// text, No: prompt again) comes instead of an outcome.
struct Naming {
    Outcome outcome;
    bool askAgain = false;
    std::optional<Question> question;

    static Naming of(Outcome o) {
        Naming n;
        n.outcome = std::move(o);
        return n;
    }
    static Naming again(const Refusal& r) {
        Naming n = of(Outcome::refused(r.title, r.text));
        n.askAgain = true;
        return n;
    }
    static Naming ask(Question q) {
        Naming n;
        n.question = std::move(q);
        return n;
    }
};

// Trimmed at both ends; all-blank gives "".
std::string TrimTyped(const std::string& typed);
// The name a typed text gives: trimmed, "unnamed" when blank.
std::string NameFromTyped(const std::string& typed);
// "The name you have entered is longer than N characters.  Please try again."
Refusal NameTooLong(int maxBytes);

struct NameTarget {
    int kind;                                       // rename kind of the order file
    int number;                                     // unit number
    int maxBytes;                                   // stored width
    std::string current;                            // the name now
    std::function<bool(const std::string&)> write;  // the name setter
};
// Stores a cleaned name (never "" here): nothing for the present name, any other name ("unnamed"
// too) only after its rename record, refused when the turn's 50 are taken. The caller has checked
// the gate and the unit.
Naming StoreName(Session& s, const NameTarget& target, const std::string& name);

// ---- small shared look-ups

// One numeric field of every id lo..hi (index 0 is lo), each file read once: for the long lists
// over a field that has no in-memory table. Ids outside the field read as 0.
std::vector<int> ReadFieldRange(const GameStore& store, F field, int lo, int hi);

// Picture sets of the owners met while filling one page, each read once.
class PictureSets {
public:
    explicit PictureSets(const GameStore& store) : store_(store) { cache_.fill(-1); }
    int of(int power) const;

private:
    const GameStore& store_;
    mutable std::array<int, 256> cache_;
};

// The picture of a ship as the current power sees it at its place, with its tool tip (the
// system and world views draw ships alike).
UnitPicture SeenShipPicture(const Game& g, const PictureSets& sets, int ship);

// "Experience Level: Recruit" ... "Ace"; anything above 200 is an ace too.
std::string ExperienceText(int experience);

}  // namespace corvane
