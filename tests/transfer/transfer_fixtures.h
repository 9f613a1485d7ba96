/*
 * Provides test doubles for the dialog, progress, status-log and program seams, each recording
 * every call in public fields that tests inspect afterwards, plus helpers that build and read back
 * game files. FileBytes makes repeatable bytes for a name and turn. DownloadSet lists what one
 * power fetches. WriteGameFiles writes that set through the project's file code and stamps the
 * turn into Environ.Dat. Snapshot reads a folder tree back so two states can be compared whole.
 * FastSettings points the client at a local host with one time limit for every phase.
 */
#pragma once
// Shared pieces of the transfer tests: recording seams, and game files written by the project's
// own file code.
#include <QtGlobal>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/file_io.h"
#include "data/layout.h"
#include "data/session.h"
#include "seams/dialogs.h"
#include "seams/settings.h"

namespace corvane::testing {

struct Shown {
    std::string title, text;
};

class RecordingDialogs : public Dialogs {
public:
    void inform(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
    // Both questions log the call first and then return the preset `answer`, so one field decides
    // every question a job asks.
    bool okCancel(const std::string& title, const std::string& text) override {
        shown.push_back({title, text});
        return answer;
    }
    bool yesNo(const std::string& title, const std::string& text) override {
        shown.push_back({title, text});
        return answer;
    }
    // Matches on the title alone; the text is not compared.
    bool saw(const std::string& title) const {
        for (const Shown& s : shown)
            if (s.title == title) return true;
        return false;
    }
    // Keeps the order the dialogs appeared in, so a test can compare the whole sequence at once.
    std::vector<std::string> titles() const {
        std::vector<std::string> t;
        for (const Shown& s : shown) t.push_back(s.title);
        return t;
    }
    bool answer = true;
    std::vector<Shown> shown;
};

class RecordingProgress : public Progress {
public:
    void setTitle(const std::string& t) override { title = t; }
    // Appends rather than overwrites, so a test sees every step, repeated values included.
    void setValue(int v) override { values.push_back(v); }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    std::string title;
    std::vector<int> values;
    bool visible = false;
};

class RecordingStatusLog : public StatusLog {
public:
    void clear() override { lines.clear(); }
    void add(const std::string& line) override {
        lines.push_back(line);
        all.push_back(line);
    }
    void show() override { visible = true; }
    void hide() override { visible = false; }
    std::vector<std::string> lines;  // since the last clear
    std::vector<std::string> all;    // every line ever added
    bool visible = false;
};

struct ProgramExited {
    int code;
};

class RecordingProgram : public Program {
public:
    // Throwing satisfies [[noreturn]] and hands control back to the test, which catches
    // ProgramExited and reads `code`.
    [[noreturn]] void exitNow(int code) override { throw ProgramExited{code}; }
    // Records the call and returns `startResult`, which a test sets to false to make the start
    // fail.
    bool startDetached(const std::string& path, const std::vector<std::string>& arguments) override {
        started.push_back({path, arguments});
        return startResult;
    }
    bool startResult = true;
    std::vector<std::pair<std::string, std::vector<std::string>>> started;
};

// Bytes that differ by file and turn, so a stale or mixed-up file shows.
inline fileio::Bytes FileBytes(const std::string& name, int turn, long size) {
    fileio::Bytes b(static_cast<size_t>(size));
    // The seed depends on the turn, so the same file of two turns gets different bytes.
    unsigned x = 2166136261u ^ static_cast<unsigned>(turn * 7919);
    // Folds every byte of the name into the seed, so two files of one turn differ too.
    for (const char c : name) x = (x ^ static_cast<unsigned char>(c)) * 16777619u;
    // A shift-xor generator; each byte takes the low eight bits of the next state, so the output
    // is the same on every run.
    for (auto& v : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        v = static_cast<unsigned char>(x);
    }
    return b;
}

// The files one power downloads, with their sizes.
inline std::vector<std::pair<std::string, long>> DownloadSet(int power) {
    std::vector<std::pair<std::string, long>> set;
    // Catalogue files at their catalogue sizes first, then three per-power files.
    for (const FileId f : kGameFiles) set.emplace_back(FileName(f), CatalogueSize(f));
    set.emplace_back(PowerFileName("XMR", power), 13600);
    set.emplace_back(PowerFileName("XPE", power), 2411);
    set.emplace_back(PowerFileName("XSV", power), CatalogueSize(FileId::Visited));
    return set;
}

// The game files of `turn` for `power` in `folder`; Environ.Dat carries the turn number.
inline std::map<std::string, fileio::Bytes> WriteGameFiles(const std::filesystem::path& folder, int turn, int power) {
    std::filesystem::create_directories(folder);
    std::map<std::string, fileio::Bytes> written;
    for (const auto& [name, size] : DownloadSet(power)) {
        fileio::Bytes b = FileBytes(name, turn, size);
        // Stamps the turn at offset 1 before writing, so the returned map and the file on disk
        // agree and the file reads back as `turn`.
        if (name == FileName(FileId::Environ)) fileio::PutI16(b, 1, turn);
        fileio::WriteAll(folder / name, b);
        written[name] = b;
    }
    return written;
}

// Every file under `folder` (names relative to it) with its bytes.
inline std::map<std::string, fileio::Bytes> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, fileio::Bytes> snap;
    // A folder that was never made gives an empty map instead of an error.
    if (!std::filesystem::exists(folder)) return snap;
    // Folders are keyed with a trailing "/" and empty bytes, so an empty folder left behind still
    // makes two snapshots differ.
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        snap[std::filesystem::relative(e.path(), folder).string() + (e.is_directory() ? "/" : "")] =
            e.is_directory() ? fileio::Bytes{} : fileio::ReadAll(e.path());
    return snap;
}

// All four time limits get the same value, so one number sets how long any wait in a test may
// last.
inline Settings FastSettings(quint16 port, int limitMs) {
    Settings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.loginTimeoutMs = limitMs;
    s.replyTimeoutMs = limitMs;
    s.fetchTimeoutMs = limitMs;
    s.sendTimeoutMs = limitMs;
    return s;
}

}  // namespace corvane::testing
