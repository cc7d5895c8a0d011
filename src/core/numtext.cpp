#include "core/numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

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
        // Either far too large or far too small: tell them apart by the exponent.
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string::npos && number.find('-', e) != std::string::npos;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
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
    // to_chars gives "1e-07"; shown as "1e-7" like the other exponents.
    if (const auto e = s.find('e'); e != std::string::npos) {
        std::size_t q = e + 1;
        if (q < s.size() && (s[q] == '-' || s[q] == '+'))
            ++q;
        while (q + 1 < s.size() && s[q] == '0')
            s.erase(q, 1);
        if (s[e + 1] == '+')
            s.erase(e + 1, 1);
    }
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

    double mag = std::fabs(v);
    int exponent = 0;
    if (scientific && mag != 0.0) {
        exponent = int(std::floor(std::log10(mag)));
        mag /= std::pow(10.0, exponent);
        // Rounding the mantissa can carry it to 10.
        const double rounded = std::round(mag * std::pow(10.0, maxdec)) / std::pow(10.0, maxdec);
        if (rounded >= 10.0) {
            mag /= 10.0;
            ++exponent;
        }
    }

    // Fixed digits with maxdec decimals, then drop the optional ones.
    std::string digits;
    {
        char buf[512];
        const auto r = std::to_chars(buf, buf + sizeof buf, mag, std::chars_format::fixed, maxdec);
        digits.assign(buf, r.ptr);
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
