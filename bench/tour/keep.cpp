// The keep record of each plot-type row, beside its picture.

#include "tour.h"

#include "core/plottypes.h"
#include "core/windows.h"

#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace tour {

// Returns true also when the row has no record to write; false means that one was due and no file
// came of it. The save dialog must be answered with this same path, since the file is looked for
// there.
bool writekeep(const QString& picture, const QString& path)
{
    static const QRegularExpression typerow(QStringLiteral("^type-(\\d\\d)$"));
    const QRegularExpressionMatch m = typerow.match(picture);
    if (!m.hasMatch())
        return true;
    // Read in base ten, so the leading zero does no harm: "type-07" gives 7.
    const int code = m.captured(1).toInt();
    QString window;
    if (code == plottypes::ActivityRecord)
        window = QStringLiteral("WindowDavies");
    else if (code == plottypes::BaseSaturationRecord)
        window = QStringLiteral("WindowBaseSaturation");
    else if (const auto serving = plottypes::info(code).serving)
        window = QString::fromLatin1(door::windowinfo(*serving).classname);
    else
        return true; // a Definitions page: no keep button
    // A file left by an earlier run would pass the existence check below even if this press wrote
    // nothing.
    QFile::remove(path);
    const Step keep = press(window, QStringLiteral("BevelButtonKeep"));
    const QString why = keep.run();
    settle();
    if (!why.isEmpty() || !QFile::exists(path)) {
        std::fprintf(stderr, "%s: no keep record written (%s)\n", qPrintable(picture),
            qPrintable(why.isEmpty() ? QStringLiteral("no file") : why));
        return false;
    }
    return true;
}

} // namespace tour
