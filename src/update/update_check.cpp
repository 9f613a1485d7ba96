/*
 * Checks and produces client-update archives. It parses hex keys and signatures, verifies Ed25519
 * signatures and SHA-256 digests with libsodium, and walks zip archives with zlib. CheckArchive
 * finds the end record, compares every directory entry with its local header, and unpacks each
 * entry to test its size and CRC, optionally handing the bytes to a sink. UnpackArchive is
 * CheckArchive with a sink that writes files into a folder. JudgeUpdate settles the signature or
 * digest first, then the archive structure, then requires a version above the current one.
 * WriteArchive and Sign produce stored, Unix-mode archives and detached signatures of the kind
 * these checks accept.
 */
#include "update/update_check.h"

#include <sodium.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <sstream>

#ifndef CORVANE_UPDATE_KEY
// The build may define the built-in public key here as 64 hex digits; BuiltInKey trusts it only in
// exactly that form.
#define CORVANE_UPDATE_KEY ""
#endif

namespace corvane::update {
namespace {

// sodium_init returns 0 on first success and 1 when already initialised, so calling it before each
// use is harmless; every caller below checks it before touching libsodium.
bool SodiumReady() { return sodium_init() >= 0; }

// Returns an empty string for all-whitespace input; "  5.1\r\n" gives "5.1".
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// -1 marks a non-hex character, which FromHex turns into nullopt.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Little-endian fields of the archive, bounds-checked: out of range reads as absent.
struct Reader {
    const Bytes& b;
    // Written as n <= size - at after at <= size, so a huge offset read from the archive cannot
    // overflow the sum; with size 100, has(98, 4) is false.
    bool has(uint64_t at, uint64_t n) const { return at <= b.size() && n <= b.size() - at; }
    // Out-of-range reads return 0, which equals none of the record signatures, so a truncated
    // record fails its signature comparison.
    uint32_t u16(uint64_t at) const { return has(at, 2) ? b[at] | (b[at + 1] << 8) : 0; }
    uint32_t u32(uint64_t at) const {
        // The top byte is widened before the shift by 24 so its high bit does not land in a signed
        // int.
        return has(at, 4) ? b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24) : 0;
    }
};

constexpr uint32_t kLocalSig = 0x04034b50, kCentralSig = 0x02014b50, kEndSig = 0x06054b50, kDescriptorSig = 0x08074b50;
// Flags a reader of stored and deflated entries may meet: deflate's options (bits 1, 2), sizes
// after the data (bit 3) and names in UTF-8 (bit 11). Our plain names are ASCII either way.
constexpr uint32_t kDescriptorFlag = 0x0008;
// Bit 0 (encryption) is refused on its own; any set bit outside this mask refuses the entry.
constexpr uint32_t kKnownFlags = 0x0002 | 0x0004 | kDescriptorFlag | 0x0800;

// Four lowercase hex digits after "0x", used only in refusal messages; 0x2000 prints as "0x2000".
std::string Hex16(uint32_t v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s = "0x";
    for (int shift = 12; shift >= 0; shift -= 4) s += kDigits[(v >> shift) & 15];
    return s;
}

// Allows at most 100 characters, starting with a letter or digit, from letters, digits and . _ -
// +. No slash, backslash or leading dot can pass, so "../x", "a/b" and ".hidden" are refused, and
// an entry cannot reach outside the target folder or into a subfolder.
bool PlainName(const std::string& n) {
    if (n.empty() || n.size() > 100 || !std::isalnum(static_cast<unsigned char>(n[0]))) return false;
    return std::all_of(n.begin(), n.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '+';
    });
}

