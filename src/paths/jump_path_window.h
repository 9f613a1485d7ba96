#pragma once
// "Find Calculated Jump Path" (frmComJumpPathMenu) and its results window
// (frmComJumpPathResuts). Both take the place of the view they were opened from and bring it
// back when they are left.
#include <QDialog>
#include <array>
#include <memory>

#include "kit/window_context_ui.h"
#include "paths/jump_path_page.h"

class QLabel;
class QPushButton;

namespace corvane {

namespace kit {
class ListPanel;
}

class JumpPathResultsWindow : public QDialog {
    Q_OBJECT
public:
    explicit JumpPathResultsWindow(WindowContext& context, QWidget* parent = nullptr);

    void setSystems(int start, int destination);
    void refresh();
    // Shown for the two systems, waiting for "Finished" when `modal`.
    void showPath(int start, int destination, bool modal);

protected:
    void reject() override;  // "Finished", Esc and the close box
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    int start_ = 0, destination_ = 0;
    std::array<QLabel*, kMaxJumps + 1> lines_{};
    QPushButton* finished_;
};

class JumpPathMenuWindow : public QDialog {
    Q_OBJECT
public:
    explicit JumpPathMenuWindow(WindowContext& context, QWidget* parent = nullptr);
    ~JumpPathMenuWindow() override;

    // The Find menu's entry: hides the view the player is on and proposes CurrentSystem as the
    // start; beside the system and world views, modal over the others.
    void openFromView();
    void refresh();
    void chooseStart(int system);
    void chooseDestination(int system);
    // "Calculate Jump Path": the results window takes this window's place.
    void calculate();

    const JumpPathChoice& choice() const { return choice_; }
    kit::ListPanel& starts() { return *starts_; }
    kit::ListPanel& destinations() { return *destinations_; }
    JumpPathResultsWindow& results() { return *results_; }

protected:
    void reject() override;  // "Cancel and Exit", Esc and the close box
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void choose(kit::ListPanel& list, int system);
    void markChoices();

    WindowContext& c_;
    JumpPathChoice choice_;
    bool modal_ = false;
    bool refreshing_ = false;
    QLabel* line_;
    kit::ListPanel* starts_;
    kit::ListPanel* destinations_;
    QPushButton* calculate_;
    std::unique_ptr<JumpPathResultsWindow> results_;
};

}  // namespace corvane
