#pragma once
// frmOrdArmy, the orders of CurrentArmy (modal, left through "Finished", Esc or close taking the
// same path), and frmComArmGrpOrd "Worldwide Army Orders" for all of the power's corps on the
// world of CurrentArmy.
#include <QDialog>
#include <map>

#include "kit/window_context_ui.h"
#include "orders/army_orders_page.h"

class QLabel;
class QRadioButton;

namespace corvane {
namespace kit {
class ListPanel;
}

class ArmyOrdersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ArmyOrdersWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void optionClicked(int option);
    void targetClicked(int value);
    void finish();

    WindowContext& c_;
    QLabel* orders_;
    std::map<int, QRadioButton*> options_;
    kit::ListPanel* targets_;
};

class GroupOrdersWindow : public QDialog {
    Q_OBJECT
public:
    explicit GroupOrdersWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    const GroupOrderState& state() const { return state_; }

public slots:
    void reject() override;  // Esc and close: back to the army, as "Return to Active Army"

protected:
    void showEvent(QShowEvent* e) override;

private:
    void optionClicked(int k);
    void civiliansClicked(int power);
    void toArmy();
    void toWorld();

    WindowContext& c_;
    GroupOrderState state_;
    QLabel *explanation_, *orders_;
    std::map<int, QRadioButton*> options_;
    kit::ListPanel* targets_;
};

}  // namespace corvane
