#pragma once
// The seams between the program's decisions and the screen: message boxes, the progress
// window, the communications status list and ending the run. The windows implement them with
// Qt; tests and the command line give their own.
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void inform(const std::string& title, const std::string& text) = 0;    // OK
    virtual bool okCancel(const std::string& title, const std::string& text) = 0;  // true: OK
    virtual bool yesNo(const std::string& title, const std::string& text) = 0;     // true: Yes
    // A line of text, at most maxBytes of game text, starting from `current`; nothing for
    // Cancel. Without a screen there is nobody to type: Cancel.
    virtual std::optional<std::string> askText(const std::string& title, const std::string& prompt,
                                               const std::string& current, int maxBytes) {
        (void)title, (void)prompt, (void)current, (void)maxBytes;
        return std::nullopt;
    }
};

// The small progress window of loads and transfers: a two-line title and 0-100 percent.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setTitle(const std::string& title) = 0;
    virtual void setValue(int percent) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// The "Communications Link Status" list of the FTP engine.
class StatusLog {
public:
    virtual ~StatusLog() = default;
    virtual void clear() = 0;
    virtual void add(const std::string& line) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

// Ending the run at once and starting an external program, seen by tests instead of happening.
class Program {
public:
    virtual ~Program() = default;
    [[noreturn]] virtual void exitNow(int code) = 0;
    virtual bool startDetached(const std::string& absolutePath, const std::vector<std::string>& arguments) = 0;
};

class NullProgress : public Progress {
public:
    void setTitle(const std::string&) override {}
    void setValue(int) override {}
    void show() override {}
    void hide() override {}
};

class NullStatusLog : public StatusLog {
public:
    void clear() override {}
    void add(const std::string&) override {}
    void show() override {}
    void hide() override {}
};

}  // namespace corvane
