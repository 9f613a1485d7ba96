#pragma once
#include "seams/dialogs.h"

namespace corvane {

class QtProgram : public Program {
public:
    // Ends the process at once, from any depth of nested event loops: every order is on disk
    // already, only the standard streams are flushed.
    [[noreturn]] void exitNow(int code) override;
    // Starts the program detached, with its arguments and no shell between. A relative path is
    // refused, so nothing is looked up on PATH or in the working folder.
    bool startDetached(const std::string& absolutePath, const std::vector<std::string>& arguments) override;
};

}  // namespace corvane
