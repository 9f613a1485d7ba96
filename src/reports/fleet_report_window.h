#pragma once
// The fleet report frmComRepNav, the army report frmComRepArm, the ship list of a place
// frmComShipList and the army list of a world frmComArmyList: a table over the units, a click on
// an own unit opens its view.
#include <QDialog>

#include "kit/window_context_ui.h"
#include "reports/fleet_report_page.h"

class QAction;
class QMenuBar;
class QPushButton;
class QVBoxLayout;

namespace corvane {
namespace kit {
class ListPanel;
}

// What the four windows share: a table with a find box and the opening of a unit's view.
class UnitListWindow : public QDialog {
    Q_OBJECT
public:
    virtual void refresh() = 0;
    kit::ListPanel* list() const { return list_; }

protected:
    UnitListWindow(WindowContext& context, const char* name, const char* listName);
    void showEvent(QShowEvent* e) override;
    virtual void activate() {}
    virtual void opened();  // after showing: where the list starts
    virtual Go choose(int unit) = 0;
    // A chosen row: its view, or the message the page gives instead.
    void follow(const Go& go);
    // The Return path of a report that took the view's place: close, show the view again.
    void returnToView();

    WindowContext& c_;
    QVBoxLayout* root_;
    kit::ListPanel* list_;
};

class FleetReportWindow : public UnitListWindow {
    Q_OBJECT
public:
    explicit FleetReportWindow(WindowContext& context);
    void refresh() override;
    ReportMode mode() const { return mode_; }

protected:
    void activate() override;
    void opened() override;
    Go choose(int unit) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override;  // Esc and the close box: Return

private:
    ReportMode mode_ = ReportMode::Details;
    QAction* type_;
};

class ArmyReportWindow : public UnitListWindow {
    Q_OBJECT
public:
    explicit ArmyReportWindow(WindowContext& context);
    void refresh() override;

protected:
    void activate() override;
    void opened() override;
    Go choose(int unit) override;
    void hideEvent(QHideEvent* e) override;
    void reject() override;  // Esc and the close box: Return

private:
    ReportMode mode_ = ReportMode::Details;
    QAction* type_;
};

class ShipListWindow : public UnitListWindow {
    Q_OBJECT
public:
    explicit ShipListWindow(WindowContext& context);
    void setPlace(int place) { place_ = place; }
    void refresh() override;

protected:
    Go choose(int unit) override;

private:
    int place_ = 0;
    int world_ = 0;
    QPushButton* worldButton_;
};

class ArmyListWindow : public UnitListWindow {
    Q_OBJECT
public:
    explicit ArmyListWindow(WindowContext& context);
    void refresh() override;

protected:
    Go choose(int unit) override;
};

}  // namespace corvane
