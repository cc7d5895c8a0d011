/*
 * Turns the stored base-saturation results into the lines of their record, in one pass over the
 * model. The three constants are converted to logarithms on the way, while the other quantities
 * are written as held. The last line gives the calcium-hydrogen relation or the reason there is
 * none.
 */
#include "core/keep/sections.h"

#include "core/activity.h"
#include "core/basesaturation.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"

QStringList keepbasesaturation(int /*code*/)
{
    const QString three = QStringLiteral("0.000");
    QStringList lines;
    lines << QStringLiteral("Base saturation = ") + keepsingle(M.basesat(0));
    lines << QStringLiteral("log KAl  = ") + keeppattern(safelog10(double(M.basesatk(1))), three);
    lines << QStringLiteral("log KAl/Ca = ") + keeppattern(safelog10(double(M.basesatk(2))), three);
    lines << QStringLiteral("log KH/Ca = ") + keeppattern(safelog10(double(M.basesatk(3))), three);
    lines << QStringLiteral("HX = ") + keeppattern(M.basesat(1), three);
    lines << QStringLiteral("AlX3 = ") + keeppattern(M.basesat(2), three);
    // Without calcium or aluminium on the exchanger the relation has no
    // exponent; writing the stored 0 would claim [Ca+2] = [H+]^2.
    float c = 0.0f;
    const basesaturation::Exponent e
        = basesaturation::exponent(M.basesat(0), M.basesatk(1), M.basesatk(2), M.basesat(2), c);
    // The classification only picks which line is written; the exponent shown is the stored
    // M.basesat(3), so 1.5 gives "10^+1.500".
    if (e == basesaturation::Exponent::Value)
        lines << QStringLiteral("[Ca+2] = 10^")
                + keeppattern(M.basesat(3), QStringLiteral("+0.000")) + QStringLiteral(" [H+]2");
    else
        lines << QStringLiteral("[Ca+2] = 10^c [H+]2: none, ") + basesaturation::exponentText(e, c);
    return lines;
}
