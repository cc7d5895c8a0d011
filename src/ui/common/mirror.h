#pragma once

#include <functional>

class QLineEdit;
class QString;

// A quantity that several open dialogs show for the edited series, each in a
// field of its own. The model holds it once; when one dialog takes a new
// value, the others must show it at once, or their next Apply writes their
// stale text back over it.
//
// Each dialog declares its field once, in its constructor; the copies then
// go to every declared field of the group whose dialog is open:
// - show() puts a stored value into the other fields under the fields
//   guard, so their change handlers record nothing and apply nothing;
// - live() passes what is being typed, keystroke by keystroke, to the other
//   fields declared Live, without a guard of its own: their change handlers
//   run, so a dialog that computes from the field (the fraction table)
//   recomputes at once, and a field that passes the text on does so. A
//   field the text already stands in is left alone, which ends the
//   exchange. Under a caller's guard the handlers see the guard, as they do
//   for any fill by code.
namespace mirror {

enum class Group {
    // Ionic strength, mol/L: the acid-base, metal-ligand, buffer,
    // fraction-table, master-ion and activity dialogs.
    IonicStrength,
    // The chosen value of the fraction table: pH in the acid-base types
    // (the acid-base dialog's chosen pH), pL in the metal-ligand types (the
    // metal-ligand dialog's chosen free ligand, as pL or [L]).
    ChosenValue,
    // The fraction table's total concentration, mol/L: the acid's in the
    // acid-base types, the metal's in the metal-ligand types.
    TotalConcentration,
    // The metal's charge: the metal-ligand and buffer dialogs.
    MetalCharge,
};

// Which copies a declared field receives.
enum class Copy {
    Stored, // only stored values (show)
    Live, // also every keystroke typed into another Live field (live)
};

// A field that stands for the group's quantity only in some plot types, or
// in a unit of its own. `member` says whether it belongs to the group now
// (empty: always); a field that does not belongs neither sends nor
// receives. `put` shows the group's text in the field (empty: the text as
// it is); it may leave the field alone when the text has no meaning there.
struct Form {
    std::function<bool()> member;
    std::function<void(QLineEdit* field, const QString& text)> put;
};

// Declares field as one of the group's fields. The declaration ends with
// the field: a closed dialog needs no undeclaring.
void declare(Group group, QLineEdit* field, Copy copy = Copy::Stored, Form form = {});

// Shows text in every other declared field of the group, under the fields
// guard: the fields' change handlers record nothing and apply nothing.
void show(Group group, const QString& text, const QLineEdit* from);

// Passes text on to every other Live field of the group, the fields' change
// handlers running (see above).
void live(Group group, const QString& text, const QLineEdit* from);

} // namespace mirror
