// Settings from the command line and the environment: defaults, precedence and refusals.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "seams/settings.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using Env = std::map<std::string, std::string>;

// Builds the environment lookup from an in-memory map, so each test sets exactly the variables it
// names. A missing name returns nullptr. A present name returns a pointer into the map's own
// string, which stays valid only as long as env does.
SettingsParse Parse(const std::vector<std::string>& args, const Env& env) {
    return ParseSettings(args, [&env](const char* n) -> const char* {
        const auto it = env.find(n);
        return it == env.end() ? nullptr : it->second.c_str();
    });
}

// With no arguments, every field takes its default. The data root is XDG_DATA_HOME plus
// corvane/Data. With no XDG_CONFIG_HOME set, the config folder falls back to HOME plus
// .config/corvane. An empty error string is how every test here reads success.
TEST(Settings, Defaults) {
    const SettingsParse r = Parse({}, {{"XDG_DATA_HOME", "/data/xdg"}, {"HOME", "/home/p"}});
    EXPECT_EQ(r.error, "");
    EXPECT_FALSE(r.help);
    EXPECT_TRUE(r.rest.empty());
    const Settings& s = r.settings;
    EXPECT_EQ(s.dataRoot, fs::path("/data/xdg/corvane/Data"));
    EXPECT_EQ(s.host, "127.0.0.1");
    EXPECT_EQ(s.port, 21);
    EXPECT_EQ(s.account, "corvane");
    EXPECT_EQ(s.password, "quorbit");
    EXPECT_FALSE(s.passive);
    EXPECT_EQ(s.loginTimeoutMs, 5000);
    EXPECT_EQ(s.replyTimeoutMs, 10000);
    EXPECT_EQ(s.fetchTimeoutMs, 10000);
    EXPECT_EQ(s.sendTimeoutMs, 15000);
    EXPECT_EQ(s.updater, fs::path());
    EXPECT_EQ(s.updateKeys, fs::path());
    EXPECT_FALSE(s.acceptUnsignedUpdates);
    EXPECT_EQ(s.deadlineWarningHours, 12);
    EXPECT_EQ(s.configDir, fs::path("/home/p/.config/corvane"));
    EXPECT_TRUE(s.rememberSignIn);
    EXPECT_TRUE(s.commandLine.empty());
}

// An empty XDG_CONFIG_HOME counts as unset and falls back to HOME. With no variables at all, the
// result is the relative path corvane-config. CORVANE_CONFIG_DIR beats XDG_CONFIG_HOME and is used
// as given, with no corvane appended.
TEST(Settings, ConfigFolderFollowsTheUsersConfigFolder) {
    struct Case {
        Env env;
        fs::path dir;
    };
    const std::vector<Case> cases = {
        {{{"XDG_CONFIG_HOME", "/x"}, {"HOME", "/h"}}, "/x/corvane"},
        {{{"XDG_CONFIG_HOME", ""}, {"HOME", "/h"}}, "/h/.config/corvane"},
        {{}, "corvane-config"},
        {{{"XDG_CONFIG_HOME", "/x"}, {"CORVANE_CONFIG_DIR", "/c"}}, "/c"},
    };
    for (const Case& c : cases) {
        const SettingsParse r = Parse({}, c.env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.settings.configDir, c.dir);
    }
}

// The bare flag turns the switch on and beats a "no" from the environment. The words "no" and
// "off" turn it off, from either source. An unrecognised word such as "sometimes" is an error, not
// a quiet fallback to the default.
TEST(Settings, RememberSignInIsASwitchThatIsOnByDefault) {
    EXPECT_TRUE(Parse({"--remember-sign-in"}, {{"CORVANE_REMEMBER_SIGN_IN", "no"}}).settings.rememberSignIn);
    EXPECT_FALSE(Parse({"--remember-sign-in=no"}, {}).settings.rememberSignIn);
    EXPECT_FALSE(Parse({}, {{"CORVANE_REMEMBER_SIGN_IN", "off"}}).settings.rememberSignIn);
    EXPECT_NE(Parse({}, {{"CORVANE_REMEMBER_SIGN_IN", "sometimes"}}).error, "");
}

