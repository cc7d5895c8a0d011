/*
 * Makes throw-away certificates with the openssl command, answers HTTPS requests on the loopback
 * address from a table of prepared routes, and points the update window at both. The certificates
 * are made on first use and shared by the whole process, while the server, the folder and the
 * settings belong to one test. Client and server take turns in one thread, so a test has to pump
 * events to get a reply, and a blocking wait would stop the server as well. SetUp installs its own
 * update settings, and TearDown puts the former ones back once the window and the server are gone.
 */
#include "update_fixture.h"

#include "ui/dialogs/update/windowdownload.h"

#include "core/module1.h"
#include "ui/common/door.h"
#include "ui/controls.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QSslConfiguration>
#include <QTimer>

namespace {

bool runopenssl(const QString& dir, const QStringList& args, QString& error)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    // waitForFinished also returns false when the program could not be started, so that case needs
    // no check of its own; errorString then holds the cause. The exit status is tested before the
    // exit code because the code means nothing after a crash.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error = QStringLiteral("openssl ") + args.join(' ') + QStringLiteral(": ")
            + QString::fromLocal8Bit(p.readAllStandardError()) + p.errorString();
        return false;
    }
    return true;
}

QByteArray readfile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The order matters: the third command signs server.csr with the ca.pem and ca.key of the first.
// The chain stops at the first failure, so error describes the command that failed.
TestCertificates makecertificates()
{
    TestCertificates c;
    static QTemporaryDir dir;
    const QString d = dir.path();
    // -nodes leaves the private keys unencrypted, so QSslKey can read them without a passphrase.
    const QStringList ec { "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes" };
    QFile ext(d + "/server.ext");
    ext.open(QIODevice::WriteOnly);
    ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n"
              "basicConstraints=CA:FALSE\n"
              "keyUsage=critical,digitalSignature\n"
              "extendedKeyUsage=serverAuth\n");
    ext.close();
    const bool made
        = runopenssl(d,
              QStringList { "req", "-x509" } + ec
                  + QStringList { "-keyout", "ca.key", "-out", "ca.pem", "-days", "2", "-subj",
                      "/CN=Vemra test authority", "-addext", "basicConstraints=critical,CA:TRUE",
                      "-addext", "keyUsage=critical,keyCertSign,cRLSign" },
              c.error)
        && runopenssl(d,
            QStringList { "req" } + ec
                + QStringList { "-keyout", "server.key", "-out", "server.csr", "-subj",
                    "/CN=127.0.0.1" },
            c.error)
        && runopenssl(d,
            { "x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                "-CAcreateserial", "-out", "server.pem", "-days", "2", "-extfile", "server.ext" },
            c.error)
        && runopenssl(d,
            QStringList { "req", "-x509" } + ec
                + QStringList { "-keyout", "self.key", "-out", "self.pem", "-days", "2", "-subj",
                    "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost" },
            c.error);
    if (!made)
        return c;
    c.authority = QSslCertificate(readfile(d + "/ca.pem"));
    c.server = QSslCertificate(readfile(d + "/server.pem"));
    // The algorithm has to match the key type made above; otherwise the key would be null and the
    // check below would report it.
    c.serverkey = QSslKey(readfile(d + "/server.key"), QSsl::Ec);
    c.selfsigned = QSslCertificate(readfile(d + "/self.pem"));
    c.selfsignedkey = QSslKey(readfile(d + "/self.key"), QSsl::Ec);
    if (c.authority.isNull() || c.server.isNull() || c.serverkey.isNull() || c.selfsigned.isNull()
        || c.selfsignedkey.isNull())
        c.error = QStringLiteral("the certificates made by openssl could not be read");
    return c;
}

QByteArray reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

const TestCertificates& testcertificates()
{
    // Initialised on the first call, so openssl runs once. A failure is kept as well, and SetUp
    // then reports the same error for each later test.
    static const TestCertificates c = makecertificates();
    return c;
}

