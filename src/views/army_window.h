#pragma once
// The army view: one of the power's own corps, its figures, orders and the steps through the army.
#include <QMainWindow>
#include <array>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"

class QLabel;
class QPushButton;

namespace corvane {

class ArmyWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ArmyWindow(WindowContext& context, QWidget* parent = nullptr);

    // Names a still unnamed army first, then fills the view.
    void display();
    void refresh();
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void step(bool forward, bool sameWorld);
    void changeOrders();
    void open(const char* window, bool modal);  // hides this view first

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    int army_ = 0, world_ = 0, system_ = 0;

    QLabel *picture_, *caption_, *type_, *experience_, *location_, *systemLine_, *orders_;
    std::array<QLabel*, 3> tech_{};
    QPushButton *orders_b_, *group_, *world_b_, *system_b_, *prevLoc_, *nextLoc_, *report_, *prev_, *next_, *power_;
};

}  // namespace corvane
