#pragma once
// A Transfers double: each job takes its outcome from a script (0 when the script is empty),
// runs an optional action first (to leave files as the real job would) and counts its calls.
#include <deque>
#include <functional>
#include <string>

#include "data/session.h"
#include "seams/transfers.h"

namespace corvane::testing {

class ScriptedTransfers : public Transfers {
public:
    explicit ScriptedTransfers(Session& s) : s_(s) {}

    bool FetchHostEnvironment() override { return run(fetch) == 0; }
    void DownloadGameData() override { run(download); }
    void UploadOrders() override { run(upload); }
    void UpdateProgram() override { run(update); }
    bool busy() const override { return busyFlag; }
    std::string lastError() const override { return lastError_; }

    struct Job {
        std::deque<int> statuses;      // TransferStatus of the next calls: 0, 1 or 100
        std::string error;             // what a failed call gives as its reason
        std::function<void()> action;  // what the job does before it ends (any status)
        int calls = 0;
    };
    Job fetch, download, upload, update;
    bool busyFlag = false;

private:
    int run(Job& job) {
        ++job.calls;
        s_.TransferStatus = 0;
        if (job.action) job.action();
        if (!job.statuses.empty()) {
            s_.TransferStatus = job.statuses.front();
            job.statuses.pop_front();
        }
        lastError_ = s_.TransferStatus == 0 ? "" : job.error;
        return s_.TransferStatus;
    }
    Session& s_;
    std::string lastError_;
};

}  // namespace corvane::testing
