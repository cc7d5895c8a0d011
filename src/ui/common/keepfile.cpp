#include "ui/common/keepfile.h"

#include "core/keep/keep.h"
#include "ui/common/userio.h"

#include <QDir>
#include <QSaveFile>

namespace {

void failed(const QString& path, const QString& reason)
{
    userio::showmessage(QStringLiteral("The record could not be saved as ")
        + QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason
        + QStringLiteral(". Nothing was written; a file already there is unchanged."));
}

} // namespace

bool writekeepfile(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    // Unbuffered: each line reaches the file in its own write, whose count is
    // checked here. Through the buffer a short write at the end (a full disk)
    // is lost in the flush and the commit reports success for a cut record.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        failed(path, file.errorString());
        return false;
    }
    for (const QString& line : lines) {
        const QByteArray bytes = keepbytes(QStringList { line });
        if (file.write(bytes) != bytes.size()) {
            const QString reason = file.error() == QFileDevice::NoError
                ? QStringLiteral("the disk is full")
                : file.errorString();
            file.cancelWriting();
            failed(path, reason);
            return false;
        }
    }
    if (!file.commit()) {
        failed(path, file.errorString());
        return false;
    }
    return true;
}

bool keeprecord(int code)
{
    const QString path = userio::savefilename(QStringLiteral("TEXT"), keepdefaultname());
    if (path.isEmpty())
        return false;
    return writekeepfile(path, keeplines(code));
}
