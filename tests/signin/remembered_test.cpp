// The games the sign-in window offers from the data root, and the remembered last sign-in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/credentials.h"
#include "data/file_io.h"
#include "data/layout.h"
#include "signin/remembered.h"
#include "signin/signin.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// A game folder as a download leaves it: complete game files and the power's own files.
void WriteGame(const fs::path& folder, int turn, int power, const std::string& powerName) {
    fileio::CreateFolderQuietly(folder);
    // Both files are written at their full catalogue size, filled with zero bytes, because the
    // scan passes over game files shorter than that (see the damage cases below).
    for (FileId f : {FileId::Environ, FileId::Power})
        ASSERT_TRUE(fileio::WriteAll(folder / FileName(f), fileio::Bytes(static_cast<size_t>(CatalogueSize(f)), 0)));
    // One visited file per power, named through PowerFileName with the power number; the scan
    // lists a game once for each such file it finds.
    ASSERT_TRUE(fileio::WriteAll(folder / PowerFileName("XSV", power),
                                 fileio::Bytes(static_cast<size_t>(CatalogueSize(FileId::Visited)), 0)));
    // The store is opened only after the files exist, and then writes into them. A turn of 0 would
    // make the folder count as damaged (the "turn never set" case).
    GameStore store(folder);
    ASSERT_TRUE(store.SetTurnNumber(turn));
    ASSERT_TRUE(store.SetPowerName(power, powerName));
}

// A Transfers that never reaches a host: FetchHostEnvironment fails, so the sign-in below can only
// use the data on disk.
class NoTransfers : public Transfers {
public:
    bool FetchHostEnvironment() override { return false; }
    void DownloadGameData() override {}
    void UploadOrders() override {}
    void UpdateProgram() override {}
    bool busy() const override { return false; }
};

// Shortens a file in place to size bytes, making it shorter than its catalogue size.
void Truncate(const fs::path& file, uintmax_t size) { fs::resize_file(file, size); }

// Three folders give four entries, because G00012 holds files for powers 3 and 5. The expected
// list runs by game code and, within game 12, puts power 3 before power 5.
TEST(KnownGames, EveryCompleteGameFolderOncePerPowerInOrder) {
    testing::TempDir root;
    WriteGame(root / "G00012", 7, 3, "Valdorian League");
    // An empty power name shows as "Power 40". The shown code drops the folder name's leading
    // zeros, so G00002 reads "2".
    WriteGame(root / "G00002", 1, 40, "");
    WriteGame(root / "G00310", 22, 9, "Ninth Reach");
    // A second player's download into the same game folder.
    ASSERT_TRUE(fileio::WriteAll(root / "G00012" / PowerFileName("XSV", 5),
                                 fileio::Bytes(static_cast<size_t>(CatalogueSize(FileId::Visited)), 0)));
    // Names the second power in the same environment file, so the two entries for game 12 differ
    // only in name.
    GameStore(root / "G00012").SetPowerName(5, "Fifth Column");

    const std::vector<KnownGame> games = ScanKnownGames(root.path());
    ASSERT_EQ(games.size(), 4u);
    const std::vector<std::string> texts = {KnownGameText(games[0]), KnownGameText(games[1]), KnownGameText(games[2]),
                                            KnownGameText(games[3])};
    EXPECT_EQ(texts, (std::vector<std::string>{"2 - Power 40, turn 1", "12 - Valdorian League, turn 7",
                                               "12 - Fifth Column, turn 7", "310 - Ninth Reach, turn 22"}));
    // The second entry is game 12, power 3; its fields are the ones the text "12 - Valdorian
    // League, turn 7" was built from.
    EXPECT_EQ(games[1].gameCode, 12);
    EXPECT_EQ(games[1].power, 3);
    EXPECT_EQ(games[1].turn, 7);
}

