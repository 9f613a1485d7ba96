/*
 * Finds the games a previous download left under the data root and keeps the last sign-in in a
 * small text file. ScanKnownGames takes a game folder only with complete environment and power
 * files and a turn of at least 1, then lists one entry per power whose own file is complete.
 * SignInMemory writes the user name and game code as two UTF-8 key lines and reads them back,
 * dropping any value it would not write.
 */
#include "signin/remembered.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "data/file_io.h"
#include "data/game_store.h"
#include "data/layout.h"
#include "data/session.h"
#include "data/text.h"
#include "signin/signin.h"

namespace corvane {
namespace fs = std::filesystem;

namespace {

constexpr size_t kMemoryCap = 4096;    // far more than two short lines
constexpr size_t kUserNameWidth = 15;  // as the environment file stores user names
constexpr const char* kUserKey = "user=";
constexpr const char* kGameKey = "game=";

// A folder name the client itself would make for a game ("G00012"); 0 otherwise.
int GameCodeOfFolder(const std::string& name) {
    // The round trip keeps only the exact spelling GameFolderName gives, so folders whose digits
    // parse to the same code but are written differently are skipped.
    if (name.size() != 6 || name[0] != 'G') return 0;
    const int code = ParseGameCode(name.substr(1));
    return GameFolderName(code) == name ? code : 0;
}

// The file is there, regular, and as long as a complete one.
bool Complete(const fs::path& file, long size) {
    std::error_code ec;
    // symlink_status does not follow links, so a link to a file counts as missing; a file longer
    // than the catalogue size is accepted.
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) return false;
    const auto actual = fs::file_size(file, ec);
    return !ec && actual >= static_cast<std::uintmax_t>(size);
}

// The powers whose own files a download left in the folder ("XSV012.Dat" -> 12).
std::set<int> PowersWithFiles(const fs::path& folder) {
    std::set<int> powers;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Expects "XSV", three digits and ".Dat"; the round trip through PowerFileName rejects
        // other spellings of the same number.
        if (name.size() != 10 || name.rfind("XSV", 0) != 0 || name.substr(6) != ".Dat") continue;
        const std::string digits = name.substr(3, 3);
        if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const int p = std::stoi(digits);
        if (PowerFileName("XSV", p) == name && Complete(it->path(), CatalogueSize(FileId::Visited))) powers.insert(p);
    }
    return powers;
}

bool Writable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

}  // namespace

std::vector<KnownGame> ScanKnownGames(const fs::path& dataRoot) {
    std::vector<KnownGame> games;
    std::error_code ec;
    // An unreadable root or a failed step ends the scan with the games found so far.
    for (fs::directory_iterator it(dataRoot, ec), end; !ec && it != end; it.increment(ec)) {
        const int code = GameCodeOfFolder(it->path().filename().string());
        std::error_code kindError;
        if (code == 0 || !fs::is_directory(fs::symlink_status(it->path(), kindError))) continue;
        const GameStore store(it->path());
        if (!Complete(store.filePath(FileId::Environ), CatalogueSize(FileId::Environ)) ||
            !Complete(store.filePath(FileId::Power), CatalogueSize(FileId::Power)))
            continue;
        const int turn = store.GetTurnNumber();
        if (turn < 1) continue;
        for (int p : PowersWithFiles(it->path())) games.push_back({code, p, TrimRight(store.GetPowerName(p)), turn});
    }
    // Directory order is unspecified, so the entries are sorted by game code, then by power.
    std::sort(games.begin(), games.end(), [](const KnownGame& a, const KnownGame& b) {
        return a.gameCode != b.gameCode ? a.gameCode < b.gameCode : a.power < b.power;
    });
    return games;
}

std::string KnownGameText(const KnownGame& g) {
    // A blank power name shows the number instead: game 12, power 3, turn 8 gives "12 - Power 3,
    // turn 8".
    const std::string name = IsBlank(g.powerName) ? "Power " + std::to_string(g.power) : g.powerName;
    return std::to_string(g.gameCode) + " - " + name + ", turn " + std::to_string(g.turn);
}

LastSignIn SignInMemory::last() const {
    LastSignIn last;
    if (!enabled_) return last;
    // Reads at most kMemoryCap bytes; later lines with the same key override earlier ones.
    const fileio::Bytes bytes = fileio::ReadAll(file(), kMemoryCap);
    const std::string text(bytes.begin(), bytes.end());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on another system
        if (line.rfind(kUserKey, 0) == 0) {
            const std::string user = Utf8ToCp1252(line.substr(std::char_traits<char>::length(kUserKey)));
            // The length is checked in the single-byte form, so a 15-character name with accented
            // letters still fits; a longer name, or one with a line break or NUL, is forgotten.
            last.user = user.size() <= kUserNameWidth && Writable(user) ? user : "";
        } else if (line.rfind(kGameKey, 0) == 0) {
            const int code = ParseGameCode(line.substr(std::char_traits<char>::length(kGameKey)));
            last.gameCode = code > 0 ? std::to_string(code) : "";
        }
    }
    return last;
}

bool SignInMemory::remember(const std::string& user, int gameCode) const {
    // Refuses without writing when memory is off, the code is outside 1 to 32000, or the trimmed
    // name holds a line break or NUL or exceeds 15 bytes.
    if (!enabled_ || gameCode < 1 || gameCode > 32000) return false;
    const std::string name = TrimRight(user);
    if (!Writable(name) || name.size() > kUserNameWidth) return false;
    fileio::CreateFolderQuietly(dir_);
    const std::string text =
        std::string(kUserKey) + Cp1252ToUtf8(name) + "\n" + kGameKey + std::to_string(gameCode) + "\n";
    // Mode 0600 lets only the owner read or write the file; the result is whether the write
    // succeeded.
    return fileio::WriteAll(file(), fileio::Bytes(text.begin(), text.end()), 0600);
}

}  // namespace corvane
