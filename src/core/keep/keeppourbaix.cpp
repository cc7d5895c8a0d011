#include "core/keep/keepframe.h"
#include "core/keep/sections.h"
#include "core/module1.h"

// The Pourbaix diagram, from the model as the Pourbaix dialog stored it: the
// title, the kind text, and for every series its note, element, species,
// master ion, other reactant and one balanced equation per row
//   "S(s) + 4 H2O + -7 H+ + -6 e- = HSO4-, Reduction half reaction Eo = 0.333"
// (every term written, with the sign its coefficient carries), then the
// potential limits of the diagram, which all series share (the limits the
// dialog last accepted, whatever another plot type left on the axes). With one series
// there is no series heading and no closing line; with several, each series
// has the heading "EH vs pH (Pourbaix diagrams), series n" and a closing " ",
// so a series the user overlaid is kept as well as the first.
QStringList keeppourbaix(int /*code*/)
{
    const QString kind = QStringLiteral("EH vs pH (Pourbaix diagrams)");
    const int count = keepseriescount();
    QStringList lines;
    lines << M.plottitle(7);
    if (count < 2)
        lines << kind;
    for (int n = 1; n <= count; ++n) {
        if (count >= 2)
            lines << keepheading(kind, n);
        // Rows 1..7 hold the species; pourbaixnum has no row beyond.
        const int rows = keepsteps(n, int(M.pourbaixnum.upper(1)));
        const QString element = M.speciesnames(0, n);
        lines << M.pourbaixtext(0, 0, n);
        lines << QStringLiteral("Element = ") + element;
        lines << QStringLiteral("Other species containing that element");
        for (int i = 1; i <= rows; ++i)
            lines << M.speciesnames(i, n);
        lines << QStringLiteral("Master ion = ") + M.speciesnames(8, n);
        lines << QStringLiteral("Other = ") + M.speciesnames(9, n);
        lines << QStringLiteral("Balanced redox equations ");
        for (int i = 1; i <= rows; ++i)
            lines << element + QStringLiteral(" + ") + keepsingle(M.pourbaixnum(3, i, n))
                    + QStringLiteral(" ") + M.speciesnames(9, n) + QStringLiteral(" + ")
                    + keepsingle(M.pourbaixnum(2, i, n)) + QStringLiteral(" ")
                    + M.speciesnames(8, n) + QStringLiteral(" + ")
                    + keepsingle(M.pourbaixnum(1, i, n)) + QStringLiteral(" e- = ")
                    + M.speciesnames(i, n) + QStringLiteral(", Reduction half reaction Eo = ")
                    + keepsingle(M.pourbaixnum(0, i, n));
        if (count >= 2)
            lines << QStringLiteral(" ");
    }
    lines << QStringLiteral("Emax, V = ") + keepsingle(M.pourbaixemax);
    lines << QStringLiteral("Emin, V = ") + keepsingle(M.pourbaixemin);
    return lines;
}
