#pragma once
// The transfer jobs as the sign-in, the home page and the submission see them. The FTP
// implementation lives in the network library; tests give scripted ones.
#include <string>

namespace corvane {

// The callers' questions after a failed download.
inline constexpr char kRetryDownloadTitle[] = "Retry Download?";
inline constexpr char kRetryDownloadText[] =
    "An error occured while attempting to download the game data files.  Select 'OK' to attempt another download, "
    "or 'Cancel' to exit the game and try again later:";
inline constexpr char kFailedConnectionTitle[] = "Failed Connection";
inline constexpr char kFailedConnectionText[] =
    "An error occured while attempting to download the game data files.  Please exit the game and try again later:";

class Transfers {
public:
    virtual ~Transfers() = default;
    // Leaves the host's current Environ.Dat in the game folder as Test.Dat; false when it could not.
    virtual bool FetchHostEnvironment() = 0;
    // Each sets Session::TransferStatus (0 success, 1 a file failed, 100 no connection).
    virtual void DownloadGameData() = 0;
    virtual void UploadOrders() = 0;
    virtual void UpdateProgram() = 0;
    // True while a job runs: no second job, sign-in or submission may start then.
    virtual bool busy() const = 0;
    // Why the last job failed, for a report (the host's reply, the time limit that ran out, ...);
    // empty when it did not fail or does not say. Never holds the password.
    virtual std::string lastError() const { return {}; }
};

}  // namespace corvane
