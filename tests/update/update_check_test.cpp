// What a client update must pass: a signature by a trusted key (or, where unsigned updates are
// accepted, its checksums and digest), an archive of plain regular files within limits, and a
// version above the running one.
#include <gtest/gtest.h>

#include <functional>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/update_archives.h"
#include "update/update_check.h"

namespace corvane::update {
namespace {
namespace fs = std::filesystem;

// Copies each char of s into a byte, with no terminator added, so a string literal becomes archive
// or file content exactly as written.
Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A byte of the corvane entry's data in an archive of Entries(): after VERSION (30 + 7 + 4
// bytes) and corvane's own header (30 + 7).
constexpr size_t kInCorvane = 30 + 7 + 4 + 30 + 7 + 3;

// The default "5.1\n" is what the tests below expect to come back as version 51, one above the
// currentVersion of 50 used in the verdict test.
std::vector<ArchiveEntry> Entries(const std::string& version = "5.1\n") {
    // Three entries: VERSION as a plain 0644 regular file, the corvane script as an executable
    // 0755 regular file, and a 5000-byte corvane-cli so the archive holds more than small files.
    return {{"VERSION", B(version), 0100644},
            {"corvane", B("#!/bin/sh\necho new\n"), 0100755},
            {"corvane-cli", Bytes(5000, 'c'), 0100755}};
}

// A signature file as the tests hand it over: the signature in hex with a trailing newline, so the
// reading side must strip line endings.
Bytes SigFile(const Bytes& data, const SecretKey& key) { return B(ToHex(Sign(data, key)) + "\n"); }

TEST(UpdateKeys, SignaturesCheckOutOnlyWithTheSignersKeyAndTheSameBytes) {
    const KeyPair a = GenerateKeyPair(), b = GenerateKeyPair();
    EXPECT_NE(ToHex(a.publicKey), ToHex(b.publicKey));
    const Bytes data = B("the archive");
    const Signature s = Sign(data, a.secretKey);
    EXPECT_TRUE(SignedBy(data, s, {a.publicKey}));
    // Any one key in the list suffices, and its place in the list does not matter.
    EXPECT_TRUE(SignedBy(data, s, {b.publicKey, a.publicKey}));
    EXPECT_FALSE(SignedBy(data, s, {b.publicKey}));
    // With no key at all nothing verifies, so an empty trusted set never lets an update through.
    EXPECT_FALSE(SignedBy(data, s, {}));
    // A single letter changed in case changes the signed bytes, so the same signature must fail.
    EXPECT_FALSE(SignedBy(B("the archivE"), s, {a.publicKey}));
    // FromHex must strip a trailing CR LF, as a signature file saved on another system may end
    // that way.
    EXPECT_EQ(FromHex<64>(ToHex(s) + "\r\n"), std::optional<Signature>(s));
}

TEST(UpdateKeys, KeyFilesListOneKeyALineWithComments) {
    const KeyPair a = GenerateKeyPair(), b = GenerateKeyPair();
    std::string error;
    // Comment lines starting with '#', blank lines, leading and trailing spaces and a CR before
    // the newline are all skipped, leaving exactly the two keys.
    const auto keys =
        ParseKeys("# players' trusted keys\n\n" + ToHex(a.publicKey) + "\n  " + ToHex(b.publicKey) + "  \r\n", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], a.publicKey);
    EXPECT_EQ(keys[1], b.publicKey);
    // The three bad lines are one byte short, one byte long, and the right length with non-hex
    // characters.
    for (const std::string& bad :
         {ToHex(a.publicKey).substr(2), ToHex(a.publicKey) + "00", "zz" + ToHex(a.publicKey).substr(2)}) {
        error.clear();
        EXPECT_TRUE(ParseKeys(ToHex(b.publicKey) + "\n" + bad + "\n", &error).empty()) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }

