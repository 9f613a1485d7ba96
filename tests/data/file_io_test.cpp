// Byte access to the game files: 1-based positions, zeros past the end, gaps filled with zeros.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "data/file_io.h"
#include "support/temp_dir.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;
using fileio::Bytes;

// ReadAt on a path whose folder does not exist still returns n zero bytes and writes 0 to present.
// The following checks show that neither reading nor Exists creates the file or the folder.
TEST(FileIo, ReadingAMissingFileGivesZerosAndCreatesNothing) {
    testing::TempDir dir;
    // Starting at 99 proves that ReadAt writes present even when nothing is there.
    size_t present = 99;
    EXPECT_EQ(fileio::ReadAt(dir / "gone" / "x.Dat", 5, 3, &present), Bytes(3, 0));
    EXPECT_EQ(present, 0u);
    EXPECT_EQ(fileio::ReadAt(dir / "x.Dat", 1, 2), Bytes(2, 0));
    EXPECT_TRUE(fileio::ReadAll(dir / "x.Dat").empty());
    EXPECT_FALSE(fileio::Exists(dir / "x.Dat"));
    EXPECT_FALSE(fs::exists(dir / "gone"));
}

// Each case gives a position, a count, the expected bytes and how many of them came from the file.
// For {4, 4} on the 5-byte file, positions 4 and 5 hold 4 and 5, while positions 6 and 7 are past
// the end. The result is {4, 5, 0, 0} with present 2. Positions 0 and below read as zeros only,
// and a count of 0 gives an empty result.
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
    const Case cases[] = {{1, 5, {1, 2, 3, 4, 5}, 5}, {4, 4, {4, 5, 0, 0}, 2}, {5, 1, {5}, 1},     {6, 2, {0, 0}, 0},
                          {100, 3, {0, 0, 0}, 0},     {0, 2, {0, 0}, 0},       {-3, 2, {0, 0}, 0}, {2, 0, {}, 0}};
    for (const Case& c : cases) {
        // Reset to 99 on each round, so a case that leaves present unwritten fails instead of
        // passing on the previous value.
        size_t present = 99;
        EXPECT_EQ(fileio::ReadAt(dir / "f", c.pos, c.n, &present), c.want) << c.pos;
        EXPECT_EQ(present, c.present) << c.pos;
    }
}

TEST(FileIo, WritingPastTheEndFillsTheGapWithZeros) {
    testing::TempDir dir;
    const unsigned char seven = 7, eight[2] = {8, 8};
    // One byte at position 4 of a missing file creates it, with positions 1 to 3 set to zero.
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 4, &seven, 1));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 0, 0, 7}));
    // An overwrite inside the file keeps its length at 4.
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 2, eight, 2));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 8, 8, 7}));
    // Writing at 7 on the 4-byte file zero-fills positions 5 and 6 before the two 8s, which gives
    // 8 bytes.
    ASSERT_TRUE(fileio::WriteAt(dir / "f", 7, eight, 2));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{0, 8, 8, 7, 0, 0, 8, 8}));
}

// Positions below 1 are refused before any file is made, as the Exists check shows. A missing
// parent folder is not created, and a directory standing where the file should be is refused and
// stays a directory.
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
    // 100 bytes followed by 2 bytes must read back as exactly {1, 2}, so WriteAll truncates rather
    // than overwriting in place.
    ASSERT_TRUE(fileio::WriteAll(dir / "f", Bytes(100, 9)));
    ASSERT_TRUE(fileio::WriteAll(dir / "f", Bytes{1, 2}));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{1, 2}));
    // An empty write still leaves an existing, empty file.
    ASSERT_TRUE(fileio::WriteAll(dir / "empty", Bytes{}));
    EXPECT_TRUE(fileio::Exists(dir / "empty"));
    EXPECT_TRUE(fileio::ReadAll(dir / "empty").empty());
    size_t n = 0;
    // Only f and empty may remain in the folder: WriteAll leaves no extra files behind.
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++n;
    EXPECT_EQ(n, 2u);
    // Like WriteAt, WriteAll does not create missing folders.
    EXPECT_FALSE(fileio::WriteAll(dir / "no-folder" / "f", Bytes{1}));
}

