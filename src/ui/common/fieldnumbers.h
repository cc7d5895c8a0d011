#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// Numbers in a dialog's fields, both ways, the same in every dialog.
//
// Written: setnumber() puts the readable text of a value into a field (the
// shortest text that reads back when it fits the field's width, else the
// most significant digits that fit, the exponent always in sight; a single
// by its shortest single text). labelnumber() does the same for the number
// in a label's caption.
//
// Read: readfield() reads a field strictly. A text that is not a number
// ("abc", "4,76", "1e400") is refused: the field is marked (a red frame and
// the short reason, also as its tooltip) and the caller keeps the model's
// value. An empty field has the meaning the dialog gives it (no step, or 0).
// A number clears the mark; so does the user's next edit.

// The text setnumber() would write.
QString fieldtext(const QLineEdit* field, double v);
QString fieldtext(const QLineEdit* field, float v);
void setnumber(QLineEdit* field, double v);
void setnumber(QLineEdit* field, float v);

// prefix + the readable number + suffix, the number fitted into the room the
// label's width leaves beside the words.
QString labelnumber(
    const QLabel* label, const QString& prefix, double v, const QString& suffix = QString());
QString labelnumber(
    const QLabel* label, const QString& prefix, float v, const QString& suffix = QString());

enum class FieldRead { Number, Empty, Refused };

// Reads a field strictly (readnumber in core/numtext.h): Number writes out,
// Empty and Refused leave it alone; Refused marks the field, the others
// clear its mark. In a locale whose decimal separator is a comma, "4,76"
// reads as 4.76.
FieldRead readfield(QLineEdit* field, double& out);
// The same reading of a text that stands in no field of its own (a copy
// from another dialog's field): nothing is marked.
FieldRead readtext(const QString& text, double& out);

// The text of a number field as the model keeps it. A number typed with
// the desktop's decimal comma ("4,76" where decimals are written so) is kept
// with a point ("4.76"): the form the program writes its numbers in and the
// one every later reading of a kept text (the Solve, the simulation, the
// corrections of each Apply) takes. Any other text is kept as typed.
QString storedtext(const QString& text);
QString storedtext(const QLineEdit* field);

// Marks a field as refused with a short reason ("not a number"), or clears
// the mark when reason is empty. The reason of a marked field, else empty.
void markfield(QLineEdit* field, const QString& reason);
QString fieldmark(const QLineEdit* field);

// A number a field gives for a store in single precision, by the one rule
// (numtext::tosingle): out is its single, or the field is marked with the
// cause ("too large", "too small") and false returned.
bool storablesingle(QLineEdit* field, double v, float& out);

// The number of a field as a single; false when the field refuses its text
// or storablesingle() refuses the number. An empty field reads 0.
bool finitesingle(QLineEdit* field, float& out);

// Stores the number of a field into target: an empty field stores 0, a
// refused text or a number the target's precision does not hold leaves
// target as it was (and marks the field).
void storesingle(QLineEdit* field, float& target);
void storedouble(QLineEdit* field, double& target);

// A field the user has to correct before going on (a hidden charge that
// the activity corrections refuse): shown with its caption, marked with
// the reason and given the focus with its text selected. A dialog keeps a
// marked field shown until the user's edit clears the mark.
void bringtofield(QLineEdit* field, QWidget* caption, const QString& reason);

// Stores a whole number (a charge) from a field: a number is truncated
// toward zero (saturating at the int range), an empty field stores 0, a
// refused text leaves target as it was.
void storeinteger(QLineEdit* field, int& target);

// "mol/L required": the field is shown and the concentration stored from it
// is not above 0, or its text is refused.
bool concentrationmissing(float stored, QLineEdit* field);

// The one rule for every ionic-strength field (mol/L). Empty reads 0. A text
// that is not a number, or a value below 0, is refused: the field is marked,
// the user is told ("Ionic strength must be a number of 0 or more (mol/L).")
// and target keeps its value. Above 0.5 mol/L the value is stored and the
// user is told that the Davies equation is outside its range, once for each
// new value. The messages are shown only while the field is visible. Returns
// true when target was written.
bool storeionicstrength(QLineEdit* field, float& target);

// The same rule for an ionic-strength field that applies as it is typed
// (the fraction and species tables' "Live Edit"), at each keystroke: a text
// that reads as an ionic strength is stored at once; any other is only
// marked, with no message, and target keeps its last good value (the
// dialog's next Apply tells the refusal of the copy it shows). Returns true
// when target was written.
bool liveionicstrength(QLineEdit* field, float& target);

// The typing in such a field has settled (Enter, or the field left); stored
// is the value its keystrokes left in the model. A value above 0.5 mol/L
// that it took and the user has not been told of is told now. One that a
// live field took from a keystroke in another dialog's field is told by that
// dialog's next Apply instead: either way once for each new value.
void settledionicstrength(QLineEdit* field, float stored);

// The texts of those messages; a refusal names its cause by the field's
// mark ("too large", "too small"; any other reason, or none, is told as a
// number below 0 or no number).
QString ionicstrengthrefused(const QString& reason = {});
QString ionicstrengthoutside();

// The one rule for a chosen pH or pL, wherever it is typed: the
// concentration 10^-p in mol/L (an empty field is p = 0, 1 mol/L), usable
// when the calculators, which take it in single precision, hold it as a
// number above 0. Otherwise out is left alone and the field is marked: a
// text that is not a number as readfield() marks it, a number whose
// concentration a single cannot hold (pH 50, pH -45, 1e400) "out of range".
enum class ChosenP { Usable, NotNumber, OutOfRange };
ChosenP readchosenp(QLineEdit* field, double& out);
// The warning a dialog shows beside it: "pH is not a number",
// "pL out of range"; empty for a usable value.
QString chosenpwarning(const QString& p, ChosenP read);
