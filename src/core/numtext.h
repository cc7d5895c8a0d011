#pragma once

#include <QString>

#include <functional>

// Numbers from text and numbers as text, the same way everywhere in the
// program and independent of the system locale.

namespace numtext {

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

// How a text reads where a field asks for a number (readnumber).
enum class NumberRead {
    Number, // value holds it
    Empty, // nothing but blanks: the field's own meaning (no step, or 0)
    NotNumber, // letters, "4,76", "1e", "0x10", "nan", a number with text after it
    TooLarge, // beyond the range of a double ("1e400"), or of a single (tosingle)
    TooSmall, // not 0, yet 0 in single precision ("1e-50", tosingle)
};

// The strict reading of a field: blanks around the text are allowed, then
// the whole text must be one decimal number (optional sign, digits with an
// optional point, an optional exponent with digits), independent of the
// locale. A number too small for a double reads as 0. value is written only
// for Number.
NumberRead readnumber(const QString& text, double& value);

// The short reason a field shows when it refuses a text: "not a number",
// "too large", "too small"; empty for Number and Empty.
QString refusal(NumberRead r);

// The one rule for a number kept in single precision: Number (out written)
// when a single holds it, TooLarge beyond the single range, TooSmall for a
// number other than 0 that would be kept as 0 and so taken for a zero.
NumberRead tosingle(double v, float& out);

// A number as text for a field or label of limited room, readable at a
// glance: the shortest text that reads back to the same value when it fits
// (fits says whether a text does) and has no more than maxdigits significant
// digits; else the most significant digits that fit, the exponent always
// kept ("4.4562e-6", never a mantissa whose exponent is cut off). The float
// overload starts from the shortest single text (0.05f gives "0.05"). When
// nothing fits the one-digit text is returned.
QString readable(double v, const std::function<bool(const QString&)>& fits, int maxdigits = 17);
QString readable(float v, const std::function<bool(const QString&)>& fits, int maxdigits = 9);
// The same for a room counted in characters.
QString readable(double v, int maxchars);

} // namespace numtext
