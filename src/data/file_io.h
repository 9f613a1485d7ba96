#pragma once
// Byte-level file access for the store. Positions are 1-based like the layouts.
//
// Game folders may hold what a hostile host or neighbour put there, so: nothing here follows a
// symbolic link in the last part of a path (a link reads as a missing file and is never written
// through), only regular files are read or written, and no read takes more than it was asked for.
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::fileio {

using Bytes = std::vector<unsigned char>;

// What ReadAll takes at most when the caller names no size: far more than any game file.
inline constexpr size_t kDefaultReadCap = 64u << 20;

// Reads n bytes at pos; bytes beyond the end of the file, or of a missing file, read as 0.
// Never creates anything.
// `present`, when given, receives how many of them the file actually holds.
Bytes ReadAt(const std::filesystem::path& file, long pos, size_t n, size_t* present = nullptr);
// Writes at pos, creating the file when missing (not its folder) and filling any gap with zeros.
// False, and nothing written, when the name is a link or anything but a regular file.
bool WriteAt(const std::filesystem::path& file, long pos, const unsigned char* data, size_t n);
// The file's first bytes, at most maxBytes of them, in one read; empty when missing.
Bytes ReadAll(const std::filesystem::path& file, size_t maxBytes = kDefaultReadCap);
// Replaces the file as a whole: written to a new temporary file beside it, synced, then renamed
// over it (a link of that name is replaced, never followed). `mode` is the new file's mode.
bool WriteAll(const std::filesystem::path& file, const Bytes& data, mode_t mode = 0644);
bool Exists(const std::filesystem::path& file);
// Housekeeping that ignores errors, as deleting a missing file should.
void RemoveQuietly(const std::filesystem::path& file);
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// Creates the folder and any missing parents, each private to the user (0700).
void CreateFolderQuietly(const std::filesystem::path& folder);
// A new folder of a unique name inside `parent` ("prefix" + random letters), private to the
// user; empty on failure.
std::filesystem::path MakeUniqueFolder(const std::filesystem::path& parent, const std::string& prefix);

// A file written under a unique temporary name beside its target, created exclusively, and put
// in place by commit() after a sync. Dropped without commit(), the temporary file goes too.
//
//   fileio::NewFile f(folder / "Power.Dat");
//   if (!f.ok() || !f.write(bytes.data(), bytes.size()) || !f.commit()) { /* nothing changed */ }
//
// Several files that must arrive together are written first, then synced with one wait
// (SyncTogether), then put in place one by one (place) and their folder synced once (SyncFolder).
class NewFile {
public:
    // The temporary file lives in `tempFolder` when given (on the target's disk), else beside it.
    explicit NewFile(const std::filesystem::path& target, mode_t mode = 0644,
                     const std::filesystem::path& tempFolder = {});
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    int fd() const { return fd_; }  // for a writer of its own (synced and closed by commit)
    const std::filesystem::path& tempPath() const { return temp_; }
    bool write(const void* data, size_t n);
    // Syncs, closes and renames over the target. False (and the temporary file gone) on failure.
    bool commit();
    // Syncs and closes; the file is not yet in place.
    bool sync();
    // Renames the synced file over the target; its folder is not synced.
    bool place();

private:
    std::filesystem::path target_, temp_;
    int fd_ = -1;
    bool synced_ = false;
};

// Syncs and closes every file with one wait for the disk: the writing of all of them is started
// first, so that each sync finds its data mostly written. False when any failed.
bool SyncTogether(const std::vector<NewFile*>& files);
// Makes the names in a folder (files renamed into it) as durable as the files themselves.
bool SyncFolder(const std::filesystem::path& folder);

// For a scope that may make a folder: takes it away again at the end when it was not there
// before and nothing was put in it.
class NewFolderTidy {
public:
    explicit NewFolderTidy(std::filesystem::path folder);
    ~NewFolderTidy();
    NewFolderTidy(const NewFolderTidy&) = delete;
    NewFolderTidy& operator=(const NewFolderTidy&) = delete;

private:
    std::filesystem::path folder_;
    bool existed_;
};

// Little-endian helpers on a buffer (1-based positions; out-of-range reads give 0).
inline int GetU8(const Bytes& b, long pos) {
    return pos >= 1 && static_cast<size_t>(pos) <= b.size() ? b[static_cast<size_t>(pos - 1)] : 0;
}
inline int GetI16(const Bytes& b, long pos) {
    const int lo = GetU8(b, pos), hi = GetU8(b, pos + 1);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}
void PutI16(Bytes& b, long pos, int v);
void PutU8(Bytes& b, long pos, int v);
double GetF64(const Bytes& b, long pos);
void PutF64(Bytes& b, long pos, double v);

}  // namespace corvane::fileio