// Mirrors the config-folder rules. An empty or missing XDG_DATA_HOME falls back to
// HOME/.local/share, and no variables gives the relative corvane-data. CORVANE_DATA_ROOT is taken
// verbatim.
TEST(Settings, DataRootFollowsTheUsersDataFolder) {
    struct Case {
        Env env;
        fs::path root;
    };
    const std::vector<Case> cases = {
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/corvane/Data"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/corvane/Data"},
        {{{"HOME", "/h"}}, "/h/.local/share/corvane/Data"},
        {{}, "corvane-data"},
        {{{"HOME", "/h"}, {"CORVANE_DATA_ROOT", "/games"}}, "/games"},
    };
    for (const Case& c : cases) {
        const SettingsParse r = Parse({}, c.env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.settings.dataRoot, c.root);
        // Only cases without CORVANE_DATA_ROOT go on to compare Settings::DefaultDataRoot with the
        // parsed root. This checks that the standalone default and the parser agree on every
        // fallback path.
        if (c.env.count("CORVANE_DATA_ROOT")) continue;
        EXPECT_EQ(Settings::DefaultDataRoot([&c](const char* n) -> const char* {
                      const auto it = c.env.find(n);
                      return it == c.env.end() ? nullptr : it->second.c_str();
                  }),
                  c.root);
    }
}

// One row of the table that drives the generic tests: the option flag, its environment variable
// and two distinct values, one per source. Because the values differ, a test can tell which source
// won.
struct Setting {
    const char* flag;
    const char* var;
    const char* envValue;
    const char* optionValue;
    // Turns the parsed field into text so fields of any type compare as strings against envValue
    // and optionValue. Switches render as "yes"/"no" and numbers go through std::to_string. The
    // table values must therefore be written in that exact form: "2121" compares equal, while
    // "021" would parse but not match.
    std::function<std::string(const Settings&)> get;
};

const std::vector<Setting>& AllSettings() {
    // A function-local static, built on first use and shared by every test that walks the table.
    // The password has no row because it has no option.
    static const std::vector<Setting> all = {
        {"--data-root", "CORVANE_DATA_ROOT", "/from/env", "/from/option",
         [](const Settings& s) { return s.dataRoot.string(); }},
        {"--host", "CORVANE_HOST", "10.0.0.1", "192.168.1.9", [](const Settings& s) { return s.host; }},
        {"--port", "CORVANE_FTP_PORT", "2121", "2200", [](const Settings& s) { return std::to_string(s.port); }},
        {"--account", "CORVANE_FTP_ACCOUNT", "envuser", "optuser", [](const Settings& s) { return s.account; }},
        {"--passive", "CORVANE_FTP_PASSIVE", "no", "yes",
         [](const Settings& s) { return std::string(s.passive ? "yes" : "no"); }},
        {"--login-timeout-ms", "CORVANE_LOGIN_TIMEOUT_MS", "100", "200",
         [](const Settings& s) { return std::to_string(s.loginTimeoutMs); }},
        {"--reply-timeout-ms", "CORVANE_REPLY_TIMEOUT_MS", "300", "400",
         [](const Settings& s) { return std::to_string(s.replyTimeoutMs); }},
        {"--fetch-timeout-ms", "CORVANE_FETCH_TIMEOUT_MS", "500", "600",
         [](const Settings& s) { return std::to_string(s.fetchTimeoutMs); }},
        {"--send-timeout-ms", "CORVANE_SEND_TIMEOUT_MS", "700", "800",
         [](const Settings& s) { return std::to_string(s.sendTimeoutMs); }},
        {"--updater", "CORVANE_UPDATER", "/env/update.sh", "/opt/update.sh",
         [](const Settings& s) { return s.updater.string(); }},
        {"--update-keys", "CORVANE_UPDATE_KEYS", "/env/keys", "/opt/keys",
         [](const Settings& s) { return s.updateKeys.string(); }},
        {"--accept-unsigned-updates", "CORVANE_ACCEPT_UNSIGNED_UPDATES", "no", "yes",
         [](const Settings& s) { return std::string(s.acceptUnsignedUpdates ? "yes" : "no"); }},
        {"--deadline-warning-hours", "CORVANE_DEADLINE_WARNING_HOURS", "24", "6",
         [](const Settings& s) { return std::to_string(s.deadlineWarningHours); }},
        {"--config-dir", "CORVANE_CONFIG_DIR", "/env/conf", "/opt/conf",
         [](const Settings& s) { return s.configDir.string(); }},
        {"--remember-sign-in", "CORVANE_REMEMBER_SIGN_IN", "no", "yes",
         [](const Settings& s) { return std::string(s.rememberSignIn ? "yes" : "no"); }},
    };
    return all;
}

