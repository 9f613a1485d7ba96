#pragma once
// frmOrdShip: the orders of CurrentShip, opened modally from the ship view. Every click writes
// at once; "Finished" (and Esc, and closing the window) leaves only when the order is complete.
#include <QDialog>
#include <map>

#include "kit/window_context_ui.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace corvane {
namespace kit {
class ListPanel;
}

class ShipOrdersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ShipOrdersWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    // Named routes and go-to-system: the windows this one hands over to.
    static constexpr char kRouteWindow[] = "frmSchedRoute";
    static constexpr char kGoToWindow[] = "frmComShipGoToSys";

public slots:
    void reject() override;  // Esc and the window manager's close: the checks of "Finished"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void build();
    void orderClicked(int option);
    void loadClicked(int k);
    void targetClicked(int value);
    void finish();

    WindowContext& c_;
    QLabel *place_, *system_, *curCargo_, *loadOrder_, *loadCargo_, *orders_, *note_;
    QGroupBox *ordersFrame_, *loadFrame_;
    std::map<int, QRadioButton*> orderOptions_, loadOptions_;
    kit::ListPanel* targets_;
};

}  // namespace corvane
