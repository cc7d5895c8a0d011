/*
 * Reads a reply step by step as a state machine: read() loops over the bytes it is given, and the
 * current mode decides whether they build up a line or go to the caller's body. takeline() keeps
 * an unfinished line in m_line between calls, so the input may be split at any byte. Finished
 * lines go to headline() or chunksizeline(), and headend() picks from the status and fields how
 * the body is delimited. The loop stops once the state is Done or Failed, and closed() settles a
 * reply that has reached neither.
 */
#include "core/httpreply.h"

#include <algorithm>

namespace {

bool digit(char c)
{
    return c >= '0' && c <= '9';
}

int hexdigit(char c)
{
    if (digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

HttpReply::HttpReply(qsizetype headlimit)
    : m_headlimit(headlimit)
{
}

void HttpReply::fail(Fault fault)
{
    m_state = State::Failed;
    m_fault = fault;
    m_line.clear();
}

qsizetype HttpReply::takeline(QByteArrayView bytes, qsizetype limit, bool counthead, bool& complete)
{
    const qsizetype nl = bytes.indexOf('\n');
    const qsizetype take = nl < 0 ? bytes.size() : nl + 1;
    // Head and trailer lines share one running total, which interim replies do not reset; a chunk
    // line is measured alone, by what m_line already holds of it. The line feed counts towards the
    // limit in both cases.
    const qsizetype used = counthead ? m_headbytes : m_line.size();
    if (take > limit - used) {
        fail(counthead ? Fault::HeadTooLong : Fault::BadBody);
        return take;
    }
    if (counthead)
        m_headbytes += take;
    m_line.append(bytes.first(nl < 0 ? take : nl));
    complete = nl >= 0;
    // The carriage return is removed only once the line feed has come, so a pair split between two
    // reads still works: "1a\r" waits in m_line, then "\n" completes it and leaves "1a".
    if (complete && m_line.endsWith('\r'))
        m_line.chop(1);
    return take;
}

void HttpReply::read(QByteArrayView bytes, QByteArray& body)
{
    qsizetype at = 0;
    while (at < bytes.size() && (m_state == State::Head || m_state == State::Body)) {
        const QByteArrayView rest = bytes.sliced(at);
        switch (m_mode) {
        case Mode::Head:
        case Mode::Trailer: {
            bool complete = false;
            at += takeline(rest, m_headlimit, true, complete);
            // Without a line end, takeline() has used up all the remaining bytes or failed, so
            // leaving the switch also ends the loop.
            if (!complete)
                break;
            // Taking the line out empties m_line, which the next takeline() appends to and, for
            // chunk lines, measures.
            QByteArray line = std::exchange(m_line, {});
            if (m_mode == Mode::Head) {
                headline(std::move(line));
            } else if (line.isEmpty()) {
                // The trailer fields are not used; the empty line ends the reply.
                m_mode = Mode::End;
                m_state = State::Done;
            }
            break;
        }
        case Mode::ChunkSize:
        case Mode::ChunkEnd: {
            bool complete = false;
            at += takeline(rest, ChunkLineLimit, false, complete);
            if (!complete)
                break;
            const QByteArray line = std::exchange(m_line, {});
            if (m_mode == Mode::ChunkSize)
                chunksizeline(line);
            else if (!line.isEmpty())
                fail(Fault::BadBody);
            else
                m_mode = Mode::ChunkSize;
            break;
        }
        case Mode::Fixed:
        case Mode::ChunkData: {
            // The minimum never exceeds rest.size(), so the cast is lossless even when m_remaining
            // is larger than a qsizetype can hold. Bytes past the end of a chunk stay in the input
            // for the next turn of the loop.
            const qsizetype n = static_cast<qsizetype>(std::min<qint64>(m_remaining, rest.size()));
            body.append(rest.first(n));
            at += n;
            m_remaining -= n;
            if (m_remaining == 0) {
                if (m_mode == Mode::Fixed) {
                    m_mode = Mode::End;
                    m_state = State::Done;
                } else {
                    m_mode = Mode::ChunkEnd;
                }
            }
            break;
        }
        case Mode::ToClose:
            body.append(rest);
            at = bytes.size();
            break;
        case Mode::End:
            at = bytes.size();
            break;
        }
    }
}

void HttpReply::closed()
{
    if (m_state == State::Done || m_state == State::Failed)
        return;
    if (m_mode == Mode::ToClose) {
        m_mode = Mode::End;
        m_state = State::Done;
        return;
    }
    fail(Fault::CutShort);
}

void HttpReply::headline(QByteArray line)
{
    if (m_statusline) {
        // "HTTP/1.1 200 OK": the version, one blank, three digits, then the
        // end or a blank before the reason.
        const bool ok = line.size() >= 12 && line.startsWith("HTTP/1.") && digit(line[7])
            && line[8] == ' ' && digit(line[9]) && digit(line[10]) && digit(line[11])
            && (line.size() == 12 || line[12] == ' ');
        if (!ok) {
            fail(Fault::BadHead);
            return;
        }
        // The digits were checked above, so "HTTP/1.1 204" gives 2 * 100 + 0 * 10 + 4 = 204.
        m_status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
        m_statusline = false;
        m_fields.clear();
        return;
    }
    if (line.isEmpty()) {
        headend();
        return;
    }
    // A line folded onto the one before is obsolete, and a name is never
    // empty and never ends in a blank.
    const qsizetype colon = line.indexOf(':');
    if (line[0] == ' ' || line[0] == '\t' || colon <= 0 || line[colon - 1] == ' '
        || line[colon - 1] == '\t') {
        fail(Fault::BadHead);
        return;
    }
    m_fields.append({ line.left(colon), line.mid(colon + 1).trimmed() });
}

void HttpReply::headend()
{
    if (m_status < 200) {
        // An interim reply (100 Continue): the final one follows. Its lines
        // count against the same bound, so a stream of them ends too. A
        // switch of protocols was never asked for.
        if (m_status == 101) {
            fail(Fault::BadHead);
            return;
        }
        m_statusline = true;
        m_fields.clear();
        return;
    }
    m_state = State::Body;
    // These statuses never carry a body, so they finish before the length fields are looked at. A
    // 304 may still announce a Content-Length, and waiting for that many bytes would leave the
    // reply unfinished.
    if (m_status == 204 || m_status == 304) {
        m_mode = Mode::End;
        m_state = State::Done;
        return;
    }
    QList<QByteArray> codings;
    QList<QByteArray> lengths;
    for (const auto& [name, value] : m_fields) {
        const bool te = name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0;
        const bool cl = name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        if (!te && !cl)
            continue;
        for (const QByteArray& item : value.split(',')) {
            const QByteArray v = item.trimmed();
            // Empty items are dropped from the codings but kept among the lengths, where they make
            // the comparison below fail.
            if (te && !v.isEmpty())
                codings.append(v.toLower());
            else if (cl)
                lengths.append(v);
        }
    }
    // Codings are tested before lengths, so a chunked reply ignores any Content-Length and
    // m_length stays -1.
    if (!codings.isEmpty()) {
        // Only the chunked coding: the request asks for the body as it is,
        // so any other coding is a body this reader cannot give.
        if (codings != QList<QByteArray> { "chunked" }) {
            fail(Fault::BadHead);
            return;
        }
        m_mode = Mode::ChunkSize;
        return;
    }
    if (!lengths.isEmpty()) {
        // Every value the same run of digits, short enough for a qint64.
        const QByteArray& first = lengths.front();
        // Repeated lengths pass only if they are the same text: "5, 5" is taken as 5, while "5, 6"
        // and "5, 05" are refused. Eighteen digits stay below 10^18, which a qint64 holds.
        const bool ok = !first.isEmpty() && first.size() <= 18
            && std::all_of(first.begin(), first.end(), digit)
            && std::all_of(lengths.begin(), lengths.end(),
                [&first](const QByteArray& v) { return v == first; });
        if (!ok) {
            fail(Fault::BadHead);
            return;
        }
        m_length = first.toLongLong();
        m_remaining = m_length;
        if (m_length == 0) {
            m_mode = Mode::End;
            m_state = State::Done;
        } else {
            m_mode = Mode::Fixed;
        }
        return;
    }
    m_mode = Mode::ToClose;
}

void HttpReply::chunksizeline(const QByteArray& line)
{
    // Hex digits, then perhaps blanks and extensions after ';'.
    qint64 size = 0;
    qsizetype i = 0;
    while (i < line.size() && hexdigit(line[i]) >= 0) {
        // Fifteen hex digits reach at most 2^60 - 1, so the sum below cannot overflow. Leading
        // zeros count as digits too.
        if (i >= 15) {
            fail(Fault::BadBody);
            return;
        }
        size = size * 16 + hexdigit(line[i]);
        ++i;
    }
    qsizetype j = i;
    while (j < line.size() && (line[j] == ' ' || line[j] == '\t'))
        ++j;
    // "1A;x=1" stops at i = 2 with size 1 * 16 + 10 = 26, and the extension is ignored. "1A z"
    // fails because a blank may only lead to ';' or the end, and an empty line fails because i is
    // 0.
    if (i == 0 || (j < line.size() && line[j] != ';')) {
        fail(Fault::BadBody);
        return;
    }
    if (size == 0) {
        m_mode = Mode::Trailer;
        return;
    }
    m_remaining = size;
    m_mode = Mode::ChunkData;
}

QByteArray HttpReply::header(QByteArrayView name) const
{
    // A field present with no value gives an empty but non-null array, so callers can tell it from
    // a missing field by isNull().
    for (const auto& [field, value] : m_fields)
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    return QByteArray();
}
