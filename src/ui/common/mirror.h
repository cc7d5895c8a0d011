#pragma once

class QLineEdit;
class QString;

// A quantity that several open dialogs show for the edited series, each in a
// field of its own (the ionic strength: the acid-base, metal-ligand, buffer,
// fraction-table, master-ion and activity dialogs). The model holds it once;
// when one dialog stores a new value, the others must show it at once, or
// their next Apply writes their stale text back over it.
namespace mirror {

enum class Group { IonicStrength };

// Declares field as one of the group's fields. The declaration ends with
// the field: a closed dialog needs no undeclaring.
void declare(Group group, QLineEdit* field);

// Shows text in every other declared field of the group, under the fields
// guard: the fields' change handlers record nothing and apply nothing.
void show(Group group, const QString& text, const QLineEdit* from);

} // namespace mirror
