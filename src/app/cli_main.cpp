#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/settings.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const corvane::SettingsParse parsed = corvane::ParseSettings(args, [](const char* n) -> const char* { return std::getenv(n); });
    if (parsed.help || parsed.rest.empty()) {
        std::printf("Usage: corvane-cli COMMAND [options]\n\n%s", corvane::SettingsHelp().c_str());
        return parsed.help ? 0 : 2;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvane-cli: %s\n", parsed.error.c_str());
        return 2;
    }
    std::fprintf(stderr, "corvane-cli: unknown command %s\n", parsed.rest[0].c_str());
    return 2;
}
