#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The keep record: a plain text of what produced the current plot, written
// by the keep buttons. This is the pure writer (the model in, lines out); the
// save dialog and the file are the ui layer's.

// The lines of the record for code: the plot type the button passes, or 29
// and 30 for the activity and base-saturation records. A code without a
// section (0, 20, 41 and above) gives no line. The sections may run the
// calculators (davies, dissociation, complexation) to write their results.
QStringList keeplines(int code);

// The record's bytes: every line in UTF-8 (no byte-order mark) followed by
// CR LF.
QByteArray keepbytes(const QStringList& lines);

// The proposed file name: the data note of the current plot type's dialog
// family (or the product name), then "_keep.txt".
QString keepdefaultname();
