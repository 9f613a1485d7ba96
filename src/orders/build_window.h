#pragma once
// frmOrdBuild: the build order of CurrentWorld. Narrow with the main options; wide with the army
// corps frame beside them after an army choice.
#include <map>

#include "orders/order_dialog_ui.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace corvane {

class BuildWindow : public OrderDialog {
    Q_OBJECT
public:
    explicit BuildWindow(WindowContext& context, QWidget* parent = nullptr);
    // Shows the window modally for CurrentWorld, or says why it may not open.
    void open();
    void refresh() override;
    bool wide() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void choose(int option);
    void setWide(bool wide);

    int idleFactoryShips_ = 0;
    QLabel *prodCap_, *curBuild_, *progress_;
    QGroupBox* armyFrame_;
    std::map<int, QRadioButton*> options_;
};

}  // namespace corvane
