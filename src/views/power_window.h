#pragma once
// frmPower, the power home page: the signed-in power's standing, the power-level orders, the
// diplomatic messages and the submission of orders. Refilled from the tables each time it
// becomes active, so changes made elsewhere show when it comes back; the time left to the
// deadline counts down while it is shown.
#include <QMainWindow>
#include <array>
#include <functional>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"
#include "views/power_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace corvane {

class PowerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PowerWindow(WindowContext& context, QWidget* parent = nullptr);

    // Fills every figure of the page and makes the home page the view to return to.
    void refresh();
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void submit();
    void openHomeworld();
    void clearPublicWorks();
    // The time left to the deadline, in lblTimeLeft and, while it warns, in the title.
    void showTimeLeft(const DeadlineCountdown& t);

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    // The state a failed write was last tried in, so that the player hears of it once.
    std::tuple<int, int, int> failedClear_{-1, -1, -1};

    QLabel *power_, *turn_, *gameId_, *vp_, *treasury_, *techTotal_, *reputation_, *homeworld_, *world_;
    std::array<QLabel*, 11> tech_{};
    std::array<QLabel*, 3> pictures_{};
    QLabel *population_, *worlds_, *industry_, *ships_, *starShips_, *armies_;
    QLabel *maintenance_, *lifeSupport_, *research_, *publicWorksCost_;
    QLabel *dipType_, *turnLength_, *lastSub_;
    QLabel* oldTurn_ = nullptr;
    QLabel* damaged_ = nullptr;
    QComboBox* allies_;
    QLineEdit *dlDate_, *dlTime_;
    QLabel* timeLeft_ = nullptr;
    QTimer* countdown_ = nullptr;  // once a minute while the page is shown
    // The order buttons and the windows they open, enabled when the window is part of the program.
    std::vector<std::pair<QPushButton*, std::string>> orderButtons_;
    QPushButton *chooseHomeworld_, *colors_, *researchOrders_, *publicWorks_, *ally_, *transTreas_, *transTech_,
        *messages_, *submit_, *scenario_;
};

}  // namespace corvane
