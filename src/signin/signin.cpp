/*
 * Carries out the three sign-in actions behind the window. Each one checks the typed fields, turns
 * the game code into a game number and data folder, and may fetch the host's environment file and
 * the game data. It then matches the user name and password against a power's stored credentials
 * before loading the game. The Session s_ is shared state: GameNumber, HostTurn, CurrentPower,
 * SignInAttempts and the store's folder are written here and read by the loading and transfer
 * code. The order is fixed: ValidateFields, then ConvertGameCode to set the folder, then any
 * fetch, then identification, then StartGame.
 */
#include "signin/signin.h"

#include "data/credentials.h"
#include "data/damage.h"
#include "data/file_io.h"
#include "data/host_turn.h"
#include "data/loader.h"
#include "data/text.h"
#include "orders/order_file.h"

namespace corvane {
namespace fs = std::filesystem;

namespace {
constexpr const char* kNoUserTitle = "No Username Selected";
constexpr const char* kNoUserText =
    "You must enter a username in order to view a game.  If you do not know your username for the game you wish "
    "to view, please contact the game referee.";
constexpr const char* kNoPassTitle = "No Password Selected";
constexpr const char* kNoPassText =
    "You must enter a password in order to view a game.  If you do not know your password for the game you wish "
    "to view, please contact the game referee.";
constexpr const char* kNoGameTitle = "No Game Selected";
constexpr const char* kNoGameText =
    "You must enter a game code in order to view a game.  If you do not know the game code for the game you wish "
    "to view, please contact the game referee.";

// True only for a non-empty run of ASCII digits, so a sign or a blank inside makes it false.
bool IsDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// A game code pasted with blanks around it is still that code.
std::string TrimBlanks(const std::string& s) {
    // Only spaces and tabs are cut, and an all-blank string becomes empty; for example " 12\t"
    // gives "12".
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string DamagedSignInText(const std::string& fault) {
    return "The User Name and Password you have given match no power in the game data on this computer, and that "
           "data looks damaged (Environ.Dat: " +
           fault +
           ").  Click \"Emergency Download\" to fetch the game host's copy of the game data and sign in with it.";
}

void WipeSecret(std::string& secret) {
    // Writes through a volatile pointer so the compiler may not drop the zeroing as dead stores
    // before clear().
    volatile char* p = secret.data();
    for (size_t i = 0; i < secret.size(); ++i) p[i] = 0;
    secret.clear();
}

// Reads the number as tenths, so 123 gives "Version 12.3".
std::string VersionText(int v) { return "Version " + std::to_string(v / 10) + "." + std::to_string(v % 10); }

bool FieldsLookComplete(const std::string& user, const std::string& password, const std::string& gameCode) {
    // User and password only need something besides trailing blanks, but the game code must be
    // digits once blanks are cut: " 7 " turns the button green, "7a" or "" does not.
    return !TrimRight(user).empty() && !TrimRight(password).empty() && IsDigits(TrimBlanks(gameCode));
}

int ParseGameCode(const std::string& text) {
    const std::string code = TrimBlanks(text);
    // The length limit comes before stoi so a long digit string cannot overflow it. "123456" gives
    // 0, "40000" passes stoi but is above 32000 and gives 0, "0" gives 0, " 42 " gives 42.
    if (!IsDigits(code) || code.size() > 5) return 0;
    const int n = std::stoi(code);
    return n >= 1 && n <= 32000 ? n : 0;
}

int IdentifyPower(const fs::path& environ, const std::string& user, const std::string& password) {
    // Each power p is read as a 25-byte record at offset 25*p: 15 bytes of encoded user name, then
    // 10 of encoded password. Power 2 therefore has its name at bytes 50-64 and its password at
    // 65-74.
    const fileio::Bytes env = fileio::ReadAll(environ, static_cast<size_t>(CatalogueSize(FileId::Environ)));
    const std::string wantUser = TrimRight(user), wantPass = TrimRight(password);
    // An empty typed user name is refused outright rather than compared with the slots.
    if (wantUser.empty()) return 0;
    for (int p = 1; p <= kMaxPower; ++p) {
        std::string name(15, ' '), pass(10, ' ');
        for (int i = 0; i < 15; ++i) name[static_cast<size_t>(i)] = static_cast<char>(fileio::GetU8(env, 25L * p + i));
        for (int i = 0; i < 10; ++i)
            pass[static_cast<size_t>(i)] = static_cast<char>(fileio::GetU8(env, 25L * p + 15 + i));
        if (TrimRight(DecodeUserName(name)) != wantUser) continue;
        // The first slot of that name decides, as on the host.
        std::string decoded = TrimRight(DecodePassword(pass));
        // The comparison is made before the decoded copy is wiped. A matching name with the wrong
        // password returns 0 without trying later powers.
        const bool ok = decoded == wantPass;
        WipeSecret(decoded);
        return ok ? p : 0;
    }
    return 0;
}

bool SignInFlow::ValidateFields(Fields& f) {
    // The comma form shows the message and returns false. Checks run user, then password, then
    // game code, so only the first gap is reported.
    if (TrimRight(f.user).empty()) return d_.inform(kNoUserTitle, kNoUserText), false;
    if (TrimRight(f.password).empty()) return d_.inform(kNoPassTitle, kNoPassText), false;
    f.gameCode = TrimBlanks(f.gameCode);
    if (!IsDigits(f.gameCode)) {
        // A code that is not all digits is shown back as "0", which ConvertGameCode then rejects
        // with the same message.
        f.gameCode = "0";
        return d_.inform(kNoGameTitle, kNoGameText), false;
    }
    return true;
}

bool SignInFlow::ConvertGameCode(Fields& f) {
    f.gameCode = TrimBlanks(f.gameCode);
    if (!IsDigits(f.gameCode)) f.gameCode = "0";
    const int n = ParseGameCode(f.gameCode);
    if (n == 0) return d_.inform(kNoGameTitle, kNoGameText), false;
    if (n != s_.GameNumber) s_.HostTurn = 0;  // what was known of another game's host
    s_.GameNumber = n;
    // Every later file path, Environ.Dat and Test.Dat included, resolves under this folder, so it
    // must be set before any fetch or read.
    s_.store.setFolder(s_.DataRoot / GameFolderName(n));
    return true;
}

void SignInFlow::FailAttempt() {
    ++s_.SignInAttempts;
    // The third counted failure ends the run before the message is shown. Damaged-data failures in
    // SignIn never reach this counter.
    if (s_.SignInAttempts >= 3) program_.exitNow(0);
    d_.inform(kSignInFailedTitle, kSignInFailedText);
}

bool SignInFlow::SignIn(const Fields& f) {
    // f is const, so the password is copied into a local that can be wiped right after the check.
    std::string password = f.password;
    const fs::path environ = s_.store.filePath(FileId::Environ);
    const int p = IdentifyPower(environ, f.user, password);
    WipeSecret(password);
    if (p == 0) {
        // A mismatch with a damaged environment file sends the player to Emergency Download and
        // leaves SignInAttempts untouched.
        if (const std::string fault = EnvironFileFault(environ); !fault.empty()) {
            d_.inform(kSignInFailedTitle, DamagedSignInText(fault));
            return false;
        }
        FailAttempt();
        return false;
    }
    s_.CurrentPower = p;
    // Remembered only after a match, and with the number ConvertGameCode stored rather than the
    // typed text.
    if (memory_) memory_->remember(f.user, s_.GameNumber);
    StartGame();
    return true;
}

void SignInFlow::StartGame() {
    // Reports are emptied before loading so nothing from an earlier game remains. The order file
    // is reset only when its turn differs from the turn the loaded tables give.
    s_.reports = {};
    LoadGame(s_, &progress_);
    s_.reportRows = {};  // every report opens at its top again after a sign-in
    if (OrderFileTurn(s_) != s_.store.tables().TurnNumber) ResetOrderFile(s_);
    // The update offer comes after loading, since the newest client version is read from the
    // loaded store.
    if (OffersUpdate(s_.ProgramVersion, s_.store.GetNewestClientVersion())) transfers_.UpdateProgram();
}

bool SignInFlow::SignInWithoutDownload(Fields& f) {
    // Works only from the data already in the folder; no transfer is attempted.
    if (!ValidateFields(f) || !ConvertGameCode(f)) return false;
    return SignIn(f);
}

// The per-power files of a download belong to the power that the host's own environment file
// names for these credentials; nothing is fetched for anybody else.
bool SignInFlow::IdentifyFromHost(const Fields& f) {
    // Test.Dat is the host's environment copy in the game folder. CurrentPower is set here, before
    // the download, which relies on it for the per-power files.
    const int p = IdentifyPower(s_.store.path("Test.Dat"), f.user, f.password);
    if (p == 0) return false;
    s_.CurrentPower = p;
    return true;
}

// Downloads until it succeeds; false when the player gave up or there is no connection. The
// previous turn's files stay as they were on every failure.
bool SignInFlow::DownloadWithRetries() {
    for (;;) {
        transfers_.DownloadGameData();
        // A TransferStatus of 0 is success. Any other value goes to RetryOrEnd, which either
        // returns for another try or ends the run.
        if (s_.TransferStatus == 0) return true;
        RetryOrEnd();
    }
}

// After a failed transfer of the sign-in: no connection ends the run, otherwise the player may retry.
void SignInFlow::RetryOrEnd() {
    // Status 100 is the no-connection case: the player is told and the run ends with no retry
    // offer.
    if (s_.TransferStatus == 100) {
        d_.inform(kFailedConnectionTitle, kFailedConnectionText);
        program_.exitNow(0);
    }
    if (!d_.okCancel(kRetryDownloadTitle, kRetryDownloadText)) program_.exitNow(0);
}

bool SignInFlow::SignInWithCurrencyCheck(Fields& f) {
    if (!ValidateFields(f)) return false;
    // The data root must exist before the game folder beneath it is made.
    fileio::CreateFolderQuietly(s_.DataRoot);
    if (!ConvertGameCode(f)) return false;
    const fileio::NewFolderTidy tidy(s_.store.folder());  // a failed sign-in leaves no empty folder
    fileio::CreateFolderQuietly(s_.store.folder());
    const fs::path test = s_.store.path("Test.Dat");
    // The local turn is read before the fetch. A local turn of 0 never counts as current data.
    const int localTurn = s_.store.GetTurnNumber();
    if (transfers_.FetchHostEnvironment()) {
        // The host's turn comes from the start of Test.Dat and is kept in the session whether or
        // not a download follows.
        const int hostTurn = fileio::GetI16(fileio::ReadAt(test, 1, 2), 1);
        RememberHostTurn(s_, hostTurn);
        // Example: local 7 and host 7 asks whether to go on, while local 7 and host 8, or local 0
        // and host 0, lead to a download. If the fetch itself fails, sign-in goes ahead with the
        // local data.
        if (hostTurn == localTurn && localTurn != 0) {
            if (!d_.okCancel("Data Current",
                             "The data on your computer is already current and a new download is not required.  "
                             "Select 'OK' to continue, or 'Cancel' to exit the game:")) {
                fileio::RemoveQuietly(test);
                program_.exitNow(0);
            }
        } else {
            // The host's copy decides the power before any download, and Test.Dat is removed
            // before the result is acted on.
            const bool known = IdentifyFromHost(f);
            fileio::RemoveQuietly(test);
            if (!known) {
                FailAttempt();
                return false;
            }
            d_.inform("More Current Data Available",
                      "A more current version of the data files for this game is available on the website.  Click "
                      "'OK' to begin the download of this data:");
            DownloadWithRetries();
        }
    }
    // Removes Test.Dat on the paths that kept it, before the local Environ.Dat is checked.
    fileio::RemoveQuietly(test);
    return SignIn(f);
}

bool SignInFlow::EmergencyDownload(Fields& f) {
    if (!ValidateFields(f)) return false;
    // Confirmed before ConvertGameCode, so cancelling leaves the game number and folder unchanged.
    if (!d_.okCancel("Execute Emergency Download?",
                     "Executing an emergency download will erase any orders you may have previously stored on your "
                     "computer for this game.  Select 'OK' to proceed with the emergency download, or 'Cancel' to "
                     "return to the previous window:"))
        return false;
    if (!ConvertGameCode(f)) return false;
    const fileio::NewFolderTidy tidy(s_.store.folder());
    fileio::CreateFolderQuietly(s_.store.folder());
    const fs::path test = s_.store.path("Test.Dat");
    // Here there is no going on without the host's file. Each failed fetch removes Test.Dat and
    // offers a retry or ends the run.
    while (!transfers_.FetchHostEnvironment()) {
        fileio::RemoveQuietly(test);
        RetryOrEnd();
    }
    RememberHostTurn(s_, fileio::GetI16(fileio::ReadAt(test, 1, 2), 1));
    const bool known = IdentifyFromHost(f);
    fileio::RemoveQuietly(test);
    if (!known) {
        FailAttempt();
        return false;
    }
    // Downloads whatever the turn numbers, then signs in against the freshly fetched data.
    DownloadWithRetries();
    return SignIn(f);
}

}  // namespace corvane
