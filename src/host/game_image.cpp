/*
 * Holds each game file as a byte vector and reads or writes single fields at positions that the
 * field descriptors compute. Every accessor goes through locate, which checks the ids, picks the
 * field's segment and its file (visited files by power), and finds nothing when the ids are out of
 * range, the file was neither created nor loaded, or the position is below 1. Numbers are stored
 * as bytes, 16-bit integers or one decimal digit packed in a byte; texts are fixed-width and dates
 * are doubles. save writes each non-empty image whole.
 */
#include "host/game_image.h"

#include <cstdint>

#include "data/tables.h"
#include "data/text.h"

namespace corvane::host {
namespace fs = std::filesystem;
using fileio::Bytes;

namespace {
// The alliance pair field exists once per pair, so (a, b) is accepted only when a is below b; a
// caller wanting (5, 3) must ask for (3, 5).
bool IdsOk(const FieldDesc& d, F f, int a, int b) {
    if (!d.validIds(a, b)) return false;
    return f != F::AlliancePair || a < b;  // only the upper triangle exists
}
// Takes one decimal digit of a byte, place 1, 10 or 100: for 237, place 10 gives (237 / 10) % 10 =
// 3 and place 100 gives 2; the hundreds digit needs no % 10 because a byte is at most 255.
int DigitOf(int byteValue, int place) { return place == 100 ? byteValue / 100 : (byteValue / place) % 10; }
}  // namespace

// Visited files are named per power from a prefix and the power number; every other file has one
// fixed name and p is ignored.
std::string GameImage::fileName(FileId f, int p) {
    return f == FileId::Visited ? PowerFileName("XSV", p) : std::string(FileName(f));
}

// Replaces any image of the file with zeros at the catalogue size, so later field positions fall
// inside it.
void GameImage::create(FileId f, int p) { bytes(f, p).assign(static_cast<size_t>(CatalogueSize(f)), 0); }

// A missing file leaves any existing image as it was; a file that reads as empty leaves has()
// false.
bool GameImage::load(const fs::path& folder, FileId f, int p) {
    const std::string name = fileName(f, p);
    if (name.empty() || !fileio::Exists(folder / name)) return false;
    bytes(f, p) = fileio::ReadAll(folder / name);
    return true;
}

bool GameImage::has(FileId f, int p) const { return !bytes(f, p).empty(); }

// Powers outside 1 to kMaxPower all map to visited slot 0, which save never writes.
Bytes& GameImage::bytes(FileId f, int p) {
    if (f == FileId::Visited) return visited_[p >= 1 && p <= kMaxPower ? static_cast<size_t>(p) : 0];
    return files_[static_cast<size_t>(f)];
}

// Casts away const only to reuse the mutable lookup; nothing is changed through it.
const Bytes& GameImage::bytes(FileId f, int p) const { return const_cast<GameImage*>(this)->bytes(f, p); }

Bytes* GameImage::locate(F f, int a, int b, long& pos) {
    const FieldDesc& d = Field(f);
    if (!IdsOk(d, f, a, b)) return nullptr;
    const Segment* s = d.segmentFor(a);
    // Checked before bytes(), which would otherwise send an out-of-range power to slot 0.
    if (s->file == FileId::Visited && (a < 1 || a > kMaxPower)) return nullptr;
    Bytes& image = bytes(s->file, a);
    if (image.empty()) return nullptr;
    pos = d.position(*s, a, b);
    // Positions below 1 are refused in the same way as out-of-range ids.
    if (pos < 1) return nullptr;
    return &image;
}

const Bytes* GameImage::locate(F f, int a, int b, long& pos) const {
    return const_cast<GameImage*>(this)->locate(f, a, b, pos);
}

// An absent field and a stored zero both read as 0, as does any kind other than Byte, Digit or
// Int16.
int GameImage::getNum(F f, int a, int b) const {
    long pos = 0;
    const Bytes* image = locate(f, a, b, pos);
    if (!image) return 0;
    const FieldDesc& d = Field(f);
    switch (d.kind) {
        case Kind::Byte: return fileio::GetU8(*image, pos);
        case Kind::Digit: return DigitOf(fileio::GetU8(*image, pos), d.digit);
        case Kind::Int16: return fileio::GetI16(*image, pos);
        default: return 0;
    }
}

void GameImage::setNum(F f, int a, int b, int v) {
    long pos = 0;
    Bytes* image = locate(f, a, b, pos);
    // An alliance order above kMaxPower is dropped without writing anything.
    if (!image || (f == F::AllianceOrder && v > kMaxPower)) return;  // as the store refuses it
    const FieldDesc& d = Field(f);
    switch (d.kind) {
        case Kind::Byte: fileio::PutU8(*image, pos, v); return;
        case Kind::Int16: fileio::PutI16(*image, pos, v); return;
        case Kind::Digit: {
            // A negative digit is dropped; a value over the descriptor's limit is dropped, or
            // lowered to the limit when clampToLimit is set; then anything above 9, or above 2 for
            // the hundreds digit, is dropped.
            if (v < 0) return;
            if (d.limit >= 0 && v > d.limit) {
                if (!d.clampToLimit) return;
                v = d.limit;
            }
            if (v > 9 || (d.digit == 100 && v > 2)) return;
            const int old = fileio::GetU8(*image, pos);
            int nv = 0;
            // Only the chosen digit changes: writing 4 to the tens of 237 gives 200 + 40 + 7 =
            // 247; writing 2 to the hundreds of 99 gives 299, which exceeds 255 and is not
            // written.
            if (d.digit == 100) nv = old % 100 + 100 * v;
            else if (d.digit == 10) nv = 100 * (old / 100) + 10 * v + old % 10;
            else nv = 10 * (old / 10) + v;
            if (nv <= 255) fileio::PutU8(*image, pos, nv);
            return;
        }
        default: return;
    }
}

std::string GameImage::getText(F f, int a, int b) const {
    long pos = 0;
    const Bytes* image = locate(f, a, b, pos);
    const FieldDesc& d = Field(f);
    if (!image || d.kind != Kind::Text) return "";
    std::string text;
    // Reads all width bytes, padding included, then trims the trailing spaces.
    for (int i = 0; i < d.width; ++i) text += static_cast<char>(fileio::GetU8(*image, pos + i));
    return TrimRight(text);
}

void GameImage::setText(F f, int a, int b, const std::string& text) {
    long pos = 0;
    Bytes* image = locate(f, a, b, pos);
    const FieldDesc& d = Field(f);
    if (!image || d.kind != Kind::Text) return;
    // The loop indexes stored up to width - 1, so it relies on FixedText returning the text at
    // that width.
    const std::string stored = FixedText(text, static_cast<size_t>(d.width));
    for (int i = 0; i < d.width; ++i)
        fileio::PutU8(*image, pos + i, static_cast<unsigned char>(stored[static_cast<size_t>(i)]));
}

// Dates take no ids; 0 is returned when the file has no image or the field is not a date.
double GameImage::getDate(F f) const {
    long pos = 0;
    const Bytes* image = locate(f, 0, 0, pos);
    if (!image || Field(f).kind != Kind::Date) return 0;
    return fileio::GetF64(*image, pos);
}

void GameImage::setDate(F f, double v) {
    long pos = 0;
    Bytes* image = locate(f, 0, 0, pos);
    if (!image || Field(f).kind != Kind::Date) return;
    fileio::PutF64(*image, pos, v);
}

// Every image is attempted even after a failed write, and the result is false if any write failed;
// images never created or loaded are skipped.
bool GameImage::save(const fs::path& folder) const {
    fileio::CreateFolderQuietly(folder);
    bool ok = true;
    for (size_t i = 0; i < files_.size(); ++i)
        if (!files_[i].empty()) ok = fileio::WriteAll(folder / fileName(static_cast<FileId>(i), 0), files_[i]) && ok;
    for (int p = 1; p <= kMaxPower; ++p)
        if (!visited_[static_cast<size_t>(p)].empty())
            ok = fileio::WriteAll(folder / fileName(FileId::Visited, p), visited_[static_cast<size_t>(p)]) && ok;
    return ok;
}

}  // namespace corvane::host
