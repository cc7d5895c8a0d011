#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"

// Precipitation titrations (23, 24): per series the solubility constant as
// typed, the analyte and titrant concentrations and, with the axis in mL,
// the initial volume; after the last series which curves the plot shows.
QStringList keepprecipitation(int /*code*/)
{
    QStringList lines;
    keepframe(
        lines, 4, QStringLiteral("Precipitation Titration"), [](int n) { return M.kstext(0, n); },
        [](QStringList& l, int n) {
            l << (M.klog(n) == 1 ? QStringLiteral("Log Ks =  ") : QStringLiteral("Ks =  "))
                    + M.kstext(4, n);
            l << QStringLiteral("Analyte, mol/L = ") + keepsingle(M.conc(n));
            l << QStringLiteral("Titrant, mol/L = ") + keepsingle(M.titrantconc(n));
            if (M.xinml == 1)
                l << QStringLiteral("Initital volume, mL = ") + keepsingle(M.volume0(n));
        });
    if (M.plotanalyte == 1)
        lines << QStringLiteral("plot analyte");
    if (M.plottitrant == 1)
        lines << QStringLiteral("plot titrant");
    lines << QStringLiteral(" ");
    return lines;
}
