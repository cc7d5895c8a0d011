#include "core/keep/sections.h"

// Codes 33, 34, 40: not written yet, so the record is empty.
QStringList keepredoxtitration(int /*code*/)
{
    return {};
}