    testing::TempDir dir;
    EXPECT_TRUE(fileio::WriteAll(dir / "keys", B(ToHex(a.publicKey) + "\n")));
    error.clear();
    const auto fromFile = TrustedKeys(dir / "keys", &error);
    EXPECT_EQ(error, "");
    // Searched rather than indexed because the built-in key, where a build has one, may sit in the
    // list beside the file's keys.
    EXPECT_NE(std::find(fromFile.begin(), fromFile.end(), a.publicKey), fromFile.end());
    TrustedKeys(dir / "missing", &error);
    // The error must explain a missing file rather than leave the caller with an empty list.
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    // A link is never read through, and says so rather than leaving "no key set up" to explain.
    fs::create_symlink(dir / "keys", dir / "linked");
    error.clear();
    // Through a symbolic link the file's key is not added, so only the built-in key remains, if
    // any.
    EXPECT_EQ(TrustedKeys(dir / "linked", &error).size(), BuiltInKey() ? 1u : 0u);
    EXPECT_NE(error.find("is a symbolic link"), std::string::npos) << error;
    // Without a file only the key built into the program is trusted (none in a test build).
    error.clear();
    // An empty path is not an error: it simply means no extra keys.
    EXPECT_EQ(TrustedKeys({}, &error).size(), BuiltInKey() ? 1u : 0u);
    EXPECT_EQ(error, "");
}

TEST(UpdateArchive, AWrittenArchivePassesWithItsVersionAndEntries) {
    const ArchiveCheck c = CheckArchive(WriteArchive(Entries()));
    EXPECT_TRUE(c.ok) << c.error;
    // The names come back in archive order.
    EXPECT_EQ(c.version, 51);
    EXPECT_EQ(c.names, (std::vector<std::string>{"VERSION", "corvane", "corvane-cli"}));
    // Without a trailing newline "12.3" still parses, here as 123.
    EXPECT_EQ(CheckArchive(WriteArchive(Entries("12.3"))).version, 123);
}

// Python's zipfile packs with deflate, as most archivers do.
TEST(UpdateArchive, DeflatedEntriesAreUnpackedAndChecked) {
    testing::TempDir dir;
    const fs::path zip = dir / "u.zip";
    // Python's zipfile writes the archive so that the deflate path is tested on output this code
    // did not produce.
    const auto r = testing::RunProgram({"/usr/bin/python3", "-c",
                                        "import sys, zipfile\n"
                                        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                        "    z.writestr('VERSION', '6.0\\n')\n"
                                        "    z.writestr('corvane', 'x' * 200000)\n",
                                        zip.string()});
    ASSERT_EQ(r.status, 0);
    Bytes bytes = fileio::ReadAll(zip);
    // 200000 repeated bytes shrinking below 10000 shows the entry really was deflated and not
    // stored.
    ASSERT_LT(bytes.size(), 10000u);  // packed for real
    const ArchiveCheck c = CheckArchive(bytes);
    EXPECT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.version, 60);
    // One changed byte inside the packed data: it no longer unpacks to its checksum.
    const std::string text(bytes.begin(), bytes.end());
    // The first "corvane" in the file is the local header's name, since local headers come before
    // the data and the central directory, and VERSION's data "6.0\n" does not contain it.
    const size_t data = text.find("corvane") + 7;  // the local header's name, then the data
    // A failed find gives npos, and npos + 7 wraps around, so comparing against that same sum
    // catches the miss.
    ASSERT_NE(data, std::string::npos + 7);
    // Flipping bits five bytes into the deflated stream makes it either fail to inflate or inflate
    // to bytes whose CRC no longer matches.
    bytes[data + 5] ^= 0x55;
    EXPECT_FALSE(CheckArchive(bytes).ok);
}

