#pragma once
// The list reports of the "Reports" menu: planetary defenses, visible worlds, visible systems,
// industrial, trade and diplomatic. Each shows a caption, one list and its own figures; a click
// on a row opens the view of its world or system; "Return" goes back to the view the report
// was opened from. Each report opens at the row it was left at.
#include <QWidget>
#include <array>

#include "kit/list_ui.h"
#include "kit/window_context_ui.h"

class QLabel;
class QPushButton;

namespace corvane {

class ReportWindow : public QWidget {
    Q_OBJECT
public:
    // Fills the caption, the list and the figures from the tables.
    void refresh();
    kit::ListPanel& list() { return *list_; }

protected:
    using RowMember = int Session::ReportRows::*;
    // `rowsView`: what a row click opens (View::Power for nothing).
    ReportWindow(WindowContext& context, const char* name, const char* title, RowMember firstRow, View rowsView);
    // The report's own content: sets the caption and returns the list.
    virtual ListContent fill(QLabel& caption) = 0;
    // Where a report puts its own figures, between the list and the Return button.
    QWidget* footer() const { return footer_; }

    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    WindowContext& c_;

private:
    void exitReport();
    void open(int unit);

    RowMember firstRow_;
    View rowsView_;
    QLabel* caption_;
    kit::ListPanel* list_;
    QWidget* footer_;
    QPushButton* exit_;
    bool leaving_ = false;
};

class DefenseReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit DefenseReportWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;
};

class VisibleWorldsWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit VisibleWorldsWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;
};

class VisibleSystemsWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit VisibleSystemsWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;
};

class IndustryReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit IndustryReportWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;

private:
    QLabel *treasury_, *income_, *expenses_, *total_;
};

class TradeReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit TradeReportWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;

private:
    QLabel* total_;
};

class DiplomaticReportWindow : public ReportWindow {
    Q_OBJECT
public:
    explicit DiplomaticReportWindow(WindowContext& c);

protected:
    ListContent fill(QLabel& caption) override;
};

}  // namespace corvane
