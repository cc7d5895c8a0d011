#pragma once

// Windows and records that the dialogs' buttons lead to but that are built
// later: the keep record, the help window and the fraction table. Every
// dialog calls them through here, and each is replaced here when it lands;
// until then they do nothing.
namespace pending {

// Writes the keep record of that plot type (subsystem "keep").
void keep(int plottype);

// Shows the help window for the current plot type.
void showhelp();

// Shows the fraction table (WindowAlpha) when it is not open.
void showfractiontable();

} // namespace pending
