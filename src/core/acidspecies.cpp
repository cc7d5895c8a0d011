/*
 * Builds species names from a proton count and a charge, and writes one series' names into the
 * shared model M.
 */
#include "core/acidspecies.h"

#include "core/module1.h"

#include <algorithm>
#include <cstdlib>

QString chargemark(long long z)
{
    if (z == 0)
        return {};
    if (z == 1)
        return QStringLiteral("+");
    if (z == -1)
        return QStringLiteral("-");
    // The sign is written separately, so the digits come from the absolute value.
    return (z > 0 ? QStringLiteral("+") : QStringLiteral("-")) + QString::number(std::abs(z));
}

QString acidspeciesname(int k, long long z)
{
    QString name;
    if (k == 0)
        name = QStringLiteral("A");
    else if (k == 1)
        name = QStringLiteral("HA");
    else if (k >= 2 && k <= 6)
        name = QStringLiteral("H") + QString::number(k) + QStringLiteral("A");
    else
        return {};
    return name + chargemark(z);
}

void nameacidspecies(int series)
{
    // Six constants at most: seven species, held in rows 0..6 of the table.
    const int n = std::clamp(M.nsteps(series), 0, 6);
    const long long z0 = M.protonatedcharge(series);
    // With two steps and a protonated charge of 0 this yields "A-2", "HA-" and "H2A".
    for (int k = 0; k <= n; ++k)
        M.acidspecies(k, series) = acidspeciesname(k, z0 - (n - k));
}
