/*
 * Watches the whole application for the first widget paint, then prints the monotonic time once
 * from a zero-delay timer.
 */
#include "framework/app/FirstPaintStamp.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class Watch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            // Removed first so that later paints add no second line; deletion is deferred because
            // the filter is still running.
            qApp->removeEventFilter(this);
            deleteLater();
            // The paint ends and the window is flushed before the loop's
            // next turn.
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                // 2 s and 5 ns print as 2000000005.
                std::fprintf(stderr, "first paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stderr);
            });
        }
        return false;
    }
};

} // namespace

void FirstPaintStamp::InstallWhenAsked()
{
    if (!qEnvironmentVariableIsSet("QM_FIRST_PAINT_STAMP"))
        return;
    qApp->installEventFilter(new Watch(qApp));
}
