#include "host/host_cli.h"

#include <charconv>

#include "host/inspect.h"
#include "host/sample_game.h"

namespace corvane::host {
namespace {

bool ParseInt(const std::string& s, long long lo, long long hi, long long& v) {
    const char* end = s.data() + s.size();
    const auto [p, ec] = std::from_chars(s.data(), end, v);
    return ec == std::errc() && p == end && v >= lo && v <= hi;
}

// Walks "--name value" pairs; a flag without a value is reported.
class Args {
public:
    explicit Args(const std::vector<std::string>& a) : a_(a) {}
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
    size_t i_ = 1;  // a_[0] is the command
};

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
            if (in.value(name, v, error) && !ParseInt(v, 0, 4294967295LL, n)) error = "--seed takes a number from 0 to 4294967295";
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
                const size_t colon = v.find(':');
                if (colon == std::string::npos) error = "--player takes USER:PASSWORD";
                else o.players.push_back({v.substr(0, colon), v.substr(colon + 1), 0});
            }
        } else {
            error = "unknown option " + name;
        }
    }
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
    out << "game " << o.game << " turn " << o.turn << " (" << (o.size == GameSize::Full ? "full" : "small") << ", seed "
        << o.seed << ") written to " << r.folder.string() << "\n";
    for (const auto& a : r.players) out << "player user=" << a.user << " password=" << a.password << " power=" << a.power << "\n";
    return 0;
}

int NextTurnCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string name, v, error;
    std::filesystem::path root;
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
           "      prints the fields of game files\n";
}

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
    err << "corvane-host: unknown command " << cmd << "\n" << HostUsage();
    return 2;
}

ServeArgs ParseServe(const std::vector<std::string>& args) {
    ServeArgs s;
    std::string name, v;
    long long n = 0;
    Args in(args);
    while (s.error.empty() && in.next(name)) {
        if (name == "--root") {
            if (in.value(name, v, s.error)) s.root = v;
        } else if (name == "--port") {
            if (in.value(name, v, s.error) && !ParseInt(v, 0, 65535, n)) s.error = "--port takes a number from 0 to 65535";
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
    std::vector<std::string> argv = {"python3", script, "--root", a.root.string(), "--port", std::to_string(a.port)};
    if (a.anyUpload) argv.push_back("--any-upload");
    return argv;
}

}  // namespace corvane::host
