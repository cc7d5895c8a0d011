/*
 * Drives the update window from the version check to the saved archive against the loopback
 * server, and compares exact messages, button states, files left in the folder and request counts.
 * A test sets its routes first, then opens the window or calls startdownload, then pumps events
 * until the window reports that it is done. Tests that need other limits take the installed
 * settings out, change a few fields and install them again; the fixture restores the original
 * ones. The tables of cases share one fixture, so a round has to close its window, and wait until
 * it is gone, before the next one opens.
 */
#include "update_fixture.h"

#include "common/testarchive.h"

#include "ui/dialogs/update/httpsget.h"
#include "ui/dialogs/update/windowdownload.h"

#include "core/module1.h"
#include "ui/common/shell.h"
#include "ui/controls.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>

#include <csignal>
#include <optional>
#include <sys/resource.h>

namespace {

// The expected texts use CR LF because message() turns the label's line breaks into that form. The
// running version they name is the one SetUp puts into M.versiontext.
const QString eol = QStringLiteral("\r\n");
const QString uptodate = "You are running version 6.50 March 7, 2024." + eol + eol
    + "This 64 bit version of Vemra is up to date.";
const QString newer = "The newest version is 6.51 May 2, 2025." + eol
    + "You are running version 6.50 March 7, 2024." + eol + eol
    + "Download latest version to desktop?";
const QString webpage
    = "There is a problem with the update link." + eol + "Please use a browser to access link.";
const QString nonetwork = "Web connection was unsuccessful." + eol
    + "Please check network or use a browser to access link.";
const QString untrusted = "The update site's certificate was not accepted." + eol
    + "Please use a browser to access link.";
const QString incomplete = "The download did not complete and was removed." + eol
    + "Please try again or use a browser to access link.";
const QString notarchive = "The file received is not the program archive and was removed." + eol
    + "Please use a browser to access link.";
const QString notintime = "The update site did not answer in time." + eol
    + "Please try again later or use a browser to access link.";
const QString cutshort = "The update site sent an incomplete reply." + eol
    + "Please try again later or use a browser to access link.";
const QString toolarge = "The file offered is too large to be the program archive and was not kept."
    + eol + "Please use a browser to access link.";
const QString diskfull
    = "The archive could not be saved to the desktop." + eol + "The disk is full.";
// The path is shown with the platform's own separators, so it is converted here in the same way
// before the comparison.
QString unverified(const QString& path)
{
    return "The archive could not be verified, so it was not opened." + eol + "It was saved as "
        + QDir::toNativeSeparators(path) + ".";
}

QByteArray readfile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A shell script framed as a zip archive: a local file header at the start
// and an end record at the end, as the archive check looks for them.
QByteArray framedscript()
{
    // The end record is its signature of 4 bytes and 18 zero bytes, 22 in all, which is the size
    // of a zip end record without a comment. It claims no entries, so the frame holds although
    // nothing inside is an archive.
    return QByteArray("PK\x03\x04", 4) + "#!/bin/sh\necho hello\n" + QByteArray("PK\x05\x06", 4)
        + QByteArray(18, '\0');
}

} // namespace

using UpdateWindow = UpdateTest;

namespace {
// At namespace scope because a Qt message handler is a plain function and cannot capture a test's
// variables.
QStringList traced;
void tracehandler(QtMsgType, const QMessageLogContext&, const QString& text)
{
    // Messages other than the window's own tracking lines are dropped while the handler is
    // installed.
    if (text.startsWith(QStringLiteral("Tracking on: WindowDownload")))
        traced << text;
}
} // namespace

