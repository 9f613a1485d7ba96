#pragma once
// Sample games made once per test run by the host kit and copied for each test that changes
// them, so that a table of damaged copies costs a copy each, not a new game.
#include <filesystem>

#include "data/session.h"
#include "host/sample_game.h"

namespace corvane::testing {

// The demo player takes the first player power, power 1, in games of either size.
inline constexpr int kDemoPower = 1;

// The game folder of a pristine sample game of that size (game 1, the demo player at power 1).
const host::NewGameResult& PristineSample(host::GameSize size);

// Copies the pristine game's folder to root/G00001 and returns that folder.
std::filesystem::path CopySample(host::GameSize size, const std::filesystem::path& root);

// Points the session at the folder, signed in as the demo player, and loads it.
void LoadDemo(Session& s, const std::filesystem::path& folder);

}  // namespace corvane::testing
