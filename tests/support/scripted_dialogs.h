#pragma once
// Test doubles for the seams of seams/dialogs.h: message boxes that answer from a script and record
// what was asked, and a Program whose exitNow throws instead of ending the test run.
#include <deque>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "seams/dialogs.h"

namespace corvane::testing {

enum class DialogKind { Inform, OkCancel, YesNo, Text };

struct DialogCall {
    DialogKind kind;
    std::string title;
    std::string text;
    bool answer;  // what the double answered (true for Inform)
    // The same message shown: the answer is not compared.
    friend bool operator==(const DialogCall& a, const DialogCall& b) {
        return a.kind == b.kind && a.title == b.title && a.text == b.text;
    }
};
std::ostream& operator<<(std::ostream& out, DialogKind kind);
std::ostream& operator<<(std::ostream& out, const DialogCall& call);

// Questions are answered from the queue first, then with the default answer.
class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(bool defaultAnswer = true) : defaultAnswer_(defaultAnswer) {}

    void inform(const std::string& title, const std::string& text) override;
    bool okCancel(const std::string& title, const std::string& text) override;
    bool yesNo(const std::string& title, const std::string& text) override;
    // Answered from the text queue (nothing: Cancel); recorded with the prompt as its text.
    std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& current,
                                       int maxBytes) override;

    void typeNext(std::optional<std::string> text) { texts_.push_back(std::move(text)); }
    size_t unusedTexts() const { return texts_.size(); }
    // The longest answer the last text prompt allowed.
    int lastMaxBytes() const { return lastMaxBytes_; }

    // true: OK / Yes, false: Cancel / No.
    void answerNext(bool answer) { queue_.push_back(answer); }
    void answerNext(std::initializer_list<bool> answers) { queue_.insert(queue_.end(), answers); }
    void setDefaultAnswer(bool answer) { defaultAnswer_ = answer; }
    size_t unusedAnswers() const { return queue_.size(); }

    const std::vector<DialogCall>& calls() const { return calls_; }
    bool empty() const { return calls_.empty(); }
    size_t count() const { return calls_.size(); }
    const DialogCall& last() const;  // throws when nothing was asked
    std::vector<std::string> titles() const;
    std::vector<std::string> texts() const;
    // Any call with exactly this title (and text, when given).
    bool saw(const std::string& title) const;
    bool saw(const std::string& title, const std::string& text) const;
    void clear() { calls_.clear(); }

private:
    bool ask(DialogKind kind, const std::string& title, const std::string& text);

    bool defaultAnswer_;
    std::deque<bool> queue_;
    std::deque<std::optional<std::string>> texts_;
    int lastMaxBytes_ = 0;
    std::vector<DialogCall> calls_;
};

// Thrown by ScriptedProgram::exitNow, so a test sees the end of the run and its code.
class ExitCalled : public std::exception {
public:
    explicit ExitCalled(int c) : code(c), what_("exitNow(" + std::to_string(c) + ")") {}
    const char* what() const noexcept override { return what_.c_str(); }
    int code;

private:
    std::string what_;
};

class ScriptedProgram : public Program {
public:
    struct Start {
        std::string path;
        std::vector<std::string> arguments;
    };

    [[noreturn]] void exitNow(int code) override;
    bool startDetached(const std::string& absolutePath, const std::vector<std::string>& arguments) override;

    void setStartResult(bool ok) { startResult_ = ok; }
    const std::vector<int>& exits() const { return exits_; }
    const std::vector<Start>& starts() const { return starts_; }

private:
    bool startResult_ = true;
    std::vector<int> exits_;
    std::vector<Start> starts_;
};

}  // namespace corvane::testing
