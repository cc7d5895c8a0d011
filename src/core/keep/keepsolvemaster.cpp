#include "core/keep/sections.h"

// Codes 25, 26: not written yet, so the record is empty.
QStringList keepsolvemaster(int /*code*/)
{
    return {};
}