// Each case damages one of two complete game folders. The scan must not throw, and it must list
// only the undamaged G00001.
TEST(KnownGames, DamagedFoldersArePassedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& folder)> damage;
    };
    const std::vector<Case> cases = {
        {"short environment file", [](const fs::path& f) { Truncate(f / "Environ.Dat", 100); }},
        {"empty power file", [](const fs::path& f) { Truncate(f / "Power.Dat", 0); }},
        {"no environment file", [](const fs::path& f) { fs::remove(f / "Environ.Dat"); }},
        {"environment file is a folder",
         [](const fs::path& f) {
             // The environment file is replaced by a folder of the same name, so the path exists
             // but cannot be read as a file.
             fs::remove(f / "Environ.Dat");
             fs::create_directory(f / "Environ.Dat");
         }},
        {"no power's files", [](const fs::path& f) { fs::remove(f / PowerFileName("XSV", 4)); }},
        {"short visited file", [](const fs::path& f) { Truncate(f / PowerFileName("XSV", 4), 10); }},
        {"turn never set", [](const fs::path& f) { GameStore(f).SetTurnNumber(0); }},
        {"negative turn", [](const fs::path& f) { GameStore(f).SetTurnNumber(-3); }},
        {"unreadable folder", [](const fs::path& f) { fs::permissions(f, fs::perms::none); }},
    };
    // A fresh root for each case, so damage from one case cannot carry into the next.
    for (const Case& c : cases) {
        testing::TempDir root;
        WriteGame(root / "G00001", 3, 2, "Good");
        WriteGame(root / "G00004", 5, 4, "Damaged");
        c.damage(root / "G00004");
        std::vector<KnownGame> games;
        EXPECT_NO_THROW(games = ScanKnownGames(root.path())) << c.what;
        // Root reads any folder: the unreadable case then shows the game, which is no fault.
        if (std::string(c.what) == "unreadable folder" && geteuid() == 0) {
            // Access is given back to the owner before skipping, as it is at the end of every
            // other case.
            fs::permissions(root / "G00004", fs::perms::owner_all);
            continue;
        }
        ASSERT_EQ(games.size(), 1u) << c.what;
        EXPECT_EQ(games[0].gameCode, 1) << c.what;
        fs::permissions(root / "G00004", fs::perms::owner_all);
    }
}

// Only a folder named G plus exactly five digits counts, and only with a code from 1 to 32000. G1
// and G000001 have the wrong length, G00000 and G32001 are out of range, and lowercase g or a
// letter among the digits is refused. A plain file and a directory link are not counted, and a
// missing root gives an empty list rather than an error.
TEST(KnownGames, OnlyTheClientsOwnGameFolderNamesCount) {
    testing::TempDir root;
    WriteGame(root / "G00001", 3, 2, "Good");
    for (const char* name : {"G1", "G000001", "G00000", "G32001", "g00005", "Gx0005", "notes"})
        WriteGame(root / name, 3, 2, "Stray");
    ASSERT_TRUE(fileio::WriteAll(root / "G00009", fileio::Bytes{1, 2, 3}));  // a file, not a folder
    fs::create_directory_symlink(root / "G00001", root / "G00007");          // a link to another game
    const std::vector<KnownGame> games = ScanKnownGames(root.path());
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].gameCode, 1);
    EXPECT_TRUE(ScanKnownGames(root / "missing").empty());
}

class SignInMemoryTest : public ::testing::Test {
protected:
    // The config folder sits two levels under the temporary folder and is not created here; only
    // remember or the test itself creates it.
    fs::path config() const { return dir / "config" / "corvane"; }
    std::string fileText() const {
        const fileio::Bytes b = fileio::ReadAll(config() / "signin.conf");
        return std::string(b.begin(), b.end());
    }
    testing::TempDir dir;
};

