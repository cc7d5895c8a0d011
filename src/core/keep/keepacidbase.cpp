#include "core/keep/sections.h"

#include "core/acidspecies.h"
#include "core/activity.h"
#include "core/fractions.h"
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
    return M.katext(textrows::KaNote, n);
}

QString line(const char* label, const QString& value)
{
    return QString::fromUtf8(label) + value;
}

void distribution(QStringList& lines)
{
    keepframe(lines, 0, QStringLiteral("Acid Base Distribution"), note, [](QStringList& l, int n) {
        keepka(l, n);
        if (M.activity(n) == 1)
            keepdavies(l, n);
    });
}

void logconc(QStringList& lines)
{
    keepframe(lines, 0, QStringLiteral("Acid Base Logarithmic Concentration Diagram"), note,
        [](QStringList& l, int n) {
            keepka(l, n);
            l << line("Total acid, mol/L = ", keepsingle(M.conc(n)));
            if (M.activity(n) == 1)
                keepdavies(l, n);
        });
}

// One titration of the acid of series n, from the concentrations given.
void titrationbody(QStringList& l, int n, float analyte, float titrant)
{
    l << line("Initial analyte, mol/L = ", keepsingle(analyte));
    l << line("Titrant, mol/L = ", keepsingle(titrant));
    l << (M.titrantkind(n) == 1 ? QStringLiteral("Titrate with strong base")
                                : QStringLiteral("Titrate with strong acid"));
    keepka(l, n);
    l << line("Fully protonated charge = ", keepint(M.protonatedcharge(n)));
    l << line("Spectator ion charge = ", keepint(M.spectatorcharge(n)));
    if (M.xinml == 1)
        l << line("Initial volume, mL = ", keepsingle(M.volume0(n)));
    if (M.activity(n) == 1)
        keepdavies(l, n);
}

// The stacked titration draws fifteen titrations of series 1's acid at its
// own ladder of concentrations, whatever the other series hold: the record
// lists those, as the plot labels them.
void titration(QStringList& lines, int code)
{
    const QString kind = QStringLiteral("Acid Base Titration");
    if (plottypes::info(code).stacked) {
        keepstackedframe(
            lines, 0, kind, plottypes::info(code).stacked, note, [](QStringList& l, int n) {
                const float c = stacked::acidbaseconcentration(n);
                titrationbody(l, 1, c, c);
            });
        return;
    }
    keepframe(lines, 0, kind, note,
        [](QStringList& l, int n) { titrationbody(l, n, M.conc(n), M.titrantconc(n)); });
}

void solveph(QStringList& lines)
{
    lines << M.plottitle(0) << QStringLiteral("Solve pH");
    const int count = keepseriescount();
    for (int n = 1; n <= count; ++n) {
        lines << (count < 2 ? QStringLiteral("Acid ")
                            : QStringLiteral("Acid, series  ") + keepint(n));
        lines << note(n);
        keepka(lines, n);
        lines << line("CA = ", keepsingle(M.conc(n)));
        lines << line("Fully protonated charge = ", keepint(M.protonatedcharge(n)));
        lines << line("Spectator ion charge = ", keepint(M.spectatorcharge(n)));
        lines << QStringLiteral(" ");
    }
    // The answer is the last series' solution, so its corrections decide.
    const QString found = keepanswer(M.answer, QStringLiteral("-0.000"));
    if (M.activity(count) == 1) {
        keepdavies(lines, count);
        lines << line("Found -log[H+] = ", found);
    } else {
        lines << line("Found pH = ", found);
    }
}

void solvealpha(QStringList& lines)
{
    const int n = 1;
    lines << M.plottitle(0) << QStringLiteral("Solve alpha") << M.datanote(0);
    keepka(lines, n);
    lines << line("CA = ", keepsingle(M.conc(n)));
    lines << line("Fully protonated charge = ", keepint(M.protonatedcharge(n)));
    const QString chosen = keeppattern(keepvalue(M.answer), QStringLiteral("-0.000"));
    if (M.activity(n) == 1) {
        lines << line("Chosen -log[H+] = ", chosen);
        keepdavies(lines, n);
    } else {
        lines << line("Chosen pH = ", chosen);
    }
    lines << QStringLiteral(" ");

    // Without a chosen [H+] the fractions are undefined: say so instead of
    // writing those of some limit.
    const double h = M.hchosen(n);
    if (!(h > 0.0) || !std::isfinite(float(h))) {
        lines << QStringLiteral("No valid [H+]") << QStringLiteral(" ");
        return;
    }
    // The fractions at the chosen [H+]; dissociation may switch the
    // series' corrections off (a charge beyond the table) and say so.
    davies(n);
    dissociation(float(h), n);
    const int steps = keepsteps(n, 6);
    for (int i = 0; i <= steps; ++i) {
        // The species that has lost i protons still holds steps - i of them.
        const int held = steps - i;
        const QString name = acidspeciesname(held, (long long)M.protonatedcharge(n) - (long long)i);
        lines << QStringLiteral("a") + keepint(i) + QStringLiteral(" = ") + keepdouble(M.alpha(i))
                + QStringLiteral("    [") + name + QStringLiteral("] = ")
                + keepdouble(M.alpha(i) * double(M.conc(n)));
    }
    lines << line("Dissociation function = ", keepdouble(M.dissociationsum));
    lines << line("Protons lost = ", keepsingle(M.protonslost(n)));
    lines << QStringLiteral(" ");
}

} // namespace

QStringList keepacidbase(int code)
{
    using namespace plottypes;
    QStringList lines;
    if (sameitem(code, SolvePhDistribution))
        solveph(lines);
    else if (sameitem(code, SolveAlphaDistribution))
        solvealpha(lines);
    else if (kind(code) == Kind::Distribution)
        distribution(lines);
    else if (kind(code) == Kind::LogConc)
        logconc(lines);
    else
        titration(lines, code);
    return lines;
}
