#pragma once
// frmPrintData: writes what the power knows into a text file. Each button writes a fresh file
// to the destination in its field and closes the window; Browse picks another destination.
#include <QDialog>
#include <functional>

#include "kit/window_context_ui.h"

class QLineEdit;

namespace corvane {

class PrintDataWindow : public QDialog {
    Q_OBJECT
public:
    explicit PrintDataWindow(WindowContext& context, QWidget* parent = nullptr);
    // Sets the default destination again.
    void refresh();
    // Asks for a file to save to, starting at `current`; "" for Cancel. A save dialog unless a
    // test puts its own answer here.
    std::function<QString(QWidget* parent, const QString& current)> chooseFile;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void write(int button);

    WindowContext& c_;
    QLineEdit* file_;
};

}  // namespace corvane
