// Byte access to the game files: 1-based positions, zeros past the end, gaps filled with zeros.
#include <gtest/gtest.h>

#include <string>

#include "data/file_io.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

TEST(FileIo, ReadingAMissingFileGivesZerosAndCreatesNothing) {
    testing::TempDir dir;
    size_t present = 99;
    EXPECT_EQ(fileio::ReadAt(dir / "gone" / "x.Dat", 5, 3, &present), Bytes(3, 0));
    EXPECT_EQ(present, 0u);
    EXPECT_EQ(fileio::ReadAt(dir / "x.Dat", 1, 2), Bytes(2, 0));
    EXPECT_TRUE(fileio::ReadAll(dir / "x.Dat").empty());
    EXPECT_FALSE(fileio::Exists(dir / "x.Dat"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

TEST(FileIo, ReadingPastTheEndGivesZerosAndSaysHowMuchWasThere) {
    testing::TempDir dir;
    const Bytes data = {1, 2, 3, 4, 5};
    ASSERT_TRUE(fileio::WriteAll(dir / "f", data));
    struct Case {
        long pos;
        size_t n;
        Bytes want;
        size_t present;
    };
    const Case cases[] = {
        {1, 5, {1, 2, 3, 4, 5}, 5}, {4, 4, {4, 5, 0, 0}, 2}, {5, 1, {5}, 1}, {6, 2, {0, 0}, 0},
        {100, 3, {0, 0, 0}, 0},     {0, 2, {0, 0}, 0},        {-3, 2, {0, 0}, 0}, {2, 0, {}, 0}};
    for (const Case& c : cases) {
        size_t present = 99;
        EXPECT_EQ(fileio::ReadAt(dir / "f", c.pos, c.n, &present), c.want) << c.pos;
        EXPECT_EQ(present, c.present) << c.pos;
    }
}

TEST(FileIo, WritingPastTheEndFillsTheGapWithZeros) {
    testing::TempDir dir;
    const unsigned char seven = 7, eight[2] = {8, 8};
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 4, &seven, 1));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 0, 0, 7}));
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 2, eight, 2));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 8, 8, 7}));
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 7, eight, 2));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 8, 8, 7, 0, 0, 8, 8}));
}

TEST(FileIo, WritesThatCannotHappenReportFailure) {
    testing::TempDir dir;
    const unsigned char one = 1;
    EXPECT_FALSE(fileio::WriteAt(dir / "f", 0, &one, 1));
    EXPECT_FALSE(fileio::WriteAt(dir / "f", -5, &one, 1));
    EXPECT_FALSE(fileio::Exists(dir / "f"));
    EXPECT_FALSE(fileio::WriteAt(dir / "no-folder" / "f", 1, &one, 1));
    EXPECT_FALSE(fs::exists(dir / "no-folder"));
    fs::create_directory(dir / "a-folder");
    EXPECT_FALSE(fileio::WriteAt(dir / "a-folder", 1, &one, 1));
    EXPECT_TRUE(fs::is_directory(dir / "a-folder"));
}

TEST(FileIo, WholeFilesAreReplacedWithoutLeftovers) {
    testing::TempDir dir;
    ASSERT_TRUE(fileio::WriteAll(dir / "f", Bytes(100, 9)));
    ASSERT_TRUE(fileio::WriteAll(dir / "f", Bytes{1, 2}));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{1, 2}));
    ASSERT_TRUE(fileio::WriteAll(dir / "empty", Bytes{}));
    EXPECT_TRUE(fileio::Exists(dir / "empty"));
    EXPECT_TRUE(fileio::ReadAll(dir / "empty").empty());
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++n;
    EXPECT_EQ(n, 2u);
    EXPECT_FALSE(fileio::WriteAll(dir / "no-folder" / "f", Bytes{1}));
}

TEST(FileIo, HousekeepingIgnoresWhatIsAlreadyDone) {
    testing::TempDir dir;
    fileio::RemoveQuietly(dir / "never-there");
    fileio::CreateFolderQuietly(dir / "G00001");
    fileio::CreateFolderQuietly(dir / "G00001");
    EXPECT_TRUE(fs::is_directory(dir / "G00001"));
    ASSERT_TRUE(fileio::WriteAll(dir / "a", Bytes{1, 2, 3}));
    ASSERT_TRUE(fileio::WriteAll(dir / "b", Bytes{9, 9, 9, 9, 9}));
    EXPECT_TRUE(fileio::CopyFile(dir / "a", dir / "b"));
    EXPECT_EQ(fileio::ReadAll(dir / "b"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(fileio::CopyFile(dir / "missing", dir / "c"));
    EXPECT_FALSE(fileio::Exists(dir / "c"));
    fileio::RemoveQuietly(dir / "a");
    EXPECT_FALSE(fileio::Exists(dir / "a"));
}

TEST(FileIo, BufferHelpersAreLittleEndianAndOneBased) {
    Bytes b;
    fileio::PutI16(b, 3, -2);
    EXPECT_EQ(b, (Bytes{0, 0, 0xFE, 0xFF}));
    EXPECT_EQ(fileio::GetI16(b, 3), -2);
    EXPECT_EQ(fileio::GetU8(b, 4), 0xFF);
    EXPECT_EQ(fileio::GetU8(b, 5), 0);   // past the end
    EXPECT_EQ(fileio::GetU8(b, 0), 0);   // before the start
    EXPECT_EQ(fileio::GetI16(b, 4), 0xFF);  // high byte past the end reads 0
    fileio::PutU8(b, 1, 300);
    EXPECT_EQ(b[0], 44);
    fileio::PutU8(b, 0, 1);  // ignored
    EXPECT_EQ(b.size(), 4u);
    fileio::PutI16(b, 1, 0x1234);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);
    Bytes d;
    fileio::PutF64(d, 2, 1.0);
    EXPECT_EQ(d, (Bytes{0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(fileio::GetF64(d, 2), 1.0);
    EXPECT_EQ(fileio::GetF64(d, 50), 0.0);
    for (double v : {0.0, -1.5, 45291.75, 1e-300}) {
        Bytes e;
        fileio::PutF64(e, 1, v);
        EXPECT_EQ(fileio::GetF64(e, 1), v);
    }
}

}  // namespace
}  // namespace corvane