TEST_F(UpdateWindow, OpensWithItsControlsInPlaceAndTheLinkBesideTheMainWindow)
{
    online = false; // no request: the start state stays in view
    M.tracking = true;
    traced.clear();
    // The handler is in place for the opening alone and is removed before the first assertion, so
    // a failing one cannot leave it behind for other tests.
    const QtMessageHandler previous = qInstallMessageHandler(tracehandler);
    WindowDownload* w = open();
    qInstallMessageHandler(previous);
    ASSERT_NE(w, nullptr);
    // Comparing the whole list also proves that the opening is traced once, not twice.
    EXPECT_EQ(traced, QStringList { "Tracking on: WindowDownload.Opening" });
    EXPECT_EQ(w->windowTitle(), "Update");
    EXPECT_EQ(w->size(), QSize(370, 200));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w->isModal());

    // The expected start state of one control. visible is what isVisibleTo reports, which depends
    // on the control's own hidden flag and not on whether the window is on the screen.
    struct Place {
        QWidget* control;
        const char* name;
        QRect rect;
        bool visible;
    };
    const Place places[] = {
        { control<QProgressBar>(w, "ProgressBar1"), "ProgressBar1", { 18, 155, 335, 20 }, false },
        { control<QLabel>(w, "StaticText2"), "StaticText2", { 18, 124, 248, 35 }, false },
        { control<QLabel>(w, "StaticText1"), "StaticText1", { 17, 43, 341, 75 }, true },
        { control<QPushButton>(w, "PushButton1"), "PushButton1", { 192, 110, 75, 20 }, true },
        { control<QPushButton>(w, "PushButton2"), "PushButton2", { 273, 110, 85, 20 }, false },
        { control<QLabel>(w, "StaticText3"), "StaticText3", { 17, 13, 100, 20 }, true },
        { control<QLineEdit>(w, "EditField1"), "EditField1", { 14, 173, 342, 22 }, true },
        { control<QLabel>(w, "Label1"), "Label1", { 280, 4, 88, 38 }, true },
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->objectName(), p.name);
        EXPECT_EQ(p.control->geometry(), p.rect) << p.name;
        EXPECT_EQ(p.control->isVisibleTo(w), p.visible) << p.name;
    }
    EXPECT_EQ(control<QLabel>(w, "StaticText3")->text(), "Vemra");
    EXPECT_TRUE(control<QLabel>(w, "StaticText3")->font().bold());
    EXPECT_EQ(control<QLabel>(w, "StaticText2")->text(),
        "Downloading to desktop...\nThis window will close when finished.");
    EXPECT_EQ(control<QPushButton>(w, "PushButton1")->text(), "Close");
    EXPECT_EQ(control<QPushButton>(w, "PushButton2")->text(), "Download");
    EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isDefault());
    EXPECT_EQ(control<QLabel>(w, "Label1")->font().pixelSize(), 12);
    // One line break, so the label has two lines.
    EXPECT_EQ(control<QLabel>(w, "Label1")->text().count('\n'), 1);
    // Both requesters are looked up by object name among the window's children: one serves the
    // version check, the other the archive.
    for (const char* name : { "FileDownloader", "Checker" })
        EXPECT_NE(w->findChild<HttpsGet*>(QString::fromLatin1(name)), nullptr) << name;

    // The link shows even without a network; the left edge is sidegap
    // pixels right of the main window's.
    EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), server->base());
    EXPECT_EQ(message(w), nonetwork);
    EXPECT_EQ(w->geometry().x(), shell::maincontent().x() + M.sidegap);
    // A completed handshake would be counted even if no request followed, so zero is a stricter
    // test than looking at the hits.
    EXPECT_EQ(server->handshakes(), 0);

    // Escape presses no button and leaves the window open.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(WindowDownload::ifopen(), w);
}

