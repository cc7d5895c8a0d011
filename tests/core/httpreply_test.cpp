/*
 * Checks HttpReply, an incremental parser of HTTP/1.x replies, through its public calls alone.
 * Bytes go in through read, which adds decoded body bytes to the caller's array, and closed
 * reports the end of the connection. The tests then look at the state and fault, and where a reply
 * succeeds, at its status, fields and length. Most cases sit in tables and are cut into small
 * pieces by feed, so that a parser relying on a whole line in one read would fail.
 */
#include "core/httpreply.h"

#include <gtest/gtest.h>

using State = HttpReply::State;
using Fault = HttpReply::Fault;

namespace {

// Feeds bytes in pieces of step (the way they may come off a socket) and
// returns the body handed on.
QByteArray feed(HttpReply& reply, const QByteArray& bytes, qsizetype step)
{
    // The same array goes to every read, so the result is the whole body only because read appends
    // and does not replace.
    QByteArray body;
    // The last piece is cut to what is left, since sliced must stay within the bytes. The step
    // must be above zero or the loop never ends. Empty bytes lead to no read at all.
    for (qsizetype at = 0; at < bytes.size(); at += step)
        reply.read(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)), body);
    return body;
}

} // namespace

TEST(HttpReply, ReadsTheReplyHoweverItsBytesArrive)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        bool closes; // the connection closes after the bytes
        // Status of the final reply: after an interim 100 the 404 that follows counts.
        int status;
        QByteArray body;
        // The length in force, or -1 when the end is found another way: by the close, by chunks or
        // by a status without a body. Chunked coding beside a length of 100 therefore still gives
        // -1.
        qint64 length;
    };
    // Chunk sizes are hexadecimal and may have a blank after them: in the chunked case 5, 7 and "A
    // " give 5 + 7 + 10 = 22 body bytes.
    const Case cases[] = {
        { "announced length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, 200,
            "hello", 5 },
        { "bytes after the reply are not part of it",
            "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false, 200, "he", 2 },
        { "bare line ends, no reason", "HTTP/1.1 200\nContent-Length: 3\n\nabc", false, 200, "abc",
            3 },
        { "the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 3, 3\r\n\r\nabc", false, 200,
            "abc", 3 },
        { "runs to the close", "HTTP/1.0 200 OK\r\nServer: x\r\n\r\nuntil the end", true, 200,
            "until the end", -1 },
        { "chunked, with an extension and a trailer",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n"
            "5;name=value\r\nhello\r\n7\r\n, world\r\nA \r\n0123456789\r\n0\r\nX-Sum: 1\r\n\r\n",
            false, 200, "hello, world0123456789", -1 },
        { "chunked wins over a length",
            "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nTransfer-Encoding: chunked\r\n\r\n"
            "2\r\nok\r\n0\r\n\r\n",
            false, 200, "ok", -1 },
        { "an interim reply first",
            "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\nnope",
            false, 404, "nope", 4 },
        { "no body after 204", "HTTP/1.1 204 No Content\r\n\r\n", false, 204, "", -1 },
        { "an empty body", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, 200, "", 0 },
    };
    for (const Case& c : cases) {
        // One byte at a time splits every line end, three splits at shifting places, and the full
        // size gives the whole reply in one read.
        for (const qsizetype step : { qsizetype(1), qsizetype(3), c.bytes.size() }) {
            SCOPED_TRACE(std::string(c.what) + ", pieces of " + std::to_string(step));
            HttpReply reply;
            QByteArray body = feed(reply, c.bytes, step);
            if (c.closes) {
                // With neither length nor chunks the parser can't know that the body is over, so
                // it must still be waiting here. Only closed turns it into Done.
                EXPECT_EQ(reply.state(), State::Body);
                reply.closed();
            }
            EXPECT_EQ(reply.state(), State::Done);
            EXPECT_EQ(reply.fault(), Fault::None);
            EXPECT_EQ(reply.status(), c.status);
            EXPECT_EQ(body, c.body);
            EXPECT_EQ(reply.contentlength(), c.length);
        }
    }
}

TEST(HttpReply, FieldsAreFoundInAnyLetterCase)
{
    HttpReply reply;
    // Pieces of 7 split field names and values between reads. The blanks around the location value
    // are there to be trimmed.
    feed(reply, "HTTP/1.1 302 Found\r\nlocation:  /elsewhere \r\nX-Empty:\r\n\r\n", 7);
    EXPECT_EQ(reply.status(), 302);
    EXPECT_EQ(reply.header("Location"), "/elsewhere");
    EXPECT_EQ(reply.header("x-empty"), "");
    // An empty and a null QByteArray compare equal, so only isNull tells a field sent without a
    // value from one not sent.
    EXPECT_FALSE(reply.header("x-empty").isNull());
    EXPECT_TRUE(reply.header("Content-Type").isNull());
}

