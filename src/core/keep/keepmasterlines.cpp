/*
 * Builds the axis names and species equations for the master-ion sections from the texts and
 * numbers in the model. A master ion loses its charge in the axis name but keeps it inside the
 * equations. The species texts are copied as typed, so no constant is converted here.
 */
#include "core/keep/keepmasterlines.h"

#include "core/chemname.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"

#include <algorithm>

QString keepbarename(const QString& mastername)
{
    // The appended blank ends a name without any sign.
    const QString name = mastername + QLatin1Char(' ');
    // The position counts from 1: "A-B+" gives 4 and keeps three characters, "+2" gives 1 and
    // keeps none.
    const int p = findany(name, QStringLiteral("+- "), 1);
    return name.left(std::max(0, p - 1));
}

QString keepmasteraxis(int n)
{
    const QString name
        = M.mastername(n).isEmpty() ? QStringLiteral("X") : keepbarename(M.mastername(n));
    return M.activity(n) == 1 ? QStringLiteral("-log[") + name + QLatin1Char(']')
                              : QStringLiteral("p") + name;
}

int keepspeciesrows(int n)
{
    return keepsteps(n, int(M.mastertext.upper(1)));
}

void keepspeciesequations(QStringList& lines, int n, bool numbered)
{
    const QString equals = M.klog(n) == 1 ? QStringLiteral("] = 10^") : QStringLiteral("] = ");
    const QString other = M.othername(n);
    if (!other.isEmpty())
        lines << QLatin1Char('[') + other + QStringLiteral("] = ") + keepsingle(M.otherconc(n));
    const int rows = keepspeciesrows(n);
    // Row 0 is included, so a step count of 0 still writes one equation.
    for (int u = 0; u <= rows; ++u) {
        if (numbered)
            lines << QStringLiteral("number in distribution: ") + M.mastertext(1, u, n);
        QString line = QLatin1Char('[') + M.mastertext(2, u, n) + equals + M.mastertext(3, u, n)
            + QStringLiteral(" x [") + M.mastername(n) + QStringLiteral("]^")
            + M.mastertext(4, u, n);
        if (!other.isEmpty())
            line += QStringLiteral(" x [") + other + QStringLiteral("]^") + M.mastertext(5, u, n);
        lines << line;
    }
}
