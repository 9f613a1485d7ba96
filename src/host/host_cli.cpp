/*
 * Parses the host tool's command line and runs its commands: a new game, the next turn, inspecting
 * files, making a signing key, signing an update and publishing one, plus parsing for serve, which
 * runs as a python3 script. RunHostCommand picks the command from args[0]; each command walks the
 * remaining arguments with Args, stopping at the first error. Commands return 2 for a usage error,
 * 1 when the work itself fails and 0 on success. Publishing packs the programs into an archive,
 * checks it as the client would, writes it with a digest and an optional signature, and can record
 * the version in a game.
 */
#include "host/host_cli.h"

#include <charconv>
#include <optional>

#include <fcntl.h>
#include <unistd.h>

#include "data/game_store.h"
#include "host/inspect.h"
#include "host/sample_game.h"
#include "update/update_check.h"

namespace corvane::host {
namespace {

// Accepts only a whole number within [lo, hi]: "12" passes, while "12x", "" and " 12" fail, since
// from_chars must consume every character and skips no leading space.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && p == end && v >= lo && v <= hi;
}

// Walks "--name value" pairs; a flag without a value is reported.
class Args {
public:
    // Keeps a reference, so the argument vector must outlive the Args object.
    explicit Args(const std::vector<std::string>& a) : a_(a) {}
    // Every argument, flag or not, comes out here in turn; value then consumes the next one
    // whatever it looks like, so "--root --game" makes "--game" the root.
    bool next(std::string& name) {
        if (i_ >= a_.size()) return false;
        name = a_[i_++];
        return true;
    }
    bool value(const std::string& name, std::string& v, std::string& error) {
        if (i_ >= a_.size()) {
            error = name + " needs a value";
            return false;
        }
        v = a_[i_++];
        return true;
    }

private:
    const std::vector<std::string>& a_;
    // Index of the next argument to hand out.
    size_t i_ = 1;  // a_[0] is the command
};

// Options not given keep the defaults of NewGameOptions; the loop stops at the first error, so
// only that error is reported.
int NewGameCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    NewGameOptions o;
    std::string name, v, error;
    long long n = 0;
    Args in(args);
    while (error.empty() && in.next(name)) {
        if (name == "--root") {
            if (in.value(name, v, error)) o.root = v;
        } else if (name == "--game") {
            if (in.value(name, v, error) && !ParseInt(v, 1, 32000, n)) error = "--game takes a number from 1 to 32000";
            o.game = static_cast<int>(n);
        } else if (name == "--turn") {
            if (in.value(name, v, error) && !ParseInt(v, 1, 32000, n)) error = "--turn takes a number from 1 to 32000";
            o.turn = static_cast<int>(n);
        } else if (name == "--seed") {
            // The seed covers the full unsigned 32-bit range, which is why the parse uses long
            // long before the cast.
            if (in.value(name, v, error) && !ParseInt(v, 0, 4294967295LL, n))
                error = "--seed takes a number from 0 to 4294967295";
            o.seed = static_cast<std::uint32_t>(n);
        } else if (name == "--scenario") {
            if (in.value(name, v, error) && !ParseInt(v, 0, 2, n)) error = "--scenario takes 0, 1 or 2";
            o.scenario = static_cast<int>(n);
        } else if (name == "--size") {
            if (in.value(name, v, error)) {
                if (v == "small") o.size = GameSize::Small;
                else if (v == "full") o.size = GameSize::Full;
                else error = "--size takes small or full";
            }
        } else if (name == "--restricted-diplomacy") {
            o.restrictedDiplomacy = true;
        } else if (name == "--player") {
            if (in.value(name, v, error)) {
                // Splits at the first colon, so a password may itself contain colons: "ann:a:b"
                // gives user "ann" and password "a:b".
                const size_t colon = v.find(':');
                if (colon == std::string::npos) error = "--player takes USER:PASSWORD";
                else o.players.push_back({v.substr(0, colon), v.substr(colon + 1), 0});
            }
        } else {
            error = "unknown option " + name;
        }
    }
    // The required root is checked after parsing, so an earlier option error is reported in its
    // place.
    if (error.empty() && o.root.empty()) error = "--root DIR is required";
    if (!error.empty()) {
        err << "corvane-host new-game: " << error << "\n";
        return 2;
    }
    const NewGameResult r = NewGame(o);
    if (!r.ok()) {
        err << "corvane-host new-game: " << r.error << "\n";
        return 1;
    }
    // Prints each account NewGame returns, with its password and power, so the host can hand them
    // to the players.
    out << "game " << o.game << " turn " << o.turn << " (" << (o.size == GameSize::Full ? "full" : "small") << ", seed "
        << o.seed << ") written to " << r.folder.string() << "\n";
    for (const auto& a : r.players)
        out << "player user=" << a.user << " password=" << a.password << " power=" << a.power << "\n";
    return 0;
}

int NextTurnCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string name, v, error;
    std::filesystem::path root;
    // Without --game the demo game is advanced.
    int game = kDemoGame;
    long long n = 0;
    Args in(args);
    while (error.empty() && in.next(name)) {
        if (name == "--root") {
            if (in.value(name, v, error)) root = v;
        } else if (name == "--game") {
            if (in.value(name, v, error) && !ParseInt(v, 1, 32000, n)) error = "--game takes a number from 1 to 32000";
            game = static_cast<int>(n);
        } else {
            error = "unknown option " + name;
        }
    }
    if (error.empty() && root.empty()) error = "--root DIR is required";
    if (!error.empty()) {
        err << "corvane-host next-turn: " << error << "\n";
        return 2;
    }
    const NextTurnResult r = NextTurn(root, game);
    if (!r.ok()) {
        err << "corvane-host next-turn: " << r.error << "\n";
        return 1;
    }
    out << "game " << game << " is now at turn " << r.turn << "\n";
    for (const auto& note : r.notes) out << "  " << note << "\n";
    return 0;
}

int InspectCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    InspectOptions o;
    std::filesystem::path target;
    // Does not use Args: --all may stand anywhere and the first other argument, even one starting
    // with '-', becomes the target.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--all") o.all = true;
        else if (target.empty()) target = args[i];
        else {
            err << "corvane-host inspect: one FILE or DIR only\n";
            return 2;
        }
    }
    if (target.empty()) {
        err << "corvane-host inspect: FILE or DIR is required\n";
        return 2;
    }
    const std::string error = Inspect(target, out, o);
    if (!error.empty()) {
        err << "corvane-host inspect: " << error << "\n";
        return 1;
    }
    return 0;
}

// A new file, never one that exists: a key is not overwritten by accident.
bool WriteNewFile(const std::filesystem::path& file, const std::string& text, mode_t mode) {
    // O_EXCL makes open fail when the file exists and O_NOFOLLOW refuses a symbolic link as the
    // last component, so no existing key or link is written through; the mode applies only to the
    // file created here.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && ok;
}

int KeygenCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string name, v, error;
    std::filesystem::path file;
    Args in(args);
    while (error.empty() && in.next(name)) {
        if (name == "--out") {
            if (in.value(name, v, error)) file = v;
        } else {
            error = "unknown option " + name;
        }
    }
    if (error.empty() && file.empty()) error = "--out FILE is required";
    if (!error.empty()) {
        err << "corvane-host keygen: " << error << "\n";
        return 2;
    }
    // The secret key goes to FILE with mode 0600 and the public key to FILE.pub with mode 0644;
    // neither may exist beforehand.
    const update::KeyPair k = update::GenerateKeyPair();
    std::filesystem::path pub = file;
    pub += ".pub";
    const std::string publicLine = update::ToHex(k.publicKey) + "\n";
    if (!WriteNewFile(file, "# corvane update signing key: keep it secret\n" + update::ToHex(k.secretKey) + "\n",
                      0600) ||
        !WriteNewFile(pub, publicLine, 0644)) {
        err << "corvane-host keygen: cannot write " << file.string() << " and " << pub.string()
            << " (they must not exist yet)\n";
        return 1;
    }
    out << "signing key written to " << file.string() << "\npublic key " << update::ToHex(k.publicKey) << " written to "
        << pub.string() << " (give it to the players as their trusted key file)\n";
    return 0;
}