TEST(UpdateArchive, WhatTheUpdaterMustNotInstallIsRefused) {
    struct Case {
        const char* name;
        std::function<Bytes()> archive;
        const char* error;
    };
    // Each case starts from a fresh copy of the valid Entries() and applies a single change, so
    // only that change can cause the refusal.
    auto with = [](std::function<void(std::vector<ArchiveEntry>&)> change) {
        return [change] {
            std::vector<ArchiveEntry> e = Entries();
            change(e);
            return WriteArchive(e);
        };
    };
    const Case cases[] = {
        {"no VERSION", with([](auto& e) { e.erase(e.begin()); }), "no VERSION"},
        {"VERSION not a version", with([](auto& e) { e[0].data = B("latest"); }), "not a version"},
        {"no corvane", with([](auto& e) { e.erase(e.begin() + 1); }), "no corvane"},
        {"a path out of the folder", with([](auto& e) {
             // A name that climbs out of the target folder is refused by its name alone, before
             // anything is written.
             e.push_back({"../corvane", B("x"), 0100755});
         }),
         "plain file name"},
        {"an absolute path", with([](auto& e) {
             e.push_back({"/usr/bin/x", B("x"), 0100755});
         }),
         "plain file name"},
        {"a sub-folder", with([](auto& e) {
             e.push_back({"lib/x.so", B("x"), 0100644});
         }),
         "plain file name"},
        {"a hidden file", with([](auto& e) {
             e.push_back({".bashrc", B("x"), 0100644});
         }),
         "plain file name"},
        {"a symbolic link", with([](auto& e) {
             // Mode 0120777 marks a symbolic link whose stored data is its target path; it must be
             // refused however harmless the target looks.
             e.push_back({"link", B("/etc/passwd"), 0120777});
         }),
         "not a regular file"},
        {"a device", with([](auto& e) {
             // Mode 0020666 is a character device, and its empty data does not make it acceptable.
             e.push_back({"dev", B(""), 0020666});
         }),
         "not a regular file"},
        {"an entry twice", with([](auto& e) { e.push_back(e[1]); }), "twice"},
        {"the update installer", with([](auto& e) {
             // The archive may not carry a file named corvane-update, since installing it would
             // overwrite the program doing the install.
             e.push_back({"corvane-update", B("#!/bin/sh\n"), 0100755});
         }),
         "would replace the update installer"},
        {"too many entries", with([](auto& e) {
             // Adding kMaxEntries entries to the three already there goes past the limit whatever
             // its value.
             for (int i = 0; i < kMaxEntries; ++i) e.push_back({"f" + std::to_string(i), B("x"), 0100644});
         }),
         "more than 64 entries"},
        {"a changed byte",
         [] {
             Bytes b = WriteArchive(Entries());
             // Offset 81 is the fourth byte of corvane's data, the 'b' of "#!/bin/sh"; flipping
             // its low bit leaves the archive well-formed but breaks the stored CRC.
             b[kInCorvane] ^= 1;
             return b;
         },
         "checksum"},
        {"cut short",
         [] {
             Bytes b = WriteArchive(Entries());
             // Dropping the last 30 bytes removes the tail where the end-of-directory record lies,
             // so the archive cannot be found at all.
             b.resize(b.size() - 30);
             return b;
         },
         "not a zip archive"},
        {"not an archive", [] { return B("MZ this is no zip"); }, "not a zip archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each archive must be refused, and the error must contain the expected phrase so the
        // right check is known to have fired.
        const ArchiveCheck r = CheckArchive(c.archive());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

// What passed the check before but another reader read otherwise: an archive in the comment,
// a directory of more entries than counted, features beyond stored and deflated entries, a
// local header of another name, an entry that does not unpack.
TEST(UpdateArchive, ArchivesThatAnotherReaderReadsOtherwiseAreRefused) {
    // Each crafted archive comes with the reason text its refusal must carry.
    for (const testing::CraftedArchive& a : testing::ArchivesReadTwoWays(Entries())) {
        SCOPED_TRACE(a.name);
        const ArchiveCheck c = CheckArchive(a.zip);
        EXPECT_FALSE(c.ok);
        EXPECT_NE(c.error.find(a.reason), std::string::npos) << c.error;
    }
    // Bytes the directory does not name, between the last entry and the directory.
    std::vector<ArchiveEntry> e = Entries();
    // MapArchive gives the offsets of the central directory (dir) and the end record (end) for the
    // same entries.
    const testing::ArchiveMap m = testing::MapArchive(e);
    Bytes gap = WriteArchive(e);
    // Four stray bytes go in just before the central directory.
    gap.insert(gap.begin() + static_cast<long>(m.dir), 4, 'x');
    // The end record is now 4 bytes further on, so its directory-offset field at 16 is rewritten
    // to the shifted directory; the entries still read correctly, and only the gap is unnamed.
    testing::Put16(gap, m.end + 4 + 16, static_cast<uint32_t>(m.dir + 4));
    EXPECT_NE(CheckArchive(gap).error.find("does not name"), std::string::npos) << CheckArchive(gap).error;
}

// Archivers write sizes after the data when they cannot seek back: such archives still pass.
TEST(UpdateArchive, SizesAfterTheDataPass) {
    testing::TempDir dir;
    const fs::path zip = dir / "u.zip";
    // Pipe offers no seek or tell, so zipfile cannot go back and fill in the sizes, and must write
    // them after each entry's data.
    const auto r = testing::RunProgram({"/usr/bin/python3", "-c",
                                        "import sys, zipfile\n"
                                        "class Pipe:\n"
                                        "    def __init__(s, f): s.f = f\n"
                                        "    def write(s, b): return s.f.write(b)\n"
                                        "    def flush(s): s.f.flush()\n"
                                        "with open(sys.argv[1], 'wb') as f, zipfile.ZipFile(Pipe(f), 'w', "
                                        "zipfile.ZIP_DEFLATED) as z:\n"
                                        "    for n, d in (('VERSION', b'6.0\\n'), ('corvane', b'x' * 5000)):\n"
                                        "        with z.open(n, 'w') as w: w.write(d)\n",
                                        zip.string()});
    ASSERT_EQ(r.status, 0);
    const Bytes bytes = fileio::ReadAll(zip);
    // Byte 6 is the low byte of the first local header's flags; bit 3 (value 8) says the CRC and
    // sizes follow the data.
    ASSERT_EQ(bytes.at(6) & 8, 8);  // the sizes follow the data
    const ArchiveCheck c = CheckArchive(bytes);
    EXPECT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.version, 60);
}

// The client installs what it checked: the same walk writes the entries, nothing more.
TEST(UpdateArchive, UnpackingWritesExactlyTheCheckedEntries) {
    testing::TempDir dir;
    std::vector<ArchiveEntry> e = Entries();
    // Extra files beyond VERSION and corvane are allowed; helper is stored 0700 so the mode
    // handling below is exercised.
    e.push_back({"readme.txt", B("hello\n"), 0100644});
    e.push_back({"helper", B("#!/bin/sh\n"), 0100700});
    const ArchiveCheck c = UnpackArchive(WriteArchive(e), dir.path());
    ASSERT_TRUE(c.ok) << c.error;
    std::vector<std::string> names;
    // The folder is listed in full so that any file written beyond the entries would show up.
    for (const auto& f : fs::directory_iterator(dir.path())) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"VERSION", "corvane", "corvane-cli", "helper", "readme.txt"}));
    for (const ArchiveEntry& x : e) EXPECT_EQ(fileio::ReadAll(dir / x.name), x.data) << x.name;
    auto mode = [&](const char* n) { return fs::status(dir / n).permissions() & fs::perms::all; };
    const fs::perms exec = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms plain =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    EXPECT_EQ(mode("corvane"), exec);
    // helper was stored as 0700 yet comes out 0755, so modes are not copied: executables get 0755
    // and plain files 0644.
    EXPECT_EQ(mode("helper"), exec);
    EXPECT_EQ(mode("VERSION"), plain);
    EXPECT_EQ(mode("readme.txt"), plain);

    // A refused archive, or a folder that cannot be written, says why.
    for (const testing::CraftedArchive& a : testing::ArchivesReadTwoWays(Entries())) {
        testing::TempDir empty;
        EXPECT_FALSE(UnpackArchive(a.zip, empty.path()).ok) << a.name;
        // A refused archive must leave the fresh folder without the file named planted, so no
        // writing happens before the check.
        EXPECT_FALSE(fs::exists(empty / "planted")) << a.name;
    }
    // Unpacking into a folder that does not exist fails with a reason, not silently.
    const ArchiveCheck nowhere = UnpackArchive(WriteArchive(Entries()), dir / "missing");
    EXPECT_FALSE(nowhere.ok);
    EXPECT_NE(nowhere.error.find("cannot write"), std::string::npos) << nowhere.error;
}