// Unpacks one entry, checking its size and checksum; `keep` receives the bytes when given.
std::string Unpack(const Bytes& zip, uint64_t dataAt, uint64_t packed, uint64_t size, uint32_t method, uint32_t crc,
                   Bytes* keep) {
    const Reader r{zip};
    // The whole packed range must lie inside the archive before any byte of it is read.
    if (!r.has(dataAt, packed)) return "it ends inside its data";
    uLong sum = crc32(0L, Z_NULL, 0);
    if (method == 0) {
        // A stored entry's packed and unpacked sizes must be equal.
        if (packed != size) return "its sizes disagree";
        sum = crc32_z(sum, zip.data() + dataAt, static_cast<z_size_t>(size));
        if (keep) keep->assign(zip.begin() + static_cast<long>(dataAt), zip.begin() + static_cast<long>(dataAt + size));
    } else if (method == 8) {
        z_stream z{};
        // Negative window bits select raw deflate with no zlib header, which is how zip keeps
        // deflated data.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return "it cannot be unpacked";
        z.next_in = const_cast<Bytes::value_type*>(zip.data() + dataAt);
        z.avail_in = static_cast<uInt>(packed);
        // Output is checksummed one 32 KiB chunk at a time, so memory stays bounded unless `keep`
        // collects the bytes.
        unsigned char chunk[1 << 15];
        uint64_t out = 0;
        int rc = Z_OK;
        // Never more than the declared size comes out: one byte more is already an error.
        do {
            z.next_out = chunk;
            z.avail_out = sizeof chunk;
            rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END) break;
            const size_t n = sizeof chunk - z.avail_out;
            out += n;
            // The size check comes before the CRC and `keep`, so excess bytes are never stored.
            if (out > size) break;
            sum = crc32_z(sum, chunk, n);
            if (keep) keep->insert(keep->end(), chunk, chunk + n);
        } while (rc == Z_OK);
        inflateEnd(&z);
        if (out > size) return "it unpacks to more than it says";
        // A truncated stream stops with an error such as Z_BUF_ERROR and is refused here, as is a
        // stream that ends with fewer bytes than declared.
        if (rc != Z_STREAM_END || out != size) return "it does not unpack";
    } else {
        return "it is packed in a way this client does not know (" + std::to_string(method) + ")";
    }
    // Compared on 32 bits because uLong may be wider.
    if (static_cast<uint32_t>(sum) != crc) return "its checksum does not match";
    return "";
}

// 51 for "5.1"; 0 when the text is no version.
int ParseVersion(const Bytes& text) {
    const std::string v = Trim(std::string(text.begin(), text.end()));
    // Accepts one to three digits, a dot and exactly one digit: "5.1" gives 51 and "12.3" gives
    // 123. "5.10", ".5", "5" and "25.6" (which would be 256) give 0.
    if (v.size() < 3 || v.size() > 5) return 0;
    const size_t dot = v.find('.');
    if (dot == std::string::npos || dot == 0 || v.size() - dot != 2) return 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(v[i]))) return 0;
    const int n = std::stoi(v.substr(0, dot)) * 10 + (v[dot + 1] - '0');
    return n >= 1 && n <= 255 ? n : 0;
}

}  // namespace

// Two lowercase digits per byte, high nibble first.
std::string ToHex(const unsigned char* data, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string s(2 * n, '0');
    for (size_t i = 0; i < n; ++i) {
        s[2 * i] = kDigits[data[i] >> 4];
        s[2 * i + 1] = kDigits[data[i] & 15];
    }
    return s;
}

