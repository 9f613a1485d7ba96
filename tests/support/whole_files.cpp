/*
 * Reads one byte at each game file's catalogue size and, when none is there, writes it, so a file
 * shorter than its layout grows to reach that offset.
 */
#include "support/whole_files.h"

#include "data/file_io.h"
#include "data/game_store.h"

namespace corvane::testing {

void WholeFile(const std::filesystem::path& folder, FileId f) {
    const std::filesystem::path file = GameStore(folder).filePath(f);
    const long size = CatalogueSize(f);
    size_t present = 0;
    const fileio::Bytes last = fileio::ReadAt(file, size, 1, &present);
    if (present == 0) fileio::WriteAt(file, size, last.data(), 1);
}

void WholeGameFiles(const std::filesystem::path& folder) {
    for (FileId f : kGameFiles) WholeFile(folder, f);
}

}  // namespace corvane::testing
