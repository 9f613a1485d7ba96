/*
 * Builds the pieces a sample host turn shares, all from a loaded GameImage. ComputePresence turns
 * armies, ships and civilian groups into per-world and per-system presence tables, and metOnWorld
 * reads them to find whom p has met. The message helpers place two 80-character lines per sending
 * power at computed byte offsets. AddGeneratedMessages and AddGeneratedEvents word their output
 * from the game state with the caller's Rng, so the number and order of draws decide the text. The
 * date helpers convert between civil dates and a day count in which 25569 is 1970-01-01.
 */
#include "host/host_rules.h"

#include "data/credentials.h"
#include "data/tables.h"
#include "data/text.h"

namespace corvane::host::detail {
using fileio::Bytes;

// Works in two passes: first the worlds where p is present, then each other power in ascending
// order, added once as soon as it is found on any of those worlds. A power only in the same
// system, on no shared world, is not counted.
std::vector<int> Presence::metOnWorld(int p) const {
    std::vector<int> mine, met;
    for (int w = 1; w <= kMaxWorld; ++w)
        if (world(w, p)) mine.push_back(w);
    for (int j = 1; j <= kMaxPower; ++j) {
        if (j == p) continue;
        for (int w : mine)
            if (world(w, j)) {
                met.push_back(j);
                break;
            }
    }
    return met;
}

Presence ComputePresence(const GameImage& g) {
    Presence pr;
    // The tables are flat with a stride of 181: entry (w, p) sits at w * 181 + p, so index 0 of
    // each row is unused.
    pr.worldSystem.assign(kMaxWorld + 1, 0);
    pr.onWorld.assign(static_cast<size_t>(kMaxWorld + 1) * 181, 0);
    pr.inSystem.assign(static_cast<size_t>(kMaxSystem + 1) * 181, 0);
    // Owners outside 1..kMaxPower are dropped. World and system are marked independently, so a 0
    // or out-of-range value for one leaves only that table untouched.
    auto mark = [&](int w, int n, int p) {
        if (p < 1 || p > kMaxPower) return;
        if (w >= 1 && w <= kMaxWorld) pr.onWorld[static_cast<size_t>(w) * 181 + static_cast<size_t>(p)] = 1;
        if (n >= 1 && n <= kMaxSystem) pr.inSystem[static_cast<size_t>(n) * 181 + static_cast<size_t>(p)] = 1;
    };
    // Each system lists up to six worlds. A world listed by two systems keeps the higher-numbered
    // one, because that is written last. A world in no list keeps system 0, so its owners are
    // marked on the world only.
    for (int n = 1; n <= kMaxSystem; ++n)
        for (int k = 1; k <= 6; ++k) {
            const int w = g.getNum(F::SystemWorlds, n, k);
            if (w >= 1 && w <= kMaxWorld) pr.worldSystem[static_cast<size_t>(w)] = n;
        }
    auto systemOf = [&](int w) { return w >= 1 && w <= kMaxWorld ? pr.worldSystem[static_cast<size_t>(w)] : 0; };
    for (int a = 1; a <= kMaxArmy; ++a) {
        const int w = g.getNum(F::ArmyWorld, a);
        const int owner = g.getNum(F::ArmyOwner, a);
        if (w > 0 && owner != 0) mark(w, systemOf(w), owner);
    }
    for (int s = 1; s <= kMaxShip; ++s) {
        const int owner = g.getNum(F::ShipOwner, s);
        if (owner == 0) continue;
        const int n = g.getNum(F::ShipSystem, s);
        const int place = g.getNum(F::ShipPlace, s);
        // A ship at place 1-6 of a valid system is also put on the world in that slot. Any other
        // place, or an empty slot, marks it in its system only.
        const int w = place >= 1 && place <= 6 && n >= 1 && n <= kMaxSystem ? g.getNum(F::SystemWorlds, n, place) : 0;
        mark(w > 0 ? w : 0, n, owner);
    }
    static constexpr F kPowers[6] = {F::CivilianPower1, F::CivilianPower2, F::CivilianPower3,
                                     F::CivilianPower4, F::CivilianPower5, F::CivilianPower6};
    static constexpr F kCounts[6] = {F::CivilianCount1, F::CivilianCount2, F::CivilianCount3,
                                     F::CivilianCount4, F::CivilianCount5, F::CivilianCount6};
    // Each world has six civilian slots. A slot with a count above 0 marks its power, and a power
    // value of 0 is then dropped by mark.
    for (int w = 1; w <= kMaxWorld; ++w)
        for (int k = 0; k < 6; ++k)
            if (g.getNum(kCounts[k], w) > 0) mark(w, systemOf(w), g.getNum(kPowers[k], w));
    return pr;
}

namespace {
// Power j's first line starts at 170*j - 119 and its second at 170*j - 39. For j = 1 these are 51
// and 131, so power 1 covers 51-210 and power 2 starts at 221. For j = 180 the second line ends at
// byte 30640, which is kMessageFileBytes.
long Line1(int j) { return 170L * j - 119; }
long Line2(int j) { return 170L * j - 39; }
void PutLine(Bytes& b, long pos, const std::string& text) {
    const std::string t = FixedText(text, 80);
    for (size_t i = 0; i < 80; ++i) fileio::PutU8(b, pos + static_cast<long>(i), static_cast<unsigned char>(t[i]));
}
std::string GetLine(const Bytes& b, long pos) {
    std::string t;
    for (long i = 0; i < 80; ++i) t += static_cast<char>(fileio::GetU8(b, pos + i));
    return t;
}
}  // namespace

Bytes BlankMessageFile(int turn) {
    // Every slot is written with the empty text instead of being left as zero bytes; IsBlankLine
    // accepts both forms.
    Bytes b(static_cast<size_t>(kMessageFileBytes), 0);
    fileio::PutI16(b, 1, turn);
    for (int j = 1; j <= kMaxPower; ++j) {
        PutLine(b, Line1(j), "");
        PutLine(b, Line2(j), "");
    }
    return b;
}

void PutMessage(Bytes& file, int from, const std::string& line1, const std::string& line2) {
    // A sender outside 1..kMaxPower is ignored silently. GetMessage then returns two empty
    // strings, which IsBlankLine counts as blank.
    if (from < 1 || from > kMaxPower) return;
    PutLine(file, Line1(from), line1);
    PutLine(file, Line2(from), line2);
}

std::pair<std::string, std::string> GetMessage(const Bytes& file, int from) {
    if (from < 1 || from > kMaxPower) return {};
    return {GetLine(file, Line1(from)), GetLine(file, Line2(from))};
}

bool IsBlankLine(const std::string& line) { return line.empty() || line[0] == '\0' || IsBlank(line); }

namespace {
// Each line stays within 80 characters with the longest power name (20) + " power".
const std::vector<std::pair<std::string, std::string>>& Openings() {
    static const std::vector<std::pair<std::string, std::string>> v = {
        {"Greetings from the %s. We propose free passage",
         "for traders and an exchange of survey data on the outer jump points."},
        {"The %s protests your warships near our colonies.",
         "Withdraw them within two turns or we shall treat it as a hostile act."},
        {"The council of the %s wishes you prosperity.",
         "Our traders would welcome a trading post on one of your fecund worlds."},
        {"Our scouts report raiders beyond the unexplored jump points.",
         "The %s proposes a joint patrol until we know more."},
        {"The %s offers 40 treasury points for your research.", "Reply before the deadline if the terms suit you."},
        {"We have seen your transports carry settlers to contested worlds.",
         "The %s asks you to respect the borders we agreed."},
    };
    return v;
}
// Only the first %s is replaced, and the result is cut to 80 characters, the width of a line. A
// pattern without %s is cut the same way.
std::string Fill(const std::string& pattern, const std::string& name) {
    const size_t at = pattern.find("%s");
    if (at == std::string::npos) return pattern.substr(0, 80);
    return (pattern.substr(0, at) + name + pattern.substr(at + 2)).substr(0, 80);
}
}  // namespace

void AddGeneratedMessages(Bytes& xmr, const GameImage& g, const Presence& pr, int p, Rng& rng) {
    const std::vector<int> met = pr.metOnWorld(p);
    int written = 0;
    // The k-th message written uses the opening k places after a random start, wrapping around. At
    // most four are written from six openings, so no opening repeats.
    const int first = rng.range(0, static_cast<int>(Openings().size()) - 1);
    for (int j : met) {
        if (written >= 4) break;
        // The first met power always writes. For p other than 1, each later one writes only on a
        // 60 percent draw. A skipped power does not advance written, and every test uses a draw,
        // which shifts all later draws.
        if (p != 1 && written > 0 && !rng.chance(60)) continue;  // power 1 always gets a full mailbox
        const auto& [a, b] = Openings()[static_cast<size_t>(first + written) % Openings().size()];
        const std::string name = g.getText(F::PowerName, j) + " power";
        // The second message written has a blank first line and carries only the opening's second
        // line.
        if (written == 1) PutMessage(xmr, j, "", Fill(b, name));  // a message may start with a blank line
        else PutMessage(xmr, j, Fill(a, name), Fill(b, name));
        ++written;
    }
    // A message from a power that has not been met: the client shows none of it.
    for (int j = kMaxPower; j >= 1; --j) {
        if (j == p || g.getText(F::PowerName, j).empty()) continue;
        bool isMet = false;
        for (int m : met) isMet = isMet || m == j;
        if (isMet) continue;
        PutMessage(xmr, j, "A message from a stranger that should never reach the screen.", "");
        break;
    }
}

// Each event becomes its text, CR LF, a single space, CR LF.
void AppendEvent(std::string& file, const std::string& text) { file += text + "\r\n \r\n"; }

void AddGeneratedEvents(std::string& xpe, const GameImage& g, int p, int turn, Rng& rng) {
    const std::string power = g.getText(F::PowerName, p);
    AppendEvent(xpe, "Turn " + std::to_string(turn) + " events for the " + power + " power");
    std::vector<int> ships, worlds;
    // Only p's first 400 ships by number can be picked. Picks are with replacement, so one ship or
    // world can appear in several lines.
    for (int s = 1; s <= kMaxShip && ships.size() < 400; ++s)
        if (g.getNum(F::ShipOwner, s) == p) ships.push_back(s);
    for (int w = 1; w <= kMaxWorld; ++w)
        if (g.getNum(F::WorldOwner, w) == p) worlds.push_back(w);
    auto systemName = [&](int n) { return g.getText(F::SystemName, n); };
    for (int i = 0; i < 3 && !ships.empty(); ++i) {
        const int s = rng.pick(ships);
        AppendEvent(xpe, "The ship '" + g.getText(F::ShipName, s) + "' reached its station in the " +
                             systemName(g.getNum(F::ShipSystem, s)) + " system.");
    }
    for (int i = 0; i < 3 && !worlds.empty(); ++i) {
        const int w = rng.pick(worlds);
        // One of four kinds is drawn per pick. The population and mining lines take one more draw
        // for their number.
        switch (rng.range(0, 3)) {
            case 0:
                AppendEvent(xpe, "The population of " + g.getText(F::WorldName, w) + " grew by " +
                                     std::to_string(rng.range(1, 40)) + " points.");
                break;
            case 1:
                AppendEvent(xpe, "Miners on " + g.getText(F::WorldName, w) + " delivered " +
                                     std::to_string(rng.range(1, 9)) + " resource points to the stockpile.");
                break;
            case 2:
                AppendEvent(xpe, "A planetary defense unit was completed on " + g.getText(F::WorldName, w) + ".");
                break;
            default:
                AppendEvent(xpe, "Unrest was reported among the civilians of " + g.getText(F::WorldName, w) + ".");
                break;
        }
    }
    AppendEvent(xpe, "The treasury now holds " + std::to_string(g.getNum(F::PowerTreasury, p)) + " points.");
}

// Shifts the year to start in March so the leap day falls at its end, then counts in 400-year eras
// of 146097 days. For 1970-01-01: y becomes 1969, era 4, yoe 369, doy 306 and doe 135080. Then
// 4*146097 + 135080 - 719468 is 0, and adding 25569 gives 25569.
long DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + 25569;  // 25569: 1899-12-30 to 1970-01-01
}

