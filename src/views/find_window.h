#pragma once
// The find lists (system, world, ship, army, squadron), "Select Homeworld", "Change Display
// Colors" and "Select Power for Color Change".
#include <QDialog>
#include <QPointer>
#include <array>

#include "kit/window_context_ui.h"
#include "seams/list_content.h"
#include "views/find_lists.h"

class QLabel;
class QPushButton;

namespace corvane {

namespace kit {
class ListPanel;
}
class ClickLabel;

ListContent ToListContent(const FoundList& found, const char* header);

// One find list. Choosing a row opens its view; Cancel (and Esc) goes back to ReturnView.
class FindWindow : public QDialog {
    Q_OBJECT
public:
    enum class Kind { System, World, Ship, Army, Squadron };
    FindWindow(WindowContext& context, Kind kind, QWidget* parent = nullptr);

    // Refused finds say why; otherwise the list is filled and shown over the view it came from.
    void openList();
    void refresh();
    // A click or double click on a shown row.
    void chooseRow(int row);
    kit::ListPanel& list() { return *list_; }

protected:
    void reject() override;

private:
    WindowContext& c_;
    Kind kind_;
    QPointer<QWidget> from_;
    QLabel* fixed_;
    kit::ListPanel* list_;
};

template <FindWindow::Kind K>
class FindWindowOf : public FindWindow {
public:
    explicit FindWindowOf(WindowContext& context, QWidget* parent = nullptr) : FindWindow(context, K, parent) {}
};

// "Select Homeworld" (modal): a double click makes the world the power's homeworld.
class SelectHomeworldWindow : public QDialog {
    Q_OBJECT
public:
    explicit SelectHomeworldWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    void choose(int world);
    kit::ListPanel& list() { return *list_; }

private:
    WindowContext& c_;
    kit::ListPanel* list_;
};

// "Change Display Colors" (modal) for one power: its pictures and the 27 flags to choose from.
class ChangeColorsWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChangeColorsWindow(WindowContext& context, QWidget* parent = nullptr);
    // 0: the signed-in power.
    void setPower(int power) { power_ = power; }
    void refresh();
    void chooseFlag(int pictureSet);

private:
    WindowContext& c_;
    int power_ = 0;
    QLabel* powerLine_;
    std::array<QLabel*, 3> current_{};
    std::array<ClickLabel*, 27> flags_{};
};

// "Select Power for Color Change" (modal): choosing a power opens its colour window.
class SelectColorPowerWindow : public QDialog {
    Q_OBJECT
public:
    explicit SelectColorPowerWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    void choose(int power);
    kit::ListPanel& list() { return *list_; }

private:
    WindowContext& c_;
    kit::ListPanel* list_;
};

}  // namespace corvane
