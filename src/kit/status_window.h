#pragma once
// "Communications Link Status": the lines the FTP engine reports while it talks to the game host.
#include <QWidget>

#include "seams/dialogs.h"

class QListWidget;

namespace corvane {

class StatusWindow : public QWidget, public StatusLog {
    Q_OBJECT
public:
    explicit StatusWindow(QWidget* parent = nullptr);

    void clear() override;
    void add(const std::string& line) override;  // shown as plain text, newest line in view
    void show() override;
    void hide() override;

    QStringList lines() const;

private:
    QListWidget* list_;
};

}  // namespace corvane
