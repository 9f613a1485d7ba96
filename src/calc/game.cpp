/*
 * Runs the table-level jump path search over the systems the given power has charted, taken from
 * the index.
 */
#include "calc/game.h"

namespace corvane {

int JumpPathLength(const Game& g, int from, int to, int power, JumpPathTable& path) {
    return JumpPathLength(g.t, g.index.Charted(g.store, power), from, to, path);
}

int JumpPathLength(const Game& g, int from, int to, int power) {
    // For callers that need only the length; the path is filled and then dropped.
    JumpPathTable path;
    return JumpPathLength(g, from, to, power, path);
}

}  // namespace corvane