LoopbackServer::LoopbackServer(bool trusted)
{
    const TestCertificates& c = testcertificates();
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setLocalCertificate(trusted ? c.server : c.selfsigned);
    ssl.setPrivateKey(trusted ? c.serverkey : c.selfsignedkey);
    ssl.setPeerVerifyMode(QSslSocket::VerifyNone); // the client shows no certificate
    m_server.setSslConfiguration(ssl);
    // QSslServer queues a connection once its TLS handshake is complete, so m_handshakes counts
    // clients that accepted the certificate, not mere TCP connections.
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            auto* socket = qobject_cast<QSslSocket*>(s);
            ++m_handshakes;
            m_sockets.append(socket);
            connect(socket, &QSslSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            // Bytes decrypted before readyRead was connected raise no further signal of their own,
            // so they are served here.
            if (socket->bytesAvailable() > 0)
                serve(socket);
        }
    });
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackServer::~LoopbackServer()
{
    // Sockets already removed by deleteLater have become null here. The rest go while m_routes and
    // m_hits still exist, since their signals lead to serve().
    for (const QPointer<QSslSocket>& s : m_sockets)
        delete s.data();
}

QString LoopbackServer::base() const
{
    return QStringLiteral("https://127.0.0.1:%1/classes/programs/").arg(m_server.serverPort());
}

