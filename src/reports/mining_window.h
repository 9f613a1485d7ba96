#pragma once
// frmComRepMine: how the mining figure of CurrentWorld comes about. Modal over the world view;
// "Exit" only hides it.
#include <QDialog>
#include <array>

#include "kit/window_context_ui.h"

class QLabel;

namespace corvane {

class MiningReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit MiningReportWindow(WindowContext& context, QWidget* parent = nullptr);
    void refresh();

protected:
    void showEvent(QShowEvent* e) override;

private:
    WindowContext& c_;
    QLabel* caption_;
    std::array<QLabel*, 6> figures_{};
    QLabel *next_, *last_;
};

}  // namespace corvane