TEST_F(UpdateWindow, TheVersionFileDecidesTheMessageAndOnlyAVersionTextIsCompared)
{
    struct Case {
        const char* what;
        Route route;
        QString message;
        bool offered; // "Later" and Download shown
    };
    // The cases fall into three groups: a version equal to, above or below the running one; a
    // reply that is no version text; and the same kinds of body sent with other framing. "10.00"
    // tells the two ways of comparing apart: as text it sorts before "6.50", as a version it is
    // higher. The 404 with the body "6.51" shows that the status counts before the body does.
    const Case cases[] = {
        { "equal", { 200, "6.50 March 7, 2024" }, uptodate, false },
        { "equal, with a line end", { 200, "6.50 March 7, 2024\r\n" }, uptodate, false },
        { "greater", { 200, "6.51 May 2, 2025" }, newer, true },
        { "smaller", { 200, "6.49 January 1, 2024" },
            "You are running version 6.50 March 7, 2024" + eol
                + "which is newer than online 6.49 January 1, 2024.",
            false },
        { "greater as a version, smaller as text", { 200, "10.00" },
            "The newest version is 10.00." + eol + "You are running version 6.50 March 7, 2024."
                + eol + eol + "Download latest version to desktop?",
            true },
        { "empty body", { 200, "" }, webpage, false },
        { "HTML 404", { 404, "<html><body><h1>404 Not Found</h1></body></html>" }, webpage, false },
        { "plain 404", { 404, "Not Found" }, webpage, false },
        { "404 whose body looks like a version", { 404, "6.51" }, webpage, false },
        { "HTML page with status 200", { 200, "<!DOCTYPE html><p>moved</p>" }, webpage, false },
        { "garbage", { 200, "\x01\x02\xff" }, webpage, false },
        { "far too long", { 200, "6.51 " + QByteArray(100000, 'x') }, webpage, false },
        { "far too long, in chunks", { 200, QByteArray(100000, '7'), Route::Send::Chunked },
            webpage, false },
        { "equal, in chunks", { 200, "6.50 March 7, 2024", Route::Send::Chunked }, uptodate,
            false },
        { "more than a date after the version",
            { 200, "6.99 please visit http://evil.example/ to download the real thing." }, webpage,
            false },
        { "a header that never ends", { 200, "6.51", Route::Send::EndlessHead }, webpage, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the route of the previous case; the address stays the same.
        server->route("vemra_version.txt", c.route);
        WindowDownload* w = open();
        ASSERT_NE(w, nullptr);
        // No event has run since the opening, so the reply cannot have been handled yet and the
        // waiting text must still be there.
        EXPECT_EQ(message(w), "Checking...");
        ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
        EXPECT_EQ(message(w), c.message);
        // The message can contain text from the server. As plain text, markup in it would be shown
        // and not interpreted.
        EXPECT_EQ(control<QLabel>(w, "StaticText1")->textFormat(), Qt::PlainText);
        EXPECT_EQ(control<QPushButton>(w, "PushButton1")->text(), c.offered ? "Later" : "Close");
        EXPECT_EQ(control<QPushButton>(w, "PushButton2")->isVisibleTo(w), c.offered);
        EXPECT_EQ(control<QLineEdit>(w, "EditField1")->text(), server->base());
        // For a person to look at: the window as each outcome leaves it.
        w->grab().save(testOutputDir() + "/update-" + QString(c.what).replace(' ', '-') + ".png");
        w->close();
        // Without this wait the next round could meet the window of this one.
        ASSERT_TRUE(waitfor([] { return !WindowDownload::ifopen(); }));
    }
    // One request for each case: neither a bad reply nor an endless one makes the window ask
    // again.
    EXPECT_EQ(server->hits("vemra_version.txt"), std::size(cases));
}

TEST_F(UpdateWindow, RedirectsAreFollowedOnlyWhenNoLessSafe)
{
    // To another https address of the site: followed.
    server->route("vemra_version.txt",
        { 302, "", Route::Send::Whole, server->base().toLatin1() + "current_version.txt" });
    // The redirect above leads to this name. The message for a newer version can come from here
    // alone, since the first route has an empty body.
    server->route("current_version.txt", { 200, "6.51 May 2, 2025" });
    WindowDownload* w = open();
    ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
    EXPECT_EQ(message(w), newer);
    w->close();

    // To plain http: refused, and the http server never hears of it.
    QTcpServer plain;
    // A plain TCP server is enough, as the test asks only whether anyone connects. Port 0 lets the
    // system pick a free one.
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost, 0));
    server->route("vemra_version.txt",
        { 301, "", Route::Send::Whole,
            "http://127.0.0.1:" + QByteArray::number(plain.serverPort())
                + "/classes/programs/vemra_version.txt" });
    w = open();
    ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
    // A refused redirect is reported as a problem with the link, not as a missing network.
    EXPECT_EQ(message(w), webpage);
    EXPECT_FALSE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w));
    // A connection attempt would show up only after events have run, so the test gives it time
    // before looking.
    QTest::qWait(50);
    EXPECT_FALSE(plain.hasPendingConnections());
}

