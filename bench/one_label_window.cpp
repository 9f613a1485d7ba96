// The yardstick for the start-up benchmark: the smallest Qt program that shows a window. Prints
// "shown <CLOCK_MONOTONIC ns>" once its window has painted for the first time, then ends.
#include <QApplication>
#include <QLabel>

#include "kit/first_paint_ui.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Hello");
    corvane::kit::FirstPaintReporter reporter;
    label.installEventFilter(&reporter);
    label.show();
    return app.exec();
}
