// Quitting ends the process as soon as the event loop has returned: the
// windows, the sound output and the desktop connection are not torn down
// one by one (which takes a second or more on some desktops), and the exit
// code is the loop's.
#include "ui/app/application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int teardownpipe = -1;

// Runs only in an ordinary teardown of the process.
void saysteardown()
{
    if (teardownpipe >= 0)
        (void)!write(teardownpipe, "t", 1);
}

} // namespace

TEST(Quitting, EndsTheProcessWithoutTearingItDown)
{
    QGuiApplication::clipboard()->clear();
    if (QGuiApplication::clipboard()->ownsClipboard())
        GTEST_SKIP() << "this platform keeps the cleared clipboard as its own";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(out[0]);
        teardownpipe = out[1];
        std::atexit(saysteardown);
        finishapplication(7);
        _exit(99); // finishapplication came back
    }
    close(out[1]);
    char c = 0;
    const ssize_t n = read(out[0], &c, 1);
    close(out[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "the loop's exit code, at once";
    EXPECT_EQ(n, 0) << "no teardown ran";
}
