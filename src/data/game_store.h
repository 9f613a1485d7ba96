#pragma once
// The game folder and its in-memory tables. Every field has a named getter and, where the
// client or the host may write it, a setter, generated from fields.def:
//   int GetShipOrder(int s); void SetShipOrder(int s, int v); std::string GetPowerName(int p); ...
// Getters read one field from the file (the views read the tables instead); setters write the
// one field and, only when it reached the file, the table entry, and say whether it did. Ids
// outside a field's range read as 0 (or the empty text) and are never written.
#include <filesystem>
#include <functional>
#include <string>

#include "data/layout.h"
#include "data/tables.h"

namespace corvane {

class GameStore {
public:
    GameStore() = default;
    explicit GameStore(std::filesystem::path gameFolder) : folder_(std::move(gameFolder)) {}

    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path f) { folder_ = std::move(f); }
    // A file of the game folder; "" while no folder is chosen, so that nothing lands in the
    // working directory before sign-in.
    std::filesystem::path path(const std::string& fileName) const {
        return folder_.empty() || fileName.empty() ? std::filesystem::path() : folder_ / fileName;
    }
    // The file holding field segments of `f`; Visited names the XSV file of power p ("" when none).
    std::filesystem::path filePath(FileId f, int p = 0) const;

    GameTables& tables() { return t_; }
    const GameTables& tables() const { return t_; }

    // Generic access by descriptor.
    int getNum(F f, int a = 0, int b = 0) const;
    bool setNum(F f, int a, int b, int v);
    std::string getText(F f, int a = 0, int b = 0) const;
    bool setText(F f, int a, int b, const std::string& text);
    double getDate(F f, int a = 0, int b = 0) const;
    bool setDate(F f, int a, int b, double v);

    // Told of every field that reached its file, so that indexes over the tables follow.
    using ChangeListener = std::function<void(F, int, int)>;
    void setChangeListener(ChangeListener l) { changed_ = std::move(l); }

#define CORVANE_ACC_Num0(N)                     \
    int Get##N() const { return getNum(F::N); } \
    bool Set##N(int v) { return setNum(F::N, 0, 0, v); }
#define CORVANE_ACC_Num1(N)                             \
    int Get##N(int a) const { return getNum(F::N, a); } \
    bool Set##N(int a, int v) { return setNum(F::N, a, 0, v); }
#define CORVANE_ACC_Num2(N)                                       \
    int Get##N(int a, int b) const { return getNum(F::N, a, b); } \
    bool Set##N(int a, int b, int v) { return setNum(F::N, a, b, v); }
#define CORVANE_ACC_Text0(N)                             \
    std::string Get##N() const { return getText(F::N); } \
    bool Set##N(const std::string& v) { return setText(F::N, 0, 0, v); }
#define CORVANE_ACC_Text1(N)                                     \
    std::string Get##N(int a) const { return getText(F::N, a); } \
    bool Set##N(int a, const std::string& v) { return setText(F::N, a, 0, v); }
#define CORVANE_ACC_Text2(N)                                               \
    std::string Get##N(int a, int b) const { return getText(F::N, a, b); } \
    bool Set##N(int a, int b, const std::string& v) { return setText(F::N, a, b, v); }
#define CORVANE_ACC_Date0(N)                        \
    double Get##N() const { return getDate(F::N); } \
    bool Set##N(double v) { return setDate(F::N, 0, 0, v); }
#define CORVANE_FIELD(Name, Cat, Arity, Desc) CORVANE_ACC_##Cat##Arity(Name)
#include "data/fields.def"
#undef CORVANE_FIELD

    // 1 for a = b, 0 when either is 0, otherwise the byte of the pair.
    int GetAllianceRelation(int a, int b) const;
    // Both 1-180 and different: sets both table entries, then the byte of the pair.
    bool SetAllianceRelation(int a, int b, int v);

    // Event files: appended as CR LF lines, opened and closed per call.
    void AppendEventLine(int p, const std::string& text, int flag);
    void AppendWorldEvent(int w, const std::string& text);

private:
    bool writeField(const FieldDesc& d, int a, int b, const unsigned char* bytes);
    void refreshSiblingTables(F f, int a, int b, int byteValue);
    void changed(F f, int a, int b) {
        if (changed_) changed_(f, a, b);
    }
    void setGameValue(F f, int a, int b, int stored);

    std::filesystem::path folder_;
    GameTables t_;
    ChangeListener changed_;
};

// PlyrEmal.DAT in the data root: 650 entries of a 12-character key and a 38-character value.
std::string PlayerTableLookup(const std::filesystem::path& dataRoot, const std::string& key);
// False when the key is new and no entry is free: nothing is written then.
bool PlayerTableStore(const std::filesystem::path& dataRoot, const std::string& key, const std::string& value);

}  // namespace corvane
