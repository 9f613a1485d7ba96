#pragma once
// The visited-systems view: a system the power's ships have been to but where it has nothing now.
#include <QMainWindow>
#include <array>

#include "kit/window_context_ui.h"
#include "views/navigation_ui.h"

class QLabel;
class QPushButton;

namespace corvane {

class VisitedWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VisitedWindow(WindowContext& context, QWidget* parent = nullptr);

    void refresh();
    NavigationMenu& navigation() { return *menu_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void clickJump(int place);
    void goHome();

    WindowContext& c_;
    Session& s_;
    NavigationMenu* menu_ = nullptr;
    int system_ = 0;
    QLabel *caption_, *visit_, *worlds_;
    std::array<QPushButton*, 6> jumps_{};
    QPushButton* exit_;
};

}  // namespace corvane
