#pragma once
// Whole-file images of a game folder, kept in memory and written field by field through the
// descriptors of fields.def, so the host kit shares one set of layouts with the client's store.
// Writing a game this way costs one file write per file instead of one per field.
#include <array>
#include <filesystem>
#include <string>

#include "data/file_io.h"
#include "data/layout.h"

namespace corvane::host {

class GameImage {
public:
    // A zero-filled image of file f at its catalogue size (Visited: the XSV file of power p).
    void create(FileId f, int p = 0);
    // The file as it is on disk; false (and no image) when it is missing.
    bool load(const std::filesystem::path& folder, FileId f, int p = 0);
    bool has(FileId f, int p = 0) const;
    fileio::Bytes& bytes(FileId f, int p = 0);
    const fileio::Bytes& bytes(FileId f, int p = 0) const;

    // Same id rules as the store: ids outside a field's range are neither read nor written,
    // and a field whose file has no image reads as 0 and is not written.
    int getNum(F f, int a = 0, int b = 0) const;
    void setNum(F f, int a, int b, int v);
    void setNum(F f, int a, int v) { setNum(f, a, 0, v); }
    std::string getText(F f, int a = 0, int b = 0) const;  // trailing spaces removed
    void setText(F f, int a, int b, const std::string& text);
    void setText(F f, int a, const std::string& text) { setText(f, a, 0, text); }
    double getDate(F f) const;
    void setDate(F f, double v);

    // Writes every image as a whole file into folder (created when missing).
    bool save(const std::filesystem::path& folder) const;
    // Name of the file an image is saved as.
    static std::string fileName(FileId f, int p);

private:
    // Position and image of a field, or nullptr when the ids are out of range or there is no image.
    const fileio::Bytes* locate(F f, int a, int b, long& pos) const;
    fileio::Bytes* locate(F f, int a, int b, long& pos);

    std::array<fileio::Bytes, static_cast<size_t>(FileId::Count)> files_;
    std::array<fileio::Bytes, 181> visited_;  // by power
};

}  // namespace corvane::host
