// The updater script: installs the regular files of a checked archive into the program folder
// and starts the new client with the old one's settings; refuses what it must not install and
// then starts the present client again.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "update/update_check.h"

namespace corvane::update {
namespace {
namespace fs = std::filesystem;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Open to another user for the case that runs the updater as one.
        fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(prog());
        fs::create_directories(dir / "out");
        fs::permissions(dir / "out", fs::perms::all);
        fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "scripts" / "corvane-update", updater());
        fs::permissions(updater(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
        present = Client("old");
        ASSERT_TRUE(fileio::WriteAll(prog() / "corvane", present, 0755));
    }
    fs::path prog() const { return dir / "prog"; }
    fs::path updater() const { return prog() / "corvane-update"; }
    fs::path marker() const { return dir / "out" / "started"; }
    // A client that notes which one it is and the settings it was started with.
    Bytes Client(const std::string& which) const {
        return B("#!/bin/sh\necho \"" + which + " $*\" > '" + marker().string() + "'\n");
    }
    std::vector<ArchiveEntry> entries() const {
        return {{"VERSION", B("5.1\n"), 0100644},
                {"corvane", Client("new"), 0100755},
                {"corvane-cli", B("#!/bin/sh\n"), 0100755}};
    }
    fs::path write(const Bytes& zip) {
        const fs::path a = dir / "CorvanePlayerInt.zip";
        EXPECT_TRUE(fileio::WriteAll(a, zip));
        return a;
    }
    int run(const fs::path& archive) {
        return testing::RunProgram({updater().string(), archive.string(), "--host=game.example", "--port=2121"}).status;
    }
    std::string started() const { return S(fileio::ReadAll(marker())); }
    bool staging() const {
        for (const auto& e : fs::directory_iterator(prog()))
            if (e.path().filename().string().rfind(".corvane-update-", 0) == 0) return true;
        return false;
    }

    testing::TempDir dir;
    Bytes present;
};

TEST_F(UpdaterTest, InstallsTheArchiveAndStartsTheNewClientWithTheSameSettings) {
    EXPECT_EQ(run(write(WriteArchive(entries()))), 0);
    EXPECT_EQ(started(), "new --host=game.example --port=2121\n");
    EXPECT_EQ(fileio::ReadAll(prog() / "corvane"), Client("new"));
    EXPECT_EQ(fileio::ReadAll(prog() / "corvane-cli"), B("#!/bin/sh\n"));
    EXPECT_EQ(fs::status(prog() / "corvane-cli").permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_FALSE(staging());
}

TEST_F(UpdaterTest, WhatItMustNotInstallLeavesThePresentClientRunning) {
    struct Case {
        const char* name;
        std::function<void(std::vector<ArchiveEntry>&)> change;
    };
    const Case cases[] = {
        {"a symbolic link",
         [&](auto& e) {
             e.push_back({"evil", B((dir / "out" / "target").string()), 0120777});
         }},
        {"a path out of the folder",
         [](auto& e) {
             e.push_back({"../escaped", B("x"), 0100755});
         }},
        {"too many entries",
         [](auto& e) {
             for (int i = 0; i < kMaxEntries; ++i) e.push_back({"f" + std::to_string(i), B("x"), 0100644});
         }},
        {"no corvane", [](auto& e) { e.erase(e.begin() + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ArchiveEntry> e = entries();
        c.change(e);
        fs::remove(marker());
        EXPECT_EQ(run(write(WriteArchive(e))), 0);
        EXPECT_EQ(started(), "old --host=game.example --port=2121\n");
        EXPECT_EQ(fileio::ReadAll(prog() / "corvane"), present);
        EXPECT_FALSE(fs::exists(prog() / "corvane-cli"));
        EXPECT_FALSE(fs::exists(prog() / "evil"));
        EXPECT_FALSE(fs::exists(dir / "escaped"));
        EXPECT_FALSE(staging());
    }
    // A changed byte: the archive's own checksum stops it while unpacking.
    Bytes zip = WriteArchive(entries());
    zip[30 + 7 + 4 + 30 + 7 + 3] ^= 1;
    fs::remove(marker());
    EXPECT_EQ(run(write(zip)), 0);
    EXPECT_EQ(started(), "old --host=game.example --port=2121\n");
    EXPECT_EQ(fileio::ReadAll(prog() / "corvane"), present);
    EXPECT_FALSE(staging());
}

// Run as a user who may not write the program folder: as root, as the unprivileged "nobody".
TEST_F(UpdaterTest, AFolderItCannotWriteIsReportedAndThePresentClientStartsAgain) {
    const fs::path archive = write(WriteArchive(entries()));
    const bool root = geteuid() == 0;
    if (!root) fs::permissions(prog(), fs::perms::owner_read | fs::perms::owner_exec);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        const std::string u = updater().string(), a = archive.string();
        execl(u.c_str(), u.c_str(), a.c_str(), "--passive=yes", static_cast<char*>(nullptr));
        _exit(91);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (!root) fs::permissions(prog(), fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(started(), "old --passive=yes\n");
    EXPECT_EQ(fileio::ReadAll(prog() / "corvane"), present);
    EXPECT_FALSE(staging());
}

}  // namespace
}  // namespace corvane::update
