#pragma once
// The application shell: owns the session, the seams, the view switcher and every window. Each
// window is made the first time it is opened and kept afterwards. A new window is added in one
// place, registerWindows() in shell_ui.cpp: a view with addView, any other window with addWindow.
#include <QObject>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kit/progress_window.h"
#include "kit/qt_dialogs_ui.h"
#include "kit/qt_program_ui.h"
#include "kit/status_window.h"
#include "kit/window_context_ui.h"
#include "seams/settings.h"
#include "signin/signin.h"
#include "transfer/transfer_jobs.h"

namespace corvane {

class SignInWindow;

class AppShell {
public:
    explicit AppShell(const Settings& settings);
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Shows the sign-in window; the home page follows a successful sign-in.
    void start();

    Session& session() { return session_; }
    WindowContext& context() { return context_; }
    SignInWindow& signIn() { return *signIn_; }
    // The window registered under `name`, made now if it was not yet (nullptr: no such window).
    QWidget* window(const std::string& name);

private:
    void registerWindows();
    // A browsing view: shown by the view switcher, one at a time.
    template <typename W>
    void addView(View v, const std::string& name);
    // Any other window, opened by name through the openers; `show` says how (modal or not).
    template <typename W>
    void addWindow(const std::string& name, std::function<void(W&)> show);

    Settings settings_;
    Session session_;
    QtDialogs dialogs_;
    QtProgram program_;
    ProgressWindow progress_;
    StatusWindow status_;
    TransferJobs jobs_;
    SignInFlow flow_;
    SignInMemory memory_;
    ViewSwitcher views_;
    WindowOpeners openers_;
    WindowContext context_;
    BusyInputFilter* busyFilter_ = nullptr;  // owned by the application object until the shell ends
    std::unique_ptr<SignInWindow> signIn_;
    std::map<std::string, std::function<std::unique_ptr<QWidget>()>> makers_;
    std::map<std::string, std::unique_ptr<QWidget>> windows_;
};

}  // namespace corvane
