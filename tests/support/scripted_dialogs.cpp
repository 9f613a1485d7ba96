/*
 * Records every message box through one private ask, which takes an answer from the queue or else
 * the default and logs kind, title, text and answer. Text prompts draw on a separate queue, and
 * the query helpers read the log back. ScriptedProgram records exits and starts instead of
 * performing them.
 */
#include "support/scripted_dialogs.h"

namespace corvane::testing {

std::ostream& operator<<(std::ostream& out, DialogKind kind) {
    switch (kind) {
        case DialogKind::Inform: return out << "Inform";
        case DialogKind::OkCancel: return out << "OkCancel";
        case DialogKind::YesNo: return out << "YesNo";
        case DialogKind::Text: return out << "Text";
    }
    // Reached only for a value outside the four named kinds, such as one cast from an int.
    return out << "?";
}

std::ostream& operator<<(std::ostream& out, const DialogCall& call) {
    // Prints as YesNo("Title", "Text"), the form gtest shows for a mismatched call.
    return out << call.kind << "(\"" << call.title << "\", \"" << call.text << "\")";
}

bool ScriptedDialogs::ask(DialogKind kind, const std::string& title, const std::string& text) {
    // Inform never takes a queued answer and is always logged as true, so answers queued for a
    // later question are not used up by a message before it.
    bool answer = true;
    if (kind != DialogKind::Inform) {
        if (queue_.empty()) {
            // With nothing queued, every question gets the default: true unless the constructor or
            // setDefaultAnswer says otherwise.
            answer = defaultAnswer_;
        } else {
            answer = queue_.front();
            queue_.pop_front();
        }
    }
    calls_.push_back({kind, title, text, answer});
    return answer;
}

void ScriptedDialogs::inform(const std::string& title, const std::string& text) {
    ask(DialogKind::Inform, title, text);
}
bool ScriptedDialogs::okCancel(const std::string& title, const std::string& text) {
    return ask(DialogKind::OkCancel, title, text);
}
bool ScriptedDialogs::yesNo(const std::string& title, const std::string& text) {
    return ask(DialogKind::YesNo, title, text);
}

std::optional<std::string> ScriptedDialogs::askText(const std::string& title, const std::string& prompt,
                                                    const std::string&, int maxBytes) {
    // An empty text queue leaves the optional empty, which the caller sees as Cancel; a queued
    // nullopt has the same effect.
    std::optional<std::string> answer;
    if (!texts_.empty()) {
        answer = texts_.front();
        texts_.pop_front();
    }
    lastMaxBytes_ = maxBytes;
    // The logged answer is whether text was given. The logged text is the prompt, and the current
    // value is not kept.
    calls_.push_back({DialogKind::Text, title, prompt, answer.has_value()});
    return answer;
}

const DialogCall& ScriptedDialogs::last() const {
    if (calls_.empty()) throw std::logic_error("ScriptedDialogs: no message was shown");
    return calls_.back();
}

std::vector<std::string> ScriptedDialogs::titles() const {
    std::vector<std::string> out;
    for (const DialogCall& c : calls_) out.push_back(c.title);
    return out;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const DialogCall& c : calls_) out.push_back(c.text);
    return out;
}

bool ScriptedDialogs::saw(const std::string& title) const {
    for (const DialogCall& c : calls_)
        if (c.title == title) return true;
    return false;
}

bool ScriptedDialogs::saw(const std::string& title, const std::string& text) const {
    for (const DialogCall& c : calls_)
        if (c.title == title && c.text == text) return true;
    return false;
}

void ScriptedProgram::exitNow(int code) {
    exits_.push_back(code);
    // Recorded before the throw, so exits() still holds the code after the test catches
    // ExitCalled.
    throw ExitCalled(code);
}

bool ScriptedProgram::startDetached(const std::string& absolutePath, const std::vector<std::string>& arguments) {
    starts_.push_back({absolutePath, arguments});
    return startResult_;
}

}  // namespace corvane::testing
