/*
 * Builds the run's Settings from the environment and the command line. ParseSettings starts from
 * the default folders, applies each variable named in kOptions through Apply, then each
 * command-line option, so an option given both ways wins. SettingsHelp prints the same table.
 * Errors are collected rather than thrown: the first command-line error wins, otherwise the first
 * variable error that no option replaced.
 */
#include "seams/settings.h"

#include <cstdlib>

namespace corvane {
namespace fs = std::filesystem;

fs::path Settings::DefaultDataRoot() {
    return DefaultDataRoot([](const char* n) -> const char* { return std::getenv(n); });
}

fs::path Settings::DefaultDataRoot(const EnvLookup& env) {
    // An empty variable counts as unset; with neither XDG_DATA_HOME nor HOME the data root is a
    // relative folder under the current directory.
    if (const char* x = env("XDG_DATA_HOME"); x && *x) return fs::path(x) / "corvane" / "Data";
    if (const char* h = env("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "corvane" / "Data";
    return fs::path("corvane-data");
}

fs::path Settings::DefaultConfigDir(const EnvLookup& env) {
    if (const char* x = env("XDG_CONFIG_HOME"); x && *x) return fs::path(x) / "corvane";
    if (const char* h = env("HOME"); h && *h) return fs::path(h) / ".config" / "corvane";
    return fs::path("corvane-config");
}

namespace {

bool ParseInt(const std::string& s, int lo, int hi, int& out) {
    // At most nine digits and no sign, so stoi can neither throw nor overflow an int; "+5", "-1"
    // and "" are refused before the range check.
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const int v = std::stoi(s);
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// Switches that stand alone on the command line mean yes.
bool IsSwitch(const std::string& flag) {
    // Only these flags may stand without a value; given alone they are set to "yes", and
    // "--passive=no" still turns one off.
    return flag == "--passive" || flag == "--accept-unsigned-updates" || flag == "--remember-sign-in";
}

bool ParseBool(const std::string& s, bool& out) {
    if (s == "1" || s == "yes" || s == "on" || s == "true") return out = true, true;
    if (s == "0" || s == "no" || s == "off" || s == "false") return out = false, true;
    return false;
}

struct Option {
    const char* flag;  // command-line flag, or nullptr when the setting comes only from the environment
    const char* env;
    const char* help;
};

// The password row has no flag, so it is applied under its variable name and is never matched on
// the command line.
constexpr Option kOptions[] = {
    {"--data-root", "CORVANE_DATA_ROOT", "folder holding one folder per game (default ~/.local/share/corvane/Data)"},
    {"--host", "CORVANE_HOST", "game host name or IPv4 address (default 127.0.0.1)"},
    {"--port", "CORVANE_FTP_PORT", "game host FTP port (default 21)"},
    {"--account", "CORVANE_FTP_ACCOUNT", "FTP account name (default corvane)"},
    {nullptr, "CORVANE_FTP_PASSWORD", "FTP password (environment only; has a default)"},
    {"--passive", "CORVANE_FTP_PASSIVE", "yes: the host does not connect back (for networks that refuse it)"},
    {"--login-timeout-ms", "CORVANE_LOGIN_TIMEOUT_MS", "time allowed for the login (default 5000)"},
    {"--reply-timeout-ms", "CORVANE_REPLY_TIMEOUT_MS", "time allowed for a reply (default 10000)"},
    {"--fetch-timeout-ms", "CORVANE_FETCH_TIMEOUT_MS", "time allowed without data during a fetch (default 10000)"},
    {"--send-timeout-ms", "CORVANE_SEND_TIMEOUT_MS", "time allowed for the host to open a send (default 15000)"},
    {"--updater", "CORVANE_UPDATER", "program that installs a downloaded client update"},
    {"--update-keys", "CORVANE_UPDATE_KEYS",
     "file of the public keys trusted to sign client updates, one per line (64 hexadecimal digits)"},
    {"--accept-unsigned-updates", "CORVANE_ACCEPT_UNSIGNED_UPDATES",
     "yes: take client updates from hosts that sign nothing, checked only by their checksums (default no)"},
    {"--deadline-warning-hours", "CORVANE_DEADLINE_WARNING_HOURS",
     "warn on the home page when fewer hours are left before the deadline and no orders were submitted "
     "(default 12; 0 never warns)"},
    {"--config-dir", "CORVANE_CONFIG_DIR", "folder of the remembered sign-in (default ~/.config/corvane)"},
    {"--remember-sign-in", "CORVANE_REMEMBER_SIGN_IN",
     "no: neither offer the games on disk nor keep the last user name and game code (default yes)"},
};

// Returns an empty string on success or the message to show; `key` is the flag, or the variable
// name for the password.
std::string Apply(Settings& s, const std::string& key, const std::string& v) {
    // A line break is refused for every key before any field is touched.
    if (v.find_first_of("\r\n") != std::string::npos) return "line breaks are not allowed in " + key;
    auto bad = [&] { return "invalid value for " + key; };
    if (key == "--data-root") s.dataRoot = v;
    else if (key == "--host") s.host = v;
    else if (key == "--port") {
        if (!ParseInt(v, 1, 65535, s.port)) return bad();
    } else if (key == "--account") s.account = v;
    else if (key == "CORVANE_FTP_PASSWORD") s.password = v;
    else if (key == "--passive") {
        if (!ParseBool(v, s.passive)) return bad();
    } else if (key == "--login-timeout-ms") {
        if (!ParseInt(v, 1, 600000, s.loginTimeoutMs)) return bad();
    } else if (key == "--reply-timeout-ms") {
        if (!ParseInt(v, 1, 600000, s.replyTimeoutMs)) return bad();
    } else if (key == "--fetch-timeout-ms") {
        if (!ParseInt(v, 1, 600000, s.fetchTimeoutMs)) return bad();
    } else if (key == "--send-timeout-ms") {
        if (!ParseInt(v, 1, 600000, s.sendTimeoutMs)) return bad();
    } else if (key == "--updater") s.updater = v;
    else if (key == "--update-keys") s.updateKeys = v;
    else if (key == "--accept-unsigned-updates") {
        if (!ParseBool(v, s.acceptUnsignedUpdates)) return bad();
    } else if (key == "--deadline-warning-hours") {
        if (!ParseInt(v, 0, 8760, s.deadlineWarningHours)) return bad();
    } else if (key == "--config-dir") s.configDir = v;
    else if (key == "--remember-sign-in") {
        if (!ParseBool(v, s.rememberSignIn)) return bad();
    }
    // These four are assigned before this check, so an empty one still lands in the settings, but
    // the message makes ParseSettings refuse to start.
    if ((key == "--host" || key == "--account" || key == "--data-root" || key == "--config-dir") && v.empty())
        return bad();
    return "";
}

}  // namespace

SettingsParse ParseSettings(const std::vector<std::string>& args, EnvLookup env) {
    SettingsParse r;
    // The defaults that depend on the environment are filled in first, so a variable or an option
    // can replace them.
    r.settings.dataRoot = Settings::DefaultDataRoot(env);
    r.settings.configDir = Settings::DefaultConfigDir(env);
    // An option overrides its variable, so a bad variable only counts when no option replaces it.
    std::vector<std::pair<std::string, std::string>> envErrors;  // key, message
    for (const Option& o : kOptions) {
        if (const char* v = env(o.env)) {
            // The error is filed under the flag, which is what a later command-line option is
            // compared with.
            const std::string key = o.flag ? o.flag : o.env;
            const std::string err = Apply(r.settings, key, v);
            if (!err.empty()) envErrors.push_back({key, err + " (" + o.env + ")"});
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.help = true;
            continue;
        }
        const Option* match = nullptr;
        std::string value;
        bool hasValue = false;
        // Accepts both "--port 21" and "--port=21"; "--portx" matches no option.
        for (const Option& o : kOptions) {
            if (!o.flag) continue;
            const std::string f = o.flag;
            if (a == f) {
                match = &o;
            } else if (a.rfind(f + "=", 0) == 0) {
                match = &o;
                value = a.substr(f.size() + 1);
                hasValue = true;
            }
        }
        if (!match) {
            r.rest.push_back(a);
            continue;
        }
        if (!hasValue) {
            if (IsSwitch(match->flag)) {
                value = "yes";
            } else if (i + 1 < args.size()) {
                // The next argument is taken as the value even when it starts with dashes: "--host
                // --port" sets the host to "--port".
                value = args[++i];
            } else {
                // Only the first error is kept; parsing carries on, so --help and the remaining
                // arguments are still seen.
                if (r.error.empty()) r.error = std::string("missing value for ") + match->flag;
                continue;
            }
        }
        const std::string err = Apply(r.settings, match->flag, value);
        if (!err.empty() && r.error.empty()) r.error = err;
        // Only accepted options are kept for handing on, in the "--flag=value" form even when they
        // were given as two arguments.
        if (err.empty()) r.settings.commandLine.push_back(std::string(match->flag) + "=" + value);
        // Any option for a key, even a refused one, drops that key's variable error: either the
        // option's value stands or its own error is reported.
        std::erase_if(envErrors, [&](const auto& e) { return e.first == match->flag; });
    }
    // Variable errors are reported only after all command-line ones, in kOptions order.
    if (r.error.empty() && !envErrors.empty()) r.error = envErrors.front().second;
    return r;
}

std::string SettingsHelp() {
    std::string out = "Settings (command-line option, environment variable):\n";
    for (const Option& o : kOptions) {
        // Pads the left column to 24 characters with at least one space: "--port VALUE" is 12 long
        // and gets 12 spaces.
        std::string left = o.flag ? std::string(o.flag) + " VALUE" : std::string("(no option)");
        if (o.flag && IsSwitch(o.flag)) left = std::string(o.flag) + "[=yes|no]";
        out += "  " + left + std::string(left.size() < 24 ? 24 - left.size() : 1, ' ') + o.env + "\n      " + o.help +
               "\n";
    }
    return out;
}

}  // namespace corvane