TEST(UpdateVerdictTest, SignedUnsignedTamperedAndDowngradingArchives) {
    const KeyPair trusted = GenerateKeyPair(), stranger = GenerateKeyPair();
    const Bytes good = WriteArchive(Entries());
    const Bytes old = WriteArchive(Entries("5.0"));
    Bytes tampered = good;
    tampered[kInCorvane] ^= 1;
    // The digest is a sha256 line naming a file; the name is not what the "digest of another
    // archive" case below varies on.
    const Bytes digest = B(Sha256Line(good, "CorvanePlayerInt.zip"));
    struct Case {
        const char* name;
        UpdateFiles files;
        bool acceptUnsigned;
        bool ok;
        const char* reason;
    };
    const Case cases[] = {
        {"signed by a trusted key", {good, SigFile(good, trusted.secretKey), {}}, false, true, ""},
        {"signed, digest too", {good, SigFile(good, trusted.secretKey), digest}, false, true, ""},
        {"unsigned", {good, {}, digest}, false, false, "not signed"},
        {"signed by a stranger", {good, SigFile(good, stranger.secretKey), {}}, false, false, "not valid"},
        {"signed by a stranger, unsigned accepted",
         {good, SigFile(good, stranger.secretKey), {}},
         true,
         false,
         "not valid"},
        {"changed after signing", {tampered, SigFile(good, trusted.secretKey), {}}, false, false, "not valid"},
        {"signature file of no signature",
         {good, B("signed, honestly\n"), {}},
         true,
         false,
         "does not hold a signature"},
        {"signed but an older version", {old, SigFile(old, trusted.secretKey), {}}, false, false, "not newer"},
        {"unsigned accepted", {good, {}, {}}, true, true, ""},
        {"unsigned accepted, digest matches", {good, {}, digest}, true, true, ""},
        {"unsigned accepted, digest of another archive", {good, {}, B(Sha256Line(old, "x"))}, true, false, "digest"},
        {"unsigned accepted, changed archive", {tampered, {}, {}}, true, false, "checksum"},
        {"unsigned accepted, older version", {old, {}, {}}, true, false, "not newer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdatePolicy policy;
        policy.keys = {trusted.publicKey};
        policy.acceptUnsigned = c.acceptUnsigned;
        // Versions read as 51 for "5.1" and 50 for "5.0", so the older archive is not newer and
        // the good one is.
        policy.currentVersion = 50;
        const UpdateVerdict v = JudgeUpdate(c.files, policy);
        EXPECT_EQ(v.ok, c.ok) << v.reason;
        EXPECT_NE(v.reason.find(c.reason), std::string::npos) << v.reason;
        if (v.ok) {
            EXPECT_EQ(v.version, 51);
        }
    }
    // A signature that no set-up key can check, and a key file that cannot be used, refuse too.
    UpdatePolicy none;
    none.currentVersion = 50;
    // With no keys set up, a signed archive is refused, because its signature cannot be checked.
    EXPECT_NE(JudgeUpdate({good, SigFile(good, trusted.secretKey), {}}, none).reason.find("no key"), std::string::npos);
    none.keys = {trusted.publicKey};
    none.keyError = "the trusted key file k cannot be read";
    // A key file error is passed on as the reason word for word, even though a usable key is also
    // present.
    EXPECT_EQ(JudgeUpdate({good, SigFile(good, trusted.secretKey), {}}, none).reason, none.keyError);
}

}  // namespace
}  // namespace corvane::update
