// What a client update must pass: a signature by a trusted key (or, where unsigned updates are
// accepted, its checksums and digest), an archive of plain regular files within limits, and a
// version above the running one.
#include <gtest/gtest.h>

#include <functional>

#include "support/run_program.h"
#include "support/temp_dir.h"
#include "update/update_check.h"

namespace corvane::update {
namespace {
namespace fs = std::filesystem;

Bytes B(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A byte of the corvane entry's data in an archive of Entries(): after VERSION (30 + 7 + 4
// bytes) and corvane's own header (30 + 7).
constexpr size_t kInCorvane = 30 + 7 + 4 + 30 + 7 + 3;

std::vector<ArchiveEntry> Entries(const std::string& version = "5.1\n") {
    return {{"VERSION", B(version), 0100644},
            {"corvane", B("#!/bin/sh\necho new\n"), 0100755},
            {"corvane-cli", Bytes(5000, 'c'), 0100755}};
}

Bytes SigFile(const Bytes& data, const SecretKey& key) { return B(ToHex(Sign(data, key)) + "\n"); }

TEST(UpdateKeys, SignaturesCheckOutOnlyWithTheSignersKeyAndTheSameBytes) {
    const KeyPair a = GenerateKeyPair(), b = GenerateKeyPair();
    EXPECT_NE(ToHex(a.publicKey), ToHex(b.publicKey));
    const Bytes data = B("the archive");
    const Signature s = Sign(data, a.secretKey);
    EXPECT_TRUE(SignedBy(data, s, {a.publicKey}));
    EXPECT_TRUE(SignedBy(data, s, {b.publicKey, a.publicKey}));
    EXPECT_FALSE(SignedBy(data, s, {b.publicKey}));
    EXPECT_FALSE(SignedBy(data, s, {}));
    EXPECT_FALSE(SignedBy(B("the archivE"), s, {a.publicKey}));
    EXPECT_EQ(FromHex<64>(ToHex(s) + "\r\n"), std::optional<Signature>(s));
}

TEST(UpdateKeys, KeyFilesListOneKeyALineWithComments) {
    const KeyPair a = GenerateKeyPair(), b = GenerateKeyPair();
    std::string error;
    const auto keys =
        ParseKeys("# players' trusted keys\n\n" + ToHex(a.publicKey) + "\n  " + ToHex(b.publicKey) + "  \r\n", &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], a.publicKey);
    EXPECT_EQ(keys[1], b.publicKey);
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
    EXPECT_NE(std::find(fromFile.begin(), fromFile.end(), a.publicKey), fromFile.end());
    TrustedKeys(dir / "missing", &error);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    // Without a file only the key built into the program is trusted (none in a test build).
    error.clear();
    EXPECT_EQ(TrustedKeys({}, &error).size(), BuiltInKey() ? 1u : 0u);
    EXPECT_EQ(error, "");
}

TEST(UpdateArchive, AWrittenArchivePassesWithItsVersionAndEntries) {
    const ArchiveCheck c = CheckArchive(WriteArchive(Entries()));
    EXPECT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.version, 51);
    EXPECT_EQ(c.names, (std::vector<std::string>{"VERSION", "corvane", "corvane-cli"}));
    EXPECT_EQ(CheckArchive(WriteArchive(Entries("12.3"))).version, 123);
}

// Python's zipfile packs with deflate, as most archivers do.
TEST(UpdateArchive, DeflatedEntriesAreUnpackedAndChecked) {
    testing::TempDir dir;
    const fs::path zip = dir / "u.zip";
    const auto r = testing::RunProgram({"/usr/bin/python3", "-c",
                                        "import sys, zipfile\n"
                                        "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:\n"
                                        "    z.writestr('VERSION', '6.0\\n')\n"
                                        "    z.writestr('corvane', 'x' * 200000)\n",
                                        zip.string()});
    ASSERT_EQ(r.status, 0);
    Bytes bytes = fileio::ReadAll(zip);
    ASSERT_LT(bytes.size(), 10000u);  // packed for real
    const ArchiveCheck c = CheckArchive(bytes);
    EXPECT_TRUE(c.ok) << c.error;
    EXPECT_EQ(c.version, 60);
    // One changed byte inside the packed data: it no longer unpacks to its checksum.
    const std::string text(bytes.begin(), bytes.end());
    const size_t data = text.find("corvane") + 7;  // the local header's name, then the data
    ASSERT_NE(data, std::string::npos + 7);
    bytes[data + 5] ^= 0x55;
    EXPECT_FALSE(CheckArchive(bytes).ok);
}

TEST(UpdateArchive, WhatTheUpdaterMustNotInstallIsRefused) {
    struct Case {
        const char* name;
        std::function<Bytes()> archive;
        const char* error;
    };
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
             e.push_back({"link", B("/etc/passwd"), 0120777});
         }),
         "not a regular file"},
        {"a device", with([](auto& e) {
             e.push_back({"dev", B(""), 0020666});
         }),
         "not a regular file"},
        {"an entry twice", with([](auto& e) { e.push_back(e[1]); }), "twice"},
        {"too many entries", with([](auto& e) {
             for (int i = 0; i < kMaxEntries; ++i) e.push_back({"f" + std::to_string(i), B("x"), 0100644});
         }),
         "more than 64 entries"},
        {"a changed byte",
         [] {
             Bytes b = WriteArchive(Entries());
             b[kInCorvane] ^= 1;
             return b;
         },
         "checksum"},
        {"cut short",
         [] {
             Bytes b = WriteArchive(Entries());
             b.resize(b.size() - 30);
             return b;
         },
         "not a zip archive"},
        {"not an archive", [] { return B("MZ this is no zip"); }, "not a zip archive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArchiveCheck r = CheckArchive(c.archive());
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

TEST(UpdateVerdictTest, SignedUnsignedTamperedAndDowngradingArchives) {
    const KeyPair trusted = GenerateKeyPair(), stranger = GenerateKeyPair();
    const Bytes good = WriteArchive(Entries());
    const Bytes old = WriteArchive(Entries("5.0"));
    Bytes tampered = good;
    tampered[kInCorvane] ^= 1;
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
    EXPECT_NE(JudgeUpdate({good, SigFile(good, trusted.secretKey), {}}, none).reason.find("no key"), std::string::npos);
    none.keys = {trusted.publicKey};
    none.keyError = "the trusted key file k cannot be read";
    EXPECT_EQ(JudgeUpdate({good, SigFile(good, trusted.secretKey), {}}, none).reason, none.keyError);
}

}  // namespace
}  // namespace corvane::update
