/*
 * Checks the pictures, icons and beep that the program loads from its resources folder, and how
 * their loading is remembered. The first test examines the real files; the other two point the
 * loader at an empty temporary folder, copy files in from the saved one and watch the counter
 * resourcereads() to tell a fresh read from a held result. A missing picture is looked for again,
 * while a missing beep is not.
 */
#include "ui/app/resources.h"

#include "common/testsupport.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>

#include <functional>

namespace {

struct Picture {
    const char* name;
    const QImage& (*get)();
};

const Picture pages[] = {
    { "LogConcPNG", LogConcPNG },
    { "AcidAlphaPNG", AcidAlphaPNG },
    { "solvepHPNG", solvepHPNG },
    { "titrationPNG", titrationPNG },
    { "BufferCapacityPNG", BufferCapacityPNG },
    { "MetalLigandDeltaPNG", MetalLigandDeltaPNG },
    { "redoxPNG", redoxPNG },
    { "EHpHPNG", EHpHPNG },
    { "cyclicPNG", cyclicPNG },
    { "BaseSaturationPNG", BaseSaturationPNG },
    { "IonicStrengthPNG", IonicStrengthPNG },
    { "FrostPNG", FrostPNG },
    { "ChemdrawPNG", ChemdrawPNG },
    { "KfTablePNG", KfTablePNG },
    { "KfTable1PNG", KfTable1PNG },
    { "KfTable2PNG", KfTable2PNG },
};

// Every test leaves the program's own resources folder in place.
class Resources : public ::testing::Test {
protected:
    // Saved so that TearDown can put it back even when an ASSERT ends a test early; the tests that
    // switch folders also copy their files from it.
    void SetUp() override { m_folder = resourcefolder(); }
    void TearDown() override { setresourcefolder(m_folder); }
    QString m_folder;
};

} // namespace

TEST_F(Resources, TheBuildDrawsEveryPictureAndTheBeep)
{
    for (const Picture& p : pages) {
        const QImage& image = p.get();
        ASSERT_FALSE(image.isNull()) << p.name << " in " << resourcefolder().toStdString();
        EXPECT_EQ(image.width(), 1000) << p.name;
        EXPECT_GT(image.height(), 300) << p.name;
        // A title in near-black at the top left, white paper elsewhere.
        int dark = 0;
        for (int y = 10; y < 60; ++y)
            for (int x = 40; x < 200; ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        EXPECT_GT(dark, 100) << p.name;
        EXPECT_EQ(image.pixel(995, image.height() - 5), qRgb(255, 255, 255)) << p.name;
    }
    struct Icon {
        const char* name;
        QIcon (*get)();
        QSize size;
    };
    for (const Icon& i :
        { Icon { "vemra64", vemra64, { 64, 64 } }, Icon { "daviesPNG", daviesPNG, { 222, 70 } },
            Icon { "eqnCaPNG", eqnCaPNG, { 300, 220 } } }) {
        const QIcon icon = i.get();
        ASSERT_FALSE(icon.isNull()) << i.name;
        // The representation that matches the display's scale factor.
        for (int factor : { 1, 2, 3 }) {
            // QIcon does not enlarge a smaller picture, so an exact match needs a file for that
            // factor: daviesPNG at 3 must give 666 by 210.
            const QPixmap pm = icon.pixmap(i.size, factor);
            EXPECT_EQ(pm.size(), i.size * factor) << i.name << " at " << factor;
        }
    }
    EXPECT_NE(beepMP3(), nullptr);

    // The beep: a short mono PCM tone.
    QFile wav(QDir(resourcefolder()).filePath("beepMP3.wav"));
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    const QByteArray b = wav.readAll();
    ASSERT_GT(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    // WAV numbers are little-endian. The quint8 casts keep a char above 127 from sign-extending:
    // bytes 44 AC 00 00 give 68 + 172 * 256 = 44100.
    const auto u32 = [&](int at) {
        return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8
            | quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
    };
    // Data bytes over bytes per second, read at their offsets in a plain 44-byte header; 8820
    // bytes at 88200 a second would last 0.1 s.
    const double seconds = double(u32(40)) / u32(28);
    EXPECT_GT(seconds, 0.05);
    EXPECT_LT(seconds, 0.5);
}

TEST_F(Resources, APictureIsReadOnceAndAMissingOneIsAskedForAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Changing the folder has to drop the pictures already held, or LogConcPNG would still return
    // one loaded by an earlier test.
    setresourcefolder(dir.path());

    // Missing: nothing held, so the next call looks again.
    EXPECT_TRUE(LogConcPNG().isNull());
    EXPECT_TRUE(vemra64().isNull());
    ASSERT_TRUE(
        QFile::copy(QDir(m_folder).filePath("LogConcPNG.png"), dir.filePath("LogConcPNG.png")));
    ASSERT_TRUE(QFile::copy(QDir(m_folder).filePath("vemra64.png"), dir.filePath("vemra64.png")));
    // Taken after the failed calls, so the difference covers just the two loads that succeed.
    const int before = resourcereads();
    const QImage& first = LogConcPNG();
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(vemra64().isNull());
    const int reads = resourcereads();
    EXPECT_EQ(reads, before + 2); // vemra64 has no 2x or 3x file here

    // Held: the same picture, the file not read again even when it is gone.
    QFile::remove(dir.filePath("LogConcPNG.png"));
    EXPECT_EQ(&LogConcPNG(), &first);
    EXPECT_FALSE(LogConcPNG().isNull());
    EXPECT_EQ(LogConcPNG().cacheKey(), first.cacheKey());
    EXPECT_FALSE(vemra64().isNull());
    EXPECT_EQ(resourcereads(), reads);
}

TEST_F(Resources, TheBeepIsAskedForOnlyOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setresourcefolder(dir.path());
    // This failure is remembered: a second look would find the file copied next, yet the later
    // calls must still return null without another read.
    EXPECT_EQ(beepMP3(), nullptr);
    ASSERT_TRUE(QFile::copy(QDir(m_folder).filePath("beepMP3.wav"), dir.filePath("beepMP3.wav")));
    const int reads = resourcereads();
    // However often the main window repaints with the beep on.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(beepMP3(), nullptr);
    EXPECT_EQ(resourcereads(), reads);
}
