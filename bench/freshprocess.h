#pragma once

// What the benchmarks of a whole fresh process share (first paint, quit):
// the program started as it starts for a user, run in a child process of
// this one, which prints one time stamp on its standard output.

#include "ui/app/application.h"
#include "ui/app/menu.h"
#include "ui/app/window1.h"
#include "ui/dialogs/registerall.h"

#include "core/hooks.h"

#include <QEvent>
#include <QMetaObject>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace bench {

inline long long monotonicns()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// The program's own application object that runs `then` once, right after
// the end of the first paint of the plot canvas.
class AfterFirstPaint : public App {
public:
    AfterFirstPaint(int& argc, char** argv, std::function<void(App&)> then)
        : App(argc, argv)
        , m_then(std::move(then))
    {
    }
    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool canvaspaint
            = event->type() == QEvent::Paint && receiver->objectName() == QLatin1String("Canvas1");
        const bool handled = App::notify(receiver, event);
        if (canvaspaint && m_then) {
            const auto then = std::move(m_then);
            m_then = nullptr;
            then(*this);
        }
        return handled;
    }

private:
    std::function<void(App&)> m_then;
};

// Prints the monotonic time on standard output, for the parent to read.
inline void printstamp()
{
    std::printf("%lld\n", monotonicns());
    std::fflush(stdout);
}

// The program as runapplication starts it: start values, the door to the
// dialogs, the menus, the main window and the opening (the introduction).
// The caller runs the event loop.
inline void startprogram(App& app)
{
    hooks::setMessageHandler([](const QString&) {});
    dialogs::registerAll();
    installshellservices();
    Menu();
    Window1::instance();
    QMetaObject::invokeMethod(&app, &openingevent, Qt::QueuedConnection);
}

// One run of `self child` in a fresh process: the monotonic time just before
// the fork, the time stamp the child printed and the time just after it
// ended. Empty when the child printed nothing.
struct ChildRun {
    long long forked = 0;
    long long stamp = 0;
    long long ended = 0;
};

inline std::optional<ChildRun> runchild(const char* self)
{
    int out[2];
    if (pipe(out) != 0)
        return std::nullopt;
    ChildRun run;
    run.forked = monotonicns();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        // The platform's notes are no part of the figures.
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, 2);
        execl(self, self, "child", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    run.ended = monotonicns();
    if (text.empty())
        return std::nullopt;
    run.stamp = std::stoll(text);
    return run;
}

} // namespace bench
