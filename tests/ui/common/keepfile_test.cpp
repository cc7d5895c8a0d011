// The keep record on disk: the save dialog's answer, the bytes of the file,
// and a disk that refuses the file (no folder, a read-only folder, a file
// size limit standing in for a full disk): a message, no partial file, an
// earlier file intact.
#include "common/testsupport.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "ui/common/keepfile.h"
#include "ui/common/pending.h"
#include "ui/common/userio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "(missing)";
    return f.readAll();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

class KeepFile : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        m_previous = userio::setAnswerer([this](const userio::Request& r) {
            userio::Answer a;
            if (r.kind == userio::Request::Kind::SaveFile) {
                proposed = r.defaultname;
                filter = r.filter;
                a.path = chosen;
            } else {
                boxes << r.text;
            }
            return a;
        });
    }
    void TearDown() override
    {
        userio::setAnswerer(m_previous);
        ModelTest::TearDown();
    }

    // Base saturation: seven lines that need no series.
    void basesaturation()
    {
        M.basesat(0) = 0.5f;
        M.basesatk(1) = 100.0f;
        M.basesatk(2) = 10.0f;
        M.basesatk(3) = 1000.0f;
        M.basesat(1) = 0.417f;
        M.basesat(2) = 0.083f;
        M.basesat(3) = 5.079f;
    }

    QTemporaryDir dir;
    QString chosen; // the save dialog's answer; empty = cancelled
    QString proposed, filter;
    QStringList boxes;

private:
    userio::Answerer m_previous;
};

TEST_F(KeepFile, WritesTheRecordAsUtf8WithCrLf)
{
    basesaturation();
    M.plottype = plottypes::LogConcKf;
    M.datanote(1) = QStringLiteral("Cu2+ and NH3");
    chosen = dir.filePath(QStringLiteral("record.txt"));
    pending::keep(plottypes::BaseSaturationRecord);
    EXPECT_EQ(proposed, "Cu2+ and NH3_keep.txt"); // named by the plot type, not by the code
    EXPECT_EQ(filter, "TEXT");
    EXPECT_EQ(contents(chosen),
        QByteArray("Base saturation = 0.5\r\nlog KAl  = 2.000\r\nlog KAl/Ca = 1.000\r\n"
                   "log KH/Ca = 3.000\r\nHX = 0.417\r\nAlX3 = 0.083\r\n"
                   "[Ca+2] = 10^+5.079 [H+]2\r\n"));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(KeepFile, CancelCreatesNothingAndACodeWithoutSectionAnEmptyFile)
{
    chosen.clear();
    EXPECT_FALSE(keeprecord(plottypes::BaseSaturationRecord));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    chosen = dir.filePath(QStringLiteral("empty.txt"));
    EXPECT_TRUE(keeprecord(plottypes::BlankMasterIon));
    EXPECT_EQ(contents(chosen), QByteArray());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(KeepFile, ReplacesAnEarlierFileWhole)
{
    chosen = dir.filePath(QStringLiteral("record.txt"));
    put(chosen, QByteArray(5000, 'x'));
    basesaturation();
    EXPECT_TRUE(keeprecord(plottypes::BaseSaturationRecord));
    EXPECT_TRUE(contents(chosen).startsWith("Base saturation = 0.5\r\n"));
    EXPECT_EQ(contents(chosen).count('x'), 0);
}

TEST_F(KeepFile, AFolderThatCannotTakeTheFileGivesAMessageAndNoFile)
{
    basesaturation();
    // A path whose folder is a plain file: no one can create it.
    put(dir.filePath(QStringLiteral("plain")), "keep me");
    chosen = dir.filePath(QStringLiteral("plain/record.txt"));
    EXPECT_FALSE(keeprecord(plottypes::BaseSaturationRecord));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("could not be saved"))) << boxes[0].toStdString();
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("plain"))), "keep me");

    // A read-only folder (permissions do not bind the superuser).
    if (geteuid() != 0) {
        const QString ro = dir.filePath(QStringLiteral("ro"));
        ASSERT_TRUE(QDir().mkdir(ro));
        put(ro + QStringLiteral("/record.txt"), "earlier");
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::ExeOwner);
        chosen = ro + QStringLiteral("/record.txt");
        EXPECT_FALSE(keeprecord(plottypes::BaseSaturationRecord));
        EXPECT_EQ(boxes.size(), 2);
        EXPECT_EQ(contents(chosen), "earlier");
        EXPECT_EQ(QDir(ro).entryList(QDir::Files).size(), 1);
        QFile::setPermissions(ro, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

TEST_F(KeepFile, ADiskThatFillsUpLeavesTheEarlierFileIntact)
{
    // A file size limit makes every write beyond 64 bytes fail as a full
    // disk does; the signal it raises is ignored so the write reports it.
    chosen = dir.filePath(QStringLiteral("record.txt"));
    put(chosen, "earlier record\r\n");
    QStringList lines;
    for (int i = 0; i < 400; ++i)
        lines << QStringLiteral("line %1 of a long record").arg(i);

    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = writekeepfile(chosen, lines);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(written) << contents(chosen).size();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("a file already there is unchanged")));
    EXPECT_EQ(contents(chosen), "earlier record\r\n");
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "record.txt" });
}