TEST(FileIo, HousekeepingIgnoresWhatIsAlreadyDone) {
    testing::TempDir dir;
    // Removing a missing file and creating an existing folder (the second call) report nothing and
    // must not throw.
    fileio::RemoveQuietly(dir / "never-there");
    fileio::CreateFolderQuietly(dir / "G00001");
    fileio::CreateFolderQuietly(dir / "G00001");
    EXPECT_TRUE(fs::is_directory(dir / "G00001"));
    ASSERT_TRUE(fileio::WriteAll(dir / "a", Bytes{1, 2, 3}));
    ASSERT_TRUE(fileio::WriteAll(dir / "b", Bytes{9, 9, 9, 9, 9}));
    // CopyFile replaces the longer destination completely: b shrinks from five bytes to three.
    EXPECT_TRUE(fileio::CopyFile(dir / "a", dir / "b"));
    EXPECT_EQ(fileio::ReadAll(dir / "b"), (Bytes{1, 2, 3}));
    // A missing source fails and leaves no destination behind.
    EXPECT_FALSE(fileio::CopyFile(dir / "missing", dir / "c"));
    EXPECT_FALSE(fileio::Exists(dir / "c"));
    fileio::RemoveQuietly(dir / "a");
    EXPECT_FALSE(fileio::Exists(dir / "a"));
}

