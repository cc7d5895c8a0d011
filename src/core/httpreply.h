#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

// An HTTP/1.1 reply read from its bytes as they arrive, keeping no more than
// its bounds allow: the status line and header fields together take at most
// headlimit bytes (a server that never ends them is refused, not stored),
// a chunk's size line at most ChunkLineLimit. The body is handed on as it
// arrives, with the chunked coding undone; nothing of it is kept here.
class HttpReply {
public:
    enum class State {
        Head, // the status line and header fields
        Body,
        Done, // the whole reply has arrived
        Failed,
    };
    enum class Fault {
        None,
        HeadTooLong, // more header than headlimit
        BadHead, // no HTTP/1.x status line, a field without a name, a length that is no number
        BadBody, // a chunk that breaks the chunked coding
        CutShort, // the connection closed before the reply was whole
    };

    static constexpr qsizetype DefaultHeadLimit = 64 * 1024;
    static constexpr qsizetype ChunkLineLimit = 1024;

    explicit HttpReply(qsizetype headlimit = DefaultHeadLimit);

    // Reads the next bytes of the connection; those of the body are
    // appended to body. Bytes after the end of the reply are ignored.
    void read(QByteArrayView bytes, QByteArray& body);
    // The connection has closed: a body that runs to the close ends here,
    // any other reply not yet whole was cut short.
    void closed();

    State state() const { return m_state; }
    Fault fault() const { return m_fault; }
    // The final status (interim 1xx replies are skipped); 0 before it.
    int status() const { return m_state == State::Head ? 0 : m_status; }
    // The first value of the named field (any letter case), without the
    // blanks around it; null when the reply has no such field.
    QByteArray header(QByteArrayView name) const;
    // The size of the body the reply announces; -1 when the body is chunked
    // or runs to the close.
    qint64 contentlength() const { return m_length; }

private:
    enum class Mode { Head, Fixed, ChunkSize, ChunkData, ChunkEnd, Trailer, ToClose, End };

    void fail(Fault fault);
    // Gathers bytes up to a line end; returns how many it took, and sets
    // complete when the line ended. Fails past limit.
    qsizetype takeline(QByteArrayView bytes, qsizetype limit, bool counthead, bool& complete);
    void headline(QByteArray line);
    void headend();
    void chunksizeline(const QByteArray& line);

    qsizetype m_headlimit;
    qsizetype m_headbytes = 0; // header and trailer bytes so far
    State m_state = State::Head;
    Fault m_fault = Fault::None;
    Mode m_mode = Mode::Head;
    QByteArray m_line;
    bool m_statusline = true; // the next head line is a status line
    int m_status = 0;
    QList<std::pair<QByteArray, QByteArray>> m_fields;
    qint64 m_length = -1;
    qint64 m_remaining = 0; // of the fixed body or of the chunk
};
