#pragma once
// What the browsing views share on the screen: clickable pictures and labels, rows of unit
// pictures with the "most recently viewed" marker, button states, following a click and the
// naming prompts.
#include <QLabel>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/window_context_ui.h"
#include "views/page_common.h"

class QPushButton;

namespace corvane {

// A label that reports a left click, or Enter or Space while it has the keyboard focus. A screen
// reader hears what a sighted player reads: the accessible name when one is set (a unit's
// picture: the unit), else the label's text, else `what` (the kind of picture), which is also
// its description; its press is a click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(QWidget* parent, const QString& name, const QString& what, const char* toolTip = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A row of unit pictures named prefix + (first + i), and the marker beside the one that carries it.
class UnitStrip : public QWidget {
    Q_OBJECT
public:
    UnitStrip(QWidget* parent, const char* prefix, int first, int count, int perRow, const char* markerName,
              const char* what);

    void setPictures(const std::vector<UnitPicture>& pictures, const char* markerTip);
    int shownCount() const;
    ClickLabel* picture(int i) const { return pictures_[static_cast<size_t>(i)]; }

signals:
    void unitClicked(int unit);
    void markerClicked(int unit);

private:
    std::vector<ClickLabel*> pictures_;
    std::vector<int> units_;
    ClickLabel* marker_;
    int markerUnit_ = 0;
    int perRow_;
};

// Shows a page's button: enabled from the page, or, when `window` is given, iff that window is
// part of the program.
void ApplyButton(QPushButton* b, const ButtonState& state, const WindowContext& c, const char* window = nullptr);

// Shows a click's message or opens its view; a click that leads to `self` selects the unit and
// calls `redisplay` instead of switching windows.
void FollowClick(WindowContext& c, const Go& go, QWidget* from, View self, const std::function<void()>& redisplay);

// Shows a step's refusal, or selects its unit through `select` and calls `redisplay`.
void FollowStep(WindowContext& c, const Step& step, const std::function<void(int)>& select,
                const std::function<void()>& redisplay);

// The naming conversation: prompt, the action's answer, its question (Yes: `anyway`, No: prompt
// again), its message, and again while the action asks for it.
void RunNaming(WindowContext& c, const NamePrompt& prompt,
               const std::function<Naming(const std::optional<std::string>&)>& act,
               const std::function<Naming(const std::string&)>& anyway = {});

}  // namespace corvane
