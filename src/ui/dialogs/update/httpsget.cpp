/*
 * Runs one https request over a TLS socket, from connection to outcome, handing the body on in
 * pieces as signals. get() resets the request and connectto() opens a connection, again for each
 * redirect followed. Arriving bytes go from readsome() to take(), which feeds the reply parser and
 * applies the limits. m_outcome gates it all: once it is not Running, late socket signals and
 * timers do nothing, and because a signal's handler may end the request, it is tested again after
 * headReceived, bodyData and progress.
 */
#include "ui/dialogs/update/httpsget.h"

#include <QSslConfiguration>
#include <QSslSocket>

namespace {

// What one read takes from the socket, and what the socket may hold unread.
constexpr qint64 ReadChunk = 64 * 1024;
constexpr qint64 SocketBuffer = 1024 * 1024;

bool isredirect(int status)
{
    // Other 3xx replies, such as 304, pass through as final replies with their status.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool usable(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

HttpsGet::HttpsGet(QObject* parent)
    : QObject(parent)
{
    m_total.setSingleShot(true);
    m_stall.setSingleShot(true);
    connect(&m_total, &QTimer::timeout, this, [this] { finish(Outcome::TimedOut); });
    connect(&m_stall, &QTimer::timeout, this, [this] { finish(Outcome::TimedOut); });
}

HttpsGet::~HttpsGet()
{
    dropsocket();
}

void HttpsGet::get(const QUrl& url, const QList<QSslCertificate>& roots, const Limits& limits)
{
    abort();
    m_roots = roots;
    m_limits = limits;
    m_redirects = 0;
    m_received = 0;
    m_outcome = Outcome::Running;
    // Started here and not in connectto(), so all redirects share one time budget.
    if (m_limits.total.count() > 0)
        m_total.start(m_limits.total);
    connectto(url);
}

void HttpsGet::abort()
{
    m_total.stop();
    m_stall.stop();
    dropsocket();
    // A request that has already ended keeps its outcome.
    if (m_outcome == Outcome::Running)
        m_outcome = Outcome::Stopped;
}

void HttpsGet::connectto(const QUrl& url)
{
    dropsocket();
    m_url = url;
    m_reply = HttpReply();
    m_anybyte = false;
    m_untrusted = false;
    // Restarted for each connection, so it also covers connecting and the TLS handshake.
    if (m_limits.stall.count() > 0)
        m_stall.start(m_limits.stall);
    auto* socket = new QSslSocket(this);
    m_socket = socket;
    if (!usable(url)) {
        // Ends on the next turn of the event loop, as every other outcome:
        // the caller never sees finished() inside get().
        QMetaObject::invokeMethod(
            this, [this] { finish(Outcome::NoConnection); }, Qt::QueuedConnection);
        return;
    }
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Given roots replace the system's authorities; they are not added to them.
    if (!m_roots.isEmpty())
        ssl.setCaCertificates(m_roots);
    socket->setSslConfiguration(ssl);
    // Once this buffer is full, Qt stops reading from the network, which slows the sender instead
    // of filling memory.
    socket->setReadBufferSize(SocketBuffer);
    // The request is written only after the handshake, so nothing of it travels unencrypted.
    connect(socket, &QSslSocket::encrypted, this, [this, socket] {
        if (socket != m_socket)
            return;
        QByteArray path = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (path.isEmpty())
            path = "/";
        if (m_url.hasQuery())
            path += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
        // QUrl gives an IPv6 host without brackets, but the Host header needs them: "::1" becomes
        // "[::1]".
        if (host.contains(':'))
            host = '[' + host + ']';
        if (m_url.port() != -1 && m_url.port() != 443)
            host += ':' + QByteArray::number(m_url.port());
        // The body as it is (never compressed), and the connection closed
        // after the one reply.
        socket->write("GET " + path + " HTTP/1.1\r\nHost: " + host
            + "\r\nUser-Agent: Vemra\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
    });
    // Only noted: the errors are not ignored, so the handshake fails and socketfailed() reads the
    // flag.
    connect(socket, &QSslSocket::sslErrors, this, [this] { m_untrusted = true; });
    connect(socket, &QSslSocket::readyRead, this, &HttpsGet::readsome);
    connect(socket, &QSslSocket::disconnected, this, &HttpsGet::closed);
    connect(socket, &QSslSocket::errorOccurred, this, &HttpsGet::socketfailed);
    socket->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
}

void HttpsGet::readsome()
{
    // take() may end the request or move to a new socket, so everything is tested again on each
    // turn.
    while (m_socket && m_outcome == Outcome::Running && m_socket->bytesAvailable() > 0) {
        const QByteArray bytes = m_socket->read(ReadChunk);
        if (bytes.isEmpty())
            break;
        m_anybyte = true;
        if (m_limits.stall.count() > 0)
            m_stall.start(m_limits.stall);
        take(bytes);
    }
}

void HttpsGet::take(const QByteArray& bytes)
{
    // Noted before the read, as one chunk can hold both the header's end and the first body bytes.
    const bool hadhead = m_reply.state() != HttpReply::State::Head;
    QByteArray body;
    m_reply.read(bytes, body);
    if (m_reply.state() == HttpReply::State::Failed) {
        finish(Outcome::BadReply);
        return;
    }
    if (!hadhead && m_reply.state() != HttpReply::State::Head) {
        const QByteArray location = m_reply.header("Location");
        if (isredirect(m_reply.status()) && !location.isEmpty()) {
            // Followed only to https, and only so often; what the redirect
            // itself carries is not read.
            const QUrl next = m_url.resolved(QUrl::fromEncoded(location));
            // With a limit of 5, the sixth redirect counts to 6 and is refused.
            if (++m_redirects > m_limits.redirects || !usable(next)) {
                finish(Outcome::BadRedirect);
                return;
            }
            connectto(next);
            return;
        }
        // An unannounced length is -1 and passes here; the count below then bounds the body.
        if (m_reply.contentlength() > m_limits.body) {
            finish(Outcome::TooLarge);
            return;
        }
        emit headReceived();
        if (m_outcome != Outcome::Running)
            return;
    }
    if (!body.isEmpty()) {
        // With a limit of 100 and 90 received, 10 more bytes pass; 11 are refused before any is
        // handed on.
        if (body.size() > m_limits.body - m_received) {
            finish(Outcome::TooLarge);
            return;
        }
        m_received += body.size();
        emit bodyData(body);
        if (m_outcome != Outcome::Running)
            return;
        emit progress(m_received, m_reply.contentlength());
        if (m_outcome != Outcome::Running)
            return;
    }
    if (m_reply.state() == HttpReply::State::Done)
        finish(Outcome::Done);
}

void HttpsGet::closed()
{
    if (!m_socket || m_outcome != Outcome::Running)
        return;
    // What arrived with the close is read first.
    readsome();
    if (!m_socket || m_outcome != Outcome::Running)
        return;
    // A body that runs to the close ends here; anything else was cut short.
    m_reply.closed();
    finish(m_reply.state() == HttpReply::State::Done ? Outcome::Done : Outcome::CutShort);
}

void HttpsGet::socketfailed(QAbstractSocket::SocketError error)
{
    if (!m_socket || m_outcome != Outcome::Running)
        return;
    // Qt reports the server's close as an error too, though it may be the normal end of a reply.
    if (error == QAbstractSocket::RemoteHostClosedError) {
        closed();
        return;
    }
    if (m_untrusted || error == QAbstractSocket::SslHandshakeFailedError) {
        finish(m_untrusted ? Outcome::Untrusted : Outcome::NoConnection);
        return;
    }
    finish(m_anybyte ? Outcome::CutShort : Outcome::NoConnection);
}

void HttpsGet::finish(Outcome outcome)
{
    if (m_outcome != Outcome::Running)
        return;
    // Outcome, timers and socket are settled before the signal, so its handler sees the final
    // state.
    m_outcome = outcome;
    m_total.stop();
    m_stall.stop();
    dropsocket();
    emit finished();
}

void HttpsGet::dropsocket()
{
    if (QSslSocket* s = m_socket) {
        // Cleared and disconnected first, because abort() can emit disconnected at once and would
        // re-enter closed(). Deletion waits, as this may run inside one of the socket's own
        // signals.
        m_socket = nullptr;
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
}
