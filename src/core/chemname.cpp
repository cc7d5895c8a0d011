/*
 * Reads a signed charge from a formula through a 1-based character search in which 0 means not
 * found.
 */
#include "core/chemname.h"

#include "core/numtext.h"

#include <algorithm>

int findany(const QString& text, const QString& chars, int start)
{
    for (const QChar c : chars) {
        for (int p = std::max(start, 1); p <= text.size(); ++p)
            if (text.at(p - 1) == c)
                return p;
    }
    return 0;
}

int chargeof(const QString& formula)
{
    const int p = findany(formula, QStringLiteral("+-"), 1);
    if (p == 0)
        return 0;
    const int sign = formula.at(p - 1) == u'+' ? 1 : -1;
    // Since p is 1-based, mid(p) starts just after the sign: "Fe+3" gives p = 3 and "3".
    const double v = numtext::val(formula.mid(p));
    if (v > 0)
        return sign * numtext::truncint(v);
    return sign;
}
