#pragma once
// For the start-up benchmark: once the watched window has painted for the first time, prints
// "shown <CLOCK_MONOTONIC ns>" and ends the run. Header only, so that the benchmark's one-label
// yardstick uses the same measure without linking the client.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

namespace corvane::kit {

class FirstPaintReporter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !posted_) {
            posted_ = true;
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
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

}  // namespace corvane::kit
