#pragma once
// What a window's action did: done, refused with a message for the player, not saved because a
// game file could not be written, or not started because a transfer or load runs.
#include <string>

namespace corvane {

inline constexpr char kNotSavedTitle[] = "Order Not Saved";
inline constexpr char kNotSavedText[] =
    "The game files on this computer could not be written (the disk may be full or the game folder read-only). "
    "This order was not saved; the window shows what the files hold.";
// The title of every refused order, whichever window refuses it.
inline constexpr char kIllegalOrderTitle[] = "Illegal Order";
inline constexpr char kBusyTitle[] = "Please Wait";
inline constexpr char kBusyText[] = "A transfer is running.  Try again when it has finished.";

struct Outcome {
    enum class Kind { Done, Refused, NotSaved, Busy };
    Kind kind = Kind::Done;
    std::string title, text;  // the message for Refused; the fixed ones for NotSaved and Busy

    static Outcome done() { return {}; }
    static Outcome refused(std::string t, std::string x) { return {Kind::Refused, std::move(t), std::move(x)}; }
    static Outcome notSaved() { return {Kind::NotSaved, kNotSavedTitle, kNotSavedText}; }
    static Outcome busy() { return {Kind::Busy, kBusyTitle, kBusyText}; }

    bool ok() const { return kind == Kind::Done; }
    bool hasMessage() const { return !text.empty(); }
};

// Collects the setters' answers of one action, so that the player hears of a failed write once:
//   Writes w;
//   w(store.SetShipOrder(s, 5));
//   w(store.SetShipOrderTarget(s, 3));
//   return w.outcome();
class Writes {
public:
    bool operator()(bool reachedFile) {
        ok_ = ok_ && reachedFile;
        return reachedFile;
    }
    bool ok() const { return ok_; }
    Outcome outcome() const { return ok_ ? Outcome::done() : Outcome::notSaved(); }

private:
    bool ok_ = true;
};

}  // namespace corvane
