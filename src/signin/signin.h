#pragma once
// The three sign-in actions, the credential check and the start of a game, without windows.
#include <string>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/transfers.h"
#include "signin/remembered.h"

namespace corvane {

inline constexpr const char* kSignInFailedTitle = "Sign In Failed";
inline constexpr const char* kSignInFailedText =
    "The information you have given for User Name, Password, and Game Code is not correct.  You may not sign in "
    "unless all of this information is correct.";

// When the user name and password match no power and the environment file itself looks damaged,
// the details may well be right: the player is sent to "Emergency Download" instead, and the
// attempt does not count towards the three. `fault` says what is wrong with the file.
std::string DamagedSignInText(const std::string& fault);

// Overwrites a secret held in a string before its memory is given back.
void WipeSecret(std::string& secret);

// "Version 5.0"
std::string VersionText(int programVersion);

// The sign-in button's colour: false = light red (something missing), true = green.
bool FieldsLookComplete(const std::string& user, const std::string& password, const std::string& gameCode);

// A game code: digits only (blanks around them ignored), 1-32000; 0 otherwise.
int ParseGameCode(const std::string& code);

// The power whose stored user name and password both decode to the typed ones; 0 when none.
// `environ` is the environment file to read (Environ.Dat, or Test.Dat for the host's copy).
int IdentifyPower(const std::filesystem::path& environ, const std::string& user, const std::string& password);

class SignInFlow {
public:
    SignInFlow(Session& s, Dialogs& d, Program& program, Transfers& transfers, Progress& progress)
        : s_(s), d_(d), program_(program), transfers_(transfers), progress_(progress) {}

    struct Fields {
        std::string user, password, gameCode;
    };

    // Each returns true when the game was started (the caller then shows the home page).
    // `fields.gameCode` may be rewritten ("0" for a code that is not a number), as the window shows.
    bool SignInWithoutDownload(Fields& fields);
    bool SignInWithCurrencyCheck(Fields& fields);
    bool EmergencyDownload(Fields& fields);

    // The first failing check shows its message; a game code that is not a number becomes "0".
    bool ValidateFields(Fields& f);
    bool ConvertGameCode(Fields& f);
    // Identify and check; on success StartGame. Counts failures; the third ends the run.
    bool SignIn(const Fields& f);
    void StartGame();

    Session& session() { return s_; }
    // Where a successful sign-in is remembered; none by default.
    void setMemory(const SignInMemory* memory) { memory_ = memory; }
    const SignInMemory* memory() const { return memory_; }

private:
    bool DownloadWithRetries();
    void RetryOrEnd();
    bool IdentifyFromHost(const Fields& f);
    void FailAttempt();

    Session& s_;
    Dialogs& d_;
    Program& program_;
    Transfers& transfers_;
    Progress& progress_;
    const SignInMemory* memory_ = nullptr;
};

}  // namespace corvane