TEST_F(UpdateWindow, AServerWhoseCertificateDoesNotVerifyIsRefused)
{
    // The same name and address, but a certificate nobody trusted issued.
    server = std::make_unique<LoopbackServer>(false);
    server->route("vemra_version.txt", { 200, "6.51 May 2, 2025" });
    M.updateurl = server->base();
    WindowDownload* w = open();
    ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
    EXPECT_EQ(message(w), untrusted);
    EXPECT_FALSE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w));
    // The version file was routed and ready, so no hits means that the client gave up during the
    // handshake, before it sent a request.
    EXPECT_EQ(server->hits("vemra_version.txt"), 0);
}

TEST_F(UpdateWindow, AServerThatStallsOrCutsTheReplyShortIsNamedAsTheCause)
{
    // install returns the settings in force, so installing empty ones is the way to get at them.
    // The edited copy goes back two lines further on, before any window opens.
    update::Settings s = update::install({});
    // The fixture's ten seconds would make the stalled case slow; 300 ms is still ample for a
    // reply on the loopback address.
    s.checktimeout = std::chrono::milliseconds(300);
    update::install(s);
    struct Case {
        const char* what;
        Route::Send send;
        QString message;
    };
    // Both replies announce 16 bytes and deliver 8. The one difference is whether the connection
    // then stays open or closes, and that has to decide between the two messages.
    const Case cases[] = {
        { "stalls", Route::Send::Stall, notintime },
        { "cuts short", Route::Send::CutShort, cutshort },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server->route("vemra_version.txt", { 200, "6.51 May 2, 2025", c.send });
        WindowDownload* w = open();
        // The opening has returned: the window answers while it waits.
        EXPECT_TRUE(w->checking());
        EXPECT_EQ(message(w), "Checking...");
        ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
        EXPECT_EQ(message(w), c.message);
        EXPECT_EQ(control<QPushButton>(w, "PushButton1")->text(), "Close");
        w->close();
        // The next case reuses the same name and needs a new window to start a new check.
        ASSERT_TRUE(waitfor([] { return !WindowDownload::ifopen(); }));
    }
}

TEST_F(UpdateWindow, NothingIsSentWithoutANetworkOrAnUpdateHost)
{
    online = false;
    WindowDownload* w = open();
    // Read without pumping events: being offline is decided during the opening itself.
    EXPECT_EQ(message(w), nonetwork);
    EXPECT_FALSE(w->checking());
    w->close();

    online = true;
    // The network is back, so the missing address is now the one reason left for not asking.
    M.updateurl.clear();
    w = open();
    ASSERT_TRUE(waitfor([w] { return WindowDownload::ifopen() == w; }));
    EXPECT_EQ(message(w), "Update checking is not set up in this build.");
    EXPECT_FALSE(w->checking());
    w->close();

    // Never in the clear, even when an address is given.
    M.updateurl = server->base().replace("https:", "http:");
    w = open();
    EXPECT_EQ(message(w), "Update checking is not set up in this build.");
    EXPECT_FALSE(w->checking());
    // Lets a request that was started by mistake reach the server before the count is read. The
    // count covers the whole test, so it speaks for the window without a network too.
    QTest::qWait(20);
    EXPECT_EQ(server->handshakes(), 0);
}

TEST_F(UpdateWindow, OneWindowAtATimeAndAClosedOneIsNeverReused)
{
    // The stalled reply keeps the first check running, so the second open() meets a window that is
    // still waiting.
    server->route("vemra_version.txt", { 200, "6.51 May 2, 2025", Route::Send::Stall });
    WindowDownload* w = open();
    EXPECT_EQ(open(), w); // brought to the front, no second request
    // The request has to have arrived before the window is closed, or the test would not cover a
    // reply under way.
    ASSERT_TRUE(waitfor([this] { return server->hits("vemra_version.txt") == 1; }));

    // Closed during the check: the reply is dropped and the window goes.
    QPointer<WindowDownload> gone = w;
    control<QPushButton>(w, "PushButton1")->click();
    ASSERT_TRUE(waitfor([&gone] { return gone.isNull(); }));
    // Gives a late reply to the closed window the chance to do harm, if anything still listened
    // for it.
    QTest::qWait(20);

    server->route("vemra_version.txt", { 200, "6.50 March 7, 2024" });
    w = open();
    ASSERT_NE(w, gone.data());
    EXPECT_EQ(control<QPushButton>(w, "PushButton1")->text(), "Close");
    ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
    EXPECT_EQ(message(w), uptodate);
    // One request from each of the two windows. Opening the finished one again, below, brings it
    // back and adds none.
    EXPECT_EQ(server->hits("vemra_version.txt"), 2);
    EXPECT_EQ(open(), w);
    EXPECT_EQ(server->hits("vemra_version.txt"), 2);
}

