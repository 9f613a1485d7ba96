// The updater script: moves the files the client unpacked into its staging folder into the
// program folder, all of them or none, and starts the new client with the old one's settings;
// on any failure it starts the present client again and says why in one line.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "update/update_check.h"

namespace corvane::update {
namespace {
namespace fs = std::filesystem;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }
std::string S(const Bytes& b) { return std::string(b.begin(), b.end()); }

constexpr fs::perms kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec;

// Every entry of a folder with its bytes, or the link's target, or "/" for a folder.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> snap;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (n == kUpdaterName) continue;
        if (e.is_symlink()) snap[n] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_directory()) snap[n] = "/";
        else if (e.is_regular_file()) snap[n] = S(fileio::ReadAll(e.path()));
        else snap[n] = "(special)";
    }
    return snap;
}

class UpdaterTest : public ::testing::Test {
public:  // the cases' lambdas change the fixture through a reference
    void SetUp() override {
        // Open to another user for the case that runs the updater as one.
        fs::permissions(dir.path(), kOpen);
        fs::create_directories(prog());
        fs::permissions(prog(), kOpen);
        fs::create_directories(dir / "out");
        fs::permissions(dir / "out", fs::perms::all);
        fs::copy_file(fs::path(CORVANE_SOURCE_DIR) / "scripts" / "corvane-update", updater());
        fs::permissions(updater(), kOpen);
        ASSERT_TRUE(fileio::WriteAll(prog() / "corvane", Client("old"), 0755));
        ASSERT_TRUE(fileio::WriteAll(prog() / "corvane-cli", B("old cli\n"), 0755));
        ASSERT_TRUE(fileio::WriteAll(prog() / "VERSION", B("5.0\n"), 0644));
    }
    fs::path prog() const { return dir / "prog"; }
    fs::path updater() const { return prog() / "corvane-update"; }
    fs::path marker() const { return dir / "out" / "started"; }
    fs::path errors() const { return dir / "out" / "stderr"; }
    // A client that notes which one it is and the settings it was started with.
    Bytes Client(const std::string& which) const {
        return B("#!/bin/sh\necho \"" + which + " $*\" > '" + marker().string() + "'\n");
    }
    std::vector<ArchiveEntry> entries() const {
        return {{"VERSION", B("5.1\n"), 0100644},
                {"corvane", Client("new"), 0100755},
                {"corvane-cli", B("new cli\n"), 0100755},
                {"corvane-extra", B("new extra\n"), 0100755}};
    }
    // The staging folder as the client leaves it: the checked archive unpacked by its own walk.
    fs::path stage(const std::vector<ArchiveEntry>& e) {
        const fs::path s = fileio::MakeUniqueFolder(prog(), kStagePrefix);
        EXPECT_FALSE(s.empty());
        const ArchiveCheck c = UnpackArchive(WriteArchive(e), s);
        EXPECT_TRUE(c.ok) << c.error;
        return s;
    }
    // Runs `command` (the updater or a program standing in for it) with standard error kept.
    int run(std::vector<std::string> command) {
        fs::remove(marker());
        command.insert(command.begin(), {"/bin/sh", "-c", "exec \"$@\" 2>'" + errors().string() + "'", "sh"});
        return testing::RunProgram(command).status;
    }
    int run(const fs::path& staged) {
        return run({updater().string(), staged.string(), "--host=game.example", "--port=2121"});
    }
    std::string started() const { return S(fileio::ReadAll(marker())); }
    std::string said() const { return S(fileio::ReadAll(errors())); }
    bool leftovers() const {
        for (const auto& e : fs::directory_iterator(prog()))
            if (e.path().filename().string().rfind(kStagePrefix, 0) == 0) return true;
        return false;
    }
    // The present client ran with its settings, and the program folder is as it was.
    void expectPresentClientAgain(const std::map<std::string, std::string>& before, const std::string& why) {
        EXPECT_EQ(started(), "old --host=game.example --port=2121\n");
        EXPECT_EQ(Snapshot(prog()), before);
        const std::string line = said();
        EXPECT_NE(line.find(why), std::string::npos) << line;
        EXPECT_NE(line.find("starting the present client again"), std::string::npos) << line;
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    }

