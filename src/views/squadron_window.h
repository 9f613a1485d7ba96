/*
 * Declares the squadron view and its two modal dialogs. Each holds a reference to the
 * WindowContext; the squadron view also holds the session and the widget pointers that build sets.
 * The view keeps its own view state, the last built content and the first visible member, which
 * refresh and the scroll bar update.
 */
#pragma once
// The squadron view (frmComSquad), "Select a Squadron" (frmComSquadSel) and the add-ships list
// (frmComSquadAddShips).
#include <QDialog>
#include <QMainWindow>
#include <array>
#include <map>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"
#include "views/squadron_page.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace corvane {

namespace kit {
class ListPanel;
}
class ClickLabel;

// Number of member rows on screen, and the base of the scroll range: the last first row is members
// minus this value.
inline constexpr int kSquadronRows = 10;

class SquadronWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SquadronWindow(WindowContext& context, QWidget* parent = nullptr);

    void refresh();
    NavigationMenu& navigation() { return *menu_; }
    // Read-only access to the view state and first row, which the view resets on each show called
    // from code.
    const SquadronViewState& viewState() const { return view_; }
    int firstRow() const { return first_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void showRows();
    void orderClicked(int option);
    void loadClicked(int k);
    void targetClicked(int value);
    void rename();
    void step(bool forward);
    void removeRow(int row);
    void disband();
    void openShip(int row);
    void openHidden(const char* window);
    void leave(View v, int unit);

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    SquadronViewState view_;
    // Result of the last refresh; handlers read rows, system and world from it.
    SquadronContent content_;
    int first_ = 0;  // the member in the first row

    QLabel *orders_, *total_;
    // Indexed by screen row, not by member.
    std::array<ClickLabel*, kSquadronRows> remove_{}, descr_{}, data_{};
    QScrollBar* scroll_;
    QGroupBox *fireFrame_, *moveFrame_, *loadFrame_;
    // Keyed by option index; fire and move options share orderOptions_, load options have their
    // own map.
    std::map<int, QRadioButton*> orderOptions_, loadOptions_;
    kit::ListPanel* targets_;
    QPushButton *rename_, *next_, *prev_, *disband_, *viewType_, *system_, *world_, *power_, *fleet_, *addShips_;
};

class SquadronSelectWindow : public QDialog {
    Q_OBJECT
public:
    explicit SquadronSelectWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void choose(int q);
    void form();
    void enter(const Outcome& o);

    WindowContext& c_;
    QLabel* header_;
    kit::ListPanel* list_;
};

class SquadronAddShipsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SquadronAddShipsWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void add(int ship);

    WindowContext& c_;
    kit::ListPanel* list_;
};

}  // namespace corvane
