#pragma once
// frmSchedRoute: the scheduled route of CurrentShip, chosen among the routes of its system, and
// frmCreateRoute, which makes a new route there. Both modal, opened after the ship's order
// became a scheduled route.
#include <QDialog>

#include "kit/window_context_ui.h"
#include "orders/route_page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {
namespace kit {
class ListPanel;
}

class RouteWindow : public QDialog {
    Q_OBJECT
public:
    explicit RouteWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();
    static constexpr char kCreateWindow[] = "frmCreateRoute";

protected:
    void showEvent(QShowEvent* e) override;

private:
    void routeClicked(int route);
    void assign();
    void create();

    WindowContext& c_;
    QLabel* active_;
    QLineEdit *start_, *end_;
    QPushButton *assign_, *create_;
    kit::ListPanel* routes_;
};

class CreateRouteWindow : public QDialog {
    Q_OBJECT
public:
    explicit CreateRouteWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void finish();

    WindowContext& c_;
    RouteDraft draft_;
    QLineEdit *name_, *start_, *end_;
    kit::ListPanel *startList_, *endList_;
};

}  // namespace corvane
