#include "orders/order_file.h"

#include "data/file_io.h"
#include "data/text.h"

namespace corvane {
using fileio::Bytes;

namespace {
void PutText(Bytes& b, long pos, const std::string& text, size_t width) {
    const std::string t = FixedText(text, width);
    for (size_t i = 0; i < width; ++i) fileio::PutU8(b, pos + static_cast<long>(i), static_cast<unsigned char>(t[i]));
}
}  // namespace

void ResetOrderFile(Session& s) {
    const std::string name = PowerFileName("XPO", s.CurrentPower);
    if (name.empty()) return;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file);
    fileio::PutI16(b, 1, s.store.tables().TurnNumber);
    for (int i = 1; i <= kRenameSlots; ++i) {
        const long at = 20L * i + 31;
        fileio::PutU8(b, at, 0);
        fileio::PutI16(b, at + 1, 0);
        PutText(b, at + 3, "", 15);
    }
    fileio::WriteAll(file, b);
}

void ResetMessageFile(Session& s) {
    const std::string name = PowerFileName("XMS", s.CurrentPower);
    if (name.empty()) return;
    const auto file = s.store.path(name);
    Bytes b = fileio::ReadAll(file);
    fileio::PutI16(b, 1, s.store.tables().TurnNumber);
    PutText(b, 3, s.store.GetStoredUserName(s.CurrentPower), 15);
    PutText(b, 18, s.store.GetStoredPassword(s.CurrentPower), 10);
    for (int j = 1; j <= kMaxPower; ++j) {
        PutText(b, 170L * j - 119, "", 80);
        PutText(b, 170L * j - 39, "", 80);
    }
    fileio::WriteAll(file, b);
}

int OrderFileTurn(const Session& s) {
    const std::string name = PowerFileName("XPO", s.CurrentPower);
    if (name.empty()) return 0;
    return fileio::GetI16(fileio::ReadAt(s.store.path(name), 1, 2), 1);
}

}  // namespace corvane
