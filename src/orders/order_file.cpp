/*
 * Writes the current power's order file (XPO) and outgoing message file (XMS) in the game folder,
 * and runs a submission of both. Each writer reads the whole file, patches fields at the header's
 * 1-based byte positions, and writes it back with owner-only permissions, so bytes it does not
 * touch keep what was read. Both files begin with the same head: turn stamp, stored user name and
 * stored password. SubmitOrders ties the rest together in order: order file, message file, upload,
 * submission time. The date helpers count days since 30 December 1899, with the time of day as the
 * fraction.
 */
#include "orders/order_file.h"

#include <chrono>
#include <ctime>

#include "data/file_io.h"
#include "data/host_turn.h"
#include "data/text.h"

namespace corvane {
using fileio::Bytes;

namespace {
// Both files carry the power's stored password: for the user's eyes only.
constexpr mode_t kPrivateFileMode = 0600;

// Writes exactly width bytes from pos on; FixedText must return at least width characters, since
// t[i] is read for every i below width.
void PutText(Bytes& b, long pos, const std::string& text, size_t width) {
    const std::string t = FixedText(text, width);
    for (size_t i = 0; i < width; ++i) fileio::PutU8(b, pos + static_cast<long>(i), static_cast<unsigned char>(t[i]));
}

// Powers are numbered 1 to kMaxPower; any other value means no power is signed in.
bool IsPower(int p) { return p >= 1 && p <= kMaxPower; }

// Turn stamp and the power's credentials in stored form: the head shared by both files.
void PutHead(Bytes& b, const Session& s) {
    // Head layout: turn as a 16-bit value at bytes 1-2, user name in bytes 3-17, password in bytes
    // 18-27; the order file's own fields start at byte 28.
    fileio::PutI16(b, 1, s.store.tables().TurnNumber);
    PutText(b, 3, s.store.GetStoredUserName(s.CurrentPower), 15);
    PutText(b, 18, s.store.GetStoredPassword(s.CurrentPower), 10);
}

// Appends order records one after another: record k is five bytes at OrderRecordAt(k), a kind byte
// then unit and value as 16-bit numbers. Record 1 starts at byte 1051 and record 6202 ends at byte
// 32060, the file size. put does no bound check, so callers test count() before each unit.
class RecordWriter {
public:
    explicit RecordWriter(Bytes& b) : b_(b) {}
    int count() const { return n_; }
    void put(int kind, int unit, int value) {
        // Counted first, so the first record is number 1.
        ++n_;
        const long at = OrderRecordAt(n_);
        fileio::PutU8(b_, at, kind);
        fileio::PutI16(b_, at + 1, unit);
        fileio::PutI16(b_, at + 3, value);
    }
    // Zeroes every record after the last one put, so records left by an earlier, longer write do
    // not go out with this turn's orders.
    void fillToEnd() {
        for (int k = n_ + 1; k <= kOrderRecords; ++k) {
            const long at = OrderRecordAt(k);
            fileio::PutU8(b_, at, 0);
            fileio::PutI16(b_, at + 1, 0);
            fileio::PutI16(b_, at + 3, 0);
        }
    }

private:
    Bytes& b_;
    int n_ = 0;
};
}  // namespace

void ResetOrderFile(Session& s) {
    const std::string name = PowerFileName("XPO", s.CurrentPower);
    // An empty name means the power has no file: nothing is read or written.
    if (name.empty()) return;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file, kOrderFileSize);
    fileio::PutI16(b, 1, s.store.tables().TurnNumber);
    // Clears all 50 rename slots, 20 bytes each from byte 51: kind byte, 16-bit route number,
    // 15-character name. Slot 50 ends at byte 1050, just before the first order record. The user
    // name and password are not restamped here.
    for (int i = 1; i <= kRenameSlots; ++i) {
        const long at = RenameSlotAt(i);
        fileio::PutU8(b, at, 0);
        fileio::PutI16(b, at + 1, 0);
        PutText(b, at + 3, "", 15);
    }
    fileio::WriteAll(file, b, kPrivateFileMode);
}

void ResetMessageFile(Session& s) {
    const std::string name = PowerFileName("XMS", s.CurrentPower);
    if (name.empty()) return;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file, kMessageFileSize);
    PutHead(b, s);
    // Power j's lines are 80 characters at 170j-119 and 170j-39; for j=180 the second line ends at
    // byte 30640, the file size. The ten bytes between one power's second line and the next
    // power's first are left as read.
    for (int j = 1; j <= kMaxPower; ++j) {
        PutText(b, MessageLine1At(j), "", 80);
        PutText(b, MessageLine2At(j), "", 80);
    }
    fileio::WriteAll(file, b, kPrivateFileMode);
}