TEST(Settings, EnvironmentSetsAndOptionsWin) {
    for (const Setting& s : AllSettings()) {
        // Tags every failure inside the loop with the current flag, so a failing row can be
        // identified.
        SCOPED_TRACE(s.flag);
        const Env env = {{s.var, s.envValue}};
        SettingsParse r = Parse({}, env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(s.get(r.settings), s.envValue);
        // For switches, the separate form passes only because the bare flag already means yes. The
        // following "yes" is then left as a plain argument. That is why the empty-rest check comes
        // after the flag=value form instead.
        r = Parse({s.flag, s.optionValue}, env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(s.get(r.settings), s.optionValue);
        r = Parse({std::string(s.flag) + "=" + s.optionValue}, env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(s.get(r.settings), s.optionValue);
        EXPECT_TRUE(r.rest.empty());
    }
}

// A variable that an option replaces does not stop the program, even when it is bad.
TEST(Settings, AReplacedBadVariableIsNoError) {
    // A bad variable is checked only when no option replaces it. In the third parse, a bad
    // CORVANE_FTP_PORT still fails because --host does not cover the port, and the message names
    // the offending variable.
    SettingsParse r = Parse({"--port", "2121"}, {{"CORVANE_FTP_PORT", "abc"}});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.settings.port, 2121);
    r = Parse({"--host=h"}, {{"CORVANE_HOST", "a\nb"}});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.settings.host, "h");
    r = Parse({"--host=h"}, {{"CORVANE_FTP_PORT", "abc"}});
    EXPECT_NE(r.error, "");
    EXPECT_NE(r.error.find("CORVANE_FTP_PORT"), std::string::npos) << r.error;
}

// The bare flag means yes, while =no and =off mean no and beat a yes from the environment. The
// environment also accepts 1 and true. The bare --passive does not take the next argument, so
// "game" is left for rest.
TEST(Settings, PassiveFlagForms) {
    struct Case {
        std::vector<std::string> args;
        Env env;
        bool passive;
    };
    const std::vector<Case> cases = {
        {{"--passive"}, {}, true},
        {{"--passive=no"}, {}, false},
        {{"--passive=off"}, {{"CORVANE_FTP_PASSIVE", "yes"}}, false},
        {{}, {{"CORVANE_FTP_PASSIVE", "1"}}, true},
        {{}, {{"CORVANE_FTP_PASSIVE", "true"}}, true},
        {{"--passive", "game"}, {}, true},  // takes no separate value
    };
    for (const Case& c : cases) {
        const SettingsParse r = Parse(c.args, c.env);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.settings.passive, c.passive);
    }
    EXPECT_EQ(Parse({"--passive", "game"}, {}).rest, std::vector<std::string>{"game"});
    // An unknown word after = is refused rather than read as false.
    EXPECT_NE(Parse({"--passive=maybe"}, {}).error, "");
}

// Follows the same switch rules as --passive. An explicit =no overrides a yes from the
// environment, and an unrecognised environment word is an error.
TEST(Settings, AcceptUnsignedUpdatesIsASwitch) {
    EXPECT_TRUE(Parse({"--accept-unsigned-updates"}, {}).settings.acceptUnsignedUpdates);
    EXPECT_FALSE(Parse({"--accept-unsigned-updates=no"}, {{"CORVANE_ACCEPT_UNSIGNED_UPDATES", "yes"}})
                     .settings.acceptUnsignedUpdates);
    EXPECT_NE(Parse({}, {{"CORVANE_ACCEPT_UNSIGNED_UPDATES", "perhaps"}}).error, "");
}

