#pragma once
// The power's order file (XPO) and outgoing message file (XMS), uploaded to the game host.
#include <functional>

#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/transfers.h"

namespace corvane {

inline constexpr long kOrderFileSize = 32060;
inline constexpr long kMessageFileSize = 30640;
inline constexpr int kRenameSlots = 50;
inline constexpr int kOrderRecords = 6202;
inline constexpr int kRouteRenameKind = 100;  // rename slot of a scheduled route created this turn

// Order kinds of the order records.
enum OrderKind : int {
    kOrderWorldBuild = 2,
    kOrderWorldTech = 3,
    kOrderShipTarget = 5,
    kOrderShipDest = 6,
    kOrderShip = 7,
    kOrderShipStanding = 210,
    kOrderShipSquadron = 16,
    kOrderSquadron = 14,
    kOrderSquadronArg = 15,
    kOrderSquadronSystem = 17,
    kOrderSquadronPlace = 18,
    kOrderArmyTarget = 9,
    kOrderArmy = 10,
    kOrderRouteSystem = 101,
    kOrderRouteLoad = 102,
    kOrderRouteUnload = 103,
};

inline constexpr char kOrdersLimitTitle[] = "Orders Limit Reached";
inline constexpr char kOrdersLimitText[] =
    "This power has issued as many orders as the software allows.  Some orders have not been submitted.  "
    "Contact the game referee for further information.";
inline constexpr char kRetryUploadTitle[] = "Retry Upload?";
inline constexpr char kRetryUploadText[] =
    "An error occured while attempting to upload the order files.  Select 'OK' to attempt another upload, or "
    "'Cancel' to try again at another time:";
inline constexpr char kExitGameTitle[] = "Exit Game?";
inline constexpr char kExitGameText[] = "Select 'OK' to exit the game, or 'Cancel' to remain in the Player Interface:";
inline constexpr char kOldTurnTitle[] = "Orders for an Old Turn";
// The question before uploading orders of a turn the game host has already left behind.
std::string OldTurnQuestion(int ordersTurn, int hostTurn);
inline constexpr char kFilesNotWrittenTitle[] = "Order Files Not Written";
inline constexpr char kFilesNotWrittenText[] =
    "The order files could not be written in the game folder.  The orders have not been submitted.";

// 1-based positions of the two files.
inline constexpr long RenameSlotAt(int i) { return 20L * i + 31; }
inline constexpr long OrderRecordAt(int k) { return 5L * k + 1046; }
inline constexpr long MessageLine1At(int j) { return 170L * j - 119; }
inline constexpr long MessageLine2At(int j) { return 170L * j - 39; }

// Turn stamp at byte 1 and an empty rename area; the rest of the file is kept.
void ResetOrderFile(Session& s);
// Turn stamp, stored credentials, and both lines of every power blank.
void ResetMessageFile(Session& s);
// Stores the message to power j (1-180): the head and both lines, cut or blank-padded to 80
// characters. A file of another turn, or one too short, gets blank lines first, so that no
// message of an earlier turn goes out under the new stamp. False when it could not be saved.
bool StoreMessage(Session& s, int j, const std::string& line1, const std::string& line2);
// Turn stamp at the head of the current power's order file (0 when missing).
int OrderFileTurn(const Session& s);

// The present local date and time as days since 30 December 1899, the time as the fraction.
double LocalDateNow();
// The same for Zulu (UTC) time, the time the host gives the deadline in.
double ZuluDateNow();
// The same count for a given calendar date and time of day.
double DateFromCivil(int year, int month, int day, int hour, int minute, int second);

// Packs the current power's orders into its order file: header, routes created this turn,
// worlds, ships, squadrons, armies, empty records to the end. Shows "Orders Limit Reached"
// at most once per kind of unit that did not fit. written is false when the file could not be
// saved (or the current power is not 1-180).
struct OrderFileResult {
    bool written = false;
    int records = 0;        // order records filled
    int limitMessages = 0;  // "Orders Limit Reached" shown
};
OrderFileResult WriteOrderFile(Session& s, Dialogs& dialogs);

// Stamps the message file's head and blanks the lines the host must not deliver: those to the
// power itself and to powers it has not met on a world. False when it could not be saved.
bool PrepareMessageFile(Session& s);

enum class SubmitOutcome {
    Refused,          // no power signed in, or a transfer is running: nothing was done
    OldTurnDeclined,  // the host is at a later turn and the player chose not to upload
    NotWritten,       // the files could not be written: nothing was uploaded
    UploadCancelled,  // the upload failed and the player chose not to retry
    Submitted,        // uploaded and LastSubmissionTime recorded
};

struct SubmitResult {
    SubmitOutcome outcome = SubmitOutcome::Refused;
    int limitMessages = 0;
    int uploads = 0;  // upload attempts
    bool submitted() const { return outcome == SubmitOutcome::Submitted; }
};

struct SubmitOptions {
    std::function<double()> now = LocalDateNow;  // the clock of LastSubmissionTime
    StatusLog* status = nullptr;                 // hidden when the player gives up the upload
    bool askToExit = true;                       // "Exit Game?" after a successful submission
};

// The action of cmdSubmit: when the game host is known to be at a later turn, ask first whether
// to upload orders of the old turn at all (Cancel does nothing); write both files, upload them
// (asking "Retry Upload?" while the upload fails), record the submission time, then ask
// "Exit Game?" (OK ends the program).
// Refused while a transfer, a load or another action runs; holds the busy gate itself (the upload job
// makes busy() true while it runs, which keeps a second submission out).
SubmitResult SubmitOrders(Session& s, Transfers& transfers, Dialogs& dialogs, Program& program,
                          const SubmitOptions& options = {});

}  // namespace corvane
