#include "data/file_io.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace corvane::fileio {
namespace fs = std::filesystem;

Bytes ReadAt(const fs::path& file, long pos, size_t n, size_t* present) {
    Bytes out(n, 0);
    if (present) *present = 0;
    if (pos < 1 || n == 0) return out;
    std::ifstream in(file, std::ios::binary);
    if (!in) return out;
    in.seekg(pos - 1);
    if (!in) return out;
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(n));
    if (present) *present = static_cast<size_t>(in.gcount());
    return out;
}

bool WriteAt(const fs::path& file, long pos, const unsigned char* data, size_t n) {
    if (pos < 1) return false;
    std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) {
        // Only a missing file is created; one that exists but cannot be opened is left whole.
        if (Exists(file)) return false;
        std::ofstream create(file, std::ios::binary);  // no folder, no file: the write fails
        if (!create) return false;
        create.close();
        f.open(file, std::ios::binary | std::ios::in | std::ios::out);
        if (!f) return false;
    }
    f.seekp(pos - 1);  // past the end the system fills the gap with zero bytes
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(n));
    f.close();
    return !f.fail();
}

Bytes ReadAll(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return {};  // a folder or a device is no game file
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    Bytes out(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    out.resize(static_cast<size_t>(in.gcount()));
    return out;
}

bool WriteAll(const fs::path& file, const Bytes& data) {
    fs::path tmp = file;
    tmp += ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        if (!out) {
            out.close();
            RemoveQuietly(tmp);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) {
        RemoveQuietly(tmp);
        return false;
    }
    return true;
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
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

void CreateFolderQuietly(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
}

NewFolderTidy::NewFolderTidy(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    existed_ = folder_.empty() || fs::exists(folder_, ec) || ec;
}

NewFolderTidy::~NewFolderTidy() {
    if (existed_) return;
    std::error_code ec;
    fs::remove(folder_, ec);  // refuses a folder that holds anything
}

void PutU8(Bytes& b, long pos, int v) {
    if (pos < 1) return;
    if (static_cast<size_t>(pos) > b.size()) b.resize(static_cast<size_t>(pos), 0);
    b[static_cast<size_t>(pos - 1)] = static_cast<unsigned char>(v & 0xFF);
}
void PutI16(Bytes& b, long pos, int v) {
    PutU8(b, pos, v & 0xFF);
    PutU8(b, pos + 1, (v >> 8) & 0xFF);
}
double GetF64(const Bytes& b, long pos) {
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<uint64_t>(GetU8(b, pos + i));
    return std::bit_cast<double>(bits);
}
void PutF64(Bytes& b, long pos, double v) {
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i) PutU8(b, pos + i, static_cast<int>((bits >> (8 * i)) & 0xFF));
}

}  // namespace corvane::fileio
