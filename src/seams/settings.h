#pragma once
// Where the data lives and how to reach the game host. Taken from the command line, then the
// environment, then the defaults; the FTP password only from the environment, never printed.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvane {

// getenv is passed in so tests can give their own environment.
using EnvLookup = std::function<const char*(const char*)>;

struct Settings {
    std::filesystem::path dataRoot;  // $XDG_DATA_HOME/corvane/Data (or ~/.local/share/...)
    std::string host = "127.0.0.1";
    int port = 21;
    std::string account = "corvane";
    std::string password = "quorbit";  // the game host's shared FTP password
    bool passive = false;
    int loginTimeoutMs = 5000;
    int replyTimeoutMs = 10000;
    int fetchTimeoutMs = 10000;
    int sendTimeoutMs = 15000;
    std::filesystem::path updater;       // script that installs a downloaded client update
    std::filesystem::path updateKeys;    // file of the public keys trusted to sign client updates
    bool acceptUnsignedUpdates = false;  // from hosts that sign nothing: checksums only
    int deadlineWarningHours = 12;       // the home page warns with less left and no orders sent; 0 never
    std::filesystem::path configDir;     // $XDG_CONFIG_HOME/corvane (or ~/.config/corvane)
    bool rememberSignIn = true;          // offer the games on disk and fill in the last sign-in
    // The settings as the command line gave them ("--flag=value"), handed on to an updated client.
    std::vector<std::string> commandLine;

    static std::filesystem::path DefaultDataRoot();
    static std::filesystem::path DefaultDataRoot(const EnvLookup& env);   // from XDG_DATA_HOME or HOME
    static std::filesystem::path DefaultConfigDir(const EnvLookup& env);  // from XDG_CONFIG_HOME or HOME
};

struct SettingsParse {
    Settings settings;
    std::vector<std::string> rest;  // arguments that are not settings
    std::string error;              // non-empty: refuse to start
    bool help = false;
};

SettingsParse ParseSettings(const std::vector<std::string>& args, EnvLookup env);
std::string SettingsHelp();

}  // namespace corvane
