/*
 * Hands each keep request, with its code unchanged, on to keeprecord().
 */
#include "ui/common/pending.h"

#include "ui/common/keepfile.h"

namespace pending {

void keep(int code)
{
    keeprecord(code);
}

} // namespace pending
