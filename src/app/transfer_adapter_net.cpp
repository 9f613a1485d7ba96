/*
 * Wraps TransferJobs behind the Transfers interface for the command line. NetTransfers owns a copy
 * of the settings, a progress object that shows nothing and an ExitingProgram. It builds the jobs
 * over them and forwards each call to the jobs unchanged. ExitingProgram turns a job's request to
 * stop into the real end of the process.
 */
#include "app/transfer_adapter_net.h"

#include <cstdio>
#include <cstdlib>

#include "transfer/transfer_jobs.h"

namespace corvane {
namespace {

class ExitingProgram : public Program {
public:
    // std::exit runs static destructors but not those of locals, so the jobs and the caller's
    // objects are left undestroyed when the process ends.
    [[noreturn]] void exitNow(int code) override {
        std::fflush(nullptr);
        std::exit(code);
    }
    // The command line never installs updates.
    bool startDetached(const std::string&, const std::vector<std::string>&) override { return false; }
};

// Owns what the jobs refer to, so that they live exactly as long.
class NetTransfers : public Transfers {
public:
    // jobs_ is given the member copy settings_, not the argument. This works because settings_,
    // progress_ and program_ are declared before jobs_.
    NetTransfers(Session& s, const Settings& settings, Dialogs& d, StatusLog& log)
        : settings_(settings), jobs_(s, settings_, d, progress_, log, program_) {}
    bool FetchHostEnvironment() override { return jobs_.FetchHostEnvironment(); }
    void DownloadGameData() override { jobs_.DownloadGameData(); }
    void UploadOrders() override { jobs_.UploadOrders(); }
    void UpdateProgram() override { jobs_.UpdateProgram(); }
    bool busy() const override { return jobs_.busy(); }
    std::string lastError() const override { return jobs_.lastError(); }

private:
    // Keep these three above jobs_: they are built before it and destroyed after it.
    Settings settings_;
    NullProgress progress_;
    ExitingProgram program_;
    TransferJobs jobs_;
};

}  // namespace

std::unique_ptr<Transfers> MakeNetTransfers(Session& session, const Settings& settings, Dialogs& dialogs,
                                            StatusLog& log) {
    return std::make_unique<NetTransfers>(session, settings, dialogs, log);
}

}  // namespace corvane
