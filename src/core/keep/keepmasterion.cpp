#include "core/keep/sections.h"

// Codes 21: not written yet, so the record is empty.
QStringList keepmasterion(int /*code*/)
{
    return {};
}
