#pragma once
// frmRules, the glossary and rules viewer: one section at a time, Next and Previous wrapping
// through all thirteen. The section lives in the window (its tag): the menu entry that opens the
// viewer sets it first, so reopening always shows the entry's own section.
#include <QDialog>

#include "kit/window_context_ui.h"

namespace corvane {

namespace kit {
class ListPanel;
}

class RulesWindow : public QDialog {
    Q_OBJECT
public:
    explicit RulesWindow(WindowContext& context, QWidget* parent = nullptr);

    void setSection(int section) { tag_ = section; }
    int section() const { return tag_; }
    // Shows the section named by the tag; a tag outside 0-12 leaves the window as it is.
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void step(int section);

    WindowContext& c_;
    int tag_ = 0;  // opened without a chosen section: the first one
    kit::ListPanel* list_;
};

}  // namespace corvane
