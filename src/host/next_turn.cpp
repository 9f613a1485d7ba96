// The sample host's turn: no battles or movement, but what a player can check from his side —
// a new turn number and deadline, income, his renames and messages taken up, visits aged.
#include <algorithm>
#include <map>
#include <set>

#include "data/session.h"
#include "data/tables.h"
#include "data/text.h"
#include "host/game_image.h"
#include "host/host_rules.h"
#include "host/sample_game.h"

namespace corvane::host {
namespace fs = std::filesystem;
using detail::Rng;
using fileio::Bytes;

namespace {

// These counts match the rename slots and order records laid out at 20*i + 31 and 5*k + 1046.
constexpr int kRenameSlots = 50;
constexpr int kOrderRecords = 6202;

// Reads width raw bytes from pos without trimming; callers trim as they need.
std::string TextAt(const Bytes& b, long pos, int width) {
    std::string t;
    for (int i = 0; i < width; ++i) t += static_cast<char>(fileio::GetU8(b, pos + i));
    return t;
}

// Names come from players: control characters are not kept.
std::string CleanName(const std::string& s) {
    // Trailing spaces are trimmed first, and then each byte below 32, or equal to 127, becomes
    // '?'. A name made only of spaces ends up empty and is skipped by ApplyRenames.
    std::string out = TrimRight(s);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return out;
}

// Collects what the uploads produced. messageSenders holds the powers whose message file was
// accepted; their generated messages are later withheld.
struct Uploads {
    std::set<int> messageSenders;
    std::map<int, std::vector<std::string>> notes;  // per power: lines for its event file
};

// The order file and message file of power p count only when they belong to this turn and carry
// the power's own stored credentials.
bool Genuine(const Bytes& file, const GameImage& g, int p, int turn) {
    // A file is accepted only if it has at least 50 bytes and carries the turn that is ending, not
    // the new one. Its 15-character user name at byte 3 and 10-character password at byte 18, once
    // trimmed, must also equal the stored texts exactly.
    if (file.size() < 50 || fileio::GetI16(file, 1) != turn) return false;
    return TrimRight(TextAt(file, 3, 15)) == g.getText(F::StoredUserName, p) &&
           TrimRight(TextAt(file, 18, 10)) == g.getText(F::StoredPassword, p);
}

void ApplyRenames(GameImage& g, const Bytes& xpo, int p, Uploads& up, NextTurnResult& r) {
    // Route fields sent in the order records, by route.
    std::map<int, std::array<int, 3>> routeFields;
    // Order records of kinds 101-103 carry route details, keyed by route number: 101 gives the
    // system, 102 the load slot and 103 the unload slot. A later record of the same kind replaces
    // an earlier one, and a kind that never appears stays 0 in the value-initialised array.
    for (int k = 1; k <= kOrderRecords; ++k) {
        const long at = 5L * k + 1046;
        const int kind = fileio::GetU8(xpo, at);
        if (kind >= 101 && kind <= 103)
            routeFields[fileio::GetI16(xpo, at + 1)][static_cast<size_t>(kind - 101)] = fileio::GetI16(xpo, at + 3);
    }
    for (int i = 1; i <= kRenameSlots; ++i) {
        const long at = 20L * i + 31;
        const int kind = fileio::GetU8(xpo, at);
        const int unit = fileio::GetI16(xpo, at + 1);
        const std::string name = CleanName(TextAt(xpo, at + 3, 15));
        // Empty slots and names that are blank after cleaning are skipped. A power may rename only
        // its own worlds, ships and armies, any named system, and its own squadrons that are
        // placed in a system.
        if (kind == 0 || name.empty()) continue;
        std::string was;
        switch (kind) {
            case 1:
            case 12:
                if (unit < 1 || unit > kMaxWorld || g.getNum(F::WorldOwner, unit) != p) continue;
                was = g.getText(F::WorldName, unit);
                g.setText(F::WorldName, unit, name);
                break;
            case 4:
                if (unit < 1 || unit > kMaxShip || g.getNum(F::ShipOwner, unit) != p) continue;
                was = g.getText(F::ShipName, unit);
                g.setText(F::ShipName, unit, name);
                break;
            case 8:
                if (unit < 1 || unit > kMaxArmy || g.getNum(F::ArmyOwner, unit) != p) continue;
                was = g.getText(F::ArmyName, unit);
                g.setText(F::ArmyName, unit, name);
                break;
            case 11:
                if (unit < 1 || unit > kMaxSystem || g.getText(F::SystemName, unit).empty()) continue;
                was = g.getText(F::SystemName, unit);
                g.setText(F::SystemName, unit, name);
                break;
            case 13:
                if (unit < 1 || unit > kSquadronsPerPower || g.getNum(F::SquadronSystem, p, unit) <= 0) continue;
                was = g.getText(F::SquadronName, p, unit);
                g.setText(F::SquadronName, p, unit, name);
                break;
            case 100: {
                // Kind 100 opens a route that has no name yet and whose kind-101 system lies in
                // 1..kMaxSystem; both slots are clamped to 0..6. Example: route 5 with records 101
                // = 12 and 102 = 9 gets system 12, load slot 6 and unload slot 0.
                if (unit < 1 || unit > kMaxRoute || !g.getText(F::RouteName, unit).empty()) continue;
                const auto f = routeFields.find(unit);
                if (f == routeFields.end() || f->second[0] < 1 || f->second[0] > kMaxSystem) continue;
                g.setText(F::RouteName, unit, name);
                g.setNum(F::RouteSystem, unit, f->second[0]);
                g.setNum(F::RouteLoadSlot, unit, std::clamp(f->second[1], 0, 6));
                g.setNum(F::RouteUnloadSlot, unit, std::clamp(f->second[2], 0, 6));
                up.notes[p].push_back("The scheduled route '" + name + "' was opened.");
                r.notes.push_back("power " + std::to_string(p) + ": route " + std::to_string(unit) + " opened as " +
                                  name);
                continue;
            }
            default: continue;
        }
        // Each applied rename adds a line to the player's events and a host note. If two slots
        // rename the same unit, both apply and the later slot's name wins.
        up.notes[p].push_back("'" + (was.empty() ? std::string("unnamed") : was) + "' is now known as '" + name + "'.");
        r.notes.push_back("power " + std::to_string(p) + ": renamed " + was + " to " + name);
    }
}

}  // namespace

NextTurnResult NextTurn(const fs::path& root, int game) {
    NextTurnResult r;
    if (GameFolderName(game).empty()) {
        r.error = "the game number must be 1 to 32000";
        return r;
    }
    const fs::path folder = GameFolder(root, game);
    GameImage g;
    // Every catalogued file must exist at exactly its catalogue size before anything is changed,
    // so a damaged game is refused rather than partly advanced.
    for (FileId f : kGameFiles) {
        if (!g.load(folder, f)) {
            r.error = "no game in " + folder.string() + " (" + FileName(f) + " is missing)";
            return r;
        }
        if (static_cast<long>(g.bytes(f).size()) != CatalogueSize(f)) {
            r.error = std::string(FileName(f)) + " in " + folder.string() + " is damaged (wrong size)";
            return r;
        }
    }
    const int turn = g.getNum(F::TurnNumber);
    if (turn < 0 || turn >= 32000) {
        r.error = "the game is at turn " + std::to_string(turn) + " and cannot advance";
        return r;
    }
    r.turn = turn + 1;

    std::vector<int> players;
    for (int p = 1; p <= kMaxPower; ++p)
        if (detail::IsPlayer(g, p)) players.push_back(p);

    // What the players uploaded for the turn that ends now.
    Uploads up;
    std::map<int, Bytes> delivered;  // receiving power -> its new received-messages file
    // Each player starts from an empty received-messages file stamped with the new turn. Only
    // players get one, so messages addressed to unplayed powers are dropped below.
    for (int p : players) delivered[p] = detail::BlankMessageFile(r.turn);
    for (int p : players) {
        const Bytes xpo = fileio::ReadAll(folder / PowerFileName("XPO", p));
        // Uploads are handled in ascending power order, so when two powers rename the same system,
        // the higher-numbered power's name stays. The message file is checked on its own, so a
        // power whose orders are rejected can still send messages.
        if (Genuine(xpo, g, p, turn)) ApplyRenames(g, xpo, p, up, r);
        const Bytes xms = fileio::ReadAll(folder / PowerFileName("XMS", p));
        if (!Genuine(xms, g, p, turn)) continue;
        up.messageSenders.insert(p);
        for (int j = 1; j <= kMaxPower; ++j) {
            const auto [l1, l2] = detail::GetMessage(xms, j);
            if (j == p || (detail::IsBlankLine(l1) && detail::IsBlankLine(l2))) continue;
            const auto to = delivered.find(j);
            if (to == delivered.end()) continue;  // nobody plays power j
            // The message is stored in the receiver's file under the sender's number, with blank
            // lines turned into empty text.
            detail::PutMessage(to->second, p, detail::IsBlankLine(l1) ? "" : l1, detail::IsBlankLine(l2) ? "" : l2);
            up.notes[p].push_back("Your message to the " + g.getText(F::PowerName, j) + " power was delivered.");
            r.notes.push_back("power " + std::to_string(p) + ": message delivered to power " + std::to_string(j));
        }
    }

    // Income and victory points.
    for (int p = 1; p <= kMaxPower; ++p) {
        if (g.getText(F::PowerName, p).empty()) continue;
        int industry = 0, worlds = 0;
        for (int w = 1; w <= kMaxWorld; ++w)
            if (g.getNum(F::WorldOwner, w) == p) {
                industry += g.getNum(F::WorldIndustry, w);
                ++worlds;
            }
        // Every named power earns, whether it is played or not. Its treasury grows by 10 plus a
        // quarter of its worlds' industry, and its victory points by 1 plus half its world count,
        // both capped at 32000. Example: industry 37 on 5 worlds adds 19 and 3.
        g.setNum(F::PowerTreasury, p, std::min(32000, g.getNum(F::PowerTreasury, p) + 10 + industry / 4));
        g.setNum(F::PowerVictoryPoints, p, std::min(32000, g.getNum(F::PowerVictoryPoints, p) + 1 + worlds / 2));
    }

    // The new turn and its deadline.
    int length = g.getNum(F::TurnLengthDays);
    // A turn length below 1 falls back to 7 days. The deadline moves that many days past the
    // stored deadline, keeping its hour and minute, and the environment date moves by the same
    // amount.
    if (length < 1) length = 7;
    g.setNum(F::TurnNumber, 0, r.turn);
    detail::SetDeadline(g, detail::DeadlineDays(g) + length, g.getNum(F::DeadlineHour), g.getNum(F::DeadlineMinute));
    g.setDate(F::EnvironDate, g.getDate(F::EnvironDate) + length);

    // Visits age by a turn; where a power is now, it visited last turn.
    const detail::Presence presence = detail::ComputePresence(g);
    for (int p : players) {
        // A visited file that is missing or the wrong size is replaced by a fresh one instead of
        // failing the turn.
        if (!g.load(folder, FileId::Visited, p) ||
            static_cast<long>(g.bytes(FileId::Visited, p).size()) != CatalogueSize(FileId::Visited))
            g.create(FileId::Visited, p);
        for (int n = 1; n <= kMaxSystem; ++n) {
            const int age = g.getNum(F::VisitAge, p, n);
            // Ages from 2 to 200 drop by one, while 0 and 1 stay as they are. A system where the
            // power is present now goes back to 200, with its counts of listed worlds and of
            // worlds with WorldType 1 or more. A system last seen at 200 and since left reads 199.
            if (age > 1 && age <= 200) g.setNum(F::VisitAge, p, n, age - 1);
            if (!presence.system(n, p)) continue;
            int worlds = 0, habitable = 0;
            for (int k = 1; k <= 6; ++k) {
                const int w = g.getNum(F::SystemWorlds, n, k);
                if (w <= 0) continue;
                ++worlds;
                if (g.getNum(F::WorldType, w) >= 1) ++habitable;
            }
            g.setNum(F::VisitAge, p, n, 200);
            g.setNum(F::VisitWorlds, p, n, worlds);
            g.setNum(F::VisitHabitable, p, n, habitable);
        }
    }

    // Messages of the powers nobody answered for this turn, and the turn's events.
    Rng rng(static_cast<std::uint32_t>(game) * 2654435761u ^ static_cast<std::uint32_t>(r.turn));
    bool ok = true;
    for (int p : players) {
        Bytes generated = detail::BlankMessageFile(r.turn);
        detail::AddGeneratedMessages(generated, g, presence, p, rng);
        Bytes& xmr = delivered[p];
        for (int j = 1; j <= kMaxPower; ++j) {
            // A power that sent a genuine message file gets no generated messages. This way its
            // real message is never overwritten, and it never seems to write to a player it did
            // not address.
            if (up.messageSenders.count(j)) continue;
            const auto [l1, l2] = detail::GetMessage(generated, j);
            if (!detail::IsBlankLine(l1) || !detail::IsBlankLine(l2)) detail::PutMessage(xmr, j, l1, l2);
        }
        // Each write happens before && ok, so one failure does not stop the other files from being
        // written.
        ok = fileio::WriteAll(folder / PowerFileName("XMR", p), xmr) && ok;
        std::string xpe;
        detail::AppendEvent(xpe, "Turn " + std::to_string(r.turn) + " has begun; orders are due by " +
                                     std::to_string(g.getNum(F::DeadlineDay)) + "/" +
                                     std::to_string(g.getNum(F::DeadlineMonth)) + "/" +
                                     std::to_string(g.getNum(F::DeadlineYear)) + ".");
        for (const auto& line : up.notes[p]) detail::AppendEvent(xpe, line);
        detail::AddGeneratedEvents(xpe, g, p, r.turn, rng);
        ok = fileio::WriteAll(folder / PowerFileName("XPE", p), Bytes(xpe.begin(), xpe.end())) && ok;
    }
    // The image is saved after all the per-player files, so on failure some message and event
    // files may already be written.
    ok = g.save(folder) && ok;
    if (!ok) r.error = "cannot write the game files in " + folder.string();
    return r;
}

}  // namespace corvane::host
