#include "ui/dialogs/pourbaix/halfreaction.h"

#include "core/numtext.h"

#include <cmath>

namespace {

struct Sides {
    QString element; // terms with positive coefficients
    QString species; // terms with negative coefficients, as positive ones
};

// One term " \+ " name, with its coefficient unless it is 1: positive
// coefficients as typed, negative ones as the text of their absolute value.
void addterm(Sides& sides, const QString& typed, const QString& name)
{
    const double v = numtext::val(typed);
    if (v == 0.0 || !std::isfinite(v))
        return;
    QString term = QStringLiteral(" \\+ ");
    if (std::abs(v) != 1.0) {
        const QString number = v > 0.0 ? typed.trimmed() : numtext::str(std::abs(v));
        // drawchem keeps a decimal number without a sign plain by itself
        // (and would show a backslash before it); any other number needs one.
        const bool decimal
            = number.contains(u'.') && !number.contains(u'+') && !number.contains(u'-');
        term += (decimal ? QString() : QStringLiteral("\\")) + number + QStringLiteral(" ");
    }
    term += name;
    (v > 0.0 ? sides.element : sides.species) += term;
}

} // namespace

QString halfreaction(const HalfReaction& row)
{
    Sides sides;
    addterm(sides, row.a, row.other);
    addterm(sides, row.b, row.master);
    addterm(sides, row.c, QStringLiteral("e-"));

    // The side with the electrons first, so the text reads as a reduction.
    if (numtext::val(row.c) < 0.0)
        return row.species + sides.species + QStringLiteral(" = ") + row.element + sides.element;
    QString text = row.element + sides.element;
    if (!row.species.isEmpty())
        text += QStringLiteral(" = ") + row.species;
    return text + sides.species;
}
