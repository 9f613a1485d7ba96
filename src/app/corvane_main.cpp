#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/settings.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const corvane::SettingsParse parsed = corvane::ParseSettings(args, [](const char* n) -> const char* { return std::getenv(n); });
    if (parsed.help) {
        std::printf("Usage: corvane [settings]\nThe Corvane player client.\n\n%s", corvane::SettingsHelp().c_str());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvane: %s\n", parsed.error.c_str());
        return 2;
    }
    QApplication app(argc, argv);
    return 0;
}
