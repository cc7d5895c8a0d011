// Any text through the number readers and writers: no crash, no undefined
// behaviour, and what is written reads back to the same value.
#include "core/numtext.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = numtext::val(text);
    (void)numtext::valint(text);
    double strict = 0.0;
    const numtext::NumberRead r = numtext::readnumber(text, strict);
    if (r == numtext::NumberRead::Number)
        check(std::isfinite(strict) && strict == numtext::val(text.trimmed()));

    if (std::isfinite(v)) {
        // The shortest text reads back to the same double, and a single's
        // to the same single.
        check(numtext::val(numtext::str(v)) == v);
        const float f = float(v);
        if (std::isfinite(f))
            check(float(numtext::val(numtext::str(f))) == f);
        // Readable text at any room keeps the exponent and its leading digits.
        for (int room : { 4, 8, 12, 30 }) {
            const QString t = numtext::readable(v, room);
            const double back = numtext::val(t);
            check(std::isfinite(back));
            if (v != 0.0 && std::fabs(v) > 1e-300 && std::fabs(v) < 1e300)
                check(std::fabs(back - v) <= std::fabs(v) * 0.5 + 1e-300);
        }
    }
    // The text as a format pattern (the first 40 characters) for the number.
    const QString pattern = text.left(40);
    const QString formatted = numtext::format(v, pattern);
    check(!formatted.contains(QChar(0)));
    return 0;
}
