// The desktop program: settings, then the application shell (sign-in window first, then the
// power home page as the hub).
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/shell_ui.h"
#include "kit/first_paint_ui.h"
#include "kit/pictures_ui.h"
#include "seams/settings.h"
#include "signin/signin_window.h"

namespace {

// Without a display Qt would abort with a core dump message; say what to do instead.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // offscreen, vnc, ... chosen on purpose
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* d = std::getenv(v);
        if (d && *d) return true;
    }
    return false;
}

int RunProgram(int argc, char** argv) {
    using namespace corvane;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SettingsParse parsed = ParseSettings(args, [](const char* n) -> const char* { return std::getenv(n); });
    if (parsed.help) {
        std::printf(
            "Usage: corvane [settings]\nThe Corvane player client: sign in, fetch the turn, give orders, "
            "submit them.\n\n%s",
            SettingsHelp().c_str());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "corvane: %s\n", parsed.error.c_str());
        return 2;
    }
    if (!parsed.rest.empty()) {
        std::fprintf(stderr, "corvane: unknown argument %s (see --help)\n", parsed.rest.front().c_str());
        return 2;
    }
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "corvane: needs a graphical display (none found); corvane-cli downloads, shows the status and "
                     "submits without one\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvane Player Interface");
    int code = 0;
    {
        AppShell shell(parsed.settings);
        kit::FirstPaintReporter reporter;
        if (const char* b = std::getenv("CORVANE_BENCH_SHOWN"); b && std::string(b) == "1")
            shell.signIn().installEventFilter(&reporter);
        shell.start();
        code = app.exec();
    }
    Pictures::shared().clear();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunProgram(argc, argv);
    } catch (const std::exception& e) {
        // Whatever escapes (memory running out and the like) ends the run with one line, not an abort.
        std::fprintf(stderr, "corvane: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "corvane: stopped by an unexpected error\n");
    }
    return 70;
}
