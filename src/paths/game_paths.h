#pragma once
// Jump paths on the loaded game, and the text of the jump path results.
#include <string>
#include <vector>

#include "calc/unit_index.h"
#include "paths/jump_path.h"

namespace corvane {

// JumpPathLength over the systems `power` has charted (kept by the index between loads).
int JumpPathLength(const Game& g, int from, int to, int power, JumpPathTable& path);
int JumpPathLength(const Game& g, int from, int to, int power);

}  // namespace corvane
