#include "core/keep/sections.h"

// Codes 36: not written yet, so the record is empty.
QStringList keepcyclic(int /*code*/)
{
    return {};
}