void LoopbackServer::serve(QSslSocket* socket)
{
    // A request can arrive in pieces, so the bytes are gathered on the socket until the blank line
    // that ends the head. After that the socket is marked as answered and anything further is
    // ignored.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    // "GET /classes/programs/Vemra.zip HTTP/1.1" splits into three parts and yields the name
    // "Vemra.zip". A path outside the prefix yields an empty name.
    const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray prefix = "/classes/programs/";
    QByteArray name = line.size() > 1 ? line[1] : QByteArray();
    name = name.startsWith(prefix) ? name.mid(prefix.size()) : QByteArray();
    m_hits[name] += 1;

    const Route route = m_routes.value(name, Route { 404, "Not Found" });
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + ' ' + reason(route.status)
        + "\r\nContent-Type: "
        + (route.body.startsWith('<') ? "text/html" : "application/octet-stream")
        + "\r\nConnection: close\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    // Stall and CutShort announce the full size though half is sent, which is how the client can
    // tell that bytes are lacking. NoLength and EndlessBody announce nothing.
    if (route.send == Route::Send::Chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (route.send != Route::Send::NoLength && route.send != Route::Send::EndlessBody)
        head += "Content-Length: " + QByteArray::number(route.body.size()) + "\r\n";
    // Without the blank line the filler fields written later still belong to the head.
    if (route.send != Route::Send::EndlessHead)
        head += "\r\n";
    const QByteArray half = route.body.left(route.body.size() / 2);
    // An endless reply: the head, then the same block again each time the
    // socket has room, until the client hangs up.
    auto endless = [socket](const QByteArray& first, const QByteArray& block) {
        socket->write(first);
        auto refill = [socket, block] {
            // Queuing stops at four blocks, 65536 bytes for a block of 16384. Without that bound
            // the loop would not return to the event loop while the client stays connected.
            while (socket->state() == QAbstractSocket::ConnectedState
                && socket->bytesToWrite() < 4 * block.size())
                socket->write(block);
        };
        connect(socket, &QSslSocket::encryptedBytesWritten, socket, refill);
        refill();
    };
    switch (route.send) {
    case Route::Send::Chunked: {
        QByteArray body;
        // A body of 18 bytes goes out as chunks of 7, 7 and 4, each led by its size in
        // hexadecimal; the chunk of size 0 ends it.
        for (qsizetype at = 0; at < route.body.size(); at += 7) {
            const QByteArray piece = route.body.mid(at, 7);
            body += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        socket->write(head + body + "0\r\n\r\n");
        socket->disconnectFromHost();
        break;
    }
    case Route::Send::EndlessHead: {
        QByteArray block;
        while (block.size() < 16384)
            block += "X-Filler: " + QByteArray(100, 'a') + "\r\n";
        endless(head, block);
        break;
    }
    case Route::Send::EndlessBody:
        endless(head, QByteArray(16384, 'z'));
        break;
    case Route::Send::Whole:
    case Route::Send::NoLength:
        // disconnectFromHost lets queued data go out first. For NoLength this close is also what
        // marks the end of the body.
        socket->write(head + route.body);
        socket->disconnectFromHost();
        break;
    case Route::Send::Stall:
        socket->write(head + half);
        break;
    case Route::Send::CutShort:
        socket->write(head + half);
        socket->disconnectFromHost();
        break;
    case Route::Send::Trickle: {
        // Never silent for a stall, yet slow: one byte at a time until the
        // body is sent or the client hangs up. The timer goes with the socket.
        socket->write(head);
        auto* timer = new QTimer(socket);
        connect(
            timer, &QTimer::timeout, socket, [socket, timer, body = route.body, at = 0]() mutable {
                if (socket->state() != QAbstractSocket::ConnectedState) {
                    timer->stop();
                    return;
                }
                socket->write(body.mid(at++, 1));
                // at has already moved on, so a body of one byte ends on the first tick, and so
                // does an empty one.
                if (at >= body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                }
            });
        timer->start(Route::TrickleGap);
        break;
    }
    }
}

void UpdateTest::SetUp()
{
    ModelTest::SetUp();
    // An update window another test opened (Ctrl+U) would be reused.
    if (WindowDownload* w = WindowDownload::ifopen())
        w->close();
    // Deletes windows waiting for deleteLater now, before the new server and settings exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(testcertificates().error.isEmpty()) << testcertificates().error.toStdString();
    ASSERT_TRUE(folder.isValid());
    server = std::make_unique<LoopbackServer>();
    ASSERT_TRUE(server->listening());
    M.versiontext = QStringLiteral("6.50 March 7, 2024");
    M.updateurl = server->base();

    update::Settings s;
    // The callbacks read the fixture's members when called, so a test can change online before it
    // opens the window. They hold this, which is why TearDown must replace the settings.
    s.networkavailable = [this] { return online; };
    s.downloadfolder = [this] { return folder.path(); };
    // The file and the bar are recorded at the moment of the hand-over, because the window closes
    // afterwards. A value of -1 means that no bar was found.
    s.openfile = [this](const QString& path) {
        WindowDownload* w = WindowDownload::ifopen();
        const QProgressBar* bar = w ? control<QProgressBar>(w, "ProgressBar1") : nullptr;
        opened.append({ path, readfile(path), bar ? bar->value() : -1, bar ? bar->maximum() : -1 });
        return true;
    };
    // Long enough for any loaded machine; the stall cases shorten them.
    s.checktimeout = std::chrono::milliseconds(10000);
    s.downloadtimeout = std::chrono::milliseconds(10000);
    s.trustedroots = { testcertificates().authority };
    m_previous = update::install(std::move(s));
}

void UpdateTest::TearDown()
{
    if (WindowDownload* w = WindowDownload::ifopen())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The window goes first, so its requests have ended before the server is destroyed.
    server.reset();
    update::install(m_previous);
    ModelTest::TearDown();
}

WindowDownload* UpdateTest::open()
{
    dialogs::act(dialogs::Window::Download, dialogs::Action::Show);
    return WindowDownload::ifopen();
}

bool UpdateTest::waitfor(const std::function<bool()>& done, int ms)
{
    QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that already holds succeeds without any
    // event being run.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents leaves deleteLater objects alive when no event loop runs around it;
        // without this line, waiting for a window to vanish would time out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString UpdateTest::message(const WindowDownload* w)
{
    return control<QLabel>(w, "StaticText1")->text().replace('\n', QStringLiteral("\r\n"));
}

QStringList UpdateTest::folderfiles() const
{
    // Hidden files are listed too, so a leftover part file would show under a dotted name as well.
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

WindowDownload* UpdateTest::startdownload(Route archive, std::optional<Route> digest)
{
    server->route("vemra_version.txt", { 200, "6.51 May 2, 2025" });
    // The digest is computed before archive is moved into its route below. Its line has the form
    // of sha256sum output: 64 hex digits, two spaces, the file name.
    server->route("Vemra.zip.sha256",
        digest.value_or(Route { 200,
            QCryptographicHash::hash(archive.body, QCryptographicHash::Sha256).toHex()
                + "  Vemra.zip\n" }));
    server->route("Vemra.zip", std::move(archive));
    WindowDownload* w = open();
    if (!w || !waitfor([w] { return !w->checking(); }))
        return nullptr;
    // Calls the handler directly, so whatever it decides at once is visible when this returns. A
    // null result above means that no window opened or the check did not end.
    w->PushButton2_Pressed();
    return w;
}
