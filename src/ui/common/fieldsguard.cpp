/*
 * Counts the live guards so that the last one to end sets M.fieldsready.
 */
#include "ui/common/fieldsguard.h"

#include "core/module1.h"

int FieldsGuard::s_depth = 0;

FieldsGuard::FieldsGuard()
{
    ++s_depth;
    M.fieldsready = false;
}

FieldsGuard::~FieldsGuard()
{
    if (--s_depth == 0)
        M.fieldsready = true;
}