// Reads at most 4096 bytes, skips empty lines and lines starting with '#', and takes the first
// other line as the key; if FromHex rejects it, the search stops instead of trying later lines.
std::optional<update::SecretKey> ReadSecretKey(const std::filesystem::path& file, std::string& error) {
    const fileio::Bytes b = fileio::ReadAll(file, 4096);
    std::string text(b.begin(), b.end());
    std::string line;
    for (size_t start = 0; start < text.size();) {
        const size_t nl = text.find('\n', start);
        line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // substr with npos takes the rest of the text when the last line has no newline, and start
        // then ends the loop.
        start = nl == std::string::npos ? text.size() : nl + 1;
        if (line.empty() || line[0] == '#') continue;
        if (const auto k = update::FromHex<64>(line)) return k;
        break;
    }
    error = "no signing key in " + file.string();
    return std::nullopt;
}

// ARCHIVE.sig beside the archive, for the client to check against its trusted keys.
bool SignFile(const std::filesystem::path& archive, const update::SecretKey& key, std::string& error) {
    // Reading up to one byte past the limit lets a file above the limit be told apart from one
    // exactly at it.
    const fileio::Bytes data = fileio::ReadAll(archive, update::kMaxArchiveBytes + 1);
    if (data.empty() || data.size() > update::kMaxArchiveBytes) {
        error = "cannot read " + archive.string() + " (or it is larger than an update may be)";
        return false;
    }
    // Signed means installed: what the client's own check would refuse, or another reader
    // would read otherwise, is never signed.
    const update::ArchiveCheck check = update::CheckArchive(data);
    if (!check.ok) {
        error = "the client would refuse " + archive.string() + ": " + check.error;
        return false;
    }
    std::filesystem::path sig = archive;
    sig += ".sig";
    // The signature covers the whole archive as read and is written as one hex line, replacing any
    // earlier ARCHIVE.sig.
    const std::string line = update::ToHex(update::Sign(data, key)) + "\n";
    if (!fileio::WriteAll(sig, fileio::Bytes(line.begin(), line.end()))) {
        error = "cannot write " + sig.string();
        return false;
    }
    return true;
}

int SignUpdateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string name, v, error;
    std::filesystem::path keyFile, archive;
    Args in(args);
    while (error.empty() && in.next(name)) {
        if (name == "--key") {
            if (in.value(name, v, error)) keyFile = v;
        } else if (archive.empty() && !name.empty() && name[0] != '-') {
            archive = name;
        } else {
            error = "unknown option " + name;
        }
    }
    if (error.empty() && (keyFile.empty() || archive.empty())) error = "--key FILE and ARCHIVE are required";
    std::optional<update::SecretKey> key;
    // The key is read only when the arguments are complete, and a key that cannot be read counts
    // as a usage error, returning 2.
    if (error.empty()) key = ReadSecretKey(keyFile, error);
    if (!error.empty()) {
        err << "corvane-host sign-update: " << error << "\n";
        return 2;
    }
    if (!SignFile(archive, *key, error)) {
        err << "corvane-host sign-update: " << error << "\n";
        return 1;
    }
    out << "signature written to " << archive.string() << ".sig\n";
    return 0;
}

int PublishUpdateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string name, v, error;
    std::filesystem::path root, keyFile;
    std::vector<std::filesystem::path> programs;
    int version = 0, game = 0;
    long long n = 0;
    Args in(args);
    while (error.empty() && in.next(name)) {
        if (name == "--root") {
            if (in.value(name, v, error)) root = v;
        } else if (name == "--key") {
            if (in.value(name, v, error)) keyFile = v;
        } else if (name == "--game") {
            if (in.value(name, v, error) && !ParseInt(v, 1, 32000, n)) error = "--game takes a number from 1 to 32000";
            game = static_cast<int>(n);
        } else if (name == "--version") {
            if (in.value(name, v, error)) {
                const size_t dot = v.find('.');
                long long major = 0, minor = 0;
                // The version must be MAJOR.MINOR with major 0 to 25 and a single minor digit,
                // kept as major * 10 + minor: "5.1" gives 51, "0.0" is refused, and "5.10" fails
                // both the minor range and the length check.
                if (dot == std::string::npos || !ParseInt(v.substr(0, dot), 0, 25, major) ||
                    !ParseInt(v.substr(dot + 1), 0, 9, minor) || v.size() - dot != 2 || major * 10 + minor == 0)
                    error = "--version takes a version such as 5.1";
                version = static_cast<int>(major * 10 + minor);
            }
        } else if (!name.empty() && name[0] != '-') {
            programs.emplace_back(name);
        } else {
            error = "unknown option " + name;
        }
    }
    // A version of 0 here means --version was not given, as 0.0 is refused above.
    if (error.empty() && (root.empty() || version == 0 || programs.empty()))
        error = "--root DIR, --version V and at least one PROGRAM are required";
    std::optional<update::SecretKey> key;
    if (error.empty() && !keyFile.empty()) key = ReadSecretKey(keyFile, error);
    if (!error.empty()) {
        err << "corvane-host publish-update: " << error << "\n";
        return 2;
    }
    // The archive always starts with a VERSION entry holding the version text, stored as a regular
    // file with mode 644; each program follows under its base name with mode 755.
    const std::string versionText = update::VersionText(version) + "\n";
    std::vector<update::ArchiveEntry> entries{
        {"VERSION", fileio::Bytes(versionText.begin(), versionText.end()), 0100644}};
    for (const auto& p : programs) {
        fileio::Bytes bytes = fileio::ReadAll(p, update::kMaxArchiveBytes);
        // A program that cannot be read, or is empty, stops the command before anything is
        // written.
        if (bytes.empty()) {
            err << "corvane-host publish-update: cannot read " << p.string() << "\n";
            return 1;
        }
        entries.push_back({p.filename().string(), std::move(bytes), 0100755});
    }
    const fileio::Bytes zip = update::WriteArchive(entries);
    // The archive is checked in memory as the client would check it, so a refused archive is never
    // written.
    const update::ArchiveCheck check = update::CheckArchive(zip);
    if (!check.ok) {
        err << "corvane-host publish-update: the archive would be refused: " << check.error << "\n";
        return 1;
    }
    const std::filesystem::path folder = root / "Corvane" / "ProgBU";
    fileio::CreateFolderQuietly(folder);
    const std::filesystem::path archive = folder / "CorvanePlayerInt.zip";
    std::filesystem::path digest = archive;
    digest += ".sha256";
    std::filesystem::path sig = archive;
    sig += ".sig";
    const std::string digestLine = update::Sha256Line(zip, "CorvanePlayerInt.zip");
    // Any old signature is removed first, so a .sig from an earlier archive never stays beside the
    // new one; without --key the update is left unsigned.
    fileio::RemoveQuietly(sig);
    if (!fileio::WriteAll(archive, zip) ||
        !fileio::WriteAll(digest, fileio::Bytes(digestLine.begin(), digestLine.end())) ||
        (key && !SignFile(archive, *key, error))) {
        err << "corvane-host publish-update: cannot write the update in " << folder.string() << "\n";
        return 1;
    }
    out << "version " << update::VersionText(version) << " published in " << folder.string()
        << (key ? " (signed)" : " (unsigned)") << "\n";
    // The game is offered the version only after the files are written; a failure here returns 1
    // with the published files left in place.
    if (game != 0) {
        GameStore store(GameFolder(root, game));
        if (!store.SetNewestClientVersion(version)) {
            err << "corvane-host publish-update: cannot offer it in game " << game << "\n";
            return 1;
        }
        out << "game " << game << " offers version " << update::VersionText(version) << "\n";
    }
    return 0;
}

}  // namespace

