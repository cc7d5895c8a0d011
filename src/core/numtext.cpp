#include "core/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace numtext {

namespace {

    // The power of ten of the first significant digit of a plain decimal number
    // ("123.4e5" gives 7, "0.0012" gives -3), saturating far beyond the range
    // of a double; a number of zeros only gives the lowest value.
    long long decimalexponent(const std::string& number)
    {
        constexpr long long far = 1'000'000'000'000LL;
        const auto e = number.find_first_of("eE");
        const std::string mantissa = number.substr(0, e);
        long long exponent = 0;
        if (e != std::string::npos) {
            std::size_t q = e + 1;
            bool negative = false;
            if (q < number.size() && (number[q] == '+' || number[q] == '-'))
                negative = number[q++] == '-';
            for (; q < number.size(); ++q)
                exponent = std::min(far, exponent * 10 + (number[q] - '0'));
            if (negative)
                exponent = -exponent;
        }
        const auto point = mantissa.find('.');
        const long long whole
            = point == std::string::npos ? (long long)mantissa.size() : (long long)point;
        long long position = 0; // digits counted from the left, the point skipped
        for (char c : mantissa) {
            if (c == '.')
                continue;
            if (c != '0')
                return exponent + whole - 1 - position;
            ++position;
        }
        return -far * 2;
    }

} // namespace

double val(const QString& text)
{
    const std::string s = text.toStdString();
    std::size_t p = 0;
    while (p < s.size() && (s[p] == ' ' || s[p] == '\t'))
        ++p;
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    const std::size_t start = p;
    std::size_t digits = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        ++p;
        ++digits;
    }
    if (p < s.size() && s[p] == '.') {
        ++p;
        while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
            ++p;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    std::size_t end = p;
    if (p < s.size() && (s[p] == 'e' || s[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < s.size() && (s[q] == '+' || s[q] == '-'))
            ++q;
        const std::size_t expstart = q;
        while (q < s.size() && s[q] >= '0' && s[q] <= '9')
            ++q;
        if (q > expstart)
            end = q; // an "e" without digits is text after the number
    }
    // from_chars does not take a leading "+" in the exponent; copy it out.
    std::string number = s.substr(start, end - start);
    if (const auto e = number.find_first_of("eE");
        e != std::string::npos && e + 1 < number.size() && number[e + 1] == '+')
        number.erase(e + 1, 1);
    double v = 0.0;
    const auto result = std::from_chars(
        number.data(), number.data() + number.size(), v, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Either far too large or far too small: the decimal exponent of the
        // first significant digit tells them apart ("0.000...1" is tiny
        // without an exponent, "1000...e-5" huge with a negative one).
        v = decimalexponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -v : v;
}

int truncint(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(std::trunc(v));
}

int valint(const QString& text)
{
    return truncint(val(text));
}

namespace {

    // to_chars writes "1e-07" and "1e+20"; shown as "1e-7" and "1e20", the
    // exponent without a plus and without leading zeros.
    void tidyexponent(std::string& s)
    {
        if (const auto e = s.find('e'); e != std::string::npos) {
            std::size_t q = e + 1;
            if (q < s.size() && (s[q] == '-' || s[q] == '+'))
                ++q;
            while (q + 1 < s.size() && s[q] == '0')
                s.erase(q, 1);
            if (s[e + 1] == '+')
                s.erase(e + 1, 1);
        }
    }

    template <typename F> QString shortest(F v)
    {
        if (v == F(0))
            return QStringLiteral("0");
        if (std::isnan(v))
            return QStringLiteral("NaN");
        if (std::isinf(v))
            return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
        char buf[64];
        auto result = std::to_chars(buf, buf + sizeof buf, v);
        std::string s(buf, result.ptr);
        tidyexponent(s);
        return QString::fromStdString(s);
    }

} // namespace

QString str(double v)
{
    return shortest(v);
}
QString str(float v)
{
    return shortest(v);
}

QString format(double v, const QString& pattern)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");

    QString pat = pattern;
    QChar sign;
    if (!pat.isEmpty() && (pat[0] == u'+' || pat[0] == u'-')) {
        sign = pat[0];
        pat.remove(0, 1);
    }
    bool scientific = false;
    if (pat.endsWith(u'e') || pat.endsWith(u'E')) {
        scientific = true;
        pat.chop(1);
    }
    const int point = pat.indexOf(u'.');
    const QString intpart = point >= 0 ? pat.left(point) : pat;
    const QString fracpart = point >= 0 ? pat.mid(point + 1) : QString();
    const int minint = int(intpart.count(u'0'));
    const int mindec = int(fracpart.count(u'0'));
    const int maxdec = int(fracpart.size());

    if (std::isinf(v)) {
        const QString inf = QStringLiteral("INF");
        if (v < 0)
            return QStringLiteral("-") + inf;
        return sign == u'+' ? QStringLiteral("+") + inf : inf;
    }

    // The digits, with maxdec decimals: of the mantissa (one digit before the
    // point, which takes a carry such as 9.99 -> 1.00e1 into the exponent)
    // or of the number itself. The buffer holds any double at any number of
    // decimals; should the conversion still fail the plain text stands in.
    const double mag = std::fabs(v);
    int exponent = 0;
    std::string digits(std::size_t(maxdec) + 400, '\0');
    const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), mag,
        scientific ? std::chars_format::scientific : std::chars_format::fixed, maxdec);
    if (r.ec != std::errc())
        return str(v);
    digits.resize(std::size_t(r.ptr - digits.data()));
    if (scientific) {
        const auto e = digits.find('e');
        exponent = mag == 0.0 ? 0 : std::stoi(digits.substr(e + 1));
        digits.resize(e);
    }
    std::string ip = digits, fp;
    if (const auto dot = digits.find('.'); dot != std::string::npos) {
        ip = digits.substr(0, dot);
        fp = digits.substr(dot + 1);
    }
    while (int(fp.size()) > mindec && !fp.empty() && fp.back() == '0')
        fp.pop_back();
    // Leading zeros of the whole part are shown only as far as "0" places ask.
    while (ip.size() > 1 && ip[0] == '0')
        ip.erase(0, 1);
    if (ip == "0" && minint == 0)
        ip.clear();
    while (int(ip.size()) < minint)
        ip.insert(ip.begin(), '0');

    const bool allzero = digits.find_first_not_of("0.") == std::string::npos;
    QString out = QString::fromStdString(ip);
    if (!fp.empty())
        out += u'.' + QString::fromStdString(fp);
    if (out.isEmpty())
        out = QStringLiteral("0");
    if (scientific)
        out += u'e' + QString::number(exponent);

    const bool negative = v < 0 && !allzero;
    if (negative)
        out.prepend(u'-');
    else if (sign == u'+')
        out.prepend(u'+');
    return out;
}

