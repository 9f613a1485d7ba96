#pragma once
// The context a window test hands its window: a session over a temporary game folder, scripted
// dialogs, transfers and program, and a clock the test sets.
#include <memory>

#include "kit/window_context_ui.h"
#include "support/scripted_dialogs.h"
#include "support/scripted_transfers.h"
#include "support/temp_dir.h"

namespace corvane::testing {

struct WindowTestContext {
    WindowTestContext() { s.store.setFolder(dir.path()); }

    TempDir dir;
    Session s;
    ScriptedDialogs dialogs;
    ScriptedProgram program;
    ScriptedTransfers transfers{s};
    NullProgress progress;
    NullStatusLog status;
    ViewSwitcher views{s};
    WindowOpeners windows;
    double now = 0;  // the test's clock, read as local and as Zulu time alike
    std::function<double()> clock = [this] { return now; };
    WindowContext context{s, dialogs, program, transfers, progress, status, views, windows, clock, clock};
};

}  // namespace corvane::testing
