#include "ui/app/plotoutput.h"

#include "ui/app/plotoutputdialogs.h"
#include "ui/app/resources.h"
#include "ui/app/window1.h"
#include "ui/common/userio.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/output.h"

#include <QBuffer>
#include <QDateTime>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStringList>

#include <functional>

namespace {

plotoutput::PrinterDialogs printerDialogs;

bool pageSetupDialog(QPrinter& printer)
{
    if (printerDialogs.pageSetup)
        return printerDialogs.pageSetup(printer);
    QPageSetupDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

bool printDialog(QPrinter& printer)
{
    if (printerDialogs.print)
        return printerDialogs.print(printer);
    QPrintDialog dialog(&printer);
    return dialog.exec() == QDialog::Accepted;
}

// The confirmed page set-up as one line of text, kept in M.printsetup for the
// next print of the run: page size and margins in points, orientation, and
// the printer's name last (a name may hold any character).
QString setupText(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF m = layout.margins(QPageLayout::Point);
    return QStringLiteral("size=%1,%2;orientation=%3;margins=%4,%5,%6,%7;printer=%8")
        .arg(size.width())
        .arg(size.height())
        .arg(layout.orientation() == QPageLayout::Landscape ? 1 : 0)
        .arg(m.left())
        .arg(m.top())
        .arg(m.right())
        .arg(m.bottom())
        .arg(printer.printerName());
}

void applySetup(QPrinter& printer, const QString& text)
{
    const int at = text.indexOf(QLatin1String(";printer="));
    const QString name = at >= 0 ? text.mid(at + 9) : QString();
    QSizeF size;
    QMarginsF margins;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    for (const QString& item : text.left(at >= 0 ? at : text.size()).split(u';')) {
        const QString key = item.section(u'=', 0, 0);
        const QStringList v = item.section(u'=', 1).split(u',');
        if (key == QLatin1String("size") && v.size() == 2)
            size = QSizeF(v[0].toDouble(), v[1].toDouble());
        else if (key == QLatin1String("orientation"))
            orientation
                = v.value(0) == QLatin1String("1") ? QPageLayout::Landscape : QPageLayout::Portrait;
        else if (key == QLatin1String("margins") && v.size() == 4)
            margins = QMarginsF(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
    }
    if (!name.isEmpty())
        printer.setPrinterName(name);
    if (size.width() > 0 && size.height() > 0)
        printer.setPageLayout(QPageLayout(
            QPageSize(size, QPageSize::Point), orientation, margins, QPageLayout::Point));
}

QString notprinted()
{
    return QStringLiteral("The plot could not be printed.");
}

// A Definitions page prints its pictures from the resources; printing one
// leaves the screen at the top of the page.
void showdefinitiontop()
{
    if (plottypes::isdefinition(M.plottype))
        Window1::instance()->ScrollBar1()->setValue(0);
}

// A print to a PDF file. The printer's own PDF engine writes straight into
// the target and never reports a short write: on a full disk the earlier
// file would be replaced by a cut one, and nothing said. So the page is made
// in memory as that engine makes it (the printer's page layout, resolution,
// colour mode, PDF version, creator and title: the same document) and
// written as a save is, through a file that takes the target's place only
// when whole.
void printtofile(const QPrinter& printer, const QDateTime& moment)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setCreator(printer.creator());
        writer.setTitle(printer.docName());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        QPainter painter;
        if (!painter.begin(&writer)) {
            userio::showmessage(notprinted());
            return;
        }
        showdefinitiontop();
        output::renderPrintPage(painter,
            output::printInput(M, writer.width(), writer.height(), resourcepicture), moment,
            printer.colorMode() == QPrinter::GrayScale);
        if (!painter.end()) {
            userio::showmessage(notprinted());
            return;
        }
    }
    buffer.close();
    const QString path = printer.outputFileName();
    QString error;
    if (!output::writeDocument(document, path, &error))
        userio::showmessage(output::printFailedText(path, error, M.eol));
}

} // namespace

namespace plotoutput {

PrinterDialogs setPrinterDialogs(PrinterDialogs dialogs)
{
    std::swap(printerDialogs, dialogs);
    return dialogs;
}

} // namespace plotoutput

void printplot()
{
    const QDateTime moment = QDateTime::currentDateTime();
    // High resolution: the page is drawn at the printer's own resolution.
    QPrinter printer(QPrinter::HighResolution);
    if (!M.printsetup.isEmpty())
        applySetup(printer, M.printsetup);
    if (!pageSetupDialog(printer))
        return;
    M.printsetup = setupText(printer);
    if (!printDialog(printer))
        return;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        printtofile(printer, moment);
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        userio::showmessage(notprinted());
        return;
    }
    showdefinitiontop();
    output::renderPrintPage(
        painter, output::printInput(M, printer.width(), printer.height(), resourcepicture), moment);
    if (!painter.end())
        userio::showmessage(notprinted());
}

namespace {

// Asks for the file (the type's filter, the proposed name from the note) and
// writes it; a write that fails says so.
void savefile(const QString& filter, const QString& extension,
    const std::function<bool(const QString& path, QString* error)>& write)
{
    const QString path = userio::savefilename(filter, output::defaultFileName(extension));
    if (path.isEmpty())
        return;
    QString error;
    if (!write(path, &error))
        userio::showmessage(output::saveFailedText(path, error, M.eol));
}

// The picture and the PDF: the main window's plot canvas at the saving scale.
PlotInput savedinput()
{
    int width = M.plotwidth;
    int height = M.plotheight;
    hooks::canvasSize(width, height);
    return output::savedInput(M, width, height);
}

} // namespace

void savepng()
{
    const QDateTime moment = QDateTime::currentDateTime();
    const QImage picture = output::renderPicture(savedinput(), moment);
    if (picture.isNull()) {
        userio::showmessage(
            QStringLiteral("The picture is too large to be made at this saving size.") + M.eol
            + QStringLiteral("Choose a smaller saving size in the settings."));
        return;
    }
    savefile(QStringLiteral("image/png"), QStringLiteral(".png"),
        [&picture](const QString& path, QString* error) {
            return output::writePicture(picture, path, error);
        });
}

void savepdf()
{
    const QDateTime moment = QDateTime::currentDateTime();
    const QByteArray document = output::renderDocument(savedinput(), moment);
    if (document.isEmpty()) {
        userio::showmessage(QStringLiteral("The PDF document could not be made."));
        return;
    }
    savefile(QStringLiteral("pdf"), QStringLiteral(".pdf"),
        [&document](const QString& path, QString* error) {
            return output::writeDocument(document, path, error);
        });
}
