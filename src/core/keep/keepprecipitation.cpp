#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/stacked.h"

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
// The stacked titration (24) draws fifteen titrations of series 1's system
// at its own ladder of concentrations, whatever the model holds in the other
// series (and the dialog stores series 1's hidden concentration fields
// empty): the record lists those fifteen titrations as drawn.
QStringList keepprecipitation(int code)
{
    const QString kind = QStringLiteral("Precipitation Titration");
    const auto note = [](int n) { return M.kstext(0, n); };
    QStringList lines;
    if (plottypes::info(code).stacked) {
        keepstackedframe(
            lines, 4, kind, plottypes::info(code).stacked, note, [](QStringList& l, int n) {
                const float c = stacked::ladderconcentration(n);
                titration(l, 1, c, c, M.volume0(1));
            });
    } else {
        keepframe(lines, 4, kind, note, [](QStringList& l, int n) {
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
