#include "core/keep/sections.h"

// Codes 39: not written yet, so the record is empty.
QStringList keeppourbaix(int /*code*/)
{
    return {};
}
