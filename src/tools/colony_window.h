#pragma once
// The colony tools: frmComColCalc, the colony output calculator, and frmComDistColMods, the
// distant colony modifiers of the world last viewed. Both are modal over the browsing views.
#include <QDialog>
#include <array>

#include "kit/window_context_ui.h"
#include "tools/colony_page.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class ColonyCalcWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColonyCalcWindow(WindowContext& context, QWidget* parent = nullptr);
    // Starts over: all boxes 0 but a resource potential of 1.
    void start();
    void refresh();
    // Exit, Esc and the close box: hide and go back to the view the calculator was opened from.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void edited(int box);
    void calculate();

    enum class Readiness { Incomplete, Complete, Shown };
    WindowContext& c_;
    ColonyValues values_ = ColonyCalcStart();
    Readiness readiness_ = Readiness::Incomplete;
    int resultBox_ = -1;
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* calc_;
};

class ColonyModifiersWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColonyModifiersWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    std::array<QLabel*, kColonyModifierRows + 1> descr_{}, values_{};
    QLabel *explanation_, *percent_, *explanation2_;
};

}  // namespace corvane
