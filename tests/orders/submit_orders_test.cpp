/*
 * Tests SubmitOrders, which fills the power's order file and message file from the game tables and
 * uploads them. The order file holds a head with the turn, the stored credentials and the power's
 * own orders, then a rename area, then a fixed count of five-byte records. Records run in this
 * order: routes, worlds, ships, squadrons and armies. The tests also cover the record limit, which
 * messages go out, the retry, old-turn and exit questions, refusals before any write, and the day
 * number recorded as the submission time. The fixture keeps the game in a temporary folder, fixes
 * the clock and scripts dialogs, transfers and program exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/loader.h"
#include "data/text.h"
#include "orders/order_file.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
using fileio::Bytes;
using testing::DialogKind;
using testing::ExitCalled;

constexpr int kPower = 7;
constexpr int kOther = 3;
// Stamped into both file heads and compared by the old-turn check.
constexpr int kTurn = 12;
constexpr double kPinnedNow = 45292.5;  // 1 January 2024, noon

// One record as read back: kind byte, unit and value; the printer names a failing record in
// assertion output.
struct Rec {
    int kind, unit, value;
    friend bool operator==(const Rec& a, const Rec& b) {
        return a.kind == b.kind && a.unit == b.unit && a.value == b.value;
    }
    friend std::ostream& operator<<(std::ostream& o, const Rec& r) {
        return o << "(" << r.kind << ", " << r.unit << ", " << r.value << ")";
    }
};

class SubmitTest : public ::testing::Test {
protected:
    // Credentials are stored encoded. Dialogs answer No unless scripted otherwise, so an
    // unscripted Exit Game? question never ends the program.
    SubmitTest() {
        s.store.setFolder(dir.path());
        s.CurrentPower = kPower;
        st().SetTurnNumber(kTurn);
        st().SetPowerName(kPower, "Seventh");
        st().SetStoredUserName(kPower, EncodeUserName("alice"));
        st().SetStoredPassword(kPower, EncodePassword("pw1"));
        dialogs.setDefaultAnswer(false);
    }
    GameStore& st() { return s.store; }
    // As sign-in and a download leave the game: loaded, both files reset for the turn.
    void start() {
        LoadGame(s);
        ResetOrderFile(s);
        ResetMessageFile(s);
    }
    std::filesystem::path orderPath() const { return s.store.path(PowerFileName("XPO", kPower)); }
    std::filesystem::path messagePath() const { return s.store.path(PowerFileName("XMS", kPower)); }
    Bytes orderFile() const { return fileio::ReadAll(orderPath()); }
    Bytes messageFile() const { return fileio::ReadAll(messagePath()); }
    // Reads every slot from 1 to kOrderRecords at OrderRecordAt: kind at 0, unit at 1, value at 3.
    static std::vector<Rec> Records(const Bytes& b) {
        std::vector<Rec> out;
        for (int k = 1; k <= kOrderRecords; ++k) {
            const long at = OrderRecordAt(k);
            out.push_back({fileio::GetU8(b, at), fileio::GetI16(b, at + 1), fileio::GetI16(b, at + 3)});
        }
        return out;
    }
    // Records 1 to n as expected, the rest empty.
    static void ExpectRecords(const Bytes& b, const std::vector<Rec>& expected) {
        const std::vector<Rec> got = Records(b);
        for (size_t k = 0; k < got.size(); ++k) {
            // Slots past the expected list must read {0,0,0}, so extra records fail as well as
            // missing ones.
            const Rec want = k < expected.size() ? expected[k] : Rec{0, 0, 0};
            ASSERT_EQ(got[k], want) << "record " << k + 1;
        }
    }
    static std::string Text(const Bytes& b, long pos, size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i) out += static_cast<char>(fileio::GetU8(b, pos + static_cast<long>(i)));
        return out;
    }
    // Writes into the file on disk after start(), as a rename would: kind, unit, and the name cut
    // or padded with spaces to 15 bytes.
    void putRenameSlot(int slot, int kind, int unit, const std::string& name) {
        Bytes b = orderFile();
        const long at = RenameSlotAt(slot);
        fileio::PutU8(b, at, kind);
        fileio::PutI16(b, at + 1, unit);
        for (size_t i = 0; i < 15; ++i)
            fileio::PutU8(b, at + 3 + static_cast<long>(i), i < name.size() ? name[i] : ' ');
        ASSERT_TRUE(fileio::WriteAll(orderPath(), b));
    }
    // Fills both 80-byte lines for power j, padding with spaces.
    void putMessage(int j, const std::string& line1, const std::string& line2) {
        Bytes b = messageFile();
        for (size_t i = 0; i < 80; ++i) {
            fileio::PutU8(b, MessageLine1At(j) + static_cast<long>(i), i < line1.size() ? line1[i] : ' ');
            fileio::PutU8(b, MessageLine2At(j) + static_cast<long>(i), i < line2.size() ? line2[i] : ' ');
        }
        ASSERT_TRUE(fileio::WriteAll(messagePath(), b));
    }
    void addShip(int sh, int owner) {
        st().SetShipName(sh, "S" + std::to_string(sh));
        st().SetShipOwner(sh, owner);
    }
    // Every submit uses the fixed clock and the counting status log.
    SubmitResult submit() {
        SubmitOptions o;
        o.now = [] { return kPinnedNow; };
        o.status = &status;
        return SubmitOrders(s, transfers, dialogs, program, o);
    }
    // The credentials as the host stored them, copied unchanged into both files.
    std::string storedUserName() const { return Text(fileio::ReadAll(s.store.path("Environ.Dat")), 25L * kPower, 15); }
    std::string storedPassword() const {
        return Text(fileio::ReadAll(s.store.path("Environ.Dat")), 25L * kPower + 15, 10);
    }
    // Eight bytes of Temp.Dat from position 3, compared whole to show that a failed upload leaves
    // them as they were.
    Bytes tempHead() const { return fileio::ReadAt(s.store.path("Temp.Dat"), 3, 8); }

    testing::TempDir dir;
    Session s;
    testing::ScriptedTransfers transfers{s};
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    // Counts hide() calls so a test can see that the status display was taken down.
    struct HidingLog : NullStatusLog {
        void hide() override { ++hidden; }
        int hidden = 0;
    } status;
};

// Every head field is checked at its byte position. The turn is at 1, the user name at 3 to 17 and
// the password at 18 to 27. Then come research, public works, homeworld, picture set, tech
// transfer target and tech, treasury target and a negative amount, and the alliance order at 39.
TEST_F(SubmitTest, PowerWithoutUnitsSendsHeaderRenameAreaAndEmptyRecords) {
    st().SetPowerResearchOrder(kPower, 4);
    st().SetPowerPublicWorks(kPower, 1234);
    st().SetPowerHomeworld(kPower, 801);
    st().SetPowerPictureSet(kPower, 2);
    st().SetTechTransferTo(kPower, 9);
    st().SetTechTransferTech(kPower, 5);
    st().SetTreasuryTransferTo(kPower, 11);
    st().SetTreasuryTransferAmount(kPower, -300);
    st().SetAllianceOrder(kPower, 12);
    addShip(1, kOther);  // another power's units send nothing
    start();
    // Bytes the client never writes survive in the head; nothing past the file's layout is read,
    // so nothing there is kept (or sent).
    Bytes before = orderFile();
    // Bytes 40 to 50 get a pattern the client never writes, and byte 32100, past the file's 32060
    // bytes, gets another.
    for (long p = 40; p <= 50; ++p) fileio::PutU8(before, p, 0xA0 + static_cast<int>(p - 40));
    fileio::PutU8(before, 32100, 0x55);
    ASSERT_TRUE(fileio::WriteAll(orderPath(), before));

    const SubmitResult r = submit();
    EXPECT_TRUE(r.submitted());
    EXPECT_EQ(r.limitMessages, 0);
    const Bytes b = orderFile();
    // The file comes back at its fixed size, so the byte past the end is gone.
    ASSERT_EQ(b.size(), static_cast<size_t>(kOrderFileSize));
    EXPECT_EQ(fileio::GetI16(b, 1), kTurn);
    EXPECT_EQ(Text(b, 3, 15), storedUserName());
    EXPECT_EQ(Text(b, 18, 10), storedPassword());
    EXPECT_EQ(fileio::GetU8(b, 28), 4);
    EXPECT_EQ(fileio::GetI16(b, 29), 1234);
    EXPECT_EQ(fileio::GetI16(b, 31), 801);
    EXPECT_EQ(fileio::GetU8(b, 33), 2);
    EXPECT_EQ(fileio::GetU8(b, 34), 9);
    EXPECT_EQ(fileio::GetU8(b, 35), 5);
    EXPECT_EQ(fileio::GetU8(b, 36), 11);
    EXPECT_EQ(fileio::GetI16(b, 37), -300);
    EXPECT_EQ(fileio::GetU8(b, 39), 12);
    for (long p = 40; p <= 50; ++p) EXPECT_EQ(fileio::GetU8(b, p), 0xA0 + p - 40) << p;
    // No renames were given, so every slot has kind 0 and a blank name.
    for (int i = 1; i <= kRenameSlots; ++i) {
        EXPECT_EQ(fileio::GetU8(b, RenameSlotAt(i)), 0);
        EXPECT_EQ(Text(b, RenameSlotAt(i) + 3, 15), std::string(15, ' '));
    }
    ExpectRecords(b, {});
}

// A deleted file is rebuilt at its full size, not just as long as its records.
TEST_F(SubmitTest, NewOrderFileIsExactly32060Bytes) {
    start();
    std::filesystem::remove(orderPath());
    EXPECT_TRUE(submit().submitted());
    EXPECT_EQ(orderFile().size(), static_cast<size_t>(kOrderFileSize));
    EXPECT_EQ(std::filesystem::file_size(orderPath()), 32060u);
}

// Records are grouped by unit type, each group in rising unit number. The other power's world 3,
// ship 6 and army 1 send nothing. A world sends build and tech as kinds 2 and 3, even when both
// are zero. A ship sends target, dest, order, standing and squadron as kinds 5, 6, 7, 210 and 16,
// and an army sends target and order as kinds 9 and 10. Ship 2500 and army 4000 show numbers
// beyond a byte, negative ones included.
TEST_F(SubmitTest, WorldsThenShipsThenArmiesInUnitOrder) {
    const struct {
        int w, owner, build, tech;
    } worlds[] = {{2, kPower, 21, 4}, {3, kOther, 99, 9}, {5, kPower, 0, 0}, {9, kPower, 250, 7}};
    for (const auto& w : worlds) {
        st().SetWorldName(w.w, "W" + std::to_string(w.w));
        st().SetWorldOwner(w.w, w.owner);
        st().SetWorldBuildOrder(w.w, w.build);
        st().SetWorldTechOrder(w.w, w.tech);
    }
    const struct {
        int sh, owner, target, dest, order, standing, squadron;
    } ships[] = {{4, kPower, 17, -1, 3, 210, 2}, {6, kOther, 1, 1, 1, 1, 1}, {2500, kPower, -5, 300, 0, -7, 0}};
    for (const auto& x : ships) {
        addShip(x.sh, x.owner);
        st().SetShipOrderTarget(x.sh, x.target);
        st().SetShipOrderDest(x.sh, x.dest);
        st().SetShipOrder(x.sh, x.order);
        st().SetShipStandingOrder(x.sh, x.standing);
        st().SetShipSquadron(x.sh, x.squadron);
    }
    st().SetArmyName(1, "A1");
    st().SetArmyOwner(1, kOther);
    st().SetArmyName(4000, "A4000");
    st().SetArmyOwner(4000, kPower);
    st().SetArmyOrderTarget(4000, 33);
    st().SetArmyOrder(4000, 6);
    start();
    // Orders given after the load reach the file through the tables and the files alike.
    st().SetShipOrder(4, 8);
    st().SetWorldTechOrder(9, 2);

    EXPECT_TRUE(submit().submitted());
    ExpectRecords(orderFile(), {
                                   {2, 2, 21},
                                   {3, 2, 4},
                                   {2, 5, 0},
                                   {3, 5, 0},
                                   {2, 9, 250},
                                   {3, 9, 2},
                                   {5, 4, 17},
                                   {6, 4, -1},
                                   {7, 4, 8},
                                   {210, 4, 210},
                                   {16, 4, 2},
                                   {5, 2500, -5},
                                   {6, 2500, 300},
                                   {7, 2500, 0},
                                   {210, 2500, -7},
                                   {16, 2500, 0},
                                   {9, 4000, 33},
                                   {10, 4000, 6},
                               });
    EXPECT_EQ(orderFile().size(), 32060u);
}

// Routes named in the rename area with kRouteRenameKind count as created this turn. They send
// system, load slot and unload slot as kinds 101, 102 and 103, ahead of every world record. Route
// 30 sets no slots, so its 102 and 103 values are 0.
TEST_F(SubmitTest, RoutesCreatedThisTurnComeFirst) {
    st().SetWorldName(1, "Home");
    st().SetWorldOwner(1, kPower);
    st().SetWorldBuildOrder(1, 3);
    st().SetRouteName(12, "Ore run");
    st().SetRouteSystem(12, 240);
    st().SetRouteLoadSlot(12, 2);
    st().SetRouteUnloadSlot(12, 5);
    st().SetRouteName(30, "Second");
    st().SetRouteSystem(30, 7);
    start();
    putRenameSlot(1, 4, 99, "Renamed ship");  // other renames send no records
    putRenameSlot(2, kRouteRenameKind, 12, "Ore run");
    putRenameSlot(50, kRouteRenameKind, 30, "Second");

    EXPECT_TRUE(submit().submitted());
    ExpectRecords(orderFile(), {
                                   {101, 12, 240},
                                   {102, 12, 2},
                                   {103, 12, 5},
                                   {101, 30, 7},
                                   {102, 30, 0},
                                   {103, 30, 0},
                                   {2, 1, 3},
                                   {3, 1, 0},
                               });
    // The rename area itself goes up unchanged.
    EXPECT_EQ(fileio::GetU8(orderFile(), RenameSlotAt(1)), 4);
    EXPECT_EQ(Text(orderFile(), RenameSlotAt(2) + 3, 15), "Ore run        ");
}

// The new turn's start() resets the order file, which clears the rename area, so route 12 no
// longer counts as new.
TEST_F(SubmitTest, RouteOfAnEarlierTurnIsNotSent) {
    st().SetRouteName(12, "Ore run");
    st().SetRouteSystem(12, 240);
    start();
    putRenameSlot(2, kRouteRenameKind, 12, "Ore run");
    // The next turn: sign-in finds the file of the old turn and resets it.
    st().SetTurnNumber(kTurn + 1);
    start();
    ASSERT_EQ(OrderFileTurn(s), kTurn + 1);
    EXPECT_TRUE(submit().submitted());
    ExpectRecords(orderFile(), {});
}

// A squadron is sent only when its system is nonzero. It sends order, order argument, system and
// place as kinds 14, 15, 17 and 18, with unset fields as 0.
TEST_F(SubmitTest, OnlySquadronsInASystemAreSent) {
    st().SetSquadronSystem(kPower, 1, 0);
    st().SetSquadronOrder(kPower, 1, 9);  // orders of a squadron without ships stay home
    st().SetSquadronSystem(kPower, 3, 44);
    st().SetSquadronPlace(kPower, 3, 8);
    st().SetSquadronOrder(kPower, 3, 2);
    st().SetSquadronOrderArg(kPower, 3, -12);
    st().SetSquadronSystem(kPower, 10, 400);
    st().SetSquadronSystem(kOther, 2, 50);  // another power's squadron
    start();
    EXPECT_TRUE(submit().submitted());
    ExpectRecords(orderFile(), {
                                   {14, 3, 2},
                                   {15, 3, -12},
                                   {17, 3, 44},
                                   {18, 3, 8},
                                   {14, 10, 0},
                                   {15, 10, 0},
                                   {17, 10, 400},
                                   {18, 10, 0},
                               });
}

// Only lines to powers marked in PowerMetOnWorld survive, except the power's own, which is blanked
// though marked. Power 5, not met, and power 1, never written, come back blank.
TEST_F(SubmitTest, MessagesOnlyToMetPowersAreSent) {
    start();
    EXPECT_EQ(messageFile().size(), static_cast<size_t>(kMessageFileSize));
    s.store.tables().PowerMetOnWorld.fill(0);
    s.store.tables().PowerMetOnWorld.set(4, 1);
    s.store.tables().PowerMetOnWorld.set(kPower, 1);  // present on its own worlds
    s.store.tables().PowerMetOnWorld.set(180, 1);
    putMessage(4, "Peace?", "Reply soon.");
    putMessage(5, "Never met", "x");
    putMessage(kPower, "To myself", "y");
    putMessage(180, "Last power", "z");
    // The head is rewritten even if something spoilt it.
    Bytes b = messageFile();
    // The turn field is overwritten with 1 so the check shows it is rewritten from the game.
    fileio::PutI16(b, 1, 1);
    ASSERT_TRUE(fileio::WriteAll(messagePath(), b));

    EXPECT_TRUE(submit().submitted());
    b = messageFile();
    EXPECT_EQ(b.size(), static_cast<size_t>(kMessageFileSize));
    EXPECT_EQ(fileio::GetI16(b, 1), kTurn);
    EXPECT_EQ(Text(b, 3, 15), storedUserName());
    EXPECT_EQ(Text(b, 18, 10), storedPassword());
    const std::string blank(80, ' ');
    const struct {
        int j;
        std::string line1, line2;
    } expected[] = {{4, "Peace?", "Reply soon."}, {5, "", ""}, {kPower, "", ""}, {180, "Last power", "z"}, {1, "", ""}};
    for (const auto& e : expected) {
        EXPECT_EQ(Text(b, MessageLine1At(e.j), 80), FixedText(e.line1, 80)) << "power " << e.j;
        EXPECT_EQ(Text(b, MessageLine2At(e.j), 80), FixedText(e.line2, 80)) << "power " << e.j;
    }
}

// The file is rebuilt at full size with every line blank, including those of a met power.
TEST_F(SubmitTest, MissingMessageFileIsMadeWholeAndBlank) {
    start();
    std::filesystem::remove(messagePath());
    s.store.tables().PowerMetOnWorld.set(180, 1);  // a met power whose lines the file never held
    EXPECT_TRUE(submit().submitted());
    const Bytes b = messageFile();
    ASSERT_EQ(b.size(), static_cast<size_t>(kMessageFileSize));
    for (int j = 1; j <= kMaxPower; ++j) {
        EXPECT_EQ(Text(b, MessageLine1At(j), 80), std::string(80, ' ')) << j;
        EXPECT_EQ(Text(b, MessageLine2At(j), 80), std::string(80, ' ')) << j;
    }
}

// The upload action reads both files at the moment of upload, so both must already be on disk at
// full size.
TEST_F(SubmitTest, TheUploadSeesBothFilesComplete) {
    start();
    size_t orders = 0, messages = 0;
    transfers.upload.action = [&] {
        orders = orderFile().size();
        messages = messageFile().size();
    };
    EXPECT_TRUE(submit().submitted());
    EXPECT_EQ(transfers.upload.calls, 1);
    EXPECT_EQ(orders, 32060u);
    EXPECT_EQ(messages, 30640u);
}

// The limit is checked before each unit: a unit's records are all written or none.
struct LimitCase {
    const char* name;
    int worlds, ships, squadrons, armies;
    int records;                 // records written
    std::vector<int> lastKinds;  // kinds of the last records, in order
    // Limit notices expected, one for each unit type that ran out.
    int messages;
};

class SubmitLimitTest : public SubmitTest, public ::testing::WithParamInterface<LimitCase> {};

// Units are created in counts per type with no orders. Worlds send 2 records each, ships 5,
// squadrons 4 and armies 2. The cases show that a unit is written only while all its records fit
// within 6202. A ship fits after 6197 records but not after 6198, a squadron fits after 6198 but
// not after 6199, and an army is refused after 6201. A later, smaller unit can still use room an
// earlier one could not take.
TEST_P(SubmitLimitTest, LimitMessageOncePerKindThatRunsOut) {
    const LimitCase& c = GetParam();
    for (int w = 1; w <= c.worlds; ++w) {
        st().SetWorldName(w, "W");
        st().SetWorldOwner(w, kPower);
    }
    for (int sh = 1; sh <= c.ships; ++sh) addShip(sh, kPower);
    // Squadron q gets system q, so every squadron is in a system and sent.
    for (int q = 1; q <= c.squadrons; ++q) st().SetSquadronSystem(kPower, q, q);
    for (int a = 1; a <= c.armies; ++a) {
        st().SetArmyName(a, "A");
        st().SetArmyOwner(a, kPower);
    }
    start();
    const SubmitResult r = submit();
    EXPECT_TRUE(r.submitted());
    EXPECT_EQ(r.limitMessages, c.messages);
    int shown = 0;
    for (const auto& call : dialogs.calls())
        if (call.title == kOrdersLimitTitle) {
            ++shown;
            EXPECT_EQ(call.kind, DialogKind::Inform);
            EXPECT_EQ(call.text, kOrdersLimitText);
        }
    EXPECT_EQ(shown, c.messages);
    const Bytes b = orderFile();
    EXPECT_EQ(b.size(), 32060u);
    const std::vector<Rec> recs = Records(b);
    for (int k = 0; k < kOrderRecords; ++k)
        ASSERT_EQ(recs[static_cast<size_t>(k)].kind != 0, k < c.records) << "record " << k + 1;
    for (size_t i = 0; i < c.lastKinds.size(); ++i)
        EXPECT_EQ(recs[static_cast<size_t>(c.records) - c.lastKinds.size() + i].kind, c.lastKinds[i]);
    // Upload went ahead with what fitted.
    EXPECT_EQ(transfers.upload.calls, 1);
}

// Worked case: Ships1241 writes 1240 ships, 6200 records, and refuses the last. AllThreeRunOut
// then also refuses both squadrons, since 6204 passes the limit. It takes one army to 6202 and
// refuses the other, for three notices.
INSTANTIATE_TEST_SUITE_P(Cases, SubmitLimitTest,
                         ::testing::Values(LimitCase{"Ships1240Fit", 0, 1240, 0, 0, 6200, {5, 6, 7, 210, 16}, 0},
                                           LimitCase{"Ships1241", 0, 1241, 0, 0, 6200, {16}, 1},
                                           LimitCase{"ShipFitsAt6197", 1, 1240, 0, 0, 6202, {5, 6, 7, 210, 16}, 0},
                                           LimitCase{"ShipRefusedAt6198", 4, 1239, 0, 0, 6198, {16}, 1},
                                           LimitCase{"ArmyFillsTheLastTwo", 0, 1240, 1, 1, 6202, {9, 10}, 1},
                                           LimitCase{"AllThreeRunOut", 0, 1241, 2, 2, 6202, {9, 10}, 3},
                                           LimitCase{"SquadronFitsAt6195", 0, 1239, 1, 0, 6199, {14, 15, 17, 18}, 0},
                                           LimitCase{"SquadronFitsAt6198", 4, 1238, 1, 0, 6202, {14, 15, 17, 18}, 0},
                                           LimitCase{"SquadronRefusedAt6199", 2, 1239, 1, 1, 6201, {9, 10}, 1},
                                           LimitCase{"ArmyRefusedAt6201", 0, 1239, 1, 2, 6201, {9, 10}, 1}),
                         [](const ::testing::TestParamInfo<LimitCase>& i) { return std::string(i.param.name); });

// A successful submit stores the fixed time in Temp.Dat and in the loaded tables, then asks Exit
// Game? as OK/Cancel. Cancel leaves the program running.
TEST_F(SubmitTest, SuccessRecordsTheTimeAndAsksToExit) {
    start();
    ASSERT_EQ(s.store.tables().LastSubmissionTime, 0.0);
    dialogs.answerNext(false);  // Cancel at "Exit Game?"
    const SubmitResult r = submit();
    EXPECT_EQ(r.outcome, SubmitOutcome::Submitted);
    EXPECT_EQ(r.uploads, 1);
    EXPECT_EQ(st().GetTempLastSubmissionTime(), kPinnedNow);
    EXPECT_EQ(s.store.tables().LastSubmissionTime, kPinnedNow);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.last().kind, DialogKind::OkCancel);
    EXPECT_EQ(dialogs.last().title, kExitGameTitle);
    EXPECT_EQ(dialogs.last().text, kExitGameText);
    EXPECT_TRUE(program.exits().empty());
    // The loader of the same turn reads the time back.
    LoadGameData(s.store, kPower);
    EXPECT_EQ(s.store.tables().LastSubmissionTime, kPinnedNow);
}

// OK at Exit Game? ends through ScriptedProgram, which throws ExitCalled with code 0. The time was
// already recorded by then.
TEST_F(SubmitTest, OkAtExitGameEndsTheProgram) {
    start();
    dialogs.answerNext(true);
    try {
        submit();
        FAIL() << "the program should have ended";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.code, 0);
    }
    EXPECT_EQ(st().GetTempLastSubmissionTime(), kPinnedNow);
}

// Upload statuses 1 and 100 both fail. Cancelling the retry question returns UploadCancelled
// without asking Exit Game?, keeps the earlier time in Temp.Dat and the tables, and hides the
// status display once.
TEST_F(SubmitTest, FailedUploadCancelledRecordsNothing) {
    for (const int failure : {1, 100}) {
        SCOPED_TRACE(failure);
        start();
        st().SetTempLastSubmissionTime(44000.25);  // an earlier submission of this turn
        // Reloads so the tables hold the earlier time the checks compare against.
        LoadGameData(s.store, kPower);
        const Bytes before = tempHead();
        dialogs.clear();
        // Resetting the scripted upload clears the call count left from the previous pass.
        transfers.upload = {};
        transfers.upload.statuses = {failure};
        dialogs.answerNext(false);  // Cancel at "Retry Upload?"
        const int hiddenBefore = status.hidden;

        const SubmitResult r = submit();
        EXPECT_EQ(r.outcome, SubmitOutcome::UploadCancelled);
        EXPECT_FALSE(r.submitted());
        EXPECT_EQ(transfers.upload.calls, 1);
        ASSERT_EQ(dialogs.count(), 1u);
        EXPECT_EQ(dialogs.last().kind, DialogKind::OkCancel);
        EXPECT_EQ(dialogs.last().title, kRetryUploadTitle);
        EXPECT_EQ(dialogs.last().text, kRetryUploadText);
        EXPECT_FALSE(dialogs.saw(kExitGameTitle));
        EXPECT_EQ(tempHead(), before);
        EXPECT_EQ(s.store.tables().LastSubmissionTime, 44000.25);
        EXPECT_EQ(status.hidden, hiddenBefore + 1);
    }
}

// Orders stamped with a turn the game host has left behind are uploaded only when the player
// says so.
TEST_F(SubmitTest, AsksBeforeUploadingOrdersOfAnOldTurn) {
    const struct {
        const char* name;
        int hostTurn;
        bool asked, answer;
        SubmitOutcome outcome;
    } cases[] = {
        {"host turn unknown", 0, false, false, SubmitOutcome::Submitted},
        {"host at this turn", kTurn, false, false, SubmitOutcome::Submitted},
        {"host ahead, Cancel", kTurn + 1, true, false, SubmitOutcome::OldTurnDeclined},
        {"host ahead, OK", kTurn + 1, true, true, SubmitOutcome::Submitted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        std::filesystem::remove(orderPath());
        std::filesystem::remove(messagePath());
        // With the time cleared and both files gone, any write or stamp by a declined submit would
        // show.
        st().SetTempLastSubmissionTime(0);
        LoadGame(s);
        // HostTurn 0 means unknown and asks nothing, as does a host at kTurn. Only a host turn
        // ahead of kTurn asks, and that question comes before any other dialog.
        s.HostTurn = c.hostTurn;
        dialogs = testing::ScriptedDialogs(false);  // Cancel at "Exit Game?"
        transfers.upload = {};
        if (c.asked) dialogs.answerNext(c.answer);

        const SubmitResult r = submit();
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(dialogs.saw(kOldTurnTitle, OldTurnQuestion(kTurn, kTurn + 1)), c.asked);
        if (c.asked) {
            EXPECT_EQ(dialogs.calls().front().title, kOldTurnTitle);
        }
        const bool uploaded = c.outcome == SubmitOutcome::Submitted;
        EXPECT_EQ(transfers.upload.calls, uploaded ? 1 : 0);
        EXPECT_EQ(st().GetTempLastSubmissionTime(), uploaded ? kPinnedNow : 0.0);
        // Cancel leaves no trace: not even the files are written.
        EXPECT_EQ(fileio::Exists(orderPath()), uploaded);
        EXPECT_EQ(fileio::Exists(messagePath()), uploaded);
    }
    // The question text, with turns 7 and 8 filled in.
    EXPECT_EQ(OldTurnQuestion(7, 8),
              "These orders are for turn 7, but the game host is already at turn 8, so they will not count.  Select "
              "'OK' to upload them anyway, or 'Cancel' to keep them on this computer and download the new turn "
              "first:");
}

// Two failing statuses, each answered with retry, then the third call goes through; every try
// counts in uploads.
TEST_F(SubmitTest, RetryUploadUntilItSucceeds) {
    start();
    transfers.upload.statuses = {100, 1};
    dialogs.answerNext({true, true, false});  // retry, retry, then Cancel at "Exit Game?"
    const SubmitResult r = submit();
    EXPECT_TRUE(r.submitted());
    EXPECT_EQ(r.uploads, 3);
    EXPECT_EQ(transfers.upload.calls, 3);
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{kRetryUploadTitle, kRetryUploadTitle, kExitGameTitle}));
    EXPECT_EQ(st().GetTempLastSubmissionTime(), kPinnedNow);
}

TEST_F(SubmitTest, NoPowerOrBusyTransferDoesNothing) {
    start();
    std::filesystem::remove(orderPath());
    std::filesystem::remove(messagePath());
    // Power numbers 0, 181 and -1 are refused, as is a busy transfer, all before anything is
    // written: no upload, dialog, file or time.
    for (const int power : {0, 181, -1}) {
        s.CurrentPower = power;
        EXPECT_EQ(submit().outcome, SubmitOutcome::Refused) << power;
    }
    s.CurrentPower = kPower;
    transfers.busyFlag = true;
    EXPECT_EQ(submit().outcome, SubmitOutcome::Refused);
    EXPECT_EQ(transfers.upload.calls, 0);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(fileio::Exists(orderPath()));
    EXPECT_FALSE(fileio::Exists(messagePath()));
    EXPECT_EQ(st().GetTempLastSubmissionTime(), 0.0);
}

// A folder at the order path makes the write fail, so SubmitOrders stops with NotWritten and a
// notice instead of uploading.
TEST_F(SubmitTest, UnwritableFilesAreNotUploaded) {
    start();
    // A folder in the way of the order file: it cannot be replaced.
    std::filesystem::remove(orderPath());
    std::filesystem::create_directory(orderPath());
    const SubmitResult r = submit();
    EXPECT_EQ(r.outcome, SubmitOutcome::NotWritten);
    EXPECT_EQ(transfers.upload.calls, 0);
    EXPECT_TRUE(dialogs.saw(kFilesNotWrittenTitle, kFilesNotWrittenText));
    EXPECT_EQ(st().GetTempLastSubmissionTime(), 0.0);
}

// DateFromCivil returns days from its zero day, with the time of day as a fraction. 6 hours adds
// 0.25 and 18 hours 0.75, and the day before the zero day gives -1.
TEST(SubmissionDate, DaysSince30December1899) {
    const struct {
        int y, m, d, h, min, sec;
        double days;
    } cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},    {1900, 1, 1, 0, 0, 0, 2.0},        {1900, 3, 1, 6, 0, 0, 61.25},
        {2024, 1, 1, 12, 0, 0, 45292.5}, {2000, 2, 29, 18, 0, 0, 36585.75}, {1899, 12, 29, 0, 0, 0, -1.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DateFromCivil(c.y, c.m, c.d, c.h, c.min, c.sec), c.days) << c.y << "-" << c.m << "-" << c.d;
    // One minute is 1/1440 of a day, checked with a tolerance.
    EXPECT_NEAR(DateFromCivil(2024, 1, 1, 0, 1, 0), 45292.0 + 1.0 / 1440.0, 1e-9);
}

}  // namespace
}  // namespace corvane