TEST_F(UpdateWindow, OnlyAVerifiedArchiveIsHandedToTheSystem)
{
    const QByteArray zip = testarchive();
    // The digest of the real archive, kept apart so that it can be published beside other contents
    // to make a mismatch.
    const Route zipdigest { 200,
        QCryptographicHash::hash(zip, QCryptographicHash::Sha256).toHex() + "  Vemra.zip\n" };
    // The three outcomes: handed to the opener; saved but not opened, for lack of a usable digest;
    // deleted because it failed or was the wrong file.
    enum class End { Opened, Kept, Removed };
    struct Case {
        const char* what;
        Route archive;
        std::optional<Route> digest; // none: the archive's own
        End end;
        QString message; // when removed
    };
    // An empty digest makes startdownload publish the hash of the routed body itself. So the first
    // 100 bytes of the archive, sent without a size, agree with their digest, and it is their form
    // that gets them removed. The framed script is the reverse: it is kept when no digest exists,
    // so its frame passes, and it is removed when the real archive's digest contradicts it.
    const Case cases[] = {
        { "whole", { 200, zip }, {}, End::Opened, {} },
        { "whole, size not announced", { 200, zip, Route::Send::NoLength }, {}, End::Opened, {} },
        { "whole, in chunks", { 200, zip, Route::Send::Chunked }, {}, End::Opened, {} },
        { "whole, no digest published", { 200, zip }, Route { 404, "Not Found" }, End::Kept, {} },
        { "whole, the digest file an error page", { 200, zip },
            Route { 200, "<html><body>Not Found</body></html>" }, End::Kept, {} },
        { "whole, the digest file cut short", { 200, zip },
            Route { 200, zipdigest.body, Route::Send::CutShort }, End::Kept, {} },
        { "a script framed as a zip, the archive's digest published", { 200, framedscript() },
            zipdigest, End::Removed, notarchive },
        { "a script framed as a zip, no digest published", { 200, framedscript() },
            Route { 404, "Not Found" }, End::Kept, {} },
        { "404", { 404, "<html><body>Not Found</body></html>" }, {}, End::Removed, webpage },
        { "cut short", { 200, zip, Route::Send::CutShort }, {}, End::Removed, incomplete },
        { "cut short, size not announced", { 200, zip.left(100), Route::Send::NoLength }, {},
            End::Removed, notarchive },
        { "not a zip", { 200, "<html><body>Download here</body></html>" }, {}, End::Removed,
            notarchive },
        { "a header that never ends", { 200, zip, Route::Send::EndlessHead }, {}, End::Removed,
            webpage },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture collects openings across all rounds, so what an earlier case recorded has to
        // go first.
        opened.clear();
        WindowDownload* w = startdownload(c.archive, c.digest);
        ASSERT_NE(w, nullptr);
        // The window may delete itself while events run; from then on w must not be used unless
        // this pointer is still set.
        QPointer<WindowDownload> window = w;
        EXPECT_TRUE(control<QProgressBar>(w, "ProgressBar1")->isVisibleTo(w));
        EXPECT_TRUE(control<QLabel>(w, "StaticText2")->isVisibleTo(w));
        EXPECT_FALSE(control<QPushButton>(w, "PushButton2")->isEnabled());
        // A kept archive closes the window, which may be gone before the
        // download is seen to have ended.
        ASSERT_TRUE(waitfor([&window] { return window.isNull() || !window->downloading(); }));
        switch (c.end) {
        case End::Opened:
            // An assertion, not an expectation, because the lines below read the first element.
            ASSERT_EQ(opened.size(), 1);
            EXPECT_EQ(opened[0].path, folder.filePath("Vemra.zip"));
            EXPECT_EQ(opened[0].bytes, zip);
            EXPECT_EQ(opened[0].value, opened[0].maximum); // the bar ends full
            EXPECT_GT(opened[0].maximum, 0);
            EXPECT_EQ(folderfiles(), QStringList { "Vemra.zip" });
            // Nobody closes the window here: it has to go by itself after the hand-over.
            ASSERT_TRUE(waitfor([&window] { return window.isNull(); }));
            break;
        case End::Kept:
            // Kept where the user is told it is, and nothing opens it.
            EXPECT_TRUE(opened.isEmpty());
            // The window must outlive a kept archive, since its message is the one place where the
            // user learns the file's path.
            ASSERT_FALSE(window.isNull());
            EXPECT_EQ(message(w), unverified(folder.filePath("Vemra.zip")));
            EXPECT_EQ(folderfiles(), QStringList { "Vemra.zip" });
            // Compared with the routed body, because in one of these cases the file is the script
            // and not the archive.
            EXPECT_EQ(readfile(folder.filePath("Vemra.zip")), c.archive.body);
            EXPECT_FALSE(control<QProgressBar>(w, "ProgressBar1")->isVisibleTo(w));
            EXPECT_FALSE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w));
            EXPECT_EQ(control<QPushButton>(w, "PushButton1")->text(), "Close");
            w->close();
            ASSERT_TRUE(waitfor([&window] { return window.isNull(); }));
            break;
        case End::Removed:
            EXPECT_TRUE(opened.isEmpty());
            EXPECT_EQ(folderfiles(), QStringList()); // not even a part file
            EXPECT_EQ(message(w), c.message);
            EXPECT_FALSE(control<QProgressBar>(w, "ProgressBar1")->isVisibleTo(w));
            EXPECT_FALSE(control<QLabel>(w, "StaticText2")->isVisibleTo(w));
            EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isEnabled());
            // Download stays on offer after a failure, unlike after a kept archive, where it is
            // hidden.
            EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w));
            w->close();
            ASSERT_TRUE(waitfor([&window] { return window.isNull(); }));
            break;
        }
        // A leftover file would make the next case save under another name, such as "Vemra
        // (2).zip", and its path checks would fail. Where nothing was kept this does nothing.
        QFile::remove(folder.filePath("Vemra.zip"));
    }
}

