#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/stackedks.h"

namespace {

// The constant as typed, the concentrations and, with the axis in mL, the
// initial volume of one titration.
void titration(QStringList& lines, int typed, float conc, float titrant, float volume)
{
    lines << (M.klog(typed) == 1 ? QStringLiteral("Log Ks =  ") : QStringLiteral("Ks =  "))
            + M.kstext(4, typed);
    lines << QStringLiteral("Analyte, mol/L = ") + keepsingle(conc);
    lines << QStringLiteral("Titrant, mol/L = ") + keepsingle(titrant);
    if (M.xinml == 1)
        lines << QStringLiteral("Initital volume, mL = ") + keepsingle(volume);
}

} // namespace

// Precipitation titrations (23, 24): per series the solubility constant as
// typed, the analyte and titrant concentrations and, with the axis in mL,
// the initial volume; after the last series which curves the plot shows.
//
// The stacked titration (24) draws its own fifteen series with series 1's
// constant and volume, whatever the model held before it was last drawn (the
// dialog hides its concentration fields there and stores them empty): the
// record lists those fifteen titrations as drawn, not the stored zeros.
QStringList keepprecipitation(int code)
{
    const QString kind = QStringLiteral("Precipitation Titration");
    QStringList lines;
    if (plottypes::info(code).stacked) {
        lines << M.plottitle(4);
        for (int n = 1; n <= stackedks::seriescount; ++n) {
            lines << kind + QStringLiteral(", series ") + keepint(n);
            lines << M.kstext(0, n);
            const float c = stackedks::concentration(n);
            titration(lines, 1, c, c, M.volume0(1));
            lines << QStringLiteral(" ");
        }
    } else {
        keepframe(
            lines, 4, kind, [](int n) { return M.kstext(0, n); },
            [](QStringList& l, int n) {
                titration(l, n, M.conc(n), M.titrantconc(n), M.volume0(n));
            });
    }
    if (M.plotanalyte == 1)
        lines << QStringLiteral("plot analyte");
    if (M.plottitrant == 1)
        lines << QStringLiteral("plot titrant");
    lines << QStringLiteral(" ");
    return lines;
}
