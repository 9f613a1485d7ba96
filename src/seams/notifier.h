#pragma once
// Desktop notifications, as the watcher sends them. The one over the session bus lives in the
// network library; tests record what would have been shown.
#include <string>

namespace corvane {

struct Notice {
    std::string summary;  // "Game 1: turn 8 is ready" (UTF-8)
    std::string body;     // a second line, may be empty
    int gameCode = 0;     // the game it is about
};

class Notifier {
public:
    virtual ~Notifier() = default;
    // False when no notification service took it.
    virtual bool notify(const Notice& notice) = 0;
};

}  // namespace corvane