NumberRead readnumber(const QString& text, double& value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return NumberRead::Empty;
    qsizetype p = 0;
    const auto digitsfrom = [&t](qsizetype& q) {
        const qsizetype start = q;
        while (q < t.size() && t[q] >= u'0' && t[q] <= u'9')
            ++q;
        return q - start;
    };
    if (t[p] == u'+' || t[p] == u'-')
        ++p;
    qsizetype digits = digitsfrom(p);
    if (p < t.size() && t[p] == u'.') {
        ++p;
        digits += digitsfrom(p);
    }
    if (digits == 0)
        return NumberRead::NotNumber;
    if (p < t.size() && (t[p] == u'e' || t[p] == u'E')) {
        ++p;
        if (p < t.size() && (t[p] == u'+' || t[p] == u'-'))
            ++p;
        if (digitsfrom(p) == 0)
            return NumberRead::NotNumber;
    }
    if (p != t.size())
        return NumberRead::NotNumber;
    const double v = val(t);
    if (!std::isfinite(v))
        return NumberRead::TooLarge;
    value = v;
    return NumberRead::Number;
}

QString refusal(NumberRead r)
{
    switch (r) {
    case NumberRead::NotNumber:
        return QStringLiteral("not a number");
    case NumberRead::TooLarge:
        return QStringLiteral("too large");
    case NumberRead::TooSmall:
        return QStringLiteral("too small");
    default:
        return QString();
    }
}

NumberRead tosingle(double v, float& out)
{
    const float f = float(v);
    if (!std::isfinite(f))
        return NumberRead::TooLarge;
    if (f == 0.0f && v != 0.0)
        return NumberRead::TooSmall;
    out = f;
    return NumberRead::Number;
}

namespace {

    // The number with at most d significant digits, as printf's %g writes it
    // (exponent from 1e-5 down and from d digits up), the exponent tidied.
    QString significant(double v, int d)
    {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, d);
        if (r.ec != std::errc())
            return str(v);
        std::string s(buf, r.ptr);
        tidyexponent(s);
        if (s == "-0")
            s = "0";
        return QString::fromStdString(s);
    }

    // The exact text (in exponent form) cut to its first d significant
    // digits, rounding towards zero.
    QString cut(const QString& exact, int d)
    {
        const qsizetype e = exact.indexOf(u'e');
        QString mantissa = e < 0 ? exact : exact.left(e);
        int seen = 0;
        qsizetype end = 0;
        for (; end < mantissa.size(); ++end) {
            const QChar c = mantissa[end];
            if (c.isDigit() && (seen > 0 || c != u'0') && seen++ == d)
                break;
        }
        mantissa.truncate(end);
        if (mantissa.contains(u'.')) {
            while (mantissa.endsWith(u'0'))
                mantissa.chop(1);
            if (mantissa.endsWith(u'.'))
                mantissa.chop(1);
        }
        return e < 0 ? mantissa : mantissa + exact.mid(e);
    }

    QString fitted(double v, const QString& exact, const std::function<bool(const QString&)>& fits,
        int maxdigits)
    {
        if (!std::isfinite(v) || v == 0.0)
            return exact;
        // The exact text when it fits and has no more digits than asked for.
        int exactdigits = 0;
        for (QChar c : exact) {
            if (c == u'e')
                break;
            if (c.isDigit() && (exactdigits > 0 || c != u'0'))
                ++exactdigits;
        }
        if (exactdigits <= maxdigits && fits(exact))
            return exact;
        QString last = exact;
        for (int d = std::min(maxdigits, 17); d >= 1; --d) {
            last = significant(v, d);
            // Near the largest double, rounding up can leave the doubles
            // ("2e308" for 1.7e308), and the text would read back as
            // infinity: it is cut instead.
            if (!std::isfinite(val(last)))
                last = cut(exact, d);
            if (fits(last))
                return last;
        }
        return last;
    }

} // namespace

QString readable(double v, const std::function<bool(const QString&)>& fits, int maxdigits)
{
    return fitted(v, str(v), fits, maxdigits);
}

QString readable(float v, const std::function<bool(const QString&)>& fits, int maxdigits)
{
    return fitted(double(v), str(v), fits, std::min(maxdigits, 9));
}

QString readable(double v, int maxchars)
{
    return readable(v, [maxchars](const QString& t) { return t.size() <= maxchars; });
}

} // namespace numtext