// The inverse of DaysFromCivil. For 25569: z = 719468, era 4, doe 135080, yoe 369, doy 306 and mp
// 10. That gives d = 1, m = 1 and y = 369 + 1600 + 1 = 1970.
void CivilFromDays(long days, int& y, int& m, int& d) {
    const long z = days - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Writes only the date, hour and minute fields, all at index 0.
void SetDeadline(GameImage& g, long deadlineDays, int hour, int minute) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(deadlineDays, y, m, d);
    g.setNum(F::DeadlineDay, 0, d);
    g.setNum(F::DeadlineMonth, 0, m);
    g.setNum(F::DeadlineYear, 0, y);
    g.setNum(F::DeadlineHour, 0, hour);
    g.setNum(F::DeadlineMinute, 0, minute);
}

long DeadlineDays(const GameImage& g) {
    return DaysFromCivil(g.getNum(F::DeadlineYear), g.getNum(F::DeadlineMonth), g.getNum(F::DeadlineDay));
}

// Out-of-range powers are never players.
bool IsPlayer(const GameImage& g, int p) {
    if (p < 1 || p > kMaxPower) return false;
    return !TrimRight(DecodeUserName(g.getText(F::StoredUserName, p))).empty();
}

// Counts worlds owned by p whose WorldType is 2, leaving world 3 out whoever owns it.
int CountFecundOwned(const GameImage& g, int p) {
    int n = 0;
    for (int w = 1; w <= kMaxWorld; ++w)
        if (g.getNum(F::WorldOwner, w) == p && g.getNum(F::WorldType, w) == 2 && w != 3) ++n;
    return n;
}

}  // namespace corvane::host::detail
