// The desktop program: the sign-in window first, then the power home page as the hub.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "kit/qt_dialogs_ui.h"
#include "kit/qt_program_ui.h"
#include "seams/settings.h"
#include "kit/status_window.h"
#include "kit/progress_window.h"
#include "signin/signin_window.h"
#include "transfer/transfer_jobs.h"
#include "kit/pictures_ui.h"
#include "views/power_window.h"

namespace {

int RunProgram(int argc, char** argv) {
    using namespace corvane;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SettingsParse parsed = ParseSettings(args, [](const char* n) -> const char* { return std::getenv(n); });
    if (parsed.help) {
        std::printf("Usage: corvane [settings]\nThe Corvane player client: sign in, fetch the turn, give orders, "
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

    QApplication app(argc, argv);
    QApplication::setApplicationName("Corvane Player Interface");
    const Settings& settings = parsed.settings;

    Session session;
    session.DataRoot = settings.dataRoot;
    QtDialogs dialogs;
    QtProgram program;
    ProgressWindow progress;
    StatusWindow status;
    TransferJobs jobs(session, settings, dialogs, progress, status, program);
    SignInFlow flow(session, dialogs, program, jobs, progress);
    SignInWindow signIn(flow, program, Pictures::shared().get("LOGO"));
    std::unique_ptr<PowerWindow> home;

    QObject::connect(&signIn, &SignInWindow::gameStarted, [&] {
        signIn.hide();
        if (!home) {
            home = std::make_unique<PowerWindow>(session, dialogs, program, jobs, progress);
            home->setStatusLog(&status);
        }
        home->refresh();
        home->show();
    });
    signIn.show();
    const int code = app.exec();
    home.reset();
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