// A download that stalls, and one that trickles on with every gap shorter
// than the stall time, end as a check that does not answer in time does,
// with its message; the part file goes and Download can be pressed again.
TEST_F(UpdateWindow, ADownloadThatStallsOrTricklesEndsInTimeWithTheCheckMessage)
{
    using std::chrono::milliseconds;
    // stall bounds the silence between two arrivals, total the whole download. Each case makes one
    // of them short and the other 60 s, so the short one alone can end it within the time waitfor
    // allows.
    struct Case {
        const char* what;
        Route archive;
        milliseconds stall;
        milliseconds total;
    };
    const Case cases[] = {
        // Half the archive, then silence: the stall ends it.
        { "stalls", { 200, testarchive(), Route::Send::Stall }, milliseconds(300),
            milliseconds(60000) },
        // A byte each 20 ms would take 40 s; no gap comes near the stall
        // time, so only the whole download's time can end it.
        { "trickles", { 200, QByteArray(2000, 'z'), Route::Send::Trickle }, milliseconds(60000),
            milliseconds(500) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings carry over from the previous round, so both times are set again for each
        // case.
        update::Settings s = update::install({});
        s.downloadtimeout = c.stall;
        s.downloadtotal = c.total;
        update::install(s);
        WindowDownload* w = startdownload(c.archive);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(waitfor([w] { return !w->downloading(); }));
        // The same text as for a version check that gets no answer; the window does not tell the
        // user which of the two limits ran out.
        EXPECT_EQ(message(w), notintime);
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(folderfiles(), QStringList()); // the part file is gone
        EXPECT_FALSE(control<QProgressBar>(w, "ProgressBar1")->isVisibleTo(w));
        EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isEnabled());
        w->close();
        ASSERT_TRUE(waitfor([] { return !WindowDownload::ifopen(); }));
    }
}

