#pragma once

class QLineEdit;

// Numbers typed into a dialog's fields, read the lenient way (text that is
// not a number reads as 0), and what a dialog refuses of them.

// The number of a field as a single; false when it is not finite there
// (such a value is refused and the model keeps what it had).
bool finitesingle(const QLineEdit* field, float& out);

// Stores the number of a field into target unless it is not finite in the
// target's precision.
void storesingle(const QLineEdit* field, float& target);
void storedouble(const QLineEdit* field, double& target);

// "mol/L required": the field is shown and the concentration stored from it
// is not above 0, or the text is no finite number.
bool concentrationmissing(float stored, const QLineEdit* field);
