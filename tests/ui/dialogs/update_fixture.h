#pragma once

#include "common/testsupport.h"

#include "ui/dialogs/update/updatesettings.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QString>
#include <QTemporaryDir>

#include <utility>

#include <functional>
#include <memory>
#include <optional>

class WindowDownload;

// A throw-away certificate authority and the certificates the loopback
// servers show, made once per test run with the openssl command.
struct TestCertificates {
    QSslCertificate authority;
    QSslCertificate server; // issued by the authority for 127.0.0.1
    QSslKey serverkey;
    QSslCertificate selfsigned; // for 127.0.0.1 too, but issued by nobody trusted
    QSslKey selfsignedkey;
    QString error; // why they could not be made; empty when they were
};
const TestCertificates& testcertificates();

// How the loopback server answers one path.
struct Route {
    enum class Send {
        Whole, // status, Content-Length and the whole body
        Stall, // status, Content-Length and the first half of the body, then silence
        CutShort, // announces the whole body, sends the first half and hangs up
        NoLength, // no Content-Length: the body ends when the connection closes
        Chunked, // the body in chunks of a few bytes
        EndlessHead, // the status line, then header fields for ever
        EndlessBody, // no Content-Length, then the body and more for ever
        Trickle, // status, Content-Length, then the body a byte each TrickleGap
    };
    // Far shorter than any stall time a test sets.
    static constexpr int TrickleGap = 20; // ms
    Route(int status = 200, QByteArray body = {}, Send send = Send::Whole, QByteArray location = {})
        : status(status)
        , body(std::move(body))
        , send(send)
        , location(std::move(location))
    {
    }
    int status;
    QByteArray body;
    Send send;
    QByteArray location; // Location header of a redirect
};

// An HTTPS server on 127.0.0.1 in the test's own thread (the update window
// never blocks, so one event loop serves both ends). It answers GETs by
// path and counts them.
class LoopbackServer : public QObject {
public:
    // trusted: shows the certificate the authority issued; otherwise the
    // self-signed one.
    explicit LoopbackServer(bool trusted = true);
    ~LoopbackServer() override;

    bool listening() const { return m_server.isListening(); }
    // "https://127.0.0.1:<port>/classes/programs/"
    QString base() const;
    void route(const QByteArray& name, Route route) { m_routes.insert(name, std::move(route)); }
    // GETs of a file of the update folder ("vemra_version.txt").
    int hits(const QByteArray& name) const { return m_hits.value(name); }
    int handshakes() const { return m_handshakes; }

private:
    void serve(QSslSocket* socket);
    QSslServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QByteArray, int> m_hits;
    int m_handshakes = 0;
    QList<QPointer<QSslSocket>> m_sockets;
};

// A fresh model, a loopback server holding the version file, the update
// address pointing at it, an empty download folder, the opener recorded,
// short time-outs for the stall cases and the test authority trusted.
class UpdateTest : public ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window as "Check for updates..." opens it.
    WindowDownload* open();
    // Runs the event loop until done() holds or ms pass; false on time-out.
    static bool waitfor(const std::function<bool()>& done, int ms = 15000);
    // The window's message with its line breaks as CR LF.
    static QString message(const WindowDownload* w);
    // Names of the files in the download folder.
    QStringList folderfiles() const;
    // Opens the window on a newer version and presses Download once the
    // check is over. The update folder publishes the archive's own SHA-256
    // digest beside it, or digest when one is given.
    WindowDownload* startdownload(Route archive, std::optional<Route> digest = std::nullopt);

    std::unique_ptr<LoopbackServer> server;
    QTemporaryDir folder;
    bool online = true;
    struct Opened {
        QString path;
        QByteArray bytes;
        int value, maximum; // the progress bar when the archive was handed over
    };
    QList<Opened> opened;

private:
    update::Settings m_previous;
};
