#include "render/output.h"

#include "render/renderers.h"

#include "core/defaultname.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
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

float savingScale(const Module1& m)
{
    return m.savescale >= 1 && m.savescale <= 5 ? float(m.savescale) : 0.5f;
}

QString stampText(const QDateTime& moment)
{
    return QStringLiteral(":") + QLocale::system().toString(moment, QLocale::ShortFormat)
        + QStringLiteral(" ");
}

void dateStamp(
    Surface& g, const PlotLayout& layout, int plottype, const QString& text, Target target)
{
    // drawchem draws what follows the ":".
    const double w = g.textWidth(text.startsWith(u':') ? text.mid(1) : text);
    const double h = g.textHeight();
    const double x = plottype == plottypes::TitrateLogConcAcid
        ? layout.xscreen(1.0f) * 0.5 - w * 0.5
        : layout.xscreen(1.0f) - w;
    const double y = target == Target::Printer ? layout.yscreen(1.0f) + layout.unit + h
                                               : layout.plotheight - h * 0.25;
    drawchem(g, text, x, y);
}

QString defaultFileName(const QString& extension)
{
    return defaultname(extension);
}

PlotInput printInput(const Module1& m, int pagewidth, int pageheight,
    std::function<const QImage&(const QString& file)> pictures)
{
    // A portrait page takes the plot in its upper half, at the full width.
    int h = pageheight;
    if (pagewidth < pageheight)
        h = int(std::trunc(pageheight * 0.5));
    PlotInput in { m, std::max(1, pagewidth), std::max(1, h), savingScale(m) };
    in.printed = true;
    in.picture = std::move(pictures);
    return in;
}

PlotInput savedInput(const Module1& m, int canvaswidth, int canvasheight)
{
    // The window's size at the saving scale.
    const float scale = savingScale(m);
    const int w = int(std::trunc(double(scale) * std::max(1, canvaswidth)));
    const int h = int(std::trunc(double(scale) * std::max(1, canvasheight)));
    return PlotInput { m, std::max(1, w), std::max(1, h), scale };
}

PlotLayout drawOutput(Surface& g, const PlotInput& in, Target target, const QDateTime& moment)
{
    const Module1& m = in.model;
    PlotLayout layout = plotlayout(in.width, in.height, in.scale, m.fontdelta);
    const bool definition = plottypes::isdefinition(m.plottype);
    // Definitions pages are printed, never saved.
    if (!definition || target == Target::Printer)
        layout = drawplot(g, in);
    if (m.timestamp == 1 && !definition)
        dateStamp(g, layout, m.plottype, stampText(moment), target);
    return layout;
}

void renderPrintPage(
    QPainter& painter, const PlotInput& in, const QDateTime& moment, bool grayscale)
{
    PainterSurface g(painter);
    g.setOptions({ .grayscale = grayscale });
    drawOutput(g, in, Target::Printer, moment);
}

QImage renderPicture(const PlotInput& in, const QDateTime& moment)
{
    QImage picture(in.width, in.height, QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    PainterSurface g(painter);
    drawOutput(g, in, Target::Picture, moment);
    painter.end();
    return picture;
}

QByteArray renderDocument(const PlotInput& in, const QDateTime& moment)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Vemra"));
        // 72 device units per inch at scale 1: the page has the window's size
        // in points whatever the saving scale, which sets only the detail.
        const int dpi = std::max(1, int(std::lround(72.0 * in.scale)));
        writer.setResolution(dpi);
        const QSizeF points(in.height * 72.0 / dpi, in.width * 72.0 / dpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                QPageLayout::Landscape, QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        PainterSurface g(painter);
        g.setOptions({ .plainletters = true });
        drawOutput(g, in, Target::Document, moment);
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

namespace {

    QString failedText(
        const QString& first, const QString& path, const QString& error, const QString& eol)
    {
        QString text = first + QDir::toNativeSeparators(path) + u'.';
        if (!error.isEmpty())
            text += eol + error;
        return text;
    }

} // namespace

QString saveFailedText(const QString& path, const QString& error, const QString& eol)
{
    return failedText(QStringLiteral("The plot could not be saved to "), path, error, eol);
}

QString printFailedText(const QString& path, const QString& error, const QString& eol)
{
    return failedText(QStringLiteral("The plot could not be printed to "), path, error, eol);
}

} // namespace output
