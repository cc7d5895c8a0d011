#pragma once

// What the dialogs' buttons lead to, in one place: every keep button calls
// pending::keep with its code.
namespace pending {

// Writes the keep record of code (the plot type, or 29 and 30 for the
// activity and base-saturation records) through the save dialog.
void keep(int code);

} // namespace pending
