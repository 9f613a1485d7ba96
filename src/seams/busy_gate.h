#pragma once
// The one gate between the player's clicks and the transfers and loads. While a job or an
// action that holds the gate runs, no other transfer may start and no window may write a game
// file: the FTP waits turn the event loop, so a click can arrive in the middle of a download.
//
// An action (a sign-in with its questions and download, a submission with its upload) holds the
// gate for its whole length; its own jobs still run because they start at the event-loop level
// where the hold was taken. A click that slips in during a wait comes one level deeper and is
// refused.
#include <functional>

namespace corvane {

class BusyGate {
public:
    // How deep the event loop is nested now; without one, every call counts as the same level.
    using LevelSource = std::function<int()>;

    class Ticket {
    public:
        Ticket() = default;
        Ticket(Ticket&& o) noexcept : release_(std::move(o.release_)) { o.release_ = nullptr; }
        Ticket& operator=(Ticket&&) = delete;
        Ticket(const Ticket&) = delete;
        ~Ticket() {
            if (release_) release_();
        }
        explicit operator bool() const { return static_cast<bool>(release_); }

    private:
        friend class BusyGate;
        explicit Ticket(std::function<void()> release) : release_(std::move(release)) {}
        std::function<void()> release_;
    };

    void setLevelSource(LevelSource level) { level_ = std::move(level); }

    // True while a job runs, an action holds the gate or the tables are being loaded.
    bool busy() const { return holdLevel_ >= 0 || jobRunning_ || loading_; }
    bool mayWrite() const { return !busy(); }

    // The whole of an action; empty (false) when anything else runs.
    [[nodiscard]] Ticket hold() {
        if (busy()) return {};
        holdLevel_ = level();
        return Ticket([this] { holdLevel_ = -1; });
    }
    // One transfer job: refused while another runs, and under a hold unless it is the action's own.
    [[nodiscard]] Ticket job() {
        if (jobRunning_ || loading_ || (holdLevel_ >= 0 && holdLevel_ != level())) return {};
        jobRunning_ = true;
        return Ticket([this] { jobRunning_ = false; });
    }
    // Loading the tables: the action that loads may hold the gate already.
    [[nodiscard]] Ticket load() {
        if (jobRunning_ || loading_ || (holdLevel_ >= 0 && holdLevel_ != level())) return {};
        loading_ = true;
        return Ticket([this] { loading_ = false; });
    }

private:
    int level() const { return level_ ? level_() : 0; }

    LevelSource level_;
    int holdLevel_ = -1;
    bool jobRunning_ = false;
    bool loading_ = false;
};

}  // namespace corvane