TEST_F(UpdateWindow, TheDownloadTakesNoMoreThanItsBoundAndSaysWhenTheDiskIsFull)
{
    update::Settings s = update::install({});
    // 65536 bytes. The bodies of 102400 bytes below lie clearly above it, whether their size is
    // announced or not.
    s.downloadlimit = 64 * 1024;
    update::install(s);
    struct Case {
        const char* what;
        Route archive;
        QString message;
        // The largest size in bytes to which this process may let a file grow during the case.
        rlim_t filelimit; // 0: none
    };
    const Case cases[] = {
        { "a body that never ends", { 200, {}, Route::Send::EndlessBody }, toolarge, 0 },
        { "announced larger than the bound", { 200, QByteArray(100 * 1024, 'z') }, toolarge, 0 },
        { "larger than the bound, in chunks",
            { 200, QByteArray(100 * 1024, 'z'), Route::Send::Chunked }, toolarge, 0 },
        // A file size limit stands in for the full disk: with its signal
        // ignored a write beyond it comes short.
        { "a disk that fills up", { 200, testarchive() }, diskfull, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        // The limit holds for the whole process, so the old value is kept for restoring.
        rlimit saved {};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // The default action of SIGXFSZ ends the process. Ignored, the write beyond the limit
        // fails with an error that the download can report.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        WindowDownload* w = startdownload(c.archive);
        ASSERT_NE(w, nullptr);
        // Set after the press and before any further event runs, so the limit is in force when the
        // archive's bytes arrive. Only the soft limit is lowered, which lets the process raise it
        // again without privileges.
        if (c.filelimit > 0) {
            rlimit small = saved;
            small.rlim_cur = c.filelimit;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        // The result is stored first, so that the limit and the signal are restored before the
        // assertion can leave the test. Otherwise later tests would run with files capped at 100
        // bytes.
        const bool ended = waitfor([w] { return !w->downloading(); });
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        ASSERT_TRUE(ended);
        EXPECT_EQ(message(w), c.message);
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_EQ(folderfiles(), QStringList()); // the part file is gone
        EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isEnabled());
        w->close();
        ASSERT_TRUE(waitfor([] { return !WindowDownload::ifopen(); }));
    }
}

TEST_F(UpdateWindow, AMissingDesktopIsSaidAndNothingIsRequested)
{
    update::Settings s = update::install({});
    // A path inside the temporary folder that is not created, so it is certain to be missing.
    s.downloadfolder = [this] { return folder.filePath("no such folder"); };
    update::install(s);
    WindowDownload* w = startdownload({ 200, testarchive() });
    ASSERT_NE(w, nullptr);
    // No wait is needed: the folder is examined while the press is handled, before a request goes
    // out.
    EXPECT_EQ(message(w),
        "The archive could not be saved to the desktop." + eol
            + "The desktop folder was not found.");
    EXPECT_FALSE(w->downloading());
    EXPECT_TRUE(control<QPushButton>(w, "PushButton2")->isEnabled());
    // The version check did run, since startdownload waits for it; it is the archive that was not
    // asked for.
    EXPECT_EQ(server->hits("Vemra.zip"), 0);
    EXPECT_EQ(folderfiles(), QStringList());
}

TEST_F(UpdateWindow, AFileOfTheSameNameOnTheDesktopIsKept)
{
    // Takes the name the download would use, with contents that differ from the archive, so
    // overwriting would be noticed.
    QFile mine(folder.filePath("Vemra.zip"));
    ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
    mine.write("the user's own file");
    mine.close();
    WindowDownload* w = startdownload({ 200, testarchive() });
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(waitfor([this] { return !opened.isEmpty(); }));
    // The archive moves to the next free name, and the opener has to receive that name, not the
    // usual one.
    EXPECT_EQ(opened[0].path, folder.filePath("Vemra (2).zip"));
    EXPECT_EQ(opened[0].bytes, testarchive());
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    EXPECT_EQ(mine.readAll(), "the user's own file");
    // The list is sorted by name, and a space sorts before a dot, so the numbered file comes
    // first. The extra parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(folderfiles(), (QStringList { "Vemra (2).zip", "Vemra.zip" }));
}

TEST_F(UpdateWindow, ARunningDownloadIsNotStartedTwiceAndEndsWithTheWindow)
{
    // The stalled reply holds the download open for the rest of the test, well inside the
    // fixture's time-out of ten seconds.
    WindowDownload* w = startdownload({ 200, testarchive(), Route::Send::Stall });
    ASSERT_NE(w, nullptr);
    // Waits for the first request, so that a count of 1 further down means that no second one
    // followed.
    ASSERT_TRUE(waitfor([this] { return server->hits("Vemra.zip") == 1; }));
    // Return presses Download, which is disabled while the download runs;
    // a press that reaches the handler anyway sends nothing either.
    QTest::keyClick(w, Qt::Key_Return);
    w->PushButton2_Pressed();
    // A second request would need events to reach the server; without this pause the count would
    // prove nothing.
    QTest::qWait(100);
    EXPECT_EQ(server->hits("Vemra.zip"), 1);
    EXPECT_TRUE(w->downloading());

    QPointer<WindowDownload> window = w;
    w->close();
    ASSERT_TRUE(waitfor([&window] { return window.isNull(); }));
    // Closing the window has to abandon the transfer and take the half-written file with it.
    EXPECT_EQ(folderfiles(), QStringList());
    // Leaves time for an opener call that might still be queued after the window has gone.
    QTest::qWait(50);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateWindow, ReturnStartsTheDownloadWhenOffered)
{
    WindowDownload* w = startdownload({ 200, testarchive(), Route::Send::Stall });
    ASSERT_NE(w, nullptr);
    // startdownload pressed once; Return in a fresh window does the same.
    w->close();
    // The old window must be gone, or open() might not start a new check. The routes stay
    // registered, so the fresh window is offered the same version again.
    ASSERT_TRUE(waitfor([] { return !WindowDownload::ifopen(); }));
    w = open();
    ASSERT_TRUE(waitfor([w] { return !w->checking(); }));
    ASSERT_TRUE(control<QPushButton>(w, "PushButton2")->isVisibleTo(w));
    // The key goes to the link field, not to the button: Return has to find its way to the default
    // button from wherever the focus is.
    QTest::keyClick(control<QLineEdit>(w, "EditField1"), Qt::Key_Return);
    // The transfer is left running on purpose of the stalled route; TearDown closes the window
    // before it destroys the server.
    EXPECT_TRUE(w->downloading());
}

TEST_F(UpdateWindow, TheProgressBarNeverOverflowsAndShowsAnUnknownSizeAsBusy)
{
    // Offline, no check or download touches the bar, so it shows nothing but what the calls below
    // feed it.
    online = false;
    WindowDownload* w = open();
    QProgressBar* bar = control<QProgressBar>(w, "ProgressBar1");
    struct Case {
        qint64 received, total;
        int value, minimum, maximum;
    };
    // The order matters, as one bar runs through all cases: 5000 of 8000 comes while the maximum
    // is still 100, so the range must grow before the value is set. Six thousand million exceeds
    // the int limit of 2147483647, so such sizes are scaled to 1000 steps: 3 of 6 thousand million
    // gives 500. A total of -1 or 0 sets the range to 0 to 0, which QProgressBar shows as busy.
    const Case cases[] = {
        { 10, 100, 10, 0, 100 },
        { 5000, 8000, 5000, 0, 8000 }, // beyond the first maximum of 100
        { 3'000'000'000LL, 6'000'000'000LL, 500, 0, 1000 }, // beyond int
        { 6'000'000'000LL, 6'000'000'000LL, 1000, 0, 1000 },
        { 200, 100, 100, 0, 100 }, // more than announced: full, not beyond
        { 7, -1, 0, 0, 0 }, // unknown total: busy
        { 7, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        w->FileDownloader_ReceivingProgressed(c.received, c.total);
        EXPECT_EQ(bar->minimum(), c.minimum) << c.received << " of " << c.total;
        EXPECT_EQ(bar->maximum(), c.maximum) << c.received << " of " << c.total;
        // With an empty range the bar has no meaningful value, so it is compared for known sizes
        // alone.
        if (c.maximum > 0) {
            EXPECT_EQ(bar->value(), c.value) << c.received << " of " << c.total;
        }
    }
}
