#include "core/keep/sections.h"

// Codes 22: not written yet, so the record is empty.
QStringList keepmasterlog(int /*code*/)
{
    return {};
}
