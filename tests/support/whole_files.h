#pragma once
// Fixtures written field by field leave files that end at their last field; the host writes
// whole files. These extend them with zero bytes (fields never written) to the layout size.
#include <filesystem>

#include "data/layout.h"

namespace corvane::testing {

void WholeFile(const std::filesystem::path& folder, FileId f);
// The fourteen game files of the folder.
void WholeGameFiles(const std::filesystem::path& folder);

}  // namespace corvane::testing
