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
    const double v = val(text);
    (void)valint(text);
    double strict = 0.0;
    const NumberRead r = readnumber(text, strict);
    if (r == NumberRead::Number)
        check(std::isfinite(strict) && strict == val(text.trimmed()));

    if (std::isfinite(v)) {
        // The shortest text reads back to the same double, and a single's
        // to the same single.
        check(val(str(v)) == v);
        const float f = float(v);
        if (std::isfinite(f))
            check(float(val(str(f))) == f);
        // Readable text at any room keeps the exponent and its leading digits.
        for (int room : { 4, 8, 12, 30 }) {
            const QString t = readable(v, room);
            const double back = val(t);
            check(std::isfinite(back));
            if (v != 0.0 && std::fabs(v) > 1e-300 && std::fabs(v) < 1e300)
                check(std::fabs(back - v) <= std::fabs(v) * 0.5 + 1e-300);
        }
    }
    // The text as a format pattern (the first 40 characters) for the number.
    const QString pattern = text.left(40);
    const QString formatted = format(v, pattern);
    check(!formatted.contains(QChar(0)));
    return 0;
}
