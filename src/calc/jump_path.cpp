#include "calc/jump_path.h"

#include <cstdint>
#include <cstring>

namespace corvane {

// Breadth first, level by level. Systems are discovered in the order of their first shortest
// path in jump point order: the queue of a level is in that order, and each system's parent is
// the first queued system that lists it, through its lowest jump point. So the first time `to`
// is reached gives both the length and the path the depth-first enumeration would find first.
int JumpPathLength(const GameTables& t, const ChartedSystems& charted, int from, int to, JumpPathTable& path) {
    path.fill(0);
    if (to == from || !charted[to]) return 0;

    std::array<int16_t, kMaxSystem + 1> parent;
    std::memset(parent.data(), 0xFF, sizeof(parent));  // -1: not reached
    std::array<int, kMaxSystem + 1> queue;
    int head = 0, tail = 0;
    queue[tail++] = from;
    // `from` itself is never entered again; it may lie outside 1-400, so it is kept apart.
    const bool fromInRange = from >= 1 && from <= kMaxSystem;
    if (fromInRange) parent[static_cast<size_t>(from)] = 0;

    for (int depth = 1; depth <= kMaxJumps && head < tail; ++depth) {
        const int levelEnd = tail;
        for (; head < levelEnd; ++head) {
            const int u = queue[static_cast<size_t>(head)];
            for (int k = 1; k <= 6; ++k) {
                const int v = t.SystemJumps(u, k);
                if (v < 1 || v > kMaxSystem || v == from || !charted[v]) continue;
                if (parent[static_cast<size_t>(v)] != -1) continue;
                parent[static_cast<size_t>(v)] = static_cast<int16_t>(head);  // queue position of u
                if (v == to) {
                    int at = v;
                    int qpos = head;
                    for (int level = depth; level >= 1; --level) {
                        path[static_cast<size_t>(level)] = at;
                        at = queue[static_cast<size_t>(qpos)];
                        if (level > 1) qpos = parent[static_cast<size_t>(at)];
                    }
                    return depth;
                }
                queue[static_cast<size_t>(tail++)] = v;
            }
        }
    }
    return 0;
}

JumpCountTable JumpCountsFrom(const GameTables& t, const ChartedSystems& charted, int from) {
    JumpCountTable count{};
    std::array<int, kMaxSystem + 1> queue;
    int head = 0, tail = 0;
    queue[tail++] = from;
    for (int depth = 1; depth <= kMaxJumps && head < tail; ++depth) {
        const int levelEnd = tail;
        for (; head < levelEnd; ++head) {
            const int u = queue[static_cast<size_t>(head)];
            for (int k = 1; k <= 6; ++k) {
                const int v = t.SystemJumps(u, k);
                if (v < 1 || v > kMaxSystem || v == from || !charted[v] || count[static_cast<size_t>(v)] != 0) continue;
                count[static_cast<size_t>(v)] = static_cast<int8_t>(depth);
                queue[static_cast<size_t>(tail++)] = v;
            }
        }
    }
    return count;
}

}  // namespace corvane
