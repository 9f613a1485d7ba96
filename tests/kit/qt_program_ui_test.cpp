// Ending the run and starting another program, for real.
#include <gtest/gtest.h>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kit/qt_program_ui.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(QtProgram, StartsTheProgramWithItsArgumentsAndNoShell) {
    testing::TempDir dir;
    // Shell characters and blanks reach the program as one plain argument.
    const std::filesystem::path target = dir / "a b;touch x'$HOME'";
    QtProgram program;
    ASSERT_TRUE(program.startDetached("/usr/bin/touch", {target.string(), (dir / "second").string()}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(target); }, 20000));
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(dir / "second"); }, 20000));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 2);
}

TEST(QtProgram, RefusesWhatItCannotStart) {
    QtProgram program;
    EXPECT_FALSE(program.startDetached("touch", {"/tmp/never"}));  // nothing is looked up on PATH
    EXPECT_FALSE(program.startDetached("./touch", {"/tmp/never"}));
    EXPECT_FALSE(program.startDetached("", {"/tmp/never"}));
    EXPECT_FALSE(program.startDetached("/nonexistent/corvane-updater", {"x"}));
}

TEST(QtProgramDeathTest, ExitNowEndsTheRunWithItsCodeAndFlushesOutput) {
    // Forked, so that the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    testing::TempDir dir;
    const std::filesystem::path out = dir / "out.txt";
    EXPECT_EXIT(
        {
            FILE* f = std::fopen(out.c_str(), "w");
            std::fputs("written before the end", f);  // buffered, not closed
            QtProgram().exitNow(7);
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(ReadAll(out), "written before the end");
    EXPECT_EXIT(QtProgram().exitNow(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace corvane
