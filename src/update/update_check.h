#pragma once
// What a client update must pass before the updater may run it.
//
// The host's update folder holds CorvanePlayerInt.zip and beside it CorvanePlayerInt.zip.sig,
// an Ed25519 signature over the archive's bytes (128 hexadecimal digits), made with a key the
// player trusts. The archive holds regular files at its top level only: the programs
// (corvane, optionally corvane-cli and others) and VERSION, the version it brings ("5.1").
//
//   UpdatePolicy policy{TrustedKeys(settings.updateKeys, &error), settings.acceptUnsignedUpdates, 50};
//   const UpdateVerdict v = JudgeUpdate({archive, signature, digest}, policy);
//   if (!v.ok) { /* v.reason says why; the present client goes on */ }
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/file_io.h"

namespace corvane::update {

using fileio::Bytes;
using PublicKey = std::array<unsigned char, 32>;
using SecretKey = std::array<unsigned char, 64>;
using Signature = std::array<unsigned char, 64>;

// Limits of an update archive, checked by the client.
inline constexpr size_t kMaxArchiveBytes = 64u << 20;
inline constexpr int kMaxEntries = 64;
inline constexpr uint64_t kMaxUnpackedBytes = 256u << 20;
// The signature and digest files are a line each.
inline constexpr size_t kMaxSideFileBytes = 4096;

// ---- keys and signatures ------------------------------------------------------------------

std::string ToHex(const unsigned char* data, size_t n);
template <size_t N>
std::string ToHex(const std::array<unsigned char, N>& a) {
    return ToHex(a.data(), N);
}
// Exactly N bytes in hexadecimal, surrounding blanks and line ends allowed.
template <size_t N>
std::optional<std::array<unsigned char, N>> FromHex(const std::string& text);

// A key file: one public key per line in hexadecimal; blank lines and lines starting with '#'
// are left out. Nothing, and `error` set, when a line is not a key.
std::vector<PublicKey> ParseKeys(const std::string& text, std::string* error);
// The keys of a key file (none when `file` is empty) and the key built into the program.
std::vector<PublicKey> TrustedKeys(const std::filesystem::path& file, std::string* error);
// The key given at build time (CORVANE_UPDATE_KEY), if any.
std::optional<PublicKey> BuiltInKey();

struct KeyPair {
    PublicKey publicKey;
    SecretKey secretKey;
};
KeyPair GenerateKeyPair();
Signature Sign(const Bytes& data, const SecretKey& key);
bool SignedBy(const Bytes& data, const Signature& signature, const std::vector<PublicKey>& keys);
// "hex  name\n", as sha256sum writes it.
std::string Sha256Line(const Bytes& data, const std::string& name);

// ---- archives -----------------------------------------------------------------------------

// The update installer beside the program; an archive may not replace it, so that a broken
// archive never takes away what starts the present client again.
inline constexpr const char* kUpdaterName = "corvane-update";
// The client unpacks a checked archive into a private folder of this prefix in the program
// folder; the updater moves its files from there.
inline constexpr const char* kStagePrefix = ".corvane-update-";

struct ArchiveEntry {
    std::string name;
    Bytes data;
    uint32_t mode = 0100644;  // Unix mode with the file type
};

struct ArchiveCheck {
    bool ok = false;
    std::string error;
    int version = 0;                 // VERSION "5.1" gives 51
    std::vector<std::string> names;  // the entries, in archive order
};
// Gets each entry once it passed its check; "" to go on, or why it cannot take it.
using EntrySink = std::function<std::string(const ArchiveEntry&)>;
// Walks the archive's directory and unpacks every entry to check its checksum, within the
// limits above: regular files with plain names at the top level, a VERSION and a corvane entry.
// Only archives that every reader reads alike pass: no comment, entries that fill the archive
// from its start to its directory with local headers that agree with it, a directory of exactly
// the entries its end record counts, only stored or deflated entries without other zip features.
ArchiveCheck CheckArchive(const Bytes& zip, const EntrySink& sink = {});
// The same walk, writing each entry into `folder` (programs and executables 0755, others 0644).
// The names, count and sizes written are exactly those the check saw.
ArchiveCheck UnpackArchive(const Bytes& zip, const std::filesystem::path& folder);

// An archive of stored (uncompressed) entries, for the host kit and tests.
Bytes WriteArchive(const std::vector<ArchiveEntry>& entries);
// "5.1" for 51.
std::string VersionText(int version);

// ---- the verdict --------------------------------------------------------------------------

struct UpdateFiles {
    Bytes archive;
    std::optional<Bytes> signature;  // the .sig file, when the host has one
    std::optional<Bytes> digest;     // the .sha256 file, when the host has one
};

struct UpdatePolicy {
    std::vector<PublicKey> keys;
    bool acceptUnsigned = false;  // hosts that sign nothing: checksums and digest only
    int currentVersion = 0;
    std::string keyError;  // the key file could not be used
};

struct UpdateVerdict {
    bool ok = false;
    bool isSigned = false;
    int version = 0;
    std::string reason;  // why it is refused, as a sentence part for the player
};

UpdateVerdict JudgeUpdate(const UpdateFiles& files, const UpdatePolicy& policy);

}  // namespace corvane::update