bool StoreMessage(Session& s, int j, const std::string& line1, const std::string& line2) {
    const std::string name = PowerFileName("XMS", s.CurrentPower);
    // A recipient outside 1 to kMaxPower is turned down before the file is read.
    if (name.empty() || j < 1 || j > kMaxPower) return false;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file, kMessageFileSize);
    const long oldSize = static_cast<long>(b.size());
    // A file under 2 bytes has no readable stamp and counts as another turn.
    const bool otherTurn = oldSize < 2 || fileio::GetI16(b, 1) != s.store.tables().TurnNumber;
    for (int k = 1; k <= kMaxPower; ++k)
        for (const long at : {MessageLine1At(k), MessageLine2At(k)})
            if (otherTurn || at + 79 > oldSize) PutText(b, at, "", 80);
    // Head and message j go in after the blanking, so it cannot wipe them.
    PutHead(b, s);
    PutText(b, MessageLine1At(j), line1, 80);
    PutText(b, MessageLine2At(j), line2, 80);
    return fileio::WriteAll(file, b, kPrivateFileMode);
}

int OrderFileTurn(const Session& s) {
    const std::string name = PowerFileName("XPO", s.CurrentPower);
    if (name.empty()) return 0;
    // Reads only the two stamp bytes, not the whole file.
    return fileio::GetI16(fileio::ReadAt(s.store.path(name), 1, 2), 1);
}

std::string OldTurnQuestion(int ordersTurn, int hostTurn) {
    return "These orders are for turn " + std::to_string(ordersTurn) + ", but the game host is already at turn " +
           std::to_string(hostTurn) +
           ", so they will not count.  Select 'OK' to upload them anyway, or 'Cancel' "
           "to keep them on this computer and download the new turn first:";
}

// Counts whole days from 30 December 1899 by subtracting sys_days, then adds the time of day over
// 86400 seconds; for example 1 January 1900 at 12:00:00 gives 2 + 0.5 = 2.5.
double DateFromCivil(int y, int m, int d, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    const auto days = (sys_days{date} - sys_days{year{1899} / December / 30}).count();
    return static_cast<double>(days) + (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

double LocalDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets below; localtime_r fills the
    // caller's struct, not a shared one.
    localtime_r(&now, &local);
    return DateFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec);
}

double ZuluDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm zulu{};
    gmtime_r(&now, &zulu);
    return DateFromCivil(zulu.tm_year + 1900, zulu.tm_mon + 1, zulu.tm_mday, zulu.tm_hour, zulu.tm_min, zulu.tm_sec);
}

OrderFileResult WriteOrderFile(Session& s, Dialogs& dialogs) {
    OrderFileResult result;
    const int cp = s.CurrentPower;
    const std::string name = PowerFileName("XPO", cp);
    // written stays false when the power has no file name.
    if (name.empty()) return result;
    GameStore& st = s.store;
    const GameTables& t = st.tables();
    const auto file = st.path(name);
    Bytes b = fileio::ReadAll(file, kOrderFileSize);

    PutHead(b, s);
    // Fixed fields after the head, bytes 28-39: one-byte values at 28, 33-36 and 39, 16-bit values
    // at 29, 31 and 37.
    fileio::PutU8(b, 28, st.GetPowerResearchOrder(cp));
    fileio::PutI16(b, 29, st.GetPowerPublicWorks(cp));
    fileio::PutI16(b, 31, st.GetPowerHomeworld(cp));
    fileio::PutU8(b, 33, st.GetPowerPictureSet(cp));
    fileio::PutU8(b, 34, st.GetTechTransferTo(cp));
    fileio::PutU8(b, 35, st.GetTechTransferTech(cp));
    fileio::PutU8(b, 36, st.GetTreasuryTransferTo(cp));
    fileio::PutI16(b, 37, st.GetTreasuryTransferAmount(cp));
    fileio::PutU8(b, 39, t.AllianceOrder[cp]);

    RecordWriter rec(b);
    // Routes created this turn, in the order they were named.
    for (int i = 1; i <= kRenameSlots; ++i) {
        const long at = RenameSlotAt(i);
        // The rename area is taken from the file as loaded, not from memory: only slots of the
        // route kind add records, three per route.
        if (fileio::GetU8(b, at) != kRouteRenameKind) continue;
        const int r = fileio::GetI16(b, at + 1);
        rec.put(kOrderRouteSystem, r, st.GetRouteSystem(r));
        rec.put(kOrderRouteLoad, r, st.GetRouteLoadSlot(r));
        rec.put(kOrderRouteUnload, r, st.GetRouteUnloadSlot(r));
    }
    // At most 150 route and 2400 world records: they always fit.
    for (int w = 1; w <= t.WorldCount; ++w) {
        if (t.WorldOwner[w] != cp) continue;
        // Two records for each world the power owns.
        rec.put(kOrderWorldBuild, w, t.WorldBuildOrder[w]);
        rec.put(kOrderWorldTech, w, st.GetWorldTechOrder(w));
    }
    // A unit's records go in whole or not at all.
    auto limitReached = [&] {
        dialogs.inform(kOrdersLimitTitle, kOrdersLimitText);
        ++result.limitMessages;
    };
    for (int sh = 1; sh <= t.ShipCount; ++sh) {
        if (t.ShipOwner[sh] != cp) continue;
        // Five records per ship: a ship goes in only while count() is at most 6197, so its last
        // record is 6202 at the latest.
        if (rec.count() > kOrderRecords - 5) {
            limitReached();
            break;
        }
        rec.put(kOrderShipTarget, sh, t.ShipOrderTarget[sh]);
        rec.put(kOrderShipDest, sh, t.ShipOrderDest[sh]);
        rec.put(kOrderShip, sh, t.ShipOrder[sh]);
        rec.put(kOrderShipStanding, sh, st.GetShipStandingOrder(sh));
        rec.put(kOrderShipSquadron, sh, st.GetShipSquadron(sh));
    }
    for (int q = 1; q <= kSquadronsPerPower; ++q) {
        const int system = st.GetSquadronSystem(cp, q);
        // A squadron with no system gives no records.
        if (system <= 0) continue;
        // Four records per squadron, so at most 6198 may already be filled.
        if (rec.count() > kOrderRecords - 4) {
            limitReached();
            break;
        }
        rec.put(kOrderSquadron, q, st.GetSquadronOrder(cp, q));
        rec.put(kOrderSquadronArg, q, st.GetSquadronOrderArg(cp, q));
        rec.put(kOrderSquadronSystem, q, system);
        rec.put(kOrderSquadronPlace, q, st.GetSquadronPlace(cp, q));
    }
    for (int a = 1; a <= t.ArmyCount; ++a) {
        if (t.ArmyOwner[a] != cp) continue;
        // Two per army. Each break leaves only its own loop, so a later kind can still use the
        // space left, and the notice can show once each for ships, squadrons and armies.
        if (rec.count() > kOrderRecords - 2) {
            limitReached();
            break;
        }
        rec.put(kOrderArmyTarget, a, t.ArmyOrderTarget[a]);
        rec.put(kOrderArmy, a, t.ArmyOrder[a]);
    }
    rec.fillToEnd();
    // fillToEnd does not change count(), so records is the number filled with orders.
    result.records = rec.count();
    result.written = fileio::WriteAll(file, b, kPrivateFileMode);
    return result;
}

