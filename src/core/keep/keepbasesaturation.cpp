#include "core/keep/sections.h"

#include "core/activity.h"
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
    lines << QStringLiteral("[Ca+2] = 10^") + keeppattern(M.basesat(3), QStringLiteral("+0.000"))
            + QStringLiteral(" [H+]2");
    return lines;
}