TEST_F(SignInMemoryTest, RoundTripReplacesTheFileAsAWhole) {
    // The second argument switches the memory on; SwitchedOffItReadsAndWritesNothing passes false.
    const SignInMemory memory(config(), true);
    EXPECT_EQ(memory.last(), LastSignIn{});  // nothing yet
    ASSERT_TRUE(memory.remember("ann", 12));
    // The game code comes back as text, "12", not as a number.
    EXPECT_EQ(memory.last(), (LastSignIn{"ann", "12"}));
    ASSERT_TRUE(memory.remember("b\xe9la  ", 3));  // game text; blanks at the end go
    EXPECT_EQ(memory.last(), (LastSignIn{"b\xe9la", "3"}));
    // The file holds one "key=value" line for each field. The game-text byte of the name is
    // written as two bytes in the file, yet last() gives the name back in game text.
    EXPECT_EQ(fileText(), "user=b\xc3\xa9la\ngame=3\n");
    // Private to the user, and no temporary file left beside it.
    EXPECT_EQ(fs::status(memory.file()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    // Exactly one entry is left in the config folder: signin.conf itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(config()), fs::directory_iterator()), 1);
}

TEST_F(SignInMemoryTest, WhatCannotBeKeptIsNotWritten) {
    const SignInMemory memory(config(), true);
    ASSERT_TRUE(memory.remember("ann", 12));
    // A newline would break the line format. A 16-character name is longer than any user name.
    // Codes 0 and 32001 fall outside 1 to 32000. Each refusal leaves the earlier record untouched.
    EXPECT_FALSE(memory.remember("two\nlines", 4));
    EXPECT_FALSE(memory.remember(std::string(16, 'a'), 4));
    EXPECT_FALSE(memory.remember("ann", 0));
    EXPECT_FALSE(memory.remember("ann", 32001));
    EXPECT_EQ(memory.last(), (LastSignIn{"ann", "12"}));
}

// Each field is read on its own. CRLF line ends are accepted, and a bad game code still keeps a
// good user. Unparsable bytes give nothing, and a file too large is read as nothing at all.
TEST_F(SignInMemoryTest, ADamagedFileReadsAsWhatIsSoundInIt) {
    const SignInMemory memory(config(), true);
    struct Case {
        std::string text;
        LastSignIn last;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"user=ann\r\ngame=12\r\n", {"ann", "12"}},
        {"game=abc\nuser=ann\n", {"ann", ""}},
        {"game=99999\n", {"", ""}},
        {std::string("\0\0\xff\n", 4), {}},
        {"user=" + std::string(16, 'a') + "\ngame=5\n", {"", "5"}},  // longer than any user name
        {"user=" + std::string(10000, 'a'), {}},                     // more than the file may hold
    };
    for (const Case& c : cases) {
        // The folder must exist before WriteAll, and nothing has been remembered yet in this test.
        fileio::CreateFolderQuietly(config());
        ASSERT_TRUE(fileio::WriteAll(memory.file(), fileio::Bytes(c.text.begin(), c.text.end())));
        const LastSignIn last = memory.last();
        // Only the first 20 characters go into the failure message, so the 10000-character case
        // stays readable.
        EXPECT_EQ(last, c.last) << c.text.substr(0, 20);
    }
}

TEST_F(SignInMemoryTest, SwitchedOffItReadsAndWritesNothing) {
    ASSERT_TRUE(SignInMemory(config(), true).remember("ann", 12));
    // Although the file holds a record, the switched-off memory reads none of it and changes none
    // of it.
    const SignInMemory off(config(), false);
    EXPECT_EQ(off.last(), LastSignIn{});
    EXPECT_FALSE(off.remember("bob", 4));
    EXPECT_EQ(fileText(), "user=ann\ngame=12\n");
    const SignInMemory offElsewhere(dir / "other", false);
    EXPECT_FALSE(offElsewhere.remember("bob", 4));
    EXPECT_FALSE(fs::exists(dir / "other"));
    // An empty folder path switches the memory off even when it is asked to be on.
    EXPECT_FALSE(SignInMemory(fs::path(), true).enabled());  // never the working folder
}

// Written by the sign-in itself: only after a successful one, and never the password.
TEST_F(SignInMemoryTest, OnlyASuccessfulSignInIsRememberedWithoutItsPassword) {
    Session s;
    testing::ScriptedDialogs dialogs;
    testing::ScriptedProgram program;
    NullProgress progress;
    NoTransfers transfers;
    SignInFlow flow(s, dialogs, program, transfers, progress);
    const SignInMemory memory(config(), true);
    // The flow is given a pointer to the memory; it writes through it only when a sign-in
    // succeeds.
    flow.setMemory(&memory);
    s.DataRoot = dir / "Data";
    const fs::path game = s.DataRoot / GameFolderName(7);
    fileio::CreateFolderQuietly(game);
    GameStore store(game);
    // A non-zero turn, with the newest client version equal to this program's, gives sign-in data
    // that need no update.
    store.SetTurnNumber(2);
    store.SetNewestClientVersion(kProgramVersion);
    store.SetStoredUserName(4, EncodeUserName("ann"));
    store.SetStoredPassword(4, EncodePassword("qz7pw"));

    // The game code is typed with blanks around it; the record keeps the trimmed "7".
    SignInFlow::Fields wrong{"ann", "nope", " 7 "};
    EXPECT_FALSE(flow.SignInWithoutDownload(wrong));
    // A failed sign-in does not even create the file.
    EXPECT_FALSE(fs::exists(memory.file()));

    SignInFlow::Fields right{"ann", "qz7pw", " 7 "};
    ASSERT_TRUE(flow.SignInWithoutDownload(right));
    EXPECT_EQ(memory.last(), (LastSignIn{"ann", "7"}));
    // Neither the password as typed nor its stored encoding may appear anywhere in the file.
    EXPECT_EQ(fileText().find("qz7pw"), std::string::npos);
    EXPECT_EQ(fileText().find(EncodePassword("qz7pw")), std::string::npos);
}

}  // namespace
}  // namespace corvane
