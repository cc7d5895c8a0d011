#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

// The judgement of the update check and of the downloaded archive, apart
// from the network: what the server sent decides the message, and only a
// reply that reads as a version text is ever compared.
namespace updatecheck {

// A version file holds one short line; a longer reply is a web page.
constexpr qsizetype MaxReplyBytes = 256;

// The version number a version text starts with ("6.50 March 7, 2024" ->
// {6, 50}); empty when the text does not start with digits, or a part is
// too long to be a version.
QList<int> versionnumber(QStringView text);

// Compares two version numbers part by part, a missing part counting as 0
// (6.10 > 6.9, 10.00 > 6.50, 6.50 == 6.50.0): -1, 0 or 1.
int compareversions(const QList<int>& a, const QList<int>& b);

// The text of a version file, or nothing when the reply is no version
// text: longer than MaxReplyBytes, not UTF-8, holding '<' (a web page) or a
// control character, empty, not starting with a version number followed by
// the end or a blank, or with anything but a date after the number (letters,
// digits, blanks, commas and full stops). A line end or blanks after the
// text are dropped.
std::optional<QString> versionreply(const QByteArray& body);

enum class Verdict {
    NotAVersion, // an error page, garbage or an empty reply: the link is wrong
    NewerOnline,
    RunningNewer,
    UpToDate,
};

// What a version file says about the running version.
Verdict judge(const QByteArray& body, const QString& running);

// The largest archive the download takes, announced or not: several times
// the program's own, and far from filling a disk.
constexpr qint64 MaxArchiveBytes = 200LL * 1024 * 1024;

// The archive's SHA-256 digest is published beside it in the update folder,
// under the archive's name followed by ".sha256", as sha256sum writes it:
// 64 hex digits, perhaps followed by blanks and the archive's name, and a
// line end. A digest file is far shorter than this.
constexpr qsizetype MaxDigestBytes = 1024;

// The 32 bytes of the digest a digest file gives for archivename, or
// nothing when the reply is no such file (an error page, another file's
// digest, anything but hex digits).
std::optional<QByteArray> publisheddigest(const QByteArray& body, const QString& archivename);

// A zip archive that arrived whole: it starts with a local file header and
// ends with the end-of-central-directory record (whose comment reaches the
// last byte). A file cut short anywhere fails the second test.
bool iscompletezip(QIODevice& file);

} // namespace updatecheck
