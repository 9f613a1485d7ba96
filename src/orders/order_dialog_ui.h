#pragma once
// The frame every modal order window shares: no close box, "Confirm Orders and Exit" as the one
// way out (Esc and the window manager's close take it too), a refill on every activation and
// after every click.
#include <QDialog>
#include <functional>

#include "kit/window_context_ui.h"
#include "seams/colours.h"

class QAbstractButton;
class QPushButton;

namespace corvane {

inline constexpr Rgb kGreyOption{128, 128, 128};

class OrderDialog : public QDialog {
    Q_OBJECT
public:
    OrderDialog(WindowContext& context, const char* objectName, QWidget* parent = nullptr);
    virtual void refresh() = 0;
    // What cmdFinished does: closes, unless the window's own check keeps it open.
    virtual void finish();
    void reject() override { finish(); }

protected:
    void showEvent(QShowEvent* e) override;
    // A click: runs one action when idle, tells its outcome, refills the window.
    void act(const std::function<Outcome()>& action);
    QPushButton* finishedButton();
    // Normal, grey or red text for an option that stays clickable (the handler decides).
    static void Look(QWidget* option, const Rgb* colour);

    WindowContext& c_;
    Session& s_;

private:
};

}  // namespace corvane
