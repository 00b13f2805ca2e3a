#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <sys/resource.h>

// Ends the process once the watched window has been painted for the first time, printing the
// peak resident memory in KiB and the processor time used (user and system) in microseconds.
class FirstPaintProbe : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                const auto micro = [](const timeval& time) {
                    return time.tv_sec * 1000000L + time.tv_usec;
                };
                std::printf("peak_rss_kib %ld\ncpu_us %ld\n", usage.ru_maxrss,
                            micro(usage.ru_utime) + micro(usage.ru_stime));
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};
