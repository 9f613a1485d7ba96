#pragma once
// frmComShipGoToSys and frmComSquadGoToSys: the "Go To System" order of CurrentShip or of
// CurrentSquadron, modal. A destination with a known jump path gives the order and closes.
#include <QDialog>

#include "kit/window_context_ui.h"
#include "orders/goto_page.h"

class QPushButton;

namespace corvane {
namespace kit {
class ListPanel;
}

class GoToSystemWindow : public QDialog {
    Q_OBJECT
public:
    GoToSystemWindow(WindowContext& context, GoToUnit unit, QWidget* parent = nullptr);
    void refresh();
    // Both switches start off at each opening; this sets them for what follows.
    void setSwitches(GoToSwitches sw) { switches_ = sw; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void destinationClicked(int system);

    WindowContext& c_;
    GoToUnit unit_;
    GoToSwitches switches_;
    QPushButton *calcPath_, *listType_;
    kit::ListPanel* destinations_;
};

class ShipGoToWindow : public GoToSystemWindow {
    Q_OBJECT
public:
    explicit ShipGoToWindow(WindowContext& context, QWidget* parent = nullptr)
        : GoToSystemWindow(context, GoToUnit::Ship, parent) {}
};

class SquadronGoToWindow : public GoToSystemWindow {
    Q_OBJECT
public:
    explicit SquadronGoToWindow(WindowContext& context, QWidget* parent = nullptr)
        : GoToSystemWindow(context, GoToUnit::Squadron, parent) {}
};

}  // namespace corvane
