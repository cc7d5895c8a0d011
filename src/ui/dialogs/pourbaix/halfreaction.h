#pragma once

#include <QString>

// One row of the Pourbaix dialog as typed: the balanced equation
//   element + a other + b master + c e- = species
// with the coefficients' texts. A coefficient's number is its text read the
// lenient way (empty or not a number: 0).
struct HalfReaction {
    QString element;
    QString species;
    QString master;
    QString other;
    QString a; // other-reactant coefficient
    QString b; // master-ion coefficient
    QString c; // electrons
};

// The row written as a reduction half reaction in formula markup for
// drawchem: every term with a positive coefficient stays on the element's
// side, every negative one moves to the species' side with its absolute
// value, a zero coefficient writes no term, and the side that holds the
// electrons is written first. "S(s)", "HSO4-", a 4, b -7, c -6 gives
// "HSO4- \+ \7 H+ \+ \6 e- = S(s) \+ \4 H2O". The backslashes keep the
// joining plus from being drawn as a charge and a coefficient's digits from
// being drawn as subscripts. Fractional coefficients (½ H2O) are terms like
// any other.
QString halfreaction(const HalfReaction& row);
