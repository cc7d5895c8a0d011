#pragma once

// What the dialogs' buttons lead to but is built later, in one place. The
// help window and the fraction table are reached through the shell's door
// to the windows (ui/common/door.h), where each window registers its entry;
// the keep record has no door yet, so it waits here.
namespace pending {

// Writes the keep record of that plot type. Does nothing until the keep
// record lands; then this body calls it, and every keep button follows.
void keep(int plottype);

} // namespace pending