// An updated client starts with the settings of the command line that started this one; the
// environment reaches it by itself.
TEST(Settings, TheCommandLineSettingsAreKeptForAnUpdatedClient) {
    // Only options from the command line are recorded. Each is rewritten as flag=value, with
    // separate values joined and the bare switch written as --passive=yes, in the order given. The
    // positional "status" goes to rest, and the account from the environment is not recorded.
    const SettingsParse r = Parse({"--host", "h.example", "status", "--port=2121", "--passive", "--data-root", "/d"},
                                  {{"CORVANE_FTP_ACCOUNT", "env"}});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.settings.commandLine,
              (std::vector<std::string>{"--host=h.example", "--port=2121", "--passive=yes", "--data-root=/d"}));
    EXPECT_EQ(r.rest, std::vector<std::string>{"status"});
    // Parsing the recorded list again with an empty environment must restore the same host, port
    // and passive setting.
    const SettingsParse again = Parse(r.settings.commandLine, {});
    EXPECT_EQ(again.settings.host, "h.example");
    EXPECT_EQ(again.settings.port, 2121);
    EXPECT_TRUE(again.settings.passive);
}

TEST(Settings, InvalidPortsAreRefused) {
    // Refused values: zero and 65536 past the edges, and letters. Also refused: a sign, an empty
    // string, trailing or leading junk, an overflowing number and exponent notation. Each is tried
    // in all three places a port can come from.
    for (const std::string bad : {"0", "65536", "abc", "-1", "", "21x", " 21", "99999999999", "1e3", "+21"}) {
        EXPECT_NE(Parse({"--port", bad}, {}).error, "") << "'" << bad << "'";
        EXPECT_NE(Parse({"--port=" + bad}, {}).error, "") << "'" << bad << "'";
        EXPECT_NE(Parse({}, {{"CORVANE_FTP_PORT", bad}}).error, "") << "'" << bad << "'";
    }
    // Both bounds, 1 and 65535, are accepted. A leading zero reads as decimal, so "021" gives 21.
    for (const auto& [text, port] : std::vector<std::pair<std::string, int>>{{"1", 1}, {"65535", 65535}, {"021", 21}}) {
        const SettingsParse r = Parse({"--port", text}, {});
        EXPECT_EQ(r.error, "") << text;
        EXPECT_EQ(r.settings.port, port);
    }
}

TEST(Settings, TimeLimitsMustBePositiveAndBounded) {
    // Each time limit accepts 1 through 600000 milliseconds inclusive. Zero, 600001 and negative
    // values are refused, so a limit can never be disabled or left unbounded.
    for (const char* flag : {"--login-timeout-ms", "--reply-timeout-ms", "--fetch-timeout-ms", "--send-timeout-ms"}) {
        EXPECT_NE(Parse({flag, "0"}, {}).error, "") << flag;
        EXPECT_NE(Parse({flag, "600001"}, {}).error, "") << flag;
        EXPECT_NE(Parse({flag, "-5"}, {}).error, "") << flag;
        EXPECT_EQ(Parse({flag, "600000"}, {}).error, "") << flag;
        EXPECT_EQ(Parse({flag, "1"}, {}).error, "") << flag;
    }
}

TEST(Settings, DeadlineWarningHoursFromNoneToAYear) {
    // Zero is allowed, meaning no warning. The top bound, 8760, is 365 times 24 hours, so 8761
    // fails. An empty or non-numeric value fails too. For accepted cases, std::stoi gives the
    // expected number.
    const struct {
        const char* value;
        bool ok;
    } cases[] = {{"0", true}, {"12", true}, {"8760", true}, {"8761", false}, {"-1", false}, {"", false}, {"x", false}};
    for (const auto& c : cases) {
        const SettingsParse r = Parse({"--deadline-warning-hours", c.value}, {});
        EXPECT_EQ(r.error.empty(), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(r.settings.deadlineWarningHours, std::stoi(c.value)) << c.value;
        }
    }
}

TEST(Settings, EmptyNamesAreRefused) {
    // Empty names are refused in both option forms. An empty CORVANE_HOST is an error, unlike an
    // empty XDG variable, which only triggers a fallback.
    for (const char* flag : {"--host", "--account", "--data-root", "--config-dir"}) {
        EXPECT_NE(Parse({flag, ""}, {}).error, "") << flag;
        EXPECT_NE(Parse({std::string(flag) + "="}, {}).error, "") << flag;
    }
    EXPECT_NE(Parse({}, {{"CORVANE_HOST", ""}}).error, "");
}

