#include "render/output.h"

#include "render/renderers.h"

#include "core/defaultname.h"
#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/geometry.h"
#include "render/surface.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace output {

namespace {

    PagePainter definitionsPainter;

    // Gives the shared geometry back to the screen when an output ends, however
    // it ends: scale 1, the main window's size, and a deferred repaint that
    // redraws the plot on screen.
    class ScreenGeometry {
    public:
        ScreenGeometry() = default;
        ScreenGeometry(const ScreenGeometry&) = delete;
        ScreenGeometry& operator=(const ScreenGeometry&) = delete;
        ~ScreenGeometry()
        {
            M.scale = 1.0f;
            setgeometry();
            hooks::repaint();
        }
    };

    // The main window's size at the saving scale, for the picture and the PDF.
    void scaledWindowGeometry()
    {
        M.scale = savingScale();
        setgeometry();
        const int w = int(std::trunc(double(M.scale) * M.plotwidth));
        const int h = int(std::trunc(double(M.scale) * M.plotheight));
        setgeometry(w, h);
    }

    // The renderer of the plot type, then the stamp.
    void drawOutput(Surface& g, Target target, const QDateTime& moment)
    {
        if (plottypes::isdefinition(M.plottype)) {
            // Definitions pages are printed, never saved.
            if (target == Target::Printer && definitionsPainter) {
                M.drawtarget = 1;
                definitionsPainter(g);
                M.drawtarget = 0;
            }
        } else {
            drawplot(g);
        }
        const bool stamp = M.timestamp == 1
            && (target != Target::Printer || !plottypes::isdefinition(M.plottype));
        if (stamp)
            dateStamp(g, stampText(moment), target);
    }

} // namespace

float savingScale()
{
    return M.savescale >= 1 && M.savescale <= 5 ? float(M.savescale) : 0.5f;
}

QString stampText(const QDateTime& moment)
{
    return QStringLiteral(":") + QLocale::system().toString(moment, QLocale::ShortFormat)
        + QStringLiteral(" ");
}

void dateStamp(Surface& g, const QString& text, Target target)
{
    // drawchem draws what follows the ":".
    const double w = g.textWidth(text.startsWith(u':') ? text.mid(1) : text);
    const double h = g.textHeight();
    const double x = M.plottype == plottypes::TitrateLogConcAcid ? xscreen(1.0f) * 0.5 - w * 0.5
                                                                 : xscreen(1.0f) - w;
    const double y
        = target == Target::Printer ? yscreen(1.0f) + M.unit + h : M.plotheight - h * 0.25;
    drawchem(g, text, x, y);
}

QString defaultFileName(const QString& extension)
{
    return defaultname(extension);
}

PagePainter setDefinitionsPainter(PagePainter painter)
{
    std::swap(definitionsPainter, painter);
    return painter;
}

void renderPrintPage(QPainter& painter, int pagewidth, int pageheight, const QDateTime& moment)
{
    ScreenGeometry restore;
    // A portrait page takes the plot in its upper half, at the full width.
    int h = pageheight;
    if (pagewidth < pageheight)
        h = int(std::trunc(pageheight * 0.5));
    M.scale = savingScale();
    setgeometry(pagewidth, h);
    PainterSurface g(painter);
    drawOutput(g, Target::Printer, moment);
}

QImage renderPicture(const QDateTime& moment)
{
    ScreenGeometry restore;
    scaledWindowGeometry();
    QImage picture(M.plotwidth, M.plotheight, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterSurface g(painter);
    drawOutput(g, Target::Picture, moment);
    painter.end();
    return picture;
}

QByteArray renderDocument(const QDateTime& moment)
{
    ScreenGeometry restore;
    scaledWindowGeometry();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vemra"));
        // 72 device units per inch at scale 1: the page has the window's size
        // in points whatever the saving scale, which sets only the detail.
        const int dpi = std::max(1, int(std::lround(72.0 * M.scale)));
        writer.setResolution(dpi);
        const QSizeF points(M.plotheight * 72.0 / dpi, M.plotwidth * 72.0 / dpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        PainterSurface g(painter);
        g.setOptions({ .plainletters = true });
        drawOutput(g, Target::Document, moment);
        painter.end();
    }
    buffer.close();
    return bytes;
}

QString diskFullText()
{
    return QStringLiteral("The disk is full. Free some space on it or choose another disk.");
}

QString writeFailureText(const QFileDevice& file, const QString& path, qint64 remaining)
{
    // A write that stops short with no error from the system is a file that
    // may grow no further: the disk (or the user's share of it) is full.
    if (file.error() == QFileDevice::NoError || file.error() == QFileDevice::ResourceError
        || file.errorString() == qt_error_string(ENOSPC)
        || file.errorString() == qt_error_string(EDQUOT))
        return diskFullText();
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    if (volume.isValid() && volume.isReady() && volume.bytesAvailable() < remaining)
        return diskFullText();
    return file.errorString();
}

namespace {

    // Writes the bytes through a temporary file that takes the target's name
    // only once they are all on disk; a short write leaves the earlier file
    // (or none) as it was.
    bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
    {
        QSaveFile file(path);
        QString reason;
        // Unbuffered: the bytes reach the file in write() itself, whose count
        // is checked here. Through the buffer a file smaller than the buffer
        // is written by the flush inside commit(), whose short write the save
        // file never sees: it would put the cut file in place of the earlier
        // one and report success.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            reason = file.errorString();
        } else if (const qint64 written = file.write(bytes); written != bytes.size()) {
            reason = writeFailureText(file, path, bytes.size() - std::max<qint64>(0, written));
            file.cancelWriting();
        } else if (!file.commit()) {
            // Every byte was written; the file did not take the target's name.
            reason = file.errorString();
        } else {
            return true;
        }
        if (error)
            *error = reason;
        return false;
    }

} // namespace

bool writePicture(const QImage& picture, const QString& path, QString* error)
{
    // Encoded in memory first, so that the bytes to write are known and an
    // encoder failure never opens the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(pngQuality(pngLevel));
    if (!writer.write(picture)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    buffer.close();
    return writeAtomically(path, bytes, error);
}

bool writeDocument(const QByteArray& document, const QString& path, QString* error)
{
    return writeAtomically(path, document, error);
}

QString saveFailedText(const QString& path, const QString& error)
{
    QString text
        = QStringLiteral("The plot could not be saved to ") + QDir::toNativeSeparators(path) + u'.';
    if (!error.isEmpty())
        text += M.eol + error;
    return text;
}

} // namespace output