    testing::TempDir dir;
};

TEST_F(UpdaterTest, InstallsTheStagedFilesAndStartsTheNewClientWithTheSameSettings) {
    EXPECT_EQ(run(stage(entries())), 0);
    EXPECT_EQ(started(), "new --host=game.example --port=2121\n");
    for (const ArchiveEntry& e : entries()) EXPECT_EQ(fileio::ReadAll(prog() / e.name), e.data) << e.name;
    EXPECT_EQ(fs::status(prog() / "corvane-cli").permissions() & fs::perms::all, kOpen);
    EXPECT_EQ(said(), "");
    EXPECT_FALSE(leftovers());
}

// Every name is checked against the program folder before anything moves: one that is not a
// regular file there refuses the whole update.
TEST_F(UpdaterTest, ANameThatIsNoRegularFileInTheProgramFolderRefusesTheWholeUpdate) {
    struct Case {
        const char* name;
        std::function<void(UpdaterTest&, std::vector<ArchiveEntry>&)> change;
        const char* why;
    };
    const Case cases[] = {
        {"an entry named like a folder",
         [](UpdaterTest& t, auto& e) {
             fs::create_directories(t.prog() / "lib");
             fileio::WriteAll(t.prog() / "lib" / "libold.so", B("old lib"));
             e.push_back({"lib", B("not a folder"), 0100644});
         },
         "lib in the program folder is a folder"},
        {"an entry named like a link",
         [](UpdaterTest& t, auto& e) {
             fileio::WriteAll(t.dir / "out" / "target", B("elsewhere"));
             fs::create_symlink(t.dir / "out" / "target", t.prog() / "data");
             e.push_back({"data", B("through the link"), 0100644});
         },
         "data in the program folder is not a regular file"},
        {"an entry named like a pipe",
         [](UpdaterTest& t, auto& e) {
             ASSERT_EQ(::mkfifo((t.prog() / "pipe").c_str(), 0600), 0);
             e.push_back({"pipe", B("x"), 0100644});
         },
         "pipe in the program folder is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ArchiveEntry> e = entries();
        c.change(*this, e);
        const auto before = Snapshot(prog());
        EXPECT_EQ(run(stage(e)), 0);
        expectPresentClientAgain(before, c.why);
        EXPECT_FALSE(leftovers());
    }
    EXPECT_EQ(fileio::ReadAll(dir / "out" / "target"), B("elsewhere"));
}

// The staging folder is the client's own: anything else in it, or another folder, installs nothing.
TEST_F(UpdaterTest, AStagingFolderOfAnythingButRegularFilesInstallsNothing) {
    struct Case {
        const char* name;
        std::function<fs::path(UpdaterTest&, const fs::path&)> change;
        const char* why;
        bool removed;  // a staging folder of its own is removed, any other left alone
    };
    const Case cases[] = {
        {"the update installer itself",
         [](UpdaterTest&, const fs::path& s) {
             fileio::WriteAll(s / "corvane-update", B("#!/bin/sh\n"), 0755);
             return s;
         },
         "'corvane-update' may not be installed", true},
        {"a link",
         [](UpdaterTest& t, const fs::path& s) {
             fs::create_symlink(t.dir / "out" / "target", s / "evil");
             return s;
         },
         "evil is not a regular file", true},
        {"a folder",
         [](UpdaterTest&, const fs::path& s) {
             fs::create_directories(s / "sub");
             return s;
         },
         "sub is not a regular file", true},
        {"no corvane",
         [](UpdaterTest&, const fs::path& s) {
             fs::remove(s / "corvane");
             return s;
         },
         "no corvane program", true},
        {"open to others",
         [](UpdaterTest&, const fs::path& s) {
             fs::permissions(s, kOpen);
             return s;
         },
         "not private", false},
        {"a folder outside the program folder",
         [](UpdaterTest& t, const fs::path&) {
             const fs::path other = t.dir / "out" / (std::string(kStagePrefix) + "x");
             fs::create_directories(other);
             fileio::WriteAll(other / "corvane", B("#!/bin/sh\n"), 0755);
             return other;
         },
         "is not a staging folder", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Snapshot(prog());
        const fs::path staged = stage(entries());
        const fs::path s = c.change(*this, staged);
        EXPECT_EQ(run(s), 0);
        EXPECT_EQ(fs::exists(s), !c.removed);
        fs::remove_all(s);
        fs::remove_all(staged);
        expectPresentClientAgain(before, c.why);
    }
    // Never removes a folder that is not its own staging folder.
    const auto before = Snapshot(prog());
    fs::create_directories(dir / "keep");
    fileio::WriteAll(dir / "keep" / "corvane", B("x"));
    EXPECT_EQ(run(dir / "keep"), 0);
    expectPresentClientAgain(before, "is not a staging folder");
    EXPECT_TRUE(fs::exists(dir / "keep" / "corvane"));
}

// A failure halfway through the moves, of whatever kind, puts the old files back: the updater
// runs with one step made to fail.
TEST_F(UpdaterTest, AFailureWhileInstallingPutsTheOldSetBackWhole) {
    const fs::path driver = dir / "out" / "faulty_updater.py";
    ASSERT_TRUE(fileio::WriteAll(driver, B(R"(import importlib.machinery, importlib.util, os, shutil, sys
updater, fault, args = sys.argv[1], sys.argv[2], sys.argv[3:]
loader = importlib.machinery.SourceFileLoader("corvane_update", updater)
m = importlib.util.module_from_spec(importlib.util.spec_from_loader("corvane_update", loader))
loader.exec_module(m)
def second_fails(real, error):
    calls = [0]
    def step(*a, **k):
        calls[0] += 1
        if calls[0] == 2:
            raise error
        return real(*a, **k)
    return step
kind, what = fault.split(":")
error = {"io": OSError(5, "Input/output error"), "memory": MemoryError(), "bug": KeyError("x"),
         "interrupt": KeyboardInterrupt()}[what]
if kind == "move":
    os.replace = second_fails(os.replace, error)
else:
    shutil.copy2 = second_fails(shutil.copy2, error)
sys.exit(m.main([updater] + args))
)")));
    struct Case {
        const char* fault;
        const char* why;
    };
    const Case cases[] = {
        {"move:io", "Input/output error"},       {"move:memory", "MemoryError"},    {"move:bug", "KeyError"},
        {"move:interrupt", "KeyboardInterrupt"}, {"copy:io", "Input/output error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const auto before = Snapshot(prog());
        EXPECT_EQ(run({"/usr/bin/python3", driver.string(), updater().string(), c.fault, stage(entries()).string(),
                       "--host=game.example", "--port=2121"}),
                  0);
        expectPresentClientAgain(before, c.why);
        EXPECT_FALSE(leftovers());
    }
}

// Run as a user who may not write the program folder: as root, as the unprivileged "nobody"
// whose staging folder it is.
TEST_F(UpdaterTest, AFolderItCannotWriteIsReportedAndThePresentClientStartsAgain) {
    const auto before = Snapshot(prog());
    const fs::path s = stage(entries());
    const bool root = geteuid() == 0;
    if (root) {
        for (const fs::path& p : {s, s / "VERSION", s / "corvane", s / "corvane-cli", s / "corvane-extra"})
            ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    }
    fs::permissions(prog(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::remove(marker());
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        const std::string u = updater().string(), a = s.string();
        execl(u.c_str(), u.c_str(), a.c_str(), "--passive=yes", static_cast<char*>(nullptr));
        _exit(91);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    fs::permissions(prog(), kOpen);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(started(), "old --passive=yes\n");
    auto after = Snapshot(prog());
    after.erase(s.filename().string());  // it could not remove its staging folder either
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace corvane::update
