// The yardstick for the start-up benchmark: the smallest Qt program that shows a window. Prints
// "shown <CLOCK_MONOTONIC ns>" once its window has painted for the first time, then ends.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaintReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QTimer::singleShot(0, qApp, [] {
                timespec t{};
                clock_gettime(CLOCK_MONOTONIC, &t);
                std::printf("shown %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, e);
    }

private:
    bool posted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Hello");
    FirstPaintReporter reporter;
    label.installEventFilter(&reporter);
    label.show();
    return app.exec();
}
