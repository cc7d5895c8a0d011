#include "core/updatecheck.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace updatecheck {

namespace {

    bool asciidigit(QChar c)
    {
        return c >= u'0' && c <= u'9';
    }

    // Reads the version number at the start of text into parts; returns the
    // number of characters it took, 0 when there is none.
    qsizetype readversion(QStringView text, QList<int>& parts)
    {
        parts.clear();
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (true) {
            const qsizetype start = i;
            int value = 0;
            while (i < n && asciidigit(text[i])) {
                // Nine digits at most: no part of a real version is longer,
                // and the value stays inside an int.
                if (i - start >= 9) {
                    parts.clear();
                    return 0;
                }
                value = value * 10 + (text[i].unicode() - u'0');
                ++i;
            }
            if (i == start) {
                parts.clear();
                return 0;
            }
            parts.append(value);
            if (i + 1 < n && text[i] == u'.' && asciidigit(text[i + 1])) {
                ++i;
                continue;
            }
            return i;
        }
    }

} // namespace

QList<int> versionnumber(QStringView text)
{
    QList<int> parts;
    readversion(text, parts);
    return parts;
}

int compareversions(const QList<int>& a, const QList<int>& b)
{
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<QString> versionreply(const QByteArray& body)
{
    if (body.size() > MaxReplyBytes || body.contains('<'))
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (utf8.hasError())
        return std::nullopt;
    while (!text.isEmpty()
        && (text.back() == u' ' || text.back() == u'\t' || text.back() == u'\r'
            || text.back() == u'\n'))
        text.chop(1);
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return std::nullopt;
    QList<int> number;
    const qsizetype end = readversion(text, number);
    // The number ends the text or a blank follows it ("6.51 May 2, 2025");
    // "6.51abc", "6.51." or "6..51" is no version text.
    if (end == 0 || (end < text.size() && text[end] != u' '))
        return std::nullopt;
    // What follows is shown to the user as the release's date, so it may
    // hold only what a date is written with: a reply that says anything
    // else ("please visit ...") is not passed on.
    for (qsizetype i = end; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!c.isLetter() && !c.isDigit() && c != u' ' && c != u',' && c != u'.')
            return std::nullopt;
    }
    return text;
}

Verdict judge(const QByteArray& body, const QString& running)
{
    const std::optional<QString> online = versionreply(body);
    if (!online)
        return Verdict::NotAVersion;
    const QList<int> mine = versionnumber(running);
    const int order = compareversions(versionnumber(*online), mine);
    if (order > 0)
        return Verdict::NewerOnline;
    if (order < 0)
        return Verdict::RunningNewer;
    return Verdict::UpToDate;
}

std::optional<QByteArray> publisheddigest(const QByteArray& body, const QString& archivename)
{
    if (body.size() > MaxDigestBytes)
        return std::nullopt;
    QByteArray text = body;
    while (!text.isEmpty()
        && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'
            || text.back() == '\n'))
        text.chop(1);
    constexpr qsizetype HexDigits = 64;
    if (text.size() < HexDigits)
        return std::nullopt;
    const QByteArray hex = text.left(HexDigits);
    for (const char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return std::nullopt;
    if (text.size() > HexDigits) {
        // "<digest>  Vemra.zip" or "<digest> *Vemra.zip", as sha256sum
        // writes it: the name, when there is one, must be the archive's.
        QByteArray rest = text.mid(HexDigits);
        if (rest[0] != ' ' && rest[0] != '\t')
            return std::nullopt;
        rest = rest.trimmed();
        if (rest.startsWith('*'))
            rest.remove(0, 1);
        if (rest != archivename.toUtf8())
            return std::nullopt;
    }
    return QByteArray::fromHex(hex);
}

bool iscompletezip(QIODevice& file)
{
    // Local file header "PK\3\4" at the start; end-of-central-directory
    // record "PK\5\6" (22 bytes plus a comment of up to 65535 bytes) at the
    // end, its comment length reaching exactly the last byte.
    constexpr qint64 EocdSize = 22;
    constexpr qint64 MaxComment = 65535;
    const qint64 size = file.size();
    if (size < 4 + EocdSize || !file.seek(0))
        return false;
    if (file.read(4) != QByteArrayLiteral("PK\x03\x04"))
        return false;
    const qint64 from = std::max<qint64>(0, size - EocdSize - MaxComment);
    if (!file.seek(from))
        return false;
    const QByteArray tail = file.read(size - from);
    if (tail.size() != size - from)
        return false;
    for (qsizetype at = tail.size() - EocdSize; at >= 0; --at) {
        if (tail[at] != 'P' || tail[at + 1] != 'K' || tail[at + 2] != 5 || tail[at + 3] != 6)
            continue;
        const auto lo = static_cast<unsigned char>(tail[at + 20]);
        const auto hi = static_cast<unsigned char>(tail[at + 21]);
        const qsizetype comment = lo | (hi << 8);
        if (at + EocdSize + comment == tail.size())
            return true;
    }
    return false;
}

} // namespace updatecheck
