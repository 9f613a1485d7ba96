/*
 * Declares the system view window, a QMainWindow that holds the session and window context by
 * reference. It also holds the system number last drawn and fixed arrays of widget pointers, which
 * build() fills once: six world rows, six jump rows and twelve ship places. display() and
 * refresh() are the public ways to redraw, and navigation() exposes the menu.
 */
#pragma once
// The system view: CurrentSystem's worlds, jump points and ships as the power sees them.
#include <QMainWindow>
#include <array>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"

class QLabel;
class QPushButton;
class QFrame;

namespace corvane {

class ClickLabel;
class UnitStrip;

class SystemWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SystemWindow(WindowContext& context, QWidget* parent = nullptr);

    // Names a still unnamed system first, then fills the view.
    void display();
    // Redraws from the session without offering the naming prompt.
    void refresh();
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void clickWorld(int slot);
    void clickJump(int place);
    void clickShip(int ship);
    void clickMarker(int ship);
    void clickCount(int place);
    void step(bool forward);
    void goHome();

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    // The system last drawn, or 0 after a refusal. Clicks use this number rather than
    // CurrentSystem.
    int system_ = 0;

    // One world row's widgets. The picture is a child of the highlight frame, not of the central
    // widget.
    struct WorldRow {
        QFrame* highlight;
        ClickLabel *picture, *flag, *name, *population, *industry;
    };
    struct JumpRow {
        ClickLabel* picture;
        QLabel* label;
    };
    std::array<WorldRow, 6> worlds_{};
    std::array<JumpRow, 6> jumps_{};
    std::array<UnitStrip*, 12> ships_{};
    std::array<ClickLabel*, 12> counts_{};
    QLabel* home_ = nullptr;
    QPushButton *previous_ = nullptr, *next_ = nullptr, *exit_ = nullptr;
};

}  // namespace corvane
