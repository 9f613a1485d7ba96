#pragma once
// The ship view: one of the power's own ships, its figures, orders and the steps through the fleet.
#include <QMainWindow>
#include <array>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"

class QLabel;
class QPushButton;

namespace corvane {

class ShipWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ShipWindow(WindowContext& context, QWidget* parent = nullptr);

    // Names a still unnamed ship first, then fills the view.
    void display();
    void refresh();
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void build();
    void step(bool forward, int mode);
    void openSquadron();
    void openModal(const char* window, bool hideFirst);

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    int ship_ = 0, world_ = 0, system_ = 0, squadron_ = 0;

    QLabel *picture_, *caption_, *travel_, *cargo_, *experience_, *damage_, *location_, *systemLine_, *orders_,
        *history_, *squadronLine_;
    std::array<QLabel*, 5> tech_{};
    QPushButton *orders_b_, *squad_, *world_b_, *system_b_, *fleet_, *power_;
    QPushButton *next_, *prev_, *nextLoc_, *prevLoc_, *nextOrderless_, *prevOrderless_;
};

}  // namespace corvane
