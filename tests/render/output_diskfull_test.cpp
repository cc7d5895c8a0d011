// Saving a picture when the disk cannot take it: the user is told that the
// disk is full, no part of the new picture is left behind and the picture
// saved there before is untouched.
#include "render/output.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

TEST(PictureOnAFullDisk, NoSpaceLeftSaysTheDiskIsFull)
{
    // /dev/full refuses every write with "no space left on device".
    QFile full(QStringLiteral("/dev/full"));
    if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        GTEST_SKIP() << "no /dev/full here";
    const QByteArray bytes(4096, 'x');
    ASSERT_NE(full.write(bytes), bytes.size());
    QTemporaryDir dir;
    const QString text
        = output::writeFailureText(full, dir.filePath(QStringLiteral("plot.png")), bytes.size());
    EXPECT_EQ(text, output::diskFullText());
    EXPECT_TRUE(text.startsWith(QStringLiteral("The disk is full."))) << text.toStdString();
    // And the save's message carries it after the file's name.
    EXPECT_TRUE(
        output::saveFailedText(QStringLiteral("/tmp/plot.png"), text, QStringLiteral("\r\n"))
            .endsWith(text));
}

TEST(PictureOnAFullDisk, ShortWriteLeavesTheEarlierPictureAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    QImage earlier(20, 20, QImage::Format_RGB32);
    earlier.fill(Qt::red);
    QString error;
    ASSERT_TRUE(output::writePicture(earlier, path, &error)) << error.toStdString();
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray earlierbytes = before.readAll();
    before.close();
    ASSERT_LT(earlierbytes.size(), 4000);

    // A picture of noise that does not compress, several times larger than
    // what this process may now write to one file: the write stops short,
    // as on a disk that fills up part way.
    QImage noise(200, 200, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xff000000u);
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 16384;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    error.clear();
    const bool saved = output::writePicture(noise, path, &error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved) << "a short write is never reported as saved";
    EXPECT_EQ(error, output::diskFullText());
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), earlierbytes) << "the earlier picture is intact";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QStringLiteral("plot.png") })
        << "no partial file left beside it";
}
