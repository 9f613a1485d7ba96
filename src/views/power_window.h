#pragma once
// frmPower, the power home page: the signed-in power's standing, the power-level orders, the
// diplomatic messages and the submission of orders. Refilled from the tables each time it
// becomes active, so changes made elsewhere show when it comes back.
#include <QMainWindow>
#include <array>
#include <functional>

#include "seams/dialogs.h"
#include "data/session.h"
#include "seams/transfers.h"
#include "views/navigation_ui.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class PowerWindow : public QMainWindow {
    Q_OBJECT
public:
    PowerWindow(Session& s, Dialogs& dialogs, Program& program, Transfers& transfers, Progress& progress,
                QWidget* parent = nullptr);

    // Fills every figure of the page and makes the home page the view to return to.
    void refresh();
    // The views the menu and the page switch between; the home page is one of them.
    ViewSwitcher& views() { return views_; }
    NavigationMenu& navigation() { return *menu_; }
    // The clock of the submission tool tip (days since 30 December 1899).
    void setClock(std::function<double()> now) { now_ = std::move(now); }
    // Shown beside uploads and hidden when the player gives one up.
    void setStatusLog(StatusLog* log) { status_ = log; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void submit();
    void openHomeworld();

    Session& s_;
    Dialogs& dialogs_;
    Program& program_;
    Transfers& transfers_;
    Progress& progress_;
    StatusLog* status_ = nullptr;
    ViewSwitcher views_;
    NavigationMenu* menu_ = nullptr;
    std::function<double()> now_;
    bool refreshing_ = false;

    QLabel *power_, *turn_, *gameId_, *vp_, *treasury_, *techTotal_, *reputation_, *homeworld_, *world_;
    std::array<QLabel*, 11> tech_{};
    std::array<QLabel*, 3> pictures_{};
    QLabel *population_, *worlds_, *industry_, *ships_, *starShips_, *armies_;
    QLabel *maintenance_, *lifeSupport_, *research_, *publicWorksCost_;
    QLabel *dipType_, *turnLength_, *lastSub_;
    QLabel* oldTurn_ = nullptr;
    QComboBox* allies_;
    QLineEdit *dlDate_, *dlTime_;
    QPushButton *chooseHomeworld_, *colors_, *researchOrders_, *publicWorks_, *ally_, *transTreas_, *transTech_,
        *messages_, *submit_, *scenario_;
};

}  // namespace corvane