bool PrepareMessageFile(Session& s) {
    const int cp = s.CurrentPower;
    const std::string name = PowerFileName("XMS", cp);
    if (name.empty()) return false;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file, kMessageFileSize);
    const long oldSize = static_cast<long>(b.size());
    PutHead(b, s);
    const GameTables& t = s.store.tables();
    for (int j = 1; j <= kMaxPower; ++j) {
        const bool blank = j == cp || !t.PowerMetOnWorld[j];
        for (const long at : {MessageLine1At(j), MessageLine2At(j)}) {
            // A line the file does not reach yet becomes blank too: no message, not zero bytes.
            for (long i = 0; i < 80; ++i)
                if (blank || at + i > oldSize) fileio::PutU8(b, at + i, ' ');
        }
    }
    return fileio::WriteAll(file, b, kPrivateFileMode);
}

SubmitResult SubmitOrders(Session& s, Transfers& transfers, Dialogs& dialogs, Program& program,
                          const SubmitOptions& options) {
    SubmitResult result;
    // Refused with nothing done when no power is signed in or a transfer is running.
    if (!IsPower(s.CurrentPower) || transfers.busy()) return result;
    const BusyGate::Ticket hold = s.busy.hold();  // the upload's own job still runs under it
    // An empty ticket means another action holds the gate. The ticket lives until return, so the
    // whole submission, every upload attempt included, runs under it.
    if (!hold) return result;

    // The files are stamped with the turn in memory; the host would not take them for its own.
    if (HostIsAhead(s) && !dialogs.okCancel(kOldTurnTitle, OldTurnQuestion(s.store.tables().TurnNumber, s.HostTurn))) {
        result.outcome = SubmitOutcome::OldTurnDeclined;
        return result;
    }

    // Both files are written before either is checked; any limit notices from WriteOrderFile have
    // already been shown by then.
    const OrderFileResult orders = WriteOrderFile(s, dialogs);
    result.limitMessages = orders.limitMessages;
    const bool messages = PrepareMessageFile(s);
    if (!orders.written || !messages) {
        // Uploading stale or missing files would pass for a submission.
        dialogs.inform(kFilesNotWrittenTitle, kFilesNotWrittenText);
        result.outcome = SubmitOutcome::NotWritten;
        return result;
    }

    // Repeats until the transfer reports status 0 or the player declines the retry; uploads counts
    // every attempt.
    for (;;) {
        transfers.UploadOrders();
        ++result.uploads;
        if (s.TransferStatus == 0) break;
        if (!dialogs.okCancel(kRetryUploadTitle, kRetryUploadText)) {
            if (options.status) options.status->hide();
            result.outcome = SubmitOutcome::UploadCancelled;
            return result;
        }
    }

    // An empty now falls back to the local clock; the same value goes to the store's temporary
    // field and to the tables.
    const double now = options.now ? options.now() : LocalDateNow();
    s.store.SetTempLastSubmissionTime(now);
    s.store.tables().LastSubmissionTime = now;
    result.outcome = SubmitOutcome::Submitted;

    // Exits only when the caller asked and the player chose OK; otherwise the Submitted result is
    // returned.
    if (options.askToExit && dialogs.okCancel(kExitGameTitle, kExitGameText)) program.exitNow(0);
    return result;
}

}  // namespace corvane
