#pragma once
// The page builders whose headers cannot share a file with the others (they name the same message
// constants), for tests that open every window's page.
#include "data/session.h"

namespace corvane::testing {

// The build orders and power orders pages.
void ShowBuildAndPowerOrderPages(const Session& s);

}  // namespace corvane::testing
