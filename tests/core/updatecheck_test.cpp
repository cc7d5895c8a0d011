#include "core/updatecheck.h"

#include "common/testarchive.h"

#include <QBuffer>

#include <gtest/gtest.h>

using updatecheck::Verdict;

namespace {
const QString running = QStringLiteral("6.50 March 7, 2024");
}

TEST(UpdateCheck, VersionNumbersAreReadFromTheStartOfTheText)
{
    EXPECT_EQ(updatecheck::versionnumber(running), (QList<int> { 6, 50 }));
    EXPECT_EQ(updatecheck::versionnumber(u"10.00"), (QList<int> { 10, 0 }));
    EXPECT_EQ(updatecheck::versionnumber(u"6.5.1 beta"), (QList<int> { 6, 5, 1 }));
    EXPECT_TRUE(updatecheck::versionnumber(u"").isEmpty());
    EXPECT_TRUE(updatecheck::versionnumber(u"v6.50").isEmpty());
    EXPECT_TRUE(updatecheck::versionnumber(u" 6.50").isEmpty());
    // A part of ten digits is no version and must not overflow.
    EXPECT_TRUE(updatecheck::versionnumber(u"6.9999999999").isEmpty());
}

TEST(UpdateCheck, VersionsCompareAsNumbersPartByPart)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        { "6.10", "6.9", 1 }, // as text "6.10" < "6.9"
        { "10.00", "6.50", 1 }, // as text "10.00" < "6.50"
        { "6.50", "6.50.0", 0 },
        { "6.5", "6.50", -1 },
        { "6.51", "6.50", 1 },
        { "7", "6.99.99", 1 },
    };
    for (const Case& c : cases) {
        const auto a = updatecheck::versionnumber(QString::fromLatin1(c.a));
        const auto b = updatecheck::versionnumber(QString::fromLatin1(c.b));
        EXPECT_EQ(updatecheck::compareversions(a, b), c.order) << c.a << " vs " << c.b;
        EXPECT_EQ(updatecheck::compareversions(b, a), -c.order) << c.b << " vs " << c.a;
    }
}

TEST(UpdateCheck, OnlyAVersionTextIsEverComparedWithTheRunningVersion)
{
    struct Case {
        QByteArray body;
        Verdict verdict;
    };
    const Case cases[] = {
        { "6.50 March 7, 2024", Verdict::UpToDate },
        { "6.51 May 2, 2025", Verdict::NewerOnline },
        { "10.00", Verdict::NewerOnline },
        { "6.49 January 1, 2024", Verdict::RunningNewer },
        { "6.9", Verdict::RunningNewer }, // 9 < 50
        // A line end or blanks after the version text change nothing.
        { "6.50 March 7, 2024\r\n", Verdict::UpToDate },
        { "6.51 \n", Verdict::NewerOnline },
        { "6.51 M\xc3\xa4rz 2025", Verdict::NewerOnline }, // UTF-8
        // Error pages and garbage are never read as a version.
        { "", Verdict::NotAVersion },
        { "\r\n", Verdict::NotAVersion },
        { "<html><body>404</body></html>", Verdict::NotAVersion },
        { "6.51<br>", Verdict::NotAVersion },
        { "Not Found", Verdict::NotAVersion },
        { "6.51abc", Verdict::NotAVersion },
        { "6.51.", Verdict::NotAVersion },
        { "6..51", Verdict::NotAVersion },
        { "6.51\x07", Verdict::NotAVersion },
        { "6.51 \xff\xfe", Verdict::NotAVersion }, // not UTF-8
        { QByteArray("6.51 ") + QByteArray(300, 'x'), Verdict::NotAVersion }, // too long
        // After the number only a date: letters, digits, blanks, commas,
        // full stops. Anything else would put the server's words on screen.
        { "6.51 2. Mai 2025", Verdict::NewerOnline },
        { "6.99 please visit http://evil.example/ to download the real thing.",
            Verdict::NotAVersion },
        { "6.51 May 2, 2025 (see www.evil.example)", Verdict::NotAVersion },
        { "6.51 May 2, 2025; call 555-0100", Verdict::NotAVersion },
        { "6.51 \"May\"", Verdict::NotAVersion },
    };
    for (const Case& c : cases)
        EXPECT_EQ(updatecheck::judge(c.body, running), c.verdict) << c.body.toStdString();
}

TEST(UpdateCheck, TheVersionTextIsShownWithoutItsLineEnd)
{
    EXPECT_EQ(updatecheck::versionreply("6.51 May 2, 2025\n"), QString("6.51 May 2, 2025"));
    EXPECT_EQ(updatecheck::versionreply(QByteArray(256, '7')), std::nullopt); // too long a part
    const QByteArray longest = "6.51 " + QByteArray(251, 'x');
    ASSERT_EQ(longest.size(), updatecheck::MaxReplyBytes);
    EXPECT_TRUE(updatecheck::versionreply(longest).has_value());
    EXPECT_FALSE(updatecheck::versionreply(longest + "x").has_value());
}

TEST(UpdateCheck, OnlyAWholeZipArchivePasses)
{
    const QByteArray zip = testarchive();
    auto check = [](const QByteArray& bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return updatecheck::iscompletezip(buffer);
    };
    EXPECT_TRUE(check(zip));
    // Cut short anywhere, the archive fails.
    for (qsizetype n = 0; n < zip.size(); ++n)
        EXPECT_FALSE(check(zip.left(n))) << "first " << n << " bytes";
    // Bytes after the end record, an HTML page, a zip signature on junk.
    EXPECT_FALSE(check(zip + "x"));
    EXPECT_FALSE(check("<html><body>Not Found</body></html>"));
    EXPECT_FALSE(check(QByteArray("PK\x03\x04", 4) + QByteArray(100, 'j')));
    // Without its comment the archive is whole again.
    QByteArray nocomment = zip.left(zip.size() - 18);
    nocomment[nocomment.size() - 2] = 0;
    EXPECT_TRUE(check(nocomment));
}

TEST(UpdateCheck, ADigestFileGivesTheArchivesDigestOrNothing)
{
    const QByteArray hex = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";
    const QByteArray digest = QByteArray::fromHex(hex);
    ASSERT_EQ(digest.size(), 32);
    struct Case {
        QByteArray body;
        bool found;
    };
    const Case cases[] = {
        { hex, true }, { hex + "\n", true }, { hex.toUpper() + "\r\n", true },
        { hex + "  Vemra.zip\n", true }, // as sha256sum writes it
        { hex + " *Vemra.zip\n", true }, // its binary mode
        { hex + "  Other.zip\n", false }, // another file's digest
        { hex + "Vemra.zip", false }, { hex.left(63), false }, { hex.left(63) + "g", false },
        { "", false }, { "<html><body>Not Found</body></html>", false },
        { hex + "  Vemra.zip\n" + QByteArray(2000, ' '), false }, // too long for a digest file
    };
    for (const Case& c : cases) {
        const auto found = updatecheck::publisheddigest(c.body, QStringLiteral("Vemra.zip"));
        EXPECT_EQ(found.has_value(), c.found) << c.body.left(120).toStdString();
        if (found) {
            EXPECT_EQ(*found, digest);
        }
    }
}