std::string HostUsage() {
    return "usage: corvane-host COMMAND [options]\n"
           "  new-game --root DIR [--game N] [--turn T] [--size small|full] [--seed S]\n"
           "           [--scenario 0|1|2] [--restricted-diplomacy] [--player USER:PASS ...]\n"
           "      writes a game in DIR/Corvane/G0000N and prints every player's account;\n"
           "      without --player the demo player (user demo, password star1) takes power 1\n"
           "  next-turn --root DIR [--game N]\n"
           "      advances the game one turn, taking up the players' uploaded renames and messages\n"
           "  serve --root DIR [--port P] [--any-upload]\n"
           "      FTP server on 127.0.0.1 serving DIR (port 0: the system chooses; the port is\n"
           "      printed as 'listening on 127.0.0.1:PORT'); account and password from\n"
           "      CORVANE_FTP_ACCOUNT / CORVANE_FTP_PASSWORD, else the client's defaults;\n"
           "      uploads are limited to order and message files unless --any-upload\n"
           "  inspect FILE|DIR [--all]\n"
           "      prints the fields of game files\n"
           "  keygen --out FILE\n"
           "      makes an update signing key: FILE (secret) and FILE.pub (the public key that\n"
           "      players list in their trusted key file)\n"
           "  sign-update --key FILE ARCHIVE\n"
           "      writes ARCHIVE.sig, the signature clients check before they install ARCHIVE\n"
           "  publish-update --root DIR --version V [--key FILE] [--game N] PROGRAM...\n"
           "      packs the programs and VERSION into DIR/Corvane/ProgBU/CorvanePlayerInt.zip with\n"
           "      its .sha256 (and .sig with --key); --game N offers the version in that game\n";
}

// Without a command the usage goes to err with status 2; the help forms print it to out with
// status 0.
int RunHostCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << HostUsage();
        return 2;
    }
    const std::string& cmd = args[0];
    if (cmd == "help" || cmd == "--help" || cmd == "-h") {
        out << HostUsage();
        return 0;
    }
    if (cmd == "new-game") return NewGameCommand(args, out, err);
    if (cmd == "next-turn") return NextTurnCommand(args, out, err);
    if (cmd == "inspect") return InspectCommand(args, out, err);
    if (cmd == "keygen") return KeygenCommand(args, out, err);
    if (cmd == "sign-update") return SignUpdateCommand(args, out, err);
    if (cmd == "publish-update") return PublishUpdateCommand(args, out, err);
    err << "corvane-host: unknown command " << cmd << "\n" << HostUsage();
    return 2;
}

// Collects its error in ServeArgs instead of printing it, and also requires the root to be an
// existing folder; the error_code form keeps is_directory from throwing.
ServeArgs ParseServe(const std::vector<std::string>& args) {
    ServeArgs s;
    std::string name, v;
    long long n = 0;
    Args in(args);
    while (s.error.empty() && in.next(name)) {
        if (name == "--root") {
            if (in.value(name, v, s.error)) s.root = v;
        } else if (name == "--port") {
            if (in.value(name, v, s.error) && !ParseInt(v, 0, 65535, n))
                s.error = "--port takes a number from 0 to 65535";
            s.port = static_cast<int>(n);
        } else if (name == "--any-upload") {
            s.anyUpload = true;
        } else {
            s.error = "unknown option " + name;
        }
    }
    if (s.error.empty() && s.root.empty()) s.error = "--root DIR is required";
    std::error_code ec;
    if (s.error.empty() && !std::filesystem::is_directory(s.root, ec)) s.error = "no such folder: " + s.root.string();
    return s;
}

std::vector<std::string> ServeCommandLine(const ServeArgs& a, const std::string& script) {
    // The port is passed as parsed, 0 included, which lets the system choose one.
    std::vector<std::string> argv = {"python3", script, "--root", a.root.string(), "--port", std::to_string(a.port)};
    if (a.anyUpload) argv.push_back("--any-upload");
    return argv;
}

}  // namespace corvane::host
