#pragma once
// Byte-level file access for the store. Positions are 1-based like the layouts.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace corvane::fileio {

using Bytes = std::vector<unsigned char>;

// Reads n bytes at pos; bytes beyond the end of the file, or of a missing file, read as 0.
// Never creates anything.
// `present`, when given, receives how many of them the file actually holds.
Bytes ReadAt(const std::filesystem::path& file, long pos, size_t n, size_t* present = nullptr);
// Writes at pos, creating the file when missing (not its folder) and filling any gap with zeros.
bool WriteAt(const std::filesystem::path& file, long pos, const unsigned char* data, size_t n);
// The whole file in one read; empty when missing.
Bytes ReadAll(const std::filesystem::path& file);
// Replaces the file as a whole: written to a temporary file beside it, then renamed over it.
bool WriteAll(const std::filesystem::path& file, const Bytes& data);
bool Exists(const std::filesystem::path& file);
// Housekeeping that ignores errors, as deleting a missing file should.
void RemoveQuietly(const std::filesystem::path& file);
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
void CreateFolderQuietly(const std::filesystem::path& folder);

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