// Needs exactly 2N hex digits of either case after trimming; otherwise nullopt. A 64-byte
// signature needs 128 digits.
template <size_t N>
std::optional<std::array<unsigned char, N>> FromHex(const std::string& text) {
    const std::string t = Trim(text);
    if (t.size() != 2 * N) return std::nullopt;
    std::array<unsigned char, N> out{};
    for (size_t i = 0; i < N; ++i) {
        const int hi = HexDigit(t[2 * i]), lo = HexDigit(t[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return out;
}
// Explicit instantiations let callers outside this file use the key and signature sizes without
// the template body.
template std::optional<std::array<unsigned char, 32>> FromHex<32>(const std::string&);
template std::optional<std::array<unsigned char, 64>> FromHex<64>(const std::string&);

// Blank lines and lines starting with # are skipped. One malformed line discards every key: the
// result is empty and the error names that 1-based line. Text holding no key lines gives an empty
// vector with no error.
std::vector<PublicKey> ParseKeys(const std::string& text, std::string* error) {
    std::vector<PublicKey> keys;
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == '#') continue;
        const auto k = FromHex<32>(t);
        if (!k) {
            if (error) *error = "line " + std::to_string(n) + " is not a public key of 64 hexadecimal digits";
            return {};
        }
        keys.push_back(*k);
    }
    return keys;
}

std::optional<PublicKey> BuiltInKey() { return FromHex<32>(CORVANE_UPDATE_KEY); }

// Keys from the file come first and the built-in key, if any, is appended. A file problem sets
// *error but still returns the built-in key. An empty path skips the file entirely.
std::vector<PublicKey> TrustedKeys(const std::filesystem::path& file, std::string* error) {
    std::vector<PublicKey> keys;
    if (!file.empty()) {
        std::error_code ec;
        // symlink_status looks at a link itself rather than at its target.
        const auto st = std::filesystem::symlink_status(file, ec);
        const auto bytes = std::filesystem::is_regular_file(st) ? std::filesystem::file_size(file, ec) : 0;
        const Bytes b = std::filesystem::is_regular_file(st) ? fileio::ReadAll(file, 1u << 16) : Bytes{};
        // The file is never read through a link: say so, rather than trusting no key unexplained.
        if (std::filesystem::is_symlink(st)) {
            if (error) *error = "the trusted key file " + file.string() + " is a symbolic link, which is not read";
        } else if (!std::filesystem::is_regular_file(st) || (b.empty() && bytes > 0)) {
            if (error) *error = "the trusted key file " + file.string() + " cannot be read";
        } else {
            std::string why;
            keys = ParseKeys(std::string(b.begin(), b.end()), &why);
            if (!why.empty() && error) *error = "in the trusted key file " + file.string() + ", " + why;
        }
    }
    if (const auto k = BuiltInKey()) keys.push_back(*k);
    return keys;
}

KeyPair GenerateKeyPair() {
    KeyPair k{};
    if (SodiumReady()) crypto_sign_keypair(k.publicKey.data(), k.secretKey.data());
    return k;
}

// A detached signature over the given bytes, the form SignedBy verifies.
Signature Sign(const Bytes& data, const SecretKey& key) {
    Signature s{};
    if (SodiumReady()) crypto_sign_detached(s.data(), nullptr, data.data(), data.size(), key.data());
    return s;
}

// Tries each key in turn and returns true on the first that verifies. It returns false when there
// are no keys or libsodium cannot start.
bool SignedBy(const Bytes& data, const Signature& signature, const std::vector<PublicKey>& keys) {
    if (!SodiumReady()) return false;
    for (const PublicKey& k : keys)
        if (crypto_sign_verify_detached(signature.data(), data.data(), data.size(), k.data()) == 0) return true;
    return false;
}

// Produces sha256sum's line format, "hex  name\n". JudgeUpdate passes an empty name and keeps only
// the first 64 characters.
std::string Sha256Line(const Bytes& data, const std::string& name) {
    std::array<unsigned char, crypto_hash_sha256_BYTES> h{};
    if (SodiumReady()) crypto_hash_sha256(h.data(), data.data(), data.size());
    return ToHex(h) + "  " + name + "\n";
}

ArchiveCheck CheckArchive(const Bytes& zip, const EntrySink& sink) {
    ArchiveCheck c;
    // A refusal clears the collected names, so a failed check lists no entries.
    auto refuse = [&](const std::string& why) {
        c.error = why;
        c.ok = false;
        c.names.clear();
        return c;
    };
    const Reader r{zip};
    // The size cap applies before any scanning.
    if (zip.size() > kMaxArchiveBytes)
        return refuse("the archive is larger than " + std::to_string(kMaxArchiveBytes) + " bytes");
    // The end record lies within the last 64 KiB (its comment at most that long).
    uint64_t end = UINT64_MAX;
    if (zip.size() >= 22) {
        // A 100000-byte archive is scanned downward from offset 99978 to 34443 (100000 − 22 −
        // 65535).
        const uint64_t lowest = zip.size() > 22 + 65535 ? zip.size() - 22 - 65535 : 0;
        for (uint64_t at = zip.size() - 22;; --at) {
            // The record counts only when its comment length reaches exactly to the archive's end,
            // so stray trailing bytes are not accepted.
            if (r.u32(at) == kEndSig && at + 22 + r.u16(at + 20) == zip.size()) {
                end = at;
                break;
            }
            if (at == lowest) break;
        }
    }
    if (end == UINT64_MAX) return refuse("it is not a zip archive");
    // Another reader may take an end record inside the comment for the archive's own.
    if (r.u16(end + 20) != 0) return refuse("its end record carries a comment");
    const uint32_t count = r.u16(end + 10);
    const uint64_t dirSize = r.u32(end + 12), dirAt = r.u32(end + 16);
    // Both disk numbers must be 0, and this disk's entry count must equal the total.
    if (r.u16(end + 4) != 0 || r.u16(end + 6) != 0 || r.u16(end + 8) != count) return refuse("it is a split archive");
    if (count > static_cast<uint32_t>(kMaxEntries))
        return refuse("it has more than " + std::to_string(kMaxEntries) + " entries");
    // The directory must sit directly before the end record: dirAt 1000 with size 200 needs the
    // end record at 1200.
    if (dirAt + dirSize != end) return refuse("its directory does not end where its end record begins");

    std::set<std::string> seen;
    // Where each entry's local record begins and ends: together they must fill the archive up
    // to its directory, so that nothing lies in it that the directory does not name.
    std::vector<std::pair<uint64_t, uint64_t>> spans;
    uint64_t total = 0;
    uint64_t at = dirAt;
    Bytes versionText;
    for (uint32_t i = 0; i < count; ++i) {
        // Each directory entry has a 46-byte fixed part before its name.
        if (!r.has(at, 46) || r.u32(at) != kCentralSig) return refuse("its directory is damaged");
        const uint32_t madeBy = r.u16(at + 4), needed = r.u16(at + 6), flags = r.u16(at + 8), method = r.u16(at + 10),
                       crc = r.u32(at + 16);
        const uint64_t packed = r.u32(at + 20), size = r.u32(at + 24);
        const uint32_t nameLen = r.u16(at + 28), extraLen = r.u16(at + 30), commentLen = r.u16(at + 32);
        const uint32_t external = r.u32(at + 38);
        const uint64_t local = r.u32(at + 42);
        if (!r.has(at + 46, nameLen)) return refuse("its directory is damaged");
        const std::string name(zip.begin() + static_cast<long>(at + 46),
                               zip.begin() + static_cast<long>(at + 46 + nameLen));
        // Skips the name, extra field and comment. The test below keeps the walk from running into
        // the end record.
        at += 46 + nameLen + extraLen + commentLen;
        if (at > end) return refuse("its directory is damaged");

        // The name is quoted in messages only when it is plain, so odd bytes never reach the text.
        const std::string what = "its entry \"" + (PlainName(name) ? name : std::string("(unusual name)")) + "\" ";
        if (!PlainName(name)) return refuse("it holds an entry that is not a plain file name at its top level");
        // No archive may overwrite the update installer.
        if (name == kUpdaterName) return refuse(what + "would replace the update installer");
        if (!seen.insert(name).second) return refuse(what + "appears twice");
        if (flags & 1) return refuse(what + "is encrypted");
        // 0xFFFFFFFF in either size is the Zip64 marker, which this reader does not follow.
        if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF) return refuse(what + "is too large");
        // Stored and deflated entries need a reader of version 2.0; anything more is a feature
        // this client does not read.
        if ((needed & 0xFF) > 20)
            return refuse(what + "needs a zip reader of version " + VersionText(static_cast<int>(needed & 0xFF)));
        if (flags & ~kKnownFlags)
            return refuse(what + "uses zip features this client does not read (flags " + Hex16(flags) + ")");
        // Made on a Unix system, the entry says what kind of file it is: only regular files go.
        const uint32_t type = (external >> 16) & 0170000;
        // A made-by high byte of 3 means Unix. A type of 0 (none recorded) or a regular file
        // passes; links and directories are refused.
        if ((madeBy >> 8) == 3 && type != 0 && type != 0100000) return refuse(what + "is not a regular file");
        // The declared sizes are totalled before unpacking, so the overall cap holds across
        // entries.
        total += size;
        if (total > kMaxUnpackedBytes)
            return refuse("it unpacks to more than " + std::to_string(kMaxUnpackedBytes) + " bytes");

        // The local header must say what the directory says: a reader going through the local
        // headers sees the same names, features and sizes.
        if (!r.has(local, 30) || r.u32(local) != kLocalSig) return refuse(what + "is damaged");
        const uint32_t localNameLen = r.u16(local + 26);
        // Data starts after the 30-byte local header, the local name and the local extra field;
        // the local extra field may differ in length from the directory's.
        const uint64_t dataAt = local + 30 + localNameLen + r.u16(local + 28);
        if (!r.has(local + 30, localNameLen) || localNameLen != nameLen ||
            !std::equal(name.begin(), name.end(), zip.begin() + static_cast<long>(local + 30)))
            return refuse(what + "has another name in its local header");
        if ((r.u16(local + 4) & 0xFF) > 20)
            return refuse(what + "needs a zip reader of version " +
                          VersionText(static_cast<int>(r.u16(local + 4) & 0xFF)));
        if (r.u16(local + 6) != flags || r.u16(local + 8) != method)
            return refuse(what + "has other flags or another packing in its local header");
        uint64_t spanEnd = dataAt + packed;
        // Without the descriptor flag, the local header must repeat the CRC and both sizes. With
        // it, they are read from the descriptor after the data instead.
        if (!(flags & kDescriptorFlag)) {
            if (r.u32(local + 14) != crc || r.u32(local + 18) != packed || r.u32(local + 22) != size)
                return refuse(what + "has other sizes in its local header");
        } else {
            // Sizes and checksum follow the data, with or without a signature of their own.
            const uint64_t d = spanEnd + (r.u32(spanEnd) == kDescriptorSig ? 4 : 0);
            // An optional 4-byte signature is followed by 12 bytes: CRC, packed size and size. The
            // entry's span then runs to the descriptor's end.
            if (!r.has(d, 12) || r.u32(d) != crc || r.u32(d + 4) != packed || r.u32(d + 8) != size)
                return refuse(what + "has other sizes after its data");
            spanEnd = d + 12;
        }
        spans.emplace_back(local, spanEnd);

        const bool isVersion = name == "VERSION";
        // VERSION is capped at 64 bytes because its text is kept in memory; ParseVersion accepts
        // at most five characters after trimming.
        if (isVersion && size > 64) return refuse("its VERSION entry is not a version");
        Bytes data;
        // Bytes are collected only when VERSION or a sink needs them.
        const std::string why = Unpack(zip, dataAt, packed, size, method, crc, isVersion || sink ? &data : nullptr);
        if (!why.empty()) return refuse(what + "fails its check: " + why);
        if (isVersion) versionText = data;
        if (sink) {
            // Unix entries pass the upper 16 bits of their external attributes (type and
            // permissions); entries from other systems get a regular file with mode 0644.
            const std::string failed = sink({name, std::move(data), (madeBy >> 8) == 3 ? external >> 16 : 0100644});
            if (!failed.empty()) return refuse(what + "cannot be unpacked: " + failed);
        }
        c.names.push_back(name);
    }
    // The entries must use exactly dirSize bytes, neither fewer nor more than the directory holds.
    if (at != dirAt + dirSize) return refuse("its directory holds other entries than its end record counts");
    // Sorted by start offset: spans (0,50),(50,120) with dirAt 120 pass, while (0,50),(60,120)
    // leave a gap at 50 and are refused.
    std::sort(spans.begin(), spans.end());
    uint64_t filled = 0;
    for (const auto& [from, to] : spans) {
        if (from != filled)
            return refuse(from < filled ? "its entries overlap" : "it holds data its directory does not name");
        filled = to;
    }
    if (filled != dirAt) return refuse("it holds data its directory does not name");
    // Both a VERSION entry and the corvane program must be present.
    if (!seen.count("VERSION")) return refuse("it has no VERSION entry");
    if (!seen.count("corvane")) return refuse("it holds no corvane program");
    c.version = ParseVersion(versionText);
    if (c.version == 0) return refuse("its VERSION entry is not a version such as 5.1");
    c.ok = true;
    return c;
}

