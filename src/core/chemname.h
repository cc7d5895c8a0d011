#pragma once

#include <QString>

// 1-based position, at or after start, of the first character of chars
// (sought in the order of chars, not by position) that occurs in text; 0
// when none does.
int findany(const QString& text, const QString& chars, int start);

// The ionic charge written in a species name ("Fe+3" 3, "SO4-2" -2, "NH4+" 1); 0 without a sign.
int chargeof(const QString& formula);
