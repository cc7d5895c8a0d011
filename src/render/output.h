#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QFileDevice;
class QPainter;
class Surface;

// The plot on surfaces other than the screen: a printer page, a PNG picture
// and a one-page landscape PDF. Each sets the plot geometry and the saving
// scale for its surface, runs the same renderer as the screen, adds the date
// stamp, and gives the geometry back to the screen (scale 1, the main
// window's size, a repaint) on every path. The dialogs that choose the
// printer and the file belong to the application (src/app/plotoutput.h).
namespace output {

enum class Target { Printer, Picture, Document };

// The drawing scale of the outputs: savescale 1-5 itself, 0 one half.
float savingScale();

// ":" + the moment in the system's regional format + " "; the ":" makes
// drawchem draw it as plain text.
QString stampText(const QDateTime& moment);

// The stamp under the plot: centred under half the axis for plot type 10,
// otherwise ending at the frame's right edge; below the frame on paper, at
// the bottom of a picture or PDF page. Font and colour as the renderer left them.
void dateStamp(Surface& g, const QString& text, Target target);

// The proposed file name: the data note of the dialog family that serves the
// plot type, or the product name when that is empty, followed directly by
// extension (".png", ".pdf"). Path separators and characters no file system
// accepts are dropped, so the note can never point the save elsewhere.
QString defaultFileName(const QString& extension);

// The Definitions pages (plot types 41 and above) print through this hook,
// which the help pages install; without it such a page prints blank.
using PagePainter = std::function<void(Surface&)>;
PagePainter setDefinitionsPainter(PagePainter painter);

// Draws the current plot on a printer page of the given size in device
// units: the full width, the upper half of a portrait page.
void renderPrintPage(QPainter& painter, int pagewidth, int pageheight, const QDateTime& moment);

// The picture at the saving scale of the main window's size, white under
// the plot. A null image when the picture is too large to be made.
QImage renderPicture(const QDateTime& moment);

// The one-page landscape PDF document at the saving scale, as bytes. The
// axis letters are drawn as plain "a", "d" and "Fraction titrated".
QByteArray renderDocument(const QDateTime& moment);

// Write all or nothing, through a temporary file that replaces the target
// only when it is complete. On failure error holds the reason, and whatever
// was at path before (or nothing) is left as it was.
// The PNG is compressed at zlib level pngLevel (see bench_export: at the
// highest saving scale level 1 encodes several times faster than the
// library's default 6, for a file a little larger).
bool writePicture(const QImage& picture, const QString& path, QString* error);
bool writeDocument(const QByteArray& document, const QString& path, QString* error);

// The compression level of the PNG outputs, and the writer's quality that
// gives it (the PNG writer maps quality 0..100 to levels 9..0).
constexpr int pngLevel = 1;
constexpr int pngQuality(int level)
{
    return 100 - (91 * level + 8) / 9;
}

// Why a write stopped short: "The disk is full. ..." when the system says
// there is no space left (or no more of the user's share), when the write
// came short without an error, or when the volume of path has less free
// space than the remaining bytes; else the file's own error text.
QString writeFailureText(const QFileDevice& file, const QString& path, qint64 remaining);
QString diskFullText();

// The message a failed save shows.
QString saveFailedText(const QString& path, const QString& error);

} // namespace output
