// Any species name through the charge reader and the character search: no
// crash and no undefined behaviour (charges of huge digit runs saturate).
#include "core/chemname.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    (void)chargeof(text);
    for (int start : { -5, 0, 1, 3, int(text.size()) + 2 })
        (void)findany(text, QStringLiteral("+-^\\"), start);
    return 0;
}
