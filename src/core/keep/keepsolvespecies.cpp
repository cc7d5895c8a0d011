#include "core/keep/sections.h"

// Codes 27, 28: not written yet, so the record is empty.
QStringList keepsolvespecies(int /*code*/)
{
    return {};
}