TEST(FileIo, BufferHelpersAreLittleEndianAndOneBased) {
    Bytes b;
    // The empty buffer grows to 4 bytes. -2 is 0xFFFE in 16-bit two's complement and is stored low
    // byte first as 0xFE, 0xFF at positions 3 and 4.
    fileio::PutI16(b, 3, -2);
    EXPECT_EQ(b, (Bytes{0, 0, 0xFE, 0xFF}));
    EXPECT_EQ(fileio::GetI16(b, 3), -2);
    EXPECT_EQ(fileio::GetU8(b, 4), 0xFF);
    EXPECT_EQ(fileio::GetU8(b, 5), 0);      // past the end
    EXPECT_EQ(fileio::GetU8(b, 0), 0);      // before the start
    // 0xFF from position 4 combines with a zero high byte from past the end, so the result is 255
    // rather than -1.
    EXPECT_EQ(fileio::GetI16(b, 4), 0xFF);  // high byte past the end reads 0
    // 300 does not fit in a byte, so only its low 8 bits are kept: 300 - 256 = 44.
    fileio::PutU8(b, 1, 300);
    EXPECT_EQ(b[0], 44);
    fileio::PutU8(b, 0, 1);  // ignored
    EXPECT_EQ(b.size(), 4u);
    fileio::PutI16(b, 1, 0x1234);
    EXPECT_EQ(b[0], 0x34);
    EXPECT_EQ(b[1], 0x12);
    Bytes d;
    // 1.0 as an IEEE 754 double is 0x3FF0000000000000. Written low byte first from position 2, it
    // fills positions 2 to 9, and position 1 stays zero.
    fileio::PutF64(d, 2, 1.0);
    EXPECT_EQ(d, (Bytes{0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(fileio::GetF64(d, 2), 1.0);
    EXPECT_EQ(fileio::GetF64(d, 50), 0.0);
    // Exact equality checks that these values round-trip bit for bit: zero, a negative number, a
    // fraction and a very small magnitude.
    for (double v : {0.0, -1.5, 45291.75, 1e-300}) {
        Bytes e;
        fileio::PutF64(e, 1, v);
        EXPECT_EQ(fileio::GetF64(e, 1), v);
    }
}

// Links in a game folder are a neighbour's doing: they read as missing and are never written
// through; a whole-file write replaces the link itself.
TEST(FileIo, LinksAreNeitherReadNorWrittenThrough) {
    testing::TempDir dir;
    const Bytes target = {1, 2, 3, 4};
    ASSERT_TRUE(fileio::WriteAll(dir / "target", target));
    fs::create_symlink(dir / "target", dir / "link");
    const unsigned char nine = 9;
    // WriteAt refuses the link, and the later read of target confirms it still holds {1, 2, 3, 4}.
    EXPECT_FALSE(fileio::WriteAt(dir / "link", 1, &nine, 1));
    EXPECT_TRUE(fileio::ReadAll(dir / "link").empty());
    size_t present = 99;
    EXPECT_EQ(fileio::ReadAt(dir / "link", 1, 2, &present), Bytes(2, 0));
    EXPECT_EQ(present, 0u);
    EXPECT_EQ(fileio::ReadAll(dir / "target"), target);

    // WriteAll succeeds on the link's name by putting a regular file in place of the link, and
    // target keeps its bytes.
    ASSERT_TRUE(fileio::WriteAll(dir / "link", Bytes{7, 7}));
    EXPECT_FALSE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(fileio::ReadAll(dir / "link"), (Bytes{7, 7}));
    EXPECT_EQ(fileio::ReadAll(dir / "target"), target);

    // A link to a missing file is not followed into creating it either.
    fs::create_symlink(dir / "nowhere", dir / "dangling");
    EXPECT_FALSE(fileio::WriteAt(dir / "dangling", 1, &nine, 1));
    EXPECT_FALSE(fs::exists(dir / "nowhere"));
    // Nor is a FIFO of a file's name waited on.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Reading the FIFO returns empty at once instead of blocking for a writer, and writing to it
    // fails.
    EXPECT_TRUE(fileio::ReadAll(dir / "fifo").empty());
    EXPECT_FALSE(fileio::WriteAt(dir / "fifo", 1, &nine, 1));
}

TEST(FileIo, ReadsTakeNoMoreThanAskedWhateverTheFileSize) {
    testing::TempDir dir;
    ASSERT_TRUE(fileio::WriteAll(dir / "huge", Bytes{5, 6, 7}));
    // 2 << 30 is 2 GiB. ReadAll with a limit returns only the first limit bytes, so this file is
    // never read whole.
    fs::resize_file(dir / "huge", 2ull << 30);  // sparse: no disk, and no memory either
    const Bytes head = fileio::ReadAll(dir / "huge", 5);
    // Three written bytes followed by the sparse region, which reads as zeros.
    EXPECT_EQ(head, (Bytes{5, 6, 7, 0, 0}));
    EXPECT_EQ(fileio::ReadAll(dir / "huge", 0).size(), 0u);
    // A missing file gives nothing even with a limit of 100. The limit is a cap, not a length to
    // pad to.
    EXPECT_EQ(fileio::ReadAll(dir / "short", 100).size(), 0u);
    EXPECT_EQ(fileio::ReadAll(dir / "huge", 100000).size(), 100000u);
}

TEST(FileIo, NewFilesAppearWholeUnderTheirNameOrNotAtAll) {
    testing::TempDir dir;
    // f starts as a link to a missing target. Committing must replace the link with a regular file
    // and never create target.
    fs::create_symlink(dir / "target", dir / "f");
    {
        // a asks for mode 0600 and b uses the default. Both name the same final file, yet each
        // gets its own temporary file in that file's folder.
        fileio::NewFile a(dir / "f", 0600), b(dir / "f");
        ASSERT_TRUE(a.ok() && b.ok());
        EXPECT_NE(a.tempPath(), b.tempPath());  // unique names: nothing to plant beforehand
        EXPECT_EQ(a.tempPath().parent_path(), dir.path());
        EXPECT_TRUE(a.write("abc", 3));
        ASSERT_TRUE(a.commit());
        // b writes but never commits. At scope end its temporary file is removed and f keeps a's
        // bytes, as the count of one entry below confirms.
        EXPECT_TRUE(b.write("never", 5));
    }  // b goes without commit: its temporary file too
    EXPECT_FALSE(fs::is_symlink(dir / "f"));
    EXPECT_FALSE(fs::exists(dir / "target"));
    EXPECT_EQ(fileio::ReadAll(dir / "f"), (Bytes{'a', 'b', 'c'}));
    // The 0600 requested for a becomes owner read and write only.
    EXPECT_EQ(fs::status(dir / "f").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++n;
    EXPECT_EQ(n, 1u);
}

TEST(FileIo, NewFoldersArePrivate) {
    testing::TempDir dir;
    // Every missing level of the path is created, and each gets owner-only access (0700).
    fileio::CreateFolderQuietly(dir / "a" / "b" / "c");
    for (const fs::path& p : {dir / "a", dir / "a" / "b", dir / "a" / "b" / "c"})
        EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_all) << p;
    // MakeUniqueFolder creates a new 0700 folder under the parent whose name starts with the
    // prefix. A second call yields a different path.
    const fs::path u = fileio::MakeUniqueFolder(dir / "a", ".incoming.");
    ASSERT_FALSE(u.empty());
    EXPECT_EQ(u.parent_path(), dir / "a");
    EXPECT_EQ(u.filename().string().rfind(".incoming.", 0), 0u);
    EXPECT_EQ(fs::status(u).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_NE(fileio::MakeUniqueFolder(dir / "a", ".incoming."), u);
}

}  // namespace
}  // namespace corvane
