#pragma once

// The three outputs of the File menu. Each draws the current plot type on its
// own surface at the saving scale and restores the screen geometry after.

// Page setup, then the printer dialog; prints nothing when either is cancelled.
void printplot();

// The plot as a PNG picture, under a name chosen in a save dialog.
void savepng();

// The plot on a landscape PDF page, under a name chosen in a save dialog.
void savepdf();
