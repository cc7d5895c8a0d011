#pragma once

#include <QString>
#include <QStringList>

// The keep record on disk: the save dialog, then the file written whole or
// not at all.

// Asks for the file (the proposed name from the current plot type's note,
// plain text), then writes the record of code into it. Cancelling writes
// nothing and computes nothing. Returns true when the record was written.
bool keeprecord(int code);

// Writes lines to path as UTF-8 without a byte-order mark, CR LF after each
// line, through a temporary file that replaces path only after the last line
// is written. A failure to open, write or replace says so in a message and
// leaves path as it was (an earlier file there stays intact). Returns true
// when the file holds the record.
bool writekeepfile(const QString& path, const QStringList& lines);
