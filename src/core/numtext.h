#pragma once

#include <QString>

// Numbers from text and numbers as text, the same way everywhere in the
// program and independent of the system locale.

// The lenient number of a text: leading blanks are skipped, then an optional
// sign, digits with an optional decimal point, and an optional exponent are
// read as far as they go; whatever follows is ignored. A text that does not
// begin with a number (empty, letters, "nan", "inf", hex) reads as 0.
// A number too large for a double reads as an infinity of its sign.
double val(const QString& text);

// The lenient number truncated toward zero, for integer fields; saturates at
// the int range and reads NaN as 0.
int valint(const QString& text);

// A double truncated toward zero into int, saturating; NaN gives 0.
int truncint(double v);

// The default number text: whole values without a decimal point (14, -1),
// others in the shortest form that reads back to the same value (0.025).
// The float overload reads back to the same single, so 0.1f prints "0.1".
// Zero is always "0", never "-0".
QString str(double v);
QString str(float v);

// A number through a format pattern made of an optional sign ("+" always
// shows the sign, "-" or none only a minus), digit places before and after
// an optional point ("0" always shown, "#" only when significant) and an
// optional trailing "e" for a mantissa and exponent: "0.000", "+0.000",
// "-##.000", "#.00e", "0.0", "#.00". A result that rounds to zero carries
// no minus.
QString format(double v, const QString& pattern);
