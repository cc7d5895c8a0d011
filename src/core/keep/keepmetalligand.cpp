#include "core/keep/sections.h"

#include "core/activity.h"
#include "core/keep/keepblocks.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/stacked.h"
#include "core/textrows.h"

#include <cmath>

namespace {

QString note(int n)
{
    return M.kftext(textrows::KfNote, n);
}

QString line(const char* label, const QString& value)
{
    return QString::fromUtf8(label) + value;
}

// The second ligand's formation constants as the buffer dialog stored them
// (rows 4..9 hold Log Kf1..Kf6); only the filled ones, each with its own step.
void bufferconstants(QStringList& l, int n, const char* label)
{
    for (int k = 1; k <= 6; ++k) {
        const QString& text = M.buffertext(k + 3, n);
        if (!text.isEmpty())
            l << QString::fromUtf8(label) + keepint(k) + QStringLiteral(" = ") + text;
    }
}

void plot(QStringList& lines, bool logconc)
{
    const QString kind = logconc ? QStringLiteral("Metal Ligand Logarithmic Concentration Diagram")
                                 : QStringLiteral("Metal Ligand Distribution");
    keepframe(lines, 1, kind, note, [logconc](QStringList& l, int n) {
        if (logconc)
            l << line("Total metal, mol/L = ", keepsingle(M.metalconc(n)));
        keepkf(l, n);
        if (M.activity(n) == 1) {
            l << line("metal charge = ", keepint(M.metalcharge(n)));
            l << line("ligand charge = ", keepint(M.ligandcharge(n)));
            keepdavies(l, n);
        }
        l << M.buffertext(0, n);
        l << line("Other formation function = ", keepdouble(M.sidefactor(n)));
        l << line("Other ligand, mol/L = ", M.buffertext(1, n));
        bufferconstants(l, n, "Other Log Kf");
        if (M.activity(n) == 1)
            l << line("other ligand charge = ", M.buffertext(11, n));
    });
}

// One titration of the system of series n, from the concentrations given.
void titrationbody(QStringList& l, int n, float metal, float ligand)
{
    l << line("initial metal, mol/L = ", keepsingle(metal));
    l << line("ligand titrant, mol/L = ", keepsingle(ligand));
    l << QStringLiteral("Titrant");
    keepkf(l, n);
    if (M.activity(n) == 1) {
        l << line("Metal charge = ", keepint(M.metalcharge(n)));
        l << line("Ligand charge = ", keepint(M.ligandcharge(n)));
        keepdavies(l, n);
    }
    l << QStringLiteral(" ");
    l << QStringLiteral("Buffer pH");
    l << M.buffertext(0, n);
    l << line("Buffer Log Ka = ", M.buffertext(3, n));
    l << line("Buffer base form, mol/L = ", M.buffertext(1, n));
    l << line("Buffer acid form, mol/L = ", M.buffertext(2, n));
    if (M.activity(n) == 1)
        l << line("Buffer ligand charge = ", M.buffertext(11, n));
    // -log[H+] negated in single precision; a [H+] that is no positive
    // number has none.
    if (M.hchosen(n) > 0.0 && std::isfinite(M.hchosen(n))) {
        const float logh = safelog10(M.hchosen(n));
        l << line("Buffer -log[H+] = ", keepsingle(-logh));
    } else {
        l << QStringLiteral("Buffer -log[H+] = No valid [H+]");
    }
    l << QStringLiteral(" ");
    l << QStringLiteral("Buffer complexation");
    l << M.buffertext(0, n);
    bufferconstants(l, n, "Buffer Log Kf");
    l << line("Buffer formation function = ", keepdouble(M.sidefactor(n)));
    l << QStringLiteral(" ");
    l << QStringLiteral("Titrant acid dissociation");
    l << M.katext(textrows::KaNote, n);
    for (int k = 1; k <= 6; ++k)
        if (M.ka(k, n) > 0.0f)
            l << QStringLiteral("Titrant Log Ka") + keepint(k) + QStringLiteral(" = ")
                    + keepsingle(safelog10(double(M.ka(k, n))));
    // An empty line, not " ", ends a titration series.
    l << line("Fraction full deprotonated = ", keepsingle(M.alphan(n))) << QString();
}

// The stacked titration draws fifteen titrations of series 1's system at its
// own ladder of concentrations, whatever the other series hold: the record
// lists those, as the plot labels them, each with series 1's buffer and
// titrant acid.
void titration(QStringList& lines, int code)
{
    const QString kind = QStringLiteral("Metal Ligand Titration");
    if (plottypes::info(code).stacked) {
        keepstackedframe(
            lines, 1, kind, plottypes::info(code).stacked, note,
            [](QStringList& l, int n) {
                const float c = stacked::ladderconcentration(n);
                titrationbody(l, 1, c, c);
            },
            QString());
        return;
    }
    keepframe(
        lines, 1, kind, note,
        [](QStringList& l, int n) { titrationbody(l, n, M.metalconc(n), M.ligandconc(n)); },
        QString());
}

} // namespace

QStringList keepmetalligand(int code)
{
    QStringList lines;
    switch (plottypes::kind(code)) {
    case plottypes::Kind::Distribution:
        plot(lines, false);
        break;
    case plottypes::Kind::LogConc:
        plot(lines, true);
        break;
    default:
        titration(lines, code);
        break;
    }
    return lines;
}
