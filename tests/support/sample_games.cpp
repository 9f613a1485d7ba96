/*
 * Builds one pristine sample game per size the first time it is asked for and keeps it in its own
 * temporary folder for the rest of the run. CopySample copies that folder for a test to change,
 * and LoadDemo points a session at such a copy and loads it.
 */
#include "support/sample_games.h"

#include <cstdlib>
#include <map>
#include <memory>

#include "support/temp_dir.h"

namespace corvane::testing {
namespace fs = std::filesystem;

const host::NewGameResult& PristineSample(host::GameSize size) {
    // The static map outlives every test. A null TempDir pointer in an entry made by operator[]
    // marks a size not yet built.
    static std::map<host::GameSize, std::pair<std::unique_ptr<TempDir>, host::NewGameResult>> games;
    auto& entry = games[size];
    if (!entry.first) {
        entry.first = std::make_unique<TempDir>();
        host::NewGameOptions opt;
        opt.root = entry.first->path();
        opt.size = size;
        entry.second = host::NewGame(opt);
        // A failed build ends the whole run at once rather than handing out a result every copy
        // would start from.
        if (!entry.second.ok()) std::abort();
    }
    return entry.second;
}

fs::path CopySample(host::GameSize size, const fs::path& root) {
    const fs::path to = root / GameFolderName(host::kDemoGame);
    fs::create_directories(to);
    // Recursive copies the folder's contents into `to`, and overwrite_existing lets a second copy
    // into the same root replace the first.
    fs::copy(PristineSample(size).folder, to, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    return to;
}

void LoadDemo(Session& s, const fs::path& folder) {
    // The session's data root is the folder's parent.
    s.DataRoot = folder.parent_path();
    s.GameNumber = host::kDemoGame;
    s.store.setFolder(folder);
    s.CurrentPower = kDemoPower;
    LoadGame(s);
}

}  // namespace corvane::testing
