#pragma once
// The jump path search exactly as the game's rules describe it: an iterative-deepening
// depth-first search over the jump point entries in order 1 to 6. Kept beside the tests (and the
// benchmark) as the reference the breadth-first search must agree with.
#include <functional>

#include "calc/jump_path.h"
#include "data/tables.h"

namespace corvane::testing {

class LiteralJumpSearch {
public:
    LiteralJumpSearch(const GameTables& t, std::function<bool(int)> charted) : t_(t), charted_(std::move(charted)) {}

    int Length(int from, int to, JumpPathTable& path) {
        from_ = from;
        to_ = to;
        path_.fill(0);
        for (int n = 1; n <= kMaxJumps; ++n) {
            depth_ = n;
            if (Search(from, 1)) {
                path = path_;
                return n;
            }
        }
        path.fill(0);
        return 0;
    }
    long long steps() const { return steps_; }

private:
    bool Search(int at, int level) {
        for (int k = 1; k <= 6; ++k) {
            const int c = t_.SystemJumps(at, k);
            ++steps_;
            if (c <= 0 || !charted_(c) || c == from_) continue;
            bool earlier = false;
            for (int j = 1; j < level; ++j) earlier = earlier || path_[static_cast<size_t>(j)] == c;
            if (earlier) continue;
            path_[static_cast<size_t>(level)] = c;
            if (level == depth_) {
                if (c == to_) return true;
            } else if (Search(c, level + 1)) {
                return true;
            }
        }
        return false;
    }

    const GameTables& t_;
    std::function<bool(int)> charted_;
    JumpPathTable path_{};
    int from_ = 0, to_ = 0, depth_ = 0;
    long long steps_ = 0;
};

}  // namespace corvane::testing
