/*
 * Builds a proposed file name from the shared model M, filtering its note character by character.
 */
#include "core/defaultname.h"

#include "core/module1.h"
#include "core/plottypes.h"

QString defaultname(const QString& suffix)
{
    const int slot = plottypes::info(M.plottype).noteslot;
    QString name;
    if (slot >= 0) {
        for (const QChar c : M.datanote(slot)) {
            if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
                continue;
            name += c;
        }
    }
    // Tested after the filtering, so a note of only slashes also falls back.
    if (name.isEmpty())
        name = M.appname.isEmpty() ? QStringLiteral("Vemra") : M.appname;
    return name + suffix;
}
