#pragma once
// The three small modal windows that compare the power with the others and with itself: the
// top-five rankings (frmTop5, one per ranking), the player rating and the world breakdown.
// Each fills itself whenever it becomes active and closes with "Close".
#include <QDialog>
#include <array>

#include "kit/list_ui.h"
#include "kit/window_context_ui.h"

class QLabel;

namespace corvane {

class RankingWindow : public QDialog {
    Q_OBJECT
public:
    explicit RankingWindow(WindowContext& context, QWidget* parent = nullptr);
    // 1-8 as the rankings are numbered (RankingOfMenuEntry maps the menu's order).
    void setRanking(int ranking) { ranking_ = ranking; }
    void refresh();
    kit::ListPanel& list() { return *list_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    int ranking_ = 0;
    kit::ListPanel* list_;
};

class PlayerRatingWindow : public QDialog {
    Q_OBJECT
public:
    explicit PlayerRatingWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    QLabel *took_, *now_, *rating_;
};

class WorldBreakdownWindow : public QDialog {
    Q_OBJECT
public:
    explicit WorldBreakdownWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    std::array<QLabel*, 4> counts_{};
};

}  // namespace corvane
