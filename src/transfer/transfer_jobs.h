#pragma once
// The four transfer jobs: the currency test before sign-in, the full data download, the upload
// of orders and messages, and the client update. Each runs in one FTP connection and leaves
// its outcome in Session::TransferStatus (0 success, 1 a file failed, 100 no connection).
//
//   TransferJobs jobs(session, settings, dialogs, progress, statusLog, program);
//   auto hold = session.busy.hold();  // the whole action: nothing else may transfer meanwhile
//   if (!hold) return;                // another sign-in, download or submission is running
//   jobs.DownloadGameData();
//   if (session.TransferStatus != 0) { /* ask "Retry Download?" */ }
#include <filesystem>
#include <functional>
#include <string>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/settings.h"
#include "seams/transfers.h"

namespace corvane {

class FtpEngine;

namespace transfer_text {
inline constexpr const char* kNoConnectionTitle = "No Connection";
inline constexpr const char* kNoConnection =
    "No connection with the website could be established.  This program requires an internet connection to be "
    "established before this command will be functional.  If you do not have an internet connection established, "
    "please exit this program and establish a connection.  If you do have a connection, please try again later as "
    "there may be a technical difficulty with the webserver.";
inline constexpr const char* kDownloadTitle = "Downloading Data Files\r- Please Wait";
inline constexpr const char* kUploadTitle = "Uploading Order Files\r- Please Wait";
inline constexpr const char* kFinishedTitle = "Finished";
inline constexpr const char* kFinished = "File download complete";
inline constexpr const char* kSubmittedTitle = "Orders Submitted";
inline constexpr const char* kSubmitted =
    "The orders for this power have been submitted.  You may change or update these orders at any time before the "
    "turn has been calculated simply by resubmitting a new orders set incorporating any desired changes.";
inline constexpr const char* kNewVersionTitle = "Newer Software Version Available";
inline constexpr const char* kPleaseUpdateTitle = "Please Update Software";
inline constexpr const char* kPleaseUpdate =
    "Since you chose not to allow the game to automatically update the software, you will have to do this "
    "yourself.  Please contact the game referee if you have any questions about how to do this.";
inline constexpr const char* kDownloadErrorTitle = "Download Error";
inline constexpr const char* kDownloadError =
    "There was an error durring the download.  Either try to download the software update again another time or "
    "contact the game referee.";
inline constexpr const char* kUpdateRefusedTitle = "Update Refused";
inline constexpr const char* kUpdaterMissingTitle = "Batch File Missing";
inline constexpr const char* kUpdaterMissing =
    "The DOS batch file neccessary to run the auto-update appears missing from your computer.  Please contact the "
    "game referee and inform him of the problem.";
}  // namespace transfer_text

// The update question for a newest-version byte such as 51 ("Version 5.1 of ...").
std::string UpdateQuestion(int newestVersion);
// Why an update was not installed, for the "Update Refused" message.
std::string UpdateRefusedText(const std::string& reason);

// Staging folders of downloads in the game folder start with this.
inline constexpr const char* kStagingPrefix = ".incoming.";

// Host folder of client updates and the files fetched from it.
inline constexpr const char* kUpdateFolder = "ProgBU";
inline constexpr const char* kUpdateArchive = "CorvanePlayerInt.zip";
inline constexpr const char* kUpdateSignature = "CorvanePlayerInt.zip.sig";  // Ed25519, in hexadecimal
inline constexpr const char* kUpdateDigest = "CorvanePlayerInt.zip.sha256";  // "hex  name" as sha256sum writes
// The update installer beside the program when the settings name none. It is started by its
// absolute path, without a shell, with the staging folder (a private folder in the installer's
// own folder holding the checked archive's files, unpacked by the client) and then the settings
// of this client's command line as its arguments; it moves those files into place, all or none,
// and starts the new client, or on any failure the present one, with those settings.
inline constexpr const char* kDefaultUpdater = "corvane-update";

// The jobs over FTP, as the sign-in, the home page, the submission and the command line call them.
class TransferJobs : public Transfers {
public:
    TransferJobs(Session& session, const Settings& settings, Dialogs& dialogs, Progress& progress, StatusLog& log,
                 Program& program);
    ~TransferJobs() override;
    TransferJobs(const TransferJobs&) = delete;
    TransferJobs& operator=(const TransferJobs&) = delete;

    // A job asked for while another transfer runs does nothing and leaves TransferStatus alone.

    // Fetches the host's Environ.Dat into the game folder as Test.Dat; the local Environ.Dat is
    // never touched. True when Test.Dat arrived whole and not empty; false on failure, on no
    // connection ("No Connection" shown, TransferStatus 100) and when another transfer runs.
    bool FetchHostEnvironment() override;
    // Fetches the fourteen game files and the power's XMR, XPE, XSV files into a staging folder
    // and puts them in place only when all arrived whole (Environ.Dat last, and only when it is
    // not empty and not older than Session::HostTurn); then stamps the message and order files
    // with the new turn and says "File download complete". On any failure the game folder is
    // left exactly as it was.
    void DownloadGameData() override;
    // Sends the power's XMS and XPO files; "Orders Submitted" only when both arrived.
    void UploadOrders() override;
    // Offers the newer client named in the environment file; on OK fetches the archive with its
    // signature (and digest), and only when the archive is signed by a trusted key (or, where
    // the settings accept unsigned updates, passes its checksums) and raises the version,
    // unpacks it into a staging folder beside the updater, starts the updater and ends the run.
    // Otherwise "Update Refused", and the run goes on.
    void UpdateProgram() override;
    bool busy() const override { return session_.busy.busy(); }

    // Why the last job failed, for the command line (never holds the password).
    std::string lastError() const override { return lastError_; }

    std::filesystem::path gameFolder() const;
    // Where the last download gathered its files: a new folder in the game folder, removed when
    // the download ends.
    std::filesystem::path stagingFolder() const;
    // Runs in a download after every file is written and synced, before the first is put in
    // place; false stops the install there, as a power cut would (for tests).
    void setBeforeInstall(std::function<bool()> hook) { beforeInstall_ = std::move(hook); }

private:
    std::string startJob();
    bool connect(FtpEngine& ftp, const std::string& folder);
    void noConnection();
    void failed(const std::string& why);

    Session& session_;
    const Settings& settings_;
    Dialogs& dialogs_;
    Progress& progress_;
    StatusLog& log_;
    Program& program_;
    std::string lastError_;
    std::filesystem::path stage_;
    std::function<bool()> beforeInstall_;
};

// Test.Dat: the host's environment file while the currency test runs.
std::filesystem::path TestFilePath(const Session& session);
void RemoveTestFile(const Session& session);

}  // namespace corvane
