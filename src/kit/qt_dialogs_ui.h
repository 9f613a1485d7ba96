#pragma once
// Message boxes with OK, OK / Cancel or Yes / No. Title and text are shown exactly as given and
// always as plain text: they often carry names typed by other players.
#include <QPointer>
#include <QWidget>

#include "seams/dialogs.h"

class QMessageBox;

namespace corvane {

class QtDialogs : public Dialogs {
public:
    // Without a parent the boxes centre on the window that is active when they open.
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void inform(const std::string& title, const std::string& text) override;
    bool okCancel(const std::string& title, const std::string& text) override;
    bool yesNo(const std::string& title, const std::string& text) override;
    std::optional<std::string> askText(const std::string& title, const std::string& prompt, const std::string& current,
                                       int maxBytes) override;

private:
    int run(QMessageBox& box);
    QWidget* parentWidget() const;

    QPointer<QWidget> parent_;
};

}  // namespace corvane
