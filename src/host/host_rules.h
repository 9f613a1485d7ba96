#pragma once
// Pieces the host kit's new-game and next-turn share: a reproducible random source, who is
// present where, the received-messages file, event lines and deadline dates.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/file_io.h"
#include "host/game_image.h"

namespace corvane::host::detail {

// Draws that do not depend on the standard library's distributions, so a seed gives the same
// game on every toolchain.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : gen_(seed) {}
    int range(int lo, int hi) { return lo + static_cast<int>(gen_() % static_cast<std::uint32_t>(hi - lo + 1)); }
    bool chance(int percent) { return range(0, 99) < percent; }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(range(0, static_cast<int>(v.size()) - 1))];
    }
    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(range(0, static_cast<int>(i) - 1))]);
    }
    std::mt19937& engine() { return gen_; }

private:
    std::mt19937 gen_;
};

// Presence as the client's loader works it out: armies on worlds, ships in systems (and at world
// slots), civilian groups with a count above 0 of powers 1-180.
struct Presence {
    std::vector<int> worldSystem;        // 1-1200 -> system
    std::vector<std::uint8_t> onWorld;   // (w, p)
    std::vector<std::uint8_t> inSystem;  // (n, p)
    bool world(int w, int p) const { return onWorld[static_cast<size_t>(w) * 181 + static_cast<size_t>(p)] != 0; }
    bool system(int n, int p) const { return inSystem[static_cast<size_t>(n) * 181 + static_cast<size_t>(p)] != 0; }
    // Powers that share a world with p (p itself excluded).
    std::vector<int> metOnWorld(int p) const;
};
Presence ComputePresence(const GameImage& image);

// Received-messages file (XMR): the turn at byte 1, two 80-character lines per sending power.
inline constexpr long kMessageFileBytes = 30640;
fileio::Bytes BlankMessageFile(int turn);
void PutMessage(fileio::Bytes& file, int from, const std::string& line1, const std::string& line2);
std::pair<std::string, std::string> GetMessage(const fileio::Bytes& file, int from);  // as stored, 80 each
bool IsBlankLine(const std::string& line);                                            // spaces, or a first byte of 0

// A few diplomatic messages from powers p has met (and one from a stranger, which the client
// must not list), worded by the game's state.
void AddGeneratedMessages(fileio::Bytes& xmr, const GameImage& image, const Presence& presence, int p, Rng& rng);

// Event file (XPE): each event a line followed by a line holding one space, CR LF endings.
void AppendEvent(std::string& file, const std::string& text);
void AddGeneratedEvents(std::string& xpe, const GameImage& image, int p, int turn, Rng& rng);

// Days since 30 December 1899 (the date fields' epoch) and back.
long DaysFromCivil(int y, int m, int d);
void CivilFromDays(long days, int& y, int& m, int& d);
// The deadline fields of Environ.Dat for a turn that ends `days` after `startDays`.
void SetDeadline(GameImage& image, long deadlineDays, int hour, int minute);
long DeadlineDays(const GameImage& image);

bool IsPlayer(const GameImage& image, int p);  // decoded user name not blank
int CountFecundOwned(const GameImage& image, int p);

}  // namespace corvane::host::detail
