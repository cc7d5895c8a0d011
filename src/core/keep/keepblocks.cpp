/*
 * Writes the constants and activity coefficients of one series as text lines, for the sections to
 * place inside their own blocks. The two constant writers only read the model, and the series' log
 * flag decides both label and value. The activity writer first runs a calculation that refreshes
 * the shared coefficient table, so calling it changes model state.
 */
#include "core/keep/keepblocks.h"

#include "core/activity.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"

void keepka(QStringList& lines, int n)
{
    const bool logform = M.kalog(n) == 1;
    const int steps = keepsteps(n, 6);
    for (int j = 1; j <= steps; ++j) {
        // The stored constant is K in either form, so 1e-5 appears as "Log Ka1 = -5" when the flag
        // is set.
        if (logform)
            lines << QStringLiteral("Log Ka") + keepint(j) + QStringLiteral(" = ")
                    + keepsingle(safelog10(double(M.ka(j, n))));
        else
            lines << QStringLiteral("Ka") + keepint(j) + QStringLiteral(" = ")
                    + keepsingle(M.ka(j, n));
    }
    if (steps == 0)
        lines << QStringLiteral("No valid Ka");
    if (logform)
        lines << QStringLiteral("Log Kw = ") + keepsingle(safelog10(M.kw(n)));
    else
        lines << QStringLiteral("Kw = ") + keepdouble(M.kw(n));
}

void keepkf(QStringList& lines, int n)
{
    const bool logform = M.kflog(n) == 1;
    const int steps = keepsteps(n, 6);
    for (int j = 1; j <= steps; ++j) {
        if (logform)
            lines << QStringLiteral("Log Kf") + keepint(j) + QStringLiteral(" = ")
                    + keepsingle(safelog10(M.kf(j, n)));
        else
            lines << QStringLiteral("Kf") + keepint(j) + QStringLiteral(" = ")
                    + keepdouble(M.kf(j, n));
    }
    // A step count of zero or below skips the loop, which leaves this as the only line.
    if (steps == 0)
        lines << QStringLiteral("No valid Kf");
}

void keepdavies(QStringList& lines, int n)
{
    davies(n);
    lines << QStringLiteral("Chosen ionic strength = ") + keepsingle(M.ionicstrength(n));
    for (int z = 1; z <= 5; ++z)
        lines << QStringLiteral("f") + keepint(z) + QStringLiteral(" = ") + keepsingle(M.gamma(z));
}
