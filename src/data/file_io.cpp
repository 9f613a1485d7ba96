/*
 * Wraps POSIX calls for the game files. It covers positioned reads and writes with 1-based
 * positions, whole-file reads with a size cap, and NewFile, which writes a hidden temporary file
 * and renames it over the target only after a successful sync. Reads and updates open through
 * OpenRegular, so links, FIFOs and other non-regular files act as absent. NewFile's steps run
 * write, then sync, then place (commit does the last two), and the destructor removes any
 * temporary file left behind. The byte helpers store little-endian values and grow the buffer on a
 * write.
 */
#include "data/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <system_error>

namespace corvane::fileio {
namespace fs = std::filesystem;

namespace {

// An open regular file, not reached through a link; -1 otherwise. O_NONBLOCK keeps a FIFO of
// a game file's name from hanging the open.
int OpenRegular(const fs::path& file, int flags) {
    // O_NOFOLLOW makes the open fail when the last path part is a symbolic link.
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    // The fstat test turns away directories, devices and FIFOs that opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to n bytes at offset; how many arrived.
size_t ReadFully(int fd, unsigned char* out, size_t n, off_t offset) {
    size_t got = 0;
    while (got < n) {
        // A zero return means end of file, so asking for 100 bytes of a 60-byte file returns 60.
        // EINTR retries the same request.
        const ssize_t r = ::pread(fd, out + got, n - got, offset + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    return got;
}

bool WriteFully(int fd, const unsigned char* data, size_t n, off_t offset) {
    size_t done = 0;
    while (done < n) {
        const ssize_t r = ::pwrite(fd, data + done, n - done, offset + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

std::string RandomLetters(size_t n) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::string s(n, 'x');
    for (char& c : s) c = kLetters[random() % (sizeof kLetters - 1)];
    return s;
}

}  // namespace

// Position 1 is the file's first byte. Bytes the file lacks stay zero, and `*present` reports how
// many arrived.
Bytes ReadAt(const fs::path& file, long pos, size_t n, size_t* present) {
    Bytes out(n, 0);
    if (present) *present = 0;
    if (pos < 1 || n == 0) return out;
    const int fd = OpenRegular(file, O_RDONLY);
    if (fd < 0) return out;
    const size_t got = ReadFully(fd, out.data(), n, static_cast<off_t>(pos - 1));
    ::close(fd);
    if (present) *present = got;
    return out;
}

bool WriteAt(const fs::path& file, long pos, const unsigned char* data, size_t n) {
    if (pos < 1) return false;
    int fd = OpenRegular(file, O_RDWR);
    if (fd < 0) {
        // Only a missing file is created; one that exists but cannot be opened is left whole.
        fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) return false;
    }
    // Past the end the system fills the gap with zero bytes.
    const bool ok = WriteFully(fd, data, n, static_cast<off_t>(pos - 1));
    return ::close(fd) == 0 && ok;
}

Bytes ReadAll(const fs::path& file, size_t maxBytes) {
    const int fd = OpenRegular(file, O_RDONLY);
    if (fd < 0) return {};
    struct stat st {};
    Bytes out;
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
        // The buffer is sized to the smaller of the file and the cap, then cut to what was
        // actually read.
        out.resize(std::min(static_cast<size_t>(st.st_size), maxBytes));
        out.resize(ReadFully(fd, out.data(), out.size(), 0));
    }
    ::close(fd);
    return out;
}

NewFile::NewFile(const fs::path& target, mode_t mode, const fs::path& tempFolder) : target_(target) {
    // The temporary file goes in tempFolder if one is given, otherwise beside the target,
    // otherwise in "." for a bare name. Renaming within one filesystem is what lets place() swap
    // it in.
    const fs::path folder = !tempFolder.empty()            ? tempFolder
                            : target.parent_path().empty() ? fs::path(".")
                                                           : target.parent_path();
    // Up to 100 random names are tried; only EEXIST leads to another try, and any other error
    // stops at once.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = folder / ("." + target.filename().string() + "." + RandomLetters(10) + ".part");
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd_ < 0 && errno != EEXIST) break;
    }
    // A cleared temp_ leaves the destructor nothing to unlink and makes place() refuse.
    if (fd_ < 0) temp_.clear();
}

NewFile::~NewFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

bool NewFile::write(const void* data, size_t n) {
    if (fd_ < 0) return false;
    const auto* p = static_cast<const unsigned char*>(data);
    size_t done = 0;
    while (done < n) {
        // Writes go at the current offset, so calls append in order.
        const ssize_t r = ::write(fd_, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        done += static_cast<size_t>(r);
    }
    return true;
}

bool NewFile::commit() { return sync() && place(); }

bool NewFile::sync() {
    if (fd_ < 0) return false;
    const bool synced = ::fsync(fd_) == 0;
    // The descriptor is closed even when fsync failed, and fd_ is set to -1 so that write() fails
    // and the destructor does not close it twice.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    synced_ = synced && closed;
    return synced_;
}

bool NewFile::place() {
    if (!synced_ || temp_.empty()) return false;
    // After a failed rename temp_ stays set, so the destructor deletes the temporary file and the
    // target is left as it was.
    if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;  // the destructor removes it
    temp_.clear();
    return true;
}

bool SyncTogether(const std::vector<NewFile*>& files) {
    // Starting the write-back of every file before waiting for any lets the disk take them in one
    // go; the syncs after it then wait about once in all, not once per file.
    for (NewFile* f : files)
        if (f->ok()) ::sync_file_range(f->fd(), 0, 0, SYNC_FILE_RANGE_WRITE);
    bool all = true;
    // sync() comes before `&& all`, so every file is synced and closed even after an earlier one
    // failed.
    for (NewFile* f : files) all = f->sync() && all;
    return all;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Syncing the folder makes its new and renamed entries durable, which the file syncs alone do
    // not do.
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool WriteAll(const fs::path& file, const Bytes& data, mode_t mode) {
    NewFile f(file, mode);
    // The folder itself is not synced here.
    return f.ok() && f.write(data.data(), data.size()) && f.commit();
}

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(file, ec);
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

bool CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    // The copy overwrites an existing target; errors are reported through the error code and never
    // thrown.
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

void CreateFolderQuietly(const fs::path& folder) {
    fs::path sofar;
    // Each prefix of the path is created in turn with mode 0700, stopping at the first failure
    // other than "already exists".
    for (const fs::path& part : folder) {
        sofar /= part;
        // mkdir never follows a link; one that exists (folder or not) is left as it is.
        if (::mkdir(sofar.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

fs::path MakeUniqueFolder(const fs::path& parent, const std::string& prefix) {
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    // mkdtemp replaces the six X characters in `pattern` itself and creates the folder, so the
    // edited string is the new folder's path.
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

NewFolderTidy::NewFolderTidy(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    // An empty path, an existing folder or a failed check all count as existing, so the destructor
    // removes only a folder this object saw missing.
    existed_ = folder_.empty() || fs::exists(folder_, ec) || ec;
}

NewFolderTidy::~NewFolderTidy() {
    if (existed_) return;
    std::error_code ec;
    fs::remove(folder_, ec);  // refuses a folder that holds anything
}

void PutU8(Bytes& b, long pos, int v) {
    if (pos < 1) return;
    // A write past the end grows the buffer with zero bytes to reach pos.
    if (static_cast<size_t>(pos) > b.size()) b.resize(static_cast<size_t>(pos), 0);
    b[static_cast<size_t>(pos - 1)] = static_cast<unsigned char>(v & 0xFF);
}
// Low byte first: 0x1234 written at position 5 puts 0x34 at 5 and 0x12 at 6.
void PutI16(Bytes& b, long pos, int v) {
    PutU8(b, pos, v & 0xFF);
    PutU8(b, pos + 1, (v >> 8) & 0xFF);
}
double GetF64(const Bytes& b, long pos) {
    uint64_t bits = 0;
    // Bytes are read from pos+7 down to pos, so the byte at pos ends lowest, matching PutF64.
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint64_t>(GetU8(b, pos + i));
    return std::bit_cast<double>(bits);
}
void PutF64(Bytes& b, long pos, double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) PutU8(b, pos + i, static_cast<int>((bits >> (8 * i)) & 0xFF));
}

}  // namespace corvane::fileio
