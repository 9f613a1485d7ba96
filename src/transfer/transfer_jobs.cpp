#include "transfer/transfer_jobs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "data/file_io.h"
#include "data/layout.h"
#include "orders/order_file.h"
#include "transfer/ftp_engine.h"
#include "update/update_check.h"

namespace corvane {
namespace fs = std::filesystem;
using namespace transfer_text;

namespace {

int PercentAfter(const std::string& name) {
    struct Step {
        const char* file;
        int percent;
    };
    static constexpr Step kSteps[] = {{"Allies.Dat", 8},   {"Army1.Dat", 17}, {"Army2.Dat", 25}, {"Army3.Dat", 25},
                                      {"Environ.Dat", 33}, {"Power.Dat", 42}, {"Sched.Dat", 50}, {"Ship1.Dat", 58},
                                      {"Ship2.Dat", 67},   {"Ship3.Dat", 67}, {"Squad.Dat", 67}, {"System.Dat", 75},
                                      {"World1.Dat", 83},  {"World2.Dat", 92}};
    for (const Step& s : kSteps)
        if (name == s.file) return s.percent;
    return 100;  // the power's own files come last
}

QString ToQString(const fs::path& p) { return QString::fromStdString(p.string()); }

// What a fetch of this file may bring: its catalogue size, or the fixed limit for the files
// that have none.
qint64 FetchLimitFor(const std::string& name) {
    for (const FileId f : kGameFiles)
        if (name == FileName(f)) return CatalogueSize(f);
    if (name.rfind("XSV", 0) == 0) return CatalogueSize(FileId::Visited);
    return kDefaultFetchLimit;
}

// Why a fetched environment file must not be installed; "" when it may. An empty one would leave
// no game to sign in to, and one older than the turn the currency test saw is not the new turn.
std::string EnvironmentFault(const fs::path& environ, int hostTurn) {
    if (QFileInfo(ToQString(environ)).size() <= 0) return "the game host sent an empty Environ.Dat";
    const int turn = fileio::GetI16(fileio::ReadAt(environ, 1, 2), 1);
    if (hostTurn > 0 && turn < hostTurn)
        return "the game host sent Environ.Dat of turn " + std::to_string(turn) + ", older than the turn " +
               std::to_string(hostTurn) + " it announced";
    return "";
}

}  // namespace

std::string UpdateRefusedText(const std::string& reason) {
    return "The software update on the game host was not installed: " + reason +
           ".  The game goes on with this version of the player interface.";
}

std::string UpdateQuestion(int v) {
    return "Version " + std::to_string(v / 10) + "." + std::to_string(v % 10) +
           " of the player interface is now available on line.  You may allow your computer to automatically update "
           "the game software by clicking 'OK.'  If you do not wish to allow this, then click 'Cancel.'  (Your "
           "computer will drop into DOS and use a batch file and FTP to download the new game software.  When this "
           "is complete, the game will restart.)";
}

fs::path TestFilePath(const Session& s) { return s.DataRoot / GameFolderName(s.GameNumber) / "Test.Dat"; }

void RemoveTestFile(const Session& s) {
    if (GameFolderName(s.GameNumber).empty()) return;
    fileio::RemoveQuietly(TestFilePath(s));
}

TransferJobs::TransferJobs(Session& session, const Settings& settings, Dialogs& dialogs, Progress& progress,
                           StatusLog& log, Program& program)
    : session_(session), settings_(settings), dialogs_(dialogs), progress_(progress), log_(log), program_(program) {
    // A click during an FTP wait arrives one event-loop level deeper than the action it interrupts.
    session_.busy.setLevelSource([] { return QThread::currentThread()->loopLevel(); });
}

TransferJobs::~TransferJobs() = default;

fs::path TransferJobs::gameFolder() const { return session_.DataRoot / GameFolderName(session_.GameNumber); }

fs::path TransferJobs::stagingFolder() const { return stage_; }

// The first failure of a job is its cause; later ones follow from it.
// The engine reports a failed transfer; the job's outcome is set here.
void TransferJobs::failed(const std::string& why) {
    session_.TransferStatus = 1;
    if (lastError_.empty()) lastError_ = why;
}

// Clears the last outcome and names the game's folder; "" (a failure, status 1) when no game is selected.
std::string TransferJobs::startJob() {
    lastError_.clear();
    session_.TransferStatus = 0;
    const std::string folder = GameFolderName(session_.GameNumber);
    if (folder.empty()) {
        session_.TransferStatus = 1;
        lastError_ = "no game selected";
    }
    return folder;
}

// Logs in and changes to the folder; otherwise says "No Connection" and sets status 100.
bool TransferJobs::connect(FtpEngine& ftp, const std::string& folder) {
    if (ftp.FtpConnect(folder)) return true;
    lastError_ = ftp.lastError();
    ftp.Quit();
    noConnection();
    return false;
}

void TransferJobs::noConnection() {
    // The status list is hidden in every job: nothing is running once this message shows.
    log_.hide();
    dialogs_.inform(kNoConnectionTitle, kNoConnection);
    session_.TransferStatus = 100;
}

bool TransferJobs::FetchHostEnvironment() {
    const BusyGate::Ticket job = session_.busy.job();
    if (!job) return false;
    const std::string folder = startJob();
    if (folder.empty()) return false;
    fileio::CreateFolderQuietly(gameFolder());
    RemoveTestFile(session_);  // a stale one must not pass for the host's

    FtpEngine ftp(session_, settings_, log_);
    if (!connect(ftp, folder)) return false;
    ftp.setFetchLimit(CatalogueSize(FileId::Environ));
    // Straight into Test.Dat: the local Environ.Dat is never moved.
    if (!ftp.Fetch(FileName(FileId::Environ), TestFilePath(session_))) failed(ftp.lastError());
    ftp.Quit();
    log_.hide();
    if (session_.TransferStatus == 0) {
        if (const std::string fault = EnvironmentFault(TestFilePath(session_), 0); !fault.empty()) {
            failed(fault);
            RemoveTestFile(session_);
        }
    }
    return session_.TransferStatus == 0;
}

void TransferJobs::DownloadGameData() {
    const BusyGate::Ticket job = session_.busy.job();
    if (!job) return;
    const std::string folder = startJob();
    if (folder.empty()) return;
    std::vector<std::string> names;
    for (const FileId f : kGameFiles) names.emplace_back(FileName(f));
    for (const char* prefix : {"XMR", "XPE", "XSV"}) {
        const std::string n = PowerFileName(prefix, session_.CurrentPower);
        if (!n.empty()) names.push_back(n);
    }

    FtpEngine ftp(session_, settings_, log_);
    if (!connect(ftp, folder)) return;

    const fs::path game = gameFolder();
    std::error_code ec;
    fileio::CreateFolderQuietly(game);
    // Inside the game folder, so that moving a finished file into place is a rename on one disk;
    // a new folder of a unique name, so that nothing planted there beforehand is written through.
    for (const auto& e : fs::directory_iterator(game, ec))
        if (e.path().filename().string().rfind(kStagingPrefix, 0) == 0) fs::remove_all(e.path(), ec);
    stage_ = fileio::MakeUniqueFolder(game, kStagingPrefix);
    const fs::path stage = stage_;
    if (stage.empty()) {
        session_.TransferStatus = 1;
        lastError_ = "cannot create a staging folder in " + game.string();
    }

    QCoreApplication::processEvents();
    progress_.setTitle(kDownloadTitle);
    progress_.setValue(0);
    progress_.show();
    // Once one file has failed nothing will be installed, so the rest are not fetched.
    // Each file goes straight into the staging folder, under a temporary name, and is synced only
    // when all have arrived: one wait for the disk, not one per file.
    std::vector<std::unique_ptr<fileio::NewFile>> staged;
    for (const std::string& name : names) {
        if (session_.TransferStatus != 0) break;
        auto file = std::make_unique<fileio::NewFile>(game / name, 0644, stage);
        QFile out;
        if (!file->ok() || !out.open(file->fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            failed("cannot create a file for " + name + " in " + stage.string());
            break;
        }
        ftp.setFetchLimit(FetchLimitFor(name));
        const bool ok = ftp.FetchInto(name, out);
        const bool written = ok && out.flush() && out.error() == QFileDevice::NoError;
        if (!written) {
            failed(ok ? "cannot write " + file->tempPath().string() : ftp.lastError());
            break;
        }
        staged.push_back(std::move(file));
        progress_.setValue(PercentAfter(name));
    }
    ftp.Quit();
    log_.hide();
    progress_.hide();

    // In the order of `names`, Environ.Dat among them.
    fileio::NewFile* environ = nullptr;
    for (size_t i = 0; i < staged.size(); ++i)
        if (names[i] == FileName(FileId::Environ)) environ = staged[i].get();
    if (session_.TransferStatus == 0) {
        if (const std::string fault = EnvironmentFault(environ->tempPath(), session_.HostTurn); !fault.empty()) {
            session_.TransferStatus = 1;
            lastError_ = fault;
        }
    }
    if (session_.TransferStatus == 0) {
        std::vector<fileio::NewFile*> all;
        for (const auto& f : staged) all.push_back(f.get());
        if (!fileio::SyncTogether(all)) failed("cannot write the new turn to " + stage.string());
    }
    if (session_.TransferStatus == 0 && beforeInstall_ && !beforeInstall_()) failed("stopped before the install");
    if (session_.TransferStatus == 0) {
        // Environ.Dat last: until it is in place the folder still reads as the earlier turn,
        // so an interrupted install is downloaded again at the next sign-in.
        std::vector<size_t> order;
        for (size_t i = 0; i < staged.size(); ++i)
            if (staged[i].get() != environ) order.push_back(i);
        for (size_t i = 0; i < staged.size(); ++i)
            if (staged[i].get() == environ) order.push_back(i);
        for (const size_t i : order) {
            if (!staged[i]->place()) {
                failed("cannot put " + names[i] + " in place: " + std::strerror(errno));
                break;
            }
        }
        // The renames reach the disk before "File download complete" is said.
        if (session_.TransferStatus == 0 && !fileio::SyncFolder(game)) failed("cannot sync " + game.string());
    }
    staged.clear();
    if (!stage.empty()) fs::remove_all(stage, ec);
    if (session_.TransferStatus != 0) return;

    // The new turn must be in force before the side files are stamped with it.
    session_.store.setFolder(game);
    session_.store.tables().TurnNumber = session_.store.GetTurnNumber();
    ResetMessageFile(session_);
    ResetOrderFile(session_);
    dialogs_.inform(kFinishedTitle, kFinished);
    return;
}

void TransferJobs::UploadOrders() {
    const BusyGate::Ticket job = session_.busy.job();
    if (!job) return;
    lastError_.clear();
    session_.TransferStatus = 0;
    const std::string folder = GameFolderName(session_.GameNumber);
    const std::string xms = PowerFileName("XMS", session_.CurrentPower);
    const std::string xpo = PowerFileName("XPO", session_.CurrentPower);
    if (folder.empty() || xms.empty()) {
        session_.TransferStatus = 1;
        lastError_ = "no game or power selected";
        return;
    }

    FtpEngine ftp(session_, settings_, log_);
    if (!connect(ftp, folder)) return;
    progress_.setTitle(kUploadTitle);
    progress_.setValue(0);
    progress_.show();
    if (!ftp.FtpPutFile(xms, folder)) failed(ftp.lastError());
    progress_.setValue(50);
    if (!ftp.FtpPutFile(xpo, folder)) failed(ftp.lastError());
    progress_.setValue(100);
    ftp.Quit();
    log_.hide();
    progress_.hide();

    if (session_.TransferStatus == 0) dialogs_.inform(kSubmittedTitle, kSubmitted);
    return;
}

void TransferJobs::UpdateProgram() {
    const BusyGate::Ticket job = session_.busy.job();
    if (!job) return;
    lastError_.clear();
    // The version byte of the environment file the sign-in just loaded.
    const int version = session_.store.folder().empty() ? GameStore(gameFolder()).GetNewestClientVersion()
                                                        : session_.store.GetNewestClientVersion();
    if (!dialogs_.okCancel(kNewVersionTitle, UpdateQuestion(version))) {
        dialogs_.inform(kPleaseUpdateTitle, kPleaseUpdate);
        return;
    }

    FtpEngine ftp(session_, settings_, log_);
    if (!connect(ftp, kUpdateFolder)) return;
    session_.TransferStatus = 0;
    const fs::path dir = session_.DataRoot / kUpdateFolder;
    const fs::path archive = dir / kUpdateArchive;
    const fs::path signature = dir / kUpdateSignature;
    const fs::path digest = dir / kUpdateDigest;
    fileio::CreateFolderQuietly(dir);
    fileio::RemoveQuietly(dir / "CorvanePlayerInt.exe");
    // Nothing left from an earlier attempt may pass for this download.
    for (const fs::path& f : {archive, signature, digest}) fileio::RemoveQuietly(f);
    ftp.setFetchLimit(static_cast<qint64>(update::kMaxArchiveBytes));
    if (!ftp.Fetch(kUpdateArchive, archive)) failed(ftp.lastError());
    // The signature and the digest are there or not: a host that signs nothing has no .sig. One
    // that is there but does not arrive whole is no absence: it refuses the update.
    std::string sideFault;
    auto fetchBeside = [&](const char* name, const fs::path& local) -> std::optional<fileio::Bytes> {
        if (session_.TransferStatus != 0 || !sideFault.empty()) return std::nullopt;
        ftp.setFetchLimit(static_cast<qint64>(update::kMaxSideFileBytes));
        if (!ftp.Fetch(name, local)) {
            if (!ftp.lastFetchMissing())
                sideFault = "its file " + std::string(name) + " cannot be fetched (" + ftp.lastError() + ")";
            return std::nullopt;
        }
        std::error_code ec;
        const auto size = fs::file_size(local, ec);
        fileio::Bytes b = fileio::ReadAll(local, update::kMaxSideFileBytes);
        if (ec || b.size() != size) sideFault = "its file " + std::string(name) + " cannot be read";
        return b;
    };
    update::UpdateFiles files;
    files.signature = fetchBeside(kUpdateSignature, signature);
    files.digest = fetchBeside(kUpdateDigest, digest);
    ftp.Quit();
    log_.hide();
    if (session_.TransferStatus != 0) {
        fileio::RemoveQuietly(archive);
        dialogs_.inform(kDownloadErrorTitle, kDownloadError);
        return;
    }
    auto refuse = [&](const std::string& why) {
        lastError_ = "update refused: " + why;
        fileio::RemoveQuietly(archive);
        dialogs_.inform(kUpdateRefusedTitle, UpdateRefusedText(why));
    };
    if (!sideFault.empty()) return refuse(sideFault);

    update::UpdatePolicy policy;
    policy.keys = update::TrustedKeys(settings_.updateKeys, &policy.keyError);
    policy.acceptUnsigned = settings_.acceptUnsignedUpdates;
    policy.currentVersion = session_.ProgramVersion;
    files.archive = fileio::ReadAll(archive, update::kMaxArchiveBytes);
    const update::UpdateVerdict verdict = update::JudgeUpdate(files, policy);
    if (!verdict.ok) return refuse(verdict.reason);

    fs::path updater = settings_.updater;
    if (updater.empty()) updater = fs::path(QCoreApplication::applicationDirPath().toStdString()) / kDefaultUpdater;
    const QFileInfo info(ToQString(updater));
    std::error_code ec;
    const fs::path real = updater.is_absolute() ? fs::canonical(updater, ec) : fs::path();
    if (real.empty() || !info.isFile() || !info.isExecutable()) {
        lastError_ = "the update installer " + updater.string() + " cannot be started";
        fileio::RemoveQuietly(archive);
        dialogs_.inform(kUpdaterMissingTitle, kUpdaterMissing);
        return;
    }
    // What the updater installs is unpacked here, by the same walk that checked it, into a
    // private folder beside the programs; the updater only moves those files into place.
    const fs::path programs = real.parent_path();
    const fs::path stage = fileio::MakeUniqueFolder(programs, update::kStagePrefix);
    if (stage.empty()) return refuse("the program folder " + programs.string() + " cannot be written");
    const update::ArchiveCheck unpacked = update::UnpackArchive(files.archive, stage);
    fileio::RemoveQuietly(archive);
    if (!unpacked.ok) {
        fs::remove_all(stage, ec);
        return refuse(unpacked.error);
    }

    // The new client starts with this one's settings: the command line's are handed on, the
    // environment goes with the process.
    std::vector<std::string> arguments{stage.string()};
    arguments.insert(arguments.end(), settings_.commandLine.begin(), settings_.commandLine.end());
    if (!program_.startDetached(updater.string(), arguments)) {
        fs::remove_all(stage, ec);
        lastError_ = "the update installer " + updater.string() + " cannot be started";
        dialogs_.inform(kUpdaterMissingTitle, kUpdaterMissing);
        return;
    }
    program_.exitNow(0);
}

}  // namespace corvane