TEST(HttpReply, AHeaderThatNeverEndsIsRefusedAtItsBound)
{
    constexpr qsizetype limit = 1000;
    struct Case {
        const char* what;
        QByteArray start;
        // Sent again and again after start. None of these repeats completes a final reply, so only
        // the bound can end the reading.
        QByteArray repeat;
    };
    const Case cases[] = {
        { "field after field", "HTTP/1.1 200 OK\r\n", "X-Filler: aaaaaaaaaa\r\n" },
        { "one endless field", "HTTP/1.1 200 OK\r\nX-Filler: ", "aaaaaaaaaaaaaaaaaaaa" },
        { "one endless status line", "HTTP/1.1 200 ", "OK OK OK OK OK OK OK " },
        { "interim reply after interim reply", "", "HTTP/1.1 100 Continue\r\n\r\n" },
        { "chunk trailer after trailer",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n",
            "X-Trailer: aaaaaaaaa\r\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpReply reply(limit);
        QByteArray body;
        qsizetype fed = 0;
        reply.read(c.start, body);
        fed += c.start.size();
        // The second condition ends the loop after 100000 bytes if the bound doesn't work, so the
        // test fails instead of hanging.
        while (reply.state() != State::Failed && fed < 100 * limit) {
            reply.read(c.repeat, body);
            fed += c.repeat.size();
        }
        EXPECT_EQ(reply.fault(), Fault::HeadTooLong);
        // The piece that crosses the bound is counted whole, hence the one repeat allowed on top.
        // Field after field: 17 + 45 x 22 = 1007, within 1022. As fed includes the start, interim
        // replies, or a head and its trailer, must share one count.
        EXPECT_LE(fed, limit + c.repeat.size());
        EXPECT_TRUE(body.isEmpty());
    }
    // Exactly at the bound is still a reply.
    const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";
    // The bound is inclusive: this head has 38 bytes and a limit of 38 must let it through.
    HttpReply exact(head.size());
    feed(exact, head, 1);
    EXPECT_EQ(exact.state(), State::Done);
}

TEST(HttpReply, WhatIsNoReplyFails)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        // BadHead covers the status line and fields, BadBody the chunk framing after a good head.
        Fault fault;
    };
    // The huge length and the 17-digit hexadecimal chunk size don't fit in 64 bits, so they must
    // be refused, not wrapped to a smaller number. Blanks after a chunk size are allowed, so the
    // 5000 of them fail by the line's length alone.
    const Case cases[] = {
        { "no HTTP status line", "<html><body>hello</body></html>\r\n", Fault::BadHead },
        { "another protocol", "HTTP/2 200\r\n\r\n", Fault::BadHead },
        { "a status of two digits", "HTTP/1.1 20 OK\r\n\r\n", Fault::BadHead },
        { "a blank before the colon", "HTTP/1.1 200 OK\r\nContent-Length : 3\r\n\r\nabc",
            Fault::BadHead },
        { "a field without a colon", "HTTP/1.1 200 OK\r\nnonsense\r\n\r\n", Fault::BadHead },
        { "a folded line", "HTTP/1.1 200 OK\r\nX-A: 1\r\n 2\r\n\r\n", Fault::BadHead },
        { "two different lengths",
            "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabcd",
            Fault::BadHead },
        { "a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", Fault::BadHead },
        { "a length past any file",
            "HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n", Fault::BadHead },
        { "a coding not asked for", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n",
            Fault::BadHead },
        { "a switch of protocols", "HTTP/1.1 101 Switching Protocols\r\n\r\n", Fault::BadHead },
        { "a chunk size that is no number",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", Fault::BadBody },
        { "a chunk size past any file",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1234567890abcdef0\r\n",
            Fault::BadBody },
        { "a chunk longer than it said",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n",
            Fault::BadBody },
        { "a chunk size line that never ends",
            "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1" + QByteArray(5000, ' '),
            Fault::BadBody },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpReply reply;
        // feed doesn't stop at a failure, so pieces may still reach a failed reply, which has to
        // keep its first fault.
        feed(reply, c.bytes, 5);
        EXPECT_EQ(reply.state(), State::Failed);
        EXPECT_EQ(reply.fault(), c.fault);
    }
}

TEST(HttpReply, AReplyNotWholeWhenTheConnectionClosesIsCutShort)
{
    // The bytes stop before anything came, inside a field, at 4 of 10 body bytes, before the
    // closing zero chunk, and after an interim reply with no final one.
    const QByteArray cases[] = {
        "",
        "HTTP/1.1 200 OK\r\nContent-Le",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nhalf\r\n",
        "HTTP/1.1 100 Continue\r\n\r\n",
    };
    for (const QByteArray& bytes : cases) {
        SCOPED_TRACE(bytes.toStdString());
        HttpReply reply;
        feed(reply, bytes, 4);
        // The close decides here: it completes a body that has no announced end, but makes these
        // replies CutShort.
        reply.closed();
        EXPECT_EQ(reply.state(), State::Failed);
        EXPECT_EQ(reply.fault(), Fault::CutShort);
    }
}
