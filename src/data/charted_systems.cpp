/*
 * Builds the set of systems a power has charted, either once for every system 1 to kMaxSystem from
 * the power's visited-systems file or for a single system through the store. In both cases a
 * system counts when its visit entry is above 0 or the presence table reads exactly 1.
 */
#include "data/charted_systems.h"

#include "data/file_io.h"

namespace corvane {

ChartedSystems ReadChartedSystems(const GameStore& store, int power) {
    ChartedSystems charted;
    fileio::Bytes visited;
    // Outside 1 to kMaxPower no file is read and `visited` stays empty, so only presence can chart
    // a system.
    if (power >= 1 && power <= kMaxPower)
        visited = fileio::ReadAll(store.filePath(FileId::Visited, power),
                                  static_cast<size_t>(CatalogueSize(FileId::Visited)));
    const GameTables& t = store.tables();
    for (int n = 1; n <= kMaxSystem; ++n)
        charted.set(n, fileio::GetU8(visited, 3L * n - 2) > 0 || t.SystemPresence(n, power) == 1);
    return charted;
}

bool IsCharted(const GameStore& store, int system, int power) {
    if (system < 1 || system > kMaxSystem) return false;
    return store.GetVisitAge(power, system) > 0 || store.tables().SystemPresence(system, power) == 1;
}

}  // namespace corvane
