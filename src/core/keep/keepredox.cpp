#include "core/keep/sections.h"

// Codes 31, 32, 35, 37, 38: not written yet, so the record is empty.
QStringList keepredox(int /*code*/)
{
    return {};
}
