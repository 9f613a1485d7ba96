#include "data/session.h"

namespace corvane {

std::string GameFolderName(int game) {
    if (game < 1 || game > 32000) return "";
    const std::string n = std::to_string(game);
    return "G" + std::string(n.size() < 5 ? 5 - n.size() : 0, '0') + n;
}

}  // namespace corvane
