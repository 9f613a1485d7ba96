#pragma once
// The small progress window of the loader and the transfer jobs: a two-line title, a percentage
// and a row of twenty blue cells, one for every five percent.
#include <QWidget>
#include <array>

#include "seams/dialogs.h"

class QLabel;

namespace corvane {

class ProgressWindow : public QWidget, public Progress {
    Q_OBJECT
public:
    static constexpr int kCells = 20;

    explicit ProgressWindow(QWidget* parent = nullptr);
    ~ProgressWindow() override;

    // Lines may be separated by "\r", "\n" or "\r\n".
    void setTitle(const std::string& title) override;
    // Values outside 0-100 are held to the nearest end.
    void setValue(int percent) override;
    void show() override;
    void hide() override;

    int value() const { return value_; }
    QString valueText() const { return QString::number(value_); }

protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void flush();
    void releaseCursor();

    QLabel* title_;
    QLabel* percent_;
    std::array<QWidget*, kCells> cells_{};
    int value_ = 0;
    bool cursorSet_ = false;
};

}  // namespace corvane
