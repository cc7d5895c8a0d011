#pragma once

#include <QString>

// The file name the save dialogs propose: the data note of the dialog family
// that serves the current plot type (the plot-type table's note slot), or the
// product name when there is none, followed directly by suffix ("_keep.txt",
// ".png"). The note is a caption, not a path: path separators and control
// characters are dropped, so it can never point the save elsewhere; every
// other character, a leading ":" included, stays.
QString defaultname(const QString& suffix);
