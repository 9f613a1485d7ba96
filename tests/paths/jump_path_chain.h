#pragma once
// A chain of systems written through the store and loaded as sign-in would, for the jump path
// windows: systems 1-12 ("Alpha" to "Mu") each lead to the next through jump point 3 and back
// through jump point 4, all visited by the power, so a path from Alpha reaches Lambda in ten
// jumps and Mu only in eleven. "Outpost" (13) is charted through an army there but joined to
// nothing; "Faraway" (14) was never seen.
#include "views/browse_fixture.h"

namespace corvane::testing {

class JumpPathChain : public BrowseGame {
protected:
    static constexpr int kAlpha = 1, kBeta = 2, kGamma = 3, kKappa = 10, kLambda = 11, kMu = 12;
    static constexpr int kOutpost = 13, kFaraway = 14;

    JumpPathChain() {
        const char* names[] = {"",    "Alpha", "Beta", "Gamma", "Delta",  "Epsilon", "Zeta",
                               "Eta", "Theta", "Iota", "Kappa", "Lambda", "Mu"};
        for (int n = 1; n <= kMu; ++n) {
            system(n, names[n]);
            visited(n, 200);
        }
        for (int n = 1; n < kMu; ++n) {
            jump(n, 3, n + 1);
            jump(n + 1, 4, n);
        }
        system(kOutpost, "Outpost");
        world(1, "Rock", 0);
        slot(kOutpost, 1, 1);
        army(1, kMe, 1, 1, "Pickets");
        system(kFaraway, "Faraway");
        jump(kAlpha, 1, kFaraway);
    }
};

}  // namespace corvane::testing
