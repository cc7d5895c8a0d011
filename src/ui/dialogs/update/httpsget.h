#pragma once

#include "core/httpreply.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>

#include <chrono>

// One HTTPS GET at a time, with everything the server sends bounded: the
// header (HttpReply's bound), the body, the redirects and the time. Qt's
// network access reads a reply's header without any bound, so a server
// that never ends it would take all memory; here the reply is read straight
// from the TLS socket. The server's certificate is always verified.
class HttpsGet : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Running,
        Done, // a whole reply arrived; its status says what it is
        NoConnection, // no connection to the server
        Untrusted, // the server's certificate did not verify
        TimedOut, // the whole request, or a silence in it, took too long
        CutShort, // the connection ended before the reply was whole
        BadReply, // no HTTP reply, or a header past its bound
        TooLarge, // a body larger than the limit, announced or not
        BadRedirect, // to an address that is not https, or too many
        Stopped, // by abort(), or never started
    };

    struct Limits {
        qint64 body = 0; // the most body bytes taken
        std::chrono::milliseconds total { 0 }; // the whole request; 0: no bound
        std::chrono::milliseconds stall { 0 }; // the longest silence; 0: no bound
        int redirects = 5;
    };

    explicit HttpsGet(QObject* parent = nullptr);
    ~HttpsGet() override;

    // Starts a GET of url (https with a host), ending any request under way.
    // roots: the authorities trusted for the certificate; empty: the
    // system's.
    void get(const QUrl& url, const QList<QSslCertificate>& roots, const Limits& limits);
    // Ends the request under way; no signal follows.
    void abort();

    bool running() const { return m_outcome == Outcome::Running && m_socket; }
    Outcome outcome() const { return m_outcome; }
    // The final reply's status (redirects followed), 0 before its header.
    int status() const { return m_reply.status(); }
    // The body size the final reply announced; -1 when it did not.
    qint64 announced() const { return m_reply.contentlength(); }
    qint64 received() const { return m_received; }

signals:
    // The final reply's header has arrived; its body follows. A handler may
    // call abort().
    void headReceived();
    void bodyData(const QByteArray& bytes);
    // Body bytes so far and the announced size (-1 when unknown).
    void progress(qint64 received, qint64 total);
    // The request has ended: outcome() says how.
    void finished();

private:
    void connectto(const QUrl& url);
    void readsome();
    void take(const QByteArray& bytes);
    void closed();
    void socketfailed(QAbstractSocket::SocketError error);
    void finish(Outcome outcome);
    void dropsocket();

    QPointer<QSslSocket> m_socket;
    QUrl m_url;
    QList<QSslCertificate> m_roots;
    Limits m_limits;
    HttpReply m_reply;
    bool m_anybyte = false; // the server has sent something on this connection
    bool m_untrusted = false; // the certificate did not verify
    int m_redirects = 0;
    qint64 m_received = 0;
    Outcome m_outcome = Outcome::Stopped;
    QTimer m_total;
    QTimer m_stall;
};
