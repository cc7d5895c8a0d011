#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <functional>

class QFileDevice;
class QPainter;
class Surface;

#include "render/renderers.h"

struct Module1;

// The plot on surfaces other than the screen: a printer page, a PNG picture
// and a one-page landscape PDF. Each gives the same renderer as the screen
// its own size and the saving scale, and adds the date stamp; the screen's
// geometry is neither read nor changed. The dialogs that choose the printer
// and the file belong to the application (src/app/plotoutput.h).
namespace output {

enum class Target { Printer, Picture, Document };

// The drawing scale of the outputs: savescale 1-5 itself, 0 one half.
float savingScale(const Module1& m);

// ":" + the moment in the system's regional format + " "; the ":" makes
// drawchem draw it as plain text.
QString stampText(const QDateTime& moment);

// The stamp under the plot laid out as layout: centred under half the axis
// for plot type 10, otherwise ending at the frame's right edge; below the
// frame on paper, at the bottom of a picture or PDF page. Font and colour
// as the renderer left them.
void dateStamp(
    Surface& g, const PlotLayout& layout, int plottype, const QString& text, Target target);

// The proposed file name: the data note of the dialog family that serves the
// plot type, or the product name when that is empty, followed directly by
// extension (".png", ".pdf"). Path separators and characters no file system
// accepts are dropped, so the note can never point the save elsewhere.
QString defaultFileName(const QString& extension);

// What a printer page of pagewidth x pageheight device units is given: the
// full width and height of a landscape page, the upper half of a portrait
// one, at the saving scale. A Definitions page takes its pictures from
// pictures, by file name.
PlotInput printInput(const Module1& m, int pagewidth, int pageheight,
    std::function<const QImage&(const QString& file)> pictures);

// What the picture and the PDF are given: the main window's plot canvas
// (canvaswidth x canvasheight pixels) at the saving scale.
PlotInput savedInput(const Module1& m, int canvaswidth, int canvasheight);

// The plot for target on g, then its date stamp while the time stamp is on
// (a printed Definitions page carries none; a Definitions page is printed,
// never saved). Gives what the renderer laid out.
PlotLayout drawOutput(Surface& g, const PlotInput& in, Target target, const QDateTime& moment);

// Draws the plot on a printer page (in from printInput). grayscale: every
// colour and picture as its gray, for a page that no printer engine turns
// gray (a print to a file made in memory in the printer's grayscale mode).
void renderPrintPage(
    QPainter& painter, const PlotInput& in, const QDateTime& moment, bool grayscale = false);

// The picture of in's size, white under the plot. A null image when the
// picture is too large to be made.
QImage renderPicture(const PlotInput& in, const QDateTime& moment);

// The one-page landscape PDF document of in's size, as bytes. The axis
// letters are drawn as plain "a", "d" and "Fraction titrated".
QByteArray renderDocument(const PlotInput& in, const QDateTime& moment);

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

// The message a failed save shows, its lines joined by eol.
QString saveFailedText(const QString& path, const QString& error, const QString& eol);
// The message a print to a file shows when the file could not be written.
QString printFailedText(const QString& path, const QString& error, const QString& eol);

} // namespace output