// A line break in any setting could smuggle a second command onto the FTP control connection.
TEST(Settings, LineBreaksAreRefusedEverywhere) {
    // Each line-break form, followed by QUIT, is appended to every row's option value. It is then
    // tried as a separate value (except for switches), as flag=value and as the environment
    // variable.
    for (const std::string br : {"\r", "\n", "\r\n"}) {
        for (const Setting& s : AllSettings()) {
            const std::string v = std::string(s.optionValue) + br + "QUIT";
            const std::string flag = s.flag;
            // Switches take no separate value.
            if (flag != "--passive" && flag != "--accept-unsigned-updates" && flag != "--remember-sign-in") {
                EXPECT_NE(Parse({s.flag, v}, {}).error, "") << s.flag;
            }
            EXPECT_NE(Parse({std::string(s.flag) + "=" + v}, {}).error, "") << s.flag;
            EXPECT_NE(Parse({}, {{s.var, v}}).error, "") << s.var;
        }
        // The password comes only from the environment, so it is tested there. The error must
        // contain neither part of the value, so a refused password never appears in the message.
        const SettingsParse r = Parse({}, {{"CORVANE_FTP_PASSWORD", "sec" + br + "DELE x"}});
        EXPECT_NE(r.error, "");
        EXPECT_EQ(r.error.find("sec"), std::string::npos) << "the error repeats the password";
        EXPECT_EQ(r.error.find("DELE"), std::string::npos) << "the error repeats the password";
    }
}

// Only CORVANE_FTP_PASSWORD sets the password. --password is not an option, so both of its forms
// pass through to rest untouched and the default stays in place.
TEST(Settings, PasswordComesOnlyFromTheEnvironment) {
    SettingsParse r = Parse({}, {{"CORVANE_FTP_PASSWORD", "letmein"}});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.settings.password, "letmein");
    r = Parse({"--password", "fromargs", "--password=x"}, {});
    EXPECT_EQ(r.settings.password, "quorbit");
    EXPECT_EQ(r.rest, (std::vector<std::string>{"--password", "fromargs", "--password=x"}));
}

// Both -h and --help set help. The help text must name every flag and variable in the table, plus
// CORVANE_FTP_PASSWORD. It must not contain the default password, whatever password this parse
// holds, or the password of a default-constructed Settings.
TEST(Settings, HelpNamesEverySettingButNoPassword) {
    SettingsParse r = Parse({"--help"}, {{"CORVANE_FTP_PASSWORD", "hunter2xyz"}});
    EXPECT_TRUE(r.help);
    EXPECT_TRUE(Parse({"-h"}, {}).help);
    const std::string help = SettingsHelp();
    for (const Setting& s : AllSettings()) {
        EXPECT_NE(help.find(s.flag), std::string::npos) << s.flag;
        EXPECT_NE(help.find(s.var), std::string::npos) << s.var;
    }
    EXPECT_NE(help.find("CORVANE_FTP_PASSWORD"), std::string::npos);
    EXPECT_EQ(help.find("quorbit"), std::string::npos);
    EXPECT_EQ(help.find(r.settings.password), std::string::npos);
    EXPECT_EQ(help.find(Settings{}.password), std::string::npos);
}

TEST(Settings, OtherArgumentsAreKeptInOrder) {
    // Options may sit anywhere among other arguments. Everything that is not a known option keeps
    // its original order, and an unknown dash argument such as -v is passed through rather than
    // refused.
    const SettingsParse r = Parse({"status", "--port", "2121", "G00001", "--host=h", "-v"}, {});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.rest, (std::vector<std::string>{"status", "G00001", "-v"}));
    EXPECT_EQ(r.settings.port, 2121);
    EXPECT_EQ(r.settings.host, "h");
}

TEST(Settings, AnOptionWithoutItsValueIsRefused) {
    // A flag that takes a value but comes last, with nothing after it, is an error rather than
    // silently keeping the default.
    for (const char* flag : {"--host", "--port", "--data-root", "--updater"}) {
        const SettingsParse r = Parse({"status", flag}, {});
        EXPECT_NE(r.error, "") << flag;
    }
}

}  // namespace
}  // namespace corvane