// Entries are written one by one as each passes its checks, so a refusal of a later entry leaves
// the earlier files in the folder.
ArchiveCheck UnpackArchive(const Bytes& zip, const std::filesystem::path& folder) {
    return CheckArchive(zip, [&](const ArchiveEntry& e) -> std::string {
        // The programs run; anything the archive marks executable stays so.
        const bool run = (e.mode & 0111) != 0 || e.name.rfind("corvane", 0) == 0;
        const std::filesystem::path file = folder / e.name;
        if (!fileio::WriteAll(file, e.data, run ? 0755 : 0644)) return "cannot write " + file.string();
        std::error_code ec;
        // The mode is set explicitly to 0755 or 0644, replacing whatever mode the written file
        // had.
        std::filesystem::permissions(file,
                                     run ? std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                               std::filesystem::perms::group_exec |
                                               std::filesystem::perms::others_read | std::filesystem::perms::others_exec
                                         : std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                               std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                     ec);
        if (ec) return "cannot set the mode of " + file.string();
        return "";
    });
}

// 51 gives "5.1" and 123 gives "12.3".
std::string VersionText(int v) { return std::to_string(v / 10) + "." + std::to_string(v % 10); }

// Writes only stored entries, with no descriptors, version 2.0 and no comment, which is the shape
// CheckArchive accepts. Sizes and offsets are cast to 32 bits unchecked.
Bytes WriteArchive(const std::vector<ArchiveEntry>& entries) {
    Bytes out, dir;
    auto u16 = [](Bytes& b, uint32_t v) {
        b.push_back(static_cast<unsigned char>(v));
        b.push_back(static_cast<unsigned char>(v >> 8));
    };
    auto u32 = [&](Bytes& b, uint32_t v) {
        u16(b, v & 0xFFFF);
        u16(b, v >> 16);
    };
    for (const ArchiveEntry& e : entries) {
        const uint32_t crc = static_cast<uint32_t>(crc32_z(crc32(0L, Z_NULL, 0), e.data.data(), e.data.size()));
        const auto size = static_cast<uint32_t>(e.data.size());
        const auto offset = static_cast<uint32_t>(out.size());
        const auto nameLen = static_cast<uint32_t>(e.name.size());
        // local header: version 2.0, no flags, stored, 1980-01-01 00:00
        u32(out, kLocalSig);
        u16(out, 20);
        u16(out, 0);
        u16(out, 0);
        u16(out, 0);
        u16(out, 0x21);
        u32(out, crc);
        u32(out, size);
        u32(out, size);
        u16(out, nameLen);
        u16(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.insert(out.end(), e.data.begin(), e.data.end());
        // directory entry, made on Unix so that the mode travels
        u32(dir, kCentralSig);
        // A made-by value of Unix, with the mode in the upper half of the external attributes,
        // lets CheckArchive and UnpackArchive read the mode back.
        u16(dir, 0x0300 | 20);
        u16(dir, 20);
        u16(dir, 0);
        u16(dir, 0);
        u16(dir, 0);
        u16(dir, 0x21);
        u32(dir, crc);
        u32(dir, size);
        u32(dir, size);
        u16(dir, nameLen);
        u16(dir, 0);
        u16(dir, 0);
        u16(dir, 0);
        u16(dir, 0);
        u32(dir, e.mode << 16);
        u32(dir, offset);
        dir.insert(dir.end(), e.name.begin(), e.name.end());
    }
    // The local records fill the archive exactly up to this offset, matching CheckArchive's span
    // test.
    const auto dirAt = static_cast<uint32_t>(out.size());
    out.insert(out.end(), dir.begin(), dir.end());
    u32(out, kEndSig);
    u16(out, 0);
    u16(out, 0);
    u16(out, static_cast<uint32_t>(entries.size()));
    u16(out, static_cast<uint32_t>(entries.size()));
    u32(out, static_cast<uint32_t>(dir.size()));
    u32(out, dirAt);
    u16(out, 0);
    return out;
}

// The signature or digest is settled first, then the archive structure, then the version, so an
// authenticity refusal is reported before any structural one.
UpdateVerdict JudgeUpdate(const UpdateFiles& files, const UpdatePolicy& policy) {
    UpdateVerdict v;
    auto refuse = [&](const std::string& why) {
        v.ok = false;
        v.reason = why;
        return v;
    };
    if (files.signature) {
        // A signature that does not check out means a changed archive or a stranger's key: never
        // installed, whatever the setting for unsigned updates says.
        const std::string text(files.signature->begin(), files.signature->end());
        const auto sig = FromHex<64>(text);
        // A key-file error refuses every signed update, even one the built-in key would verify.
        if (!policy.keyError.empty()) return refuse(policy.keyError);
        if (!sig) return refuse("its signature file does not hold a signature");
        if (policy.keys.empty()) return refuse("it is signed, but no key to check the signature is set up");
        if (!SignedBy(files.archive, *sig, policy.keys))
            return refuse("its signature is not valid for any trusted key");
        v.isSigned = true;
    } else if (!policy.acceptUnsigned) {
        return refuse("it is not signed");
    } else if (files.digest) {
        const std::string text(files.digest->begin(), files.digest->end());
        // Keeps the first field, so "AB12…  CorvanePlayerInt.zip" gives "AB12…", which is
        // lowercased below; the file name part is ignored.
        const std::string want = Trim(text).substr(0, Trim(text).find_first_of(" \t"));
        std::string got = Sha256Line(files.archive, "");
        // Cuts the two spaces and newline from Sha256Line's output, leaving the 64 hex digits.
        got.resize(64);
        std::string lower = want;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
        if (lower != got) return refuse("it does not match the SHA-256 digest published beside it");
    }
    const ArchiveCheck c = CheckArchive(files.archive);
    if (!c.ok) return refuse(c.error);
    v.version = c.version;
    // With the current version 51, an archive at 51 is refused and one at 52 is accepted.
    if (c.version <= policy.currentVersion)
        return refuse("it brings version " + VersionText(c.version) + ", which is not newer than this version " +
                      VersionText(policy.currentVersion));
    v.ok = true;
    return v;
}

}  // namespace corvane::update
