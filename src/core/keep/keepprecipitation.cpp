#include "core/keep/sections.h"

// Codes 23, 24: not written yet, so the record is empty.
QStringList keepprecipitation(int /*code*/)
{
    return {};
}
