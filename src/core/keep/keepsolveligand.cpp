/*
 * Builds the keep record of the solve types from the shared model M. keepsolveligand picks one of
 * two layouts: Solve delta writes series 1 alone, Solve ligand repeats its block for every series
 * up to keepseriescount(). Both end in state(), which prints the inputs, runs davies and
 * complexation for that series and prints what they leave in M. Keeping therefore overwrites the
 * shared calculator results.
 */
#include "core/keep/sections.h"

#include "core/activity.h"
#include "core/fractions.h"
#include "core/keep/keepblocks.h"
#include "core/keep/keepframe.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/textrows.h"

#include <algorithm>

namespace {

QString line(const char* label, const QString& value)
{
    return QString::fromUtf8(label) + value;
}

void charges(QStringList& l, int n)
{
    l << line("Metal charge = ", keepint(M.metalcharge(n)));
    l << line("Ligand charge = ", keepint(M.ligandcharge(n)));
}

// The chosen value as the fraction table shows it beside its label; the
// label follows the edited series' corrections, as the table's does.
QString chosenline()
{
    // The clamp admits 0 because element 0 of activity is a real entry, the second ligand or
    // buffer.
    const QString caption = M.activity(std::clamp(M.editseries, 0, maxseries)) == 1
        ? QStringLiteral("Chosen ") + M.minus + QStringLiteral("log[L]")
        : QStringLiteral("Chosen pL");
    return caption + QStringLiteral(" = ") + M.answer;
}

// The inputs of series n and the state at its chosen [L].
void state(QStringList& l, int n)
{
    const int steps = keepsteps(n, 6);
    for (int k = 1; k <= steps; ++k)
        l << QStringLiteral("Log Kf") + keepint(k) + QStringLiteral(" = ")
                + keepsingle(safelog10(M.kf(k, n)));
    l << line("CM = ", keepsingle(M.metalconc(n)));
    const float logl = safelog10(double(M.lchosen(n)));
    l << line("pL = ", keepsingle(-logl));
    l << line("aN = ", keepsingle(M.alphan(n)));
    l << line("F0prime = ", keepdouble(M.sidefactor(n)));

    // delta and formationsum hold only the last calculator call, so both calls must come before
    // the lines that print them; otherwise this record would show the fractions of another series.
    davies(n);
    complexation(M.lchosen(n), n);
    l << QString();
    l << chosenline();
    const int rows = keepsteps(n, 6);
    const double cm = double(M.metalconc(n));
    // Starts at 0, the metal with no ligand bound, so two steps give three rows. With CM = 0.01
    // and d1 = 0.25 the ML1 column holds 0.0025.
    for (int i = 0; i <= rows; ++i)
        l << QStringLiteral("d") + keepint(i) + QStringLiteral(" ") + keepdouble(M.delta(i))
                + QStringLiteral("    ML") + keepint(i) + QStringLiteral(" ")
                + keepdouble(cm * M.delta(i));
    l << line("Formation function = ", keepdouble(M.formationsum));
    l << line("Ligands gained = ", keepsingle(M.ligandsgained(n)));
    // Uncomplexed L = [L] / aN (mol/L); Total L = CM n-bar + [L] / aN.
    // Without a deprotonated fraction the ligand in its other forms is unknown.
    if (M.alphan(n) != 0.0f) {
        // With CM = 0.01, 2 ligands gained, [L] = 0.001 and aN = 0.5, uncomplexed is 0.002 and the
        // total 0.02 + 0.002 = 0.022.
        const double uncomplexed = double(M.lchosen(n)) / double(M.alphan(n));
        const float bound = M.metalconc(n) * M.ligandsgained(n);
        l << line("Total L = ", keepdouble(double(bound) + uncomplexed));
        l << line("Uncomplexed L = ", keepdouble(uncomplexed));
    } else {
        l << QStringLiteral("Total L = No valid aN");
        l << QStringLiteral("Uncomplexed L = No valid aN");
    }
    l << line("[L] = ", keepsingle(M.lchosen(n)));
    l << QStringLiteral(" ");
}

void solveligand(QStringList& lines)
{
    lines << M.plottitle(1) << QStringLiteral("Solve ligand");
    const int count = keepseriescount();
    for (int n = 1; n <= count; ++n) {
        lines << M.kftext(textrows::KfNote, n);
        if (M.activity(n) == 1) {
            charges(lines, n);
            keepdavies(lines, n);
        }
        state(lines, n);
    }
}

void solvedelta(QStringList& lines)
{
    const int n = 1;
    lines << M.plottitle(1) << QStringLiteral("Solve delta") << M.datanote(1);
    // The Davies lines precede the charges here, while solveligand writes them the other way
    // round; merging the two blocks would change one of the records.
    if (M.activity(n) == 1) {
        keepdavies(lines, n);
        charges(lines, n);
    }
    state(lines, n);
}

} // namespace

QStringList keepsolveligand(int code)
{
    QStringList lines;
    if (plottypes::sameitem(code, plottypes::SolveDeltaDistribution))
        solvedelta(lines);
    else
        solveligand(lines);
    return lines;
}
