#include "common/modelplot.h"
#include "common/testsupport.h"
#include "render/palette.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "render/geometry.h"
#include "render/output.h"
#include "render/surface.h"
#include "ui/app/plotoutput.h"
#include "ui/app/plotoutputdialogs.h"
#include "ui/app/resources.h"
#include "ui/common/userio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

struct PdfFacts {
    int pages = 0;
    double width = 0;
    double height = 0;
};

// The page count and the first page's size of a PDF, read from its page
// objects (Qt writes them uncompressed).
PdfFacts readPdf(const QByteArray& pdf)
{
    PdfFacts f;
    int count = 0;
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))
                  .globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    f.pages = count;
    const auto box = QRegularExpression(
        QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"))
                         .match(QString::fromLatin1(pdf));
    if (box.hasMatch()) {
        f.width = box.captured(3).toDouble() - box.captured(1).toDouble();
        f.height = box.captured(4).toDouble() - box.captured(2).toDouble();
    }
    return f;
}

// Runs write with files limited to limit bytes, as on a disk that is full
// after that many: a write beyond it fails (no signal) and comes short.
void withFileSizeLimit(rlim_t limit, const std::function<void()>& write)
{
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    write();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The outputs with a main window of 1000 x 750, the dialogs answered by the
// test: save dialogs with a path in the test folder, message boxes recorded.
class OutputTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_canvas = hooks::setCanvasSize([](int& w, int& h) {
            w = 1000;
            h = 750;
        });
        m_repaint = hooks::setRepaint([this] { ++repaints; });
        m_answerer = userio::setAnswerer([this](const userio::Request& r) {
            requests.push_back(r);
            if (r.kind == userio::Request::Kind::Message)
                shown << r.text;
            userio::Answer a;
            a.path = savepath;
            return a;
        });
        setgeometry();
        // One folder per test: the tests run in parallel processes.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = testOutputDir()
            + QStringLiteral("/output-%1-%2")
                  .arg(QString::fromLatin1(info->test_suite_name()),
                      QString::fromLatin1(info->name()));
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        // An iron Frost diagram: points, lines and labels on every surface.
        M.plottype = 35;
        M.speciesnames(0, 1) = QStringLiteral("Fe(s)");
        M.speciesnames(1, 1) = QStringLiteral("Fe+2");
        M.speciesnames(2, 1) = QStringLiteral("Fe+3");
        M.redoxnum(0, 1, 1) = -0.44f;
        M.redoxnum(1, 1, 1) = 2.0f;
        M.redoxnum(0, 2, 1) = 0.771f;
        M.redoxnum(1, 2, 1) = 1.0f;
        M.nsteps(1) = 2;
        M.datanote(3) = QStringLiteral("Iron");
        M.savescale = 1;
    }
    void TearDown() override
    {
        plotoutput::setPrinterDialogs({});
        userio::setAnswerer(m_answerer);
        hooks::setRepaint(m_repaint);
        hooks::setCanvasSize(m_canvas);
        ModelTest::TearDown();
    }

    // What the picture and the PDF are given: the canvas at the saving scale.
    static PlotInput saved()
    {
        int width = M.plotwidth;
        int height = M.plotheight;
        hooks::canvasSize(width, height);
        return output::savedInput(M, width, height);
    }

    // The screen geometry as it was: an output never touches it.
    void expectScreenGeometry()
    {
        EXPECT_EQ(M.plotwidth, 1000);
        EXPECT_EQ(M.plotheight, 750);
    }

    QString dir;
    QString savepath;
    QStringList shown;
    std::vector<userio::Request> requests;
    int repaints = 0;

private:
    hooks::CanvasSize m_canvas;
    hooks::Repaint m_repaint;
    userio::Answerer m_answerer;
};

TEST_F(OutputTest, PictureSizeForEachSavingScale)
{
    const std::pair<int, QSize> cases[]
        = { { 0, { 500, 375 } }, { 1, { 1000, 750 } }, { 3, { 3000, 2250 } } };
    for (const auto& [savescale, size] : cases) {
        M.savescale = savescale;
        const QImage picture = output::renderPicture(saved(), QDateTime::currentDateTime());
        EXPECT_EQ(picture.size(), size) << savescale;
        // White under the plot: the top left corner is outside everything drawn.
        EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::white)) << savescale;
        expectScreenGeometry();
    }
    // Nothing of the screen changed, so nothing asks for it to be drawn again.
    EXPECT_EQ(repaints, 0);
}

TEST_F(OutputTest, SavePngWritesThePictureUnderTheChosenName)
{
    M.savescale = 0;
    savepath = dir + QStringLiteral("/frost.png");
    savepng();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].kind, userio::Request::Kind::SaveFile);
    EXPECT_EQ(requests[0].filter, QStringLiteral("image/png"));
    EXPECT_EQ(requests[0].defaultname, QStringLiteral("Iron.png"));
    EXPECT_TRUE(shown.isEmpty()) << shown.join(u'\n').toStdString();
    const QImage back(savepath);
    EXPECT_EQ(back.size(), QSize(500, 375));
    // The Frost points are there: some pixel in the colour of Fe3+.
    bool fe3 = false;
    for (int y = 0; y < back.height() && !fe3; ++y)
        for (int x = 0; x < back.width() && !fe3; ++x)
            fe3 = back.pixelColor(x, y) == palettecolor(2);
    EXPECT_TRUE(fe3);
    expectScreenGeometry();
}

TEST_F(OutputTest, SavePdfWritesOneLandscapePage)
{
    M.savescale = 4;
    savepath = dir + QStringLiteral("/frost.pdf");
    savepdf();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].filter, QStringLiteral("pdf"));
    EXPECT_EQ(requests[0].defaultname, QStringLiteral("Iron.pdf"));
    EXPECT_TRUE(shown.isEmpty());
    const QByteArray pdf = readAll(savepath);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const PdfFacts f = readPdf(pdf);
    EXPECT_EQ(f.pages, 1);
    // The window's size in points, landscape.
    EXPECT_NEAR(f.width, 1000.0, 1.0);
    EXPECT_NEAR(f.height, 750.0, 1.0);
    // The document draws plain letters by its surface's options: the
    // screen's Greek letters in the model are never touched.
    EXPECT_EQ(M.alphalabel, QString(QChar(0x03B1)));
    EXPECT_EQ(M.deltalabel, QString(QChar(0x03B4)));
    EXPECT_EQ(M.fractionlabel, QStringLiteral("Fraction titrated, ") + QChar(0x03D5));
    expectScreenGeometry();
}

TEST_F(OutputTest, CancelledSaveWritesNothing)
{
    savepath.clear();
    savepng();
    savepdf();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
    expectScreenGeometry();
}

// A save that cannot be written says so and leaves no file; an existing
// file is not replaced by a broken one.
TEST_F(OutputTest, FailedSaveSaysSoAndLeavesNoFile)
{
    for (auto save : { &savepng, &savepdf }) {
        shown.clear();
        savepath = dir + QStringLiteral("/missing folder/plot.out");
        save();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The plot could not be saved to ")))
            << shown[0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(savepath));
        expectScreenGeometry();
    }
    // A writer that fails: the picture to an existing directory's name.
    shown.clear();
    savepath = dir;
    savepng();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(QFileInfo(dir).isDir());
    QString error;
    EXPECT_FALSE(output::writePicture(QImage(), dir + QStringLiteral("/empty.png"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir + QStringLiteral("/empty.png")));
}

// A disk that fills up during a save: the earlier file stays whole, nothing
// of the new one is left beside it, and the message says the disk is full.
// A file size limit stands in for the full disk: with its signal ignored a
// write beyond it comes short, as on a disk that fills up part way.
TEST_F(OutputTest, AFullDiskLeavesTheEarlierFileAndSaysSo)
{
    struct Case {
        const char* name;
        void (*save)();
    };
    const Case cases[] = { { "plot.png", &savepng }, { "plot.pdf", &savepdf } };
    M.savescale = 0;
    const QByteArray earlier(3000, 'e');
    constexpr rlim_t limit = 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With room the file is whole and smaller than the file's write
        // buffer (16 KB), so a buffered save would write it only on commit.
        savepath = dir + QStringLiteral("/whole-") + QString::fromLatin1(c.name);
        c.save();
        const qint64 whole = QFileInfo(savepath).size();
        EXPECT_GT(whole, qint64(limit));
        if (QByteArray(c.name).endsWith(".png")) {
            EXPECT_LT(whole, 16384);
        }
        QFile::remove(savepath);

        savepath = dir + u'/' + QString::fromLatin1(c.name);
        QFile file(savepath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
        file.close();
        shown.clear();
        withFileSizeLimit(limit, c.save);

        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], output::saveFailedText(savepath, output::diskFullText(), M.eol));
        EXPECT_TRUE(shown[0].contains(QStringLiteral("The disk is full.")));
        EXPECT_EQ(readAll(savepath), earlier);
        EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden),
            QStringList { QString::fromLatin1(c.name) });
        QFile::remove(savepath);
        expectScreenGeometry();
    }
}

TEST_F(OutputTest, PictureTooLargeToMake)
{
    hooks::setCanvasSize([](int& w, int& h) {
        w = 200000;
        h = 150000;
    });
    M.savescale = 5;
    savepath = dir + QStringLiteral("/huge.png");
    const Module1 before = M;
    savepng();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("The picture is too large")));
    EXPECT_FALSE(QFileInfo::exists(savepath));
    EXPECT_TRUE(M == before) << "the output leaves the model as it was";
}

TEST_F(OutputTest, DefaultFileNames)
{
    struct Case {
        int type;
        int note;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        { 39, 3, QStringLiteral("Iron"), QStringLiteral("Iron.png") },
        { 40, 3, QStringLiteral("Titration of Sn+2 with Fe+3"),
            QStringLiteral("Titration of Sn+2 with Fe+3.png") },
        { 10, 0, QStringLiteral("Acetic acid"), QStringLiteral("Acetic acid.png") },
        { 15, 1, QStringLiteral("Cu+2 with NH3"), QStringLiteral("Cu+2 with NH3.png") },
        { 22, 2, QStringLiteral("Silver"), QStringLiteral("Silver.png") },
        { 23, 4, QStringLiteral("AgCl"), QStringLiteral("AgCl.png") },
        { 20, 2, QStringLiteral("Silver"), QStringLiteral("Vemra.png") },
        { 33, 3, QString(), QStringLiteral("Vemra.png") },
        { 33, 3, QStringLiteral(":plain"), QStringLiteral(":plain.png") },
        // Separators from the note never reach the proposed name.
        { 31, 3, QStringLiteral("../../etc/passwd"), QStringLiteral("....etcpasswd.png") },
        { 31, 3, QStringLiteral("a\\b/c"), QStringLiteral("abc.png") },
        { 31, 3, QStringLiteral("///"), QStringLiteral("Vemra.png") },
        { 31, 3, QStringLiteral("line\nbreak"), QStringLiteral("linebreak.png") },
    };
    for (const Case& c : cases) {
        for (int k = 0; k <= 6; ++k)
            M.datanote(k).clear();
        M.plottype = c.type;
        M.datanote(c.note) = c.text;
        EXPECT_EQ(output::defaultFileName(QStringLiteral(".png")), c.expected)
            << c.type << " " << c.text.toStdString();
    }
}

TEST_F(OutputTest, DateStampPlacement)
{
    setgeometry(1000, 750);
    RecordingSurface g;
    g.setTextSize(20);
    const QString text = QStringLiteral(":1/2/25 10:00 ");
    const double w = 0.5 * 20 * (text.size() - 1);
    // Right-aligned with the frame; centred under half the axis for type 10.
    output::dateStamp(g, modellayout(), 33, text, output::Target::Picture);
    output::dateStamp(g, modellayout(), 10, text, output::Target::Printer);
    // drawchem draws the text after the ":" character by character.
    const auto texts = g.texts();
    ASSERT_FALSE(texts.empty());
    const double first = texts.front().x1;
    EXPECT_NEAR(first, xscreen(1.0f) - w, 1e-6);
    EXPECT_NEAR(texts.front().y1, 750 - 20 * 0.25, 1e-6);
    const auto& second = texts[texts.size() / 2];
    EXPECT_NEAR(second.x1, xscreen(1.0f) * 0.5 - w * 0.5, 1e-6);
    EXPECT_NEAR(second.y1, yscreen(1.0f) + modellayout().unit + 20, 1e-6);
    EXPECT_TRUE(output::stampText(QDateTime::currentDateTime()).startsWith(u':'));
    EXPECT_TRUE(output::stampText(QDateTime::currentDateTime()).endsWith(u' '));
}

class PrintTest : public OutputTest {
protected:
    // Page setup confirmed (optionally portrait), print dialog sending the
    // page to a PDF file.
    void answerDialogs(
        bool setupOk, bool printOk, QPageLayout::Orientation orientation = QPageLayout::Landscape)
    {
        plotoutput::PrinterDialogs d;
        d.pageSetup = [this, setupOk, orientation](QPrinter& p) {
            offeredOrientation.push_back(p.pageLayout().orientation());
            if (setupOk)
                p.setPageOrientation(orientation);
            return setupOk;
        };
        d.print = [this, printOk](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(printpath);
            pagewidth = p.width();
            pageheight = p.height();
            return printOk;
        };
        plotoutput::setPrinterDialogs(d);
    }
    QString printpath;
    int pagewidth = 0;
    int pageheight = 0;
    std::vector<QPageLayout::Orientation> offeredOrientation;
};

TEST_F(PrintTest, PrintsOnePageAndKeepsThePageSetup)
{
    printpath = dir + QStringLiteral("/printed.pdf");
    answerDialogs(true, true);
    printplot();
    EXPECT_TRUE(shown.isEmpty());
    const QByteArray pdf = readAll(printpath);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const PdfFacts f = readPdf(pdf);
    EXPECT_EQ(f.pages, 1);
    EXPECT_GT(f.width, f.height);
    EXPECT_FALSE(M.printsetup.isEmpty());
    expectScreenGeometry();

    // The next print offers the confirmed set-up again; the test's page
    // setup now only confirms what it is given.
    plotoutput::PrinterDialogs d;
    d.pageSetup = [this](QPrinter& p) {
        offeredOrientation.push_back(p.pageLayout().orientation());
        return true;
    };
    d.print = [this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(printpath);
        return true;
    };
    plotoutput::setPrinterDialogs(d);
    printplot();
    ASSERT_EQ(offeredOrientation.size(), 2u);
    EXPECT_EQ(offeredOrientation[1], QPageLayout::Landscape);
    EXPECT_GT(readPdf(readAll(printpath)).width, readPdf(readAll(printpath)).height);
}

TEST_F(PrintTest, CancelledDialogsPrintNothing)
{
    printpath = dir + QStringLiteral("/cancelled.pdf");
    answerDialogs(false, true);
    printplot();
    EXPECT_TRUE(M.printsetup.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(printpath));

    answerDialogs(true, false);
    printplot();
    EXPECT_FALSE(M.printsetup.isEmpty()); // the confirmed set-up is kept
    EXPECT_FALSE(QFileInfo::exists(printpath));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(repaints, 0); // the geometry was never touched
}

TEST_F(PrintTest, AFileThatCannotBeWrittenSaysSo)
{
    printpath = dir + QStringLiteral("/missing folder/printed.pdf");
    answerDialogs(true, true);
    printplot();
    ASSERT_EQ(shown.size(), 1);
    // The file and, on the next line, the system's reason.
    EXPECT_TRUE(shown[0].startsWith(output::printFailedText(printpath, {}, M.eol) + M.eol))
        << shown[0].toStdString();
    EXPECT_GT(shown[0].size(), output::printFailedText(printpath, {}, M.eol).size() + M.eol.size());
    EXPECT_FALSE(QFileInfo::exists(printpath));
    expectScreenGeometry();
}

// A disk that fills up during a print to a file: the earlier file stays
// whole, nothing of the new one is left beside it, and the message says the
// disk is full, as a save's does. A file size limit stands in for the full
// disk, as in the save test above.
TEST_F(PrintTest, AFullDiskKeepsTheEarlierFileAndSaysSo)
{
    printpath = dir + QStringLiteral("/earlier.pdf");
    answerDialogs(true, true);
    printplot();
    constexpr rlim_t limit = 1024;
    ASSERT_GT(QFileInfo(printpath).size(), qint64(limit)); // a whole page needs more

    const QByteArray earlier(3000, 'e');
    QFile file(printpath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(earlier);
    file.close();
    withFileSizeLimit(limit, printplot);

    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], output::printFailedText(printpath, output::diskFullText(), M.eol));
    EXPECT_EQ(shown[0],
        QStringLiteral("The plot could not be printed to ") + QDir::toNativeSeparators(printpath)
            + u'.' + M.eol
            + QStringLiteral("The disk is full. Free some space on it or choose another disk."));
    EXPECT_EQ(readAll(printpath), earlier);
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList { "earlier.pdf" });
    expectScreenGeometry();
}

// The document with what may differ between two makings of the same page
// taken out: the moment it was made.
QString undated(const QByteArray& pdf)
{
    return QString::fromLatin1(pdf).remove(
        QRegularExpression(QStringLiteral("/CreationDate \\(D:[^)]*\\)")));
}

// The drawing of a PDF's page: its content stream, inflated, with every
// decimal number to six places (colours given as integers or as floats
// differ beyond that).
QString pageDrawing(const QByteArray& pdf)
{
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        const qsizetype from = at + 7;
        const qsizetype to = pdf.indexOf("\nendstream", from);
        if (to < 0)
            break;
        // zlib data behind the size hint qUncompress reads first.
        QByteArray packed = pdf.mid(from, to - from);
        packed.prepend(QByteArray::fromHex("00100000"));
        const QString text = QString::fromLatin1(qUncompress(packed));
        if (!text.startsWith(QStringLiteral("/GSa gs")))
            continue;
        QString rounded;
        qsizetype last = 0;
        auto it = QRegularExpression(QStringLiteral("-?\\d+\\.\\d+")).globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            rounded += text.mid(last, m.capturedStart() - last)
                + QString::number(m.captured().toDouble(), 'f', 6);
            last = m.capturedEnd();
        }
        return rounded + text.mid(last);
    }
    return {};
}

// A print to a file is the document the printer's own PDF engine writes for
// the same page: page size, orientation, margins, resolution and drawing,
// to the byte but for the moment it was made; in the grayscale colour mode
// the same drawing in the same grays. Read back it is a whole PDF: header,
// cross-reference table and trailer.
TEST_F(PrintTest, APrintToAFileIsTheDocumentThePrinterWrites)
{
    struct Case {
        const char* what;
        int plottype;
        QPageLayout::Orientation orientation;
        QPrinter::ColorMode colour;
        QString drawn; // what the page's drawing shows at least once
    };
    // A Frost diagram's texts are glyphs shown ("Tj"), a Definitions page a
    // picture ("Do").
    const Case cases[] = {
        { "landscape, colour", 35, QPageLayout::Landscape, QPrinter::Color, " Tj\n" },
        { "a Definitions page, portrait, colour", 45, QPageLayout::Portrait, QPrinter::Color,
            " Do\n" },
        { "portrait, grayscale", 35, QPageLayout::Portrait, QPrinter::GrayScale, " Tj\n" },
    };
    // Without the date stamp: the two makings of a page are moments apart
    // and could fall on two sides of a minute.
    M.timestamp = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M.plottype = c.plottype;
        const auto setup = [&c](QPrinter& p, const QString& path) {
            p.setPageOrientation(c.orientation);
            p.setPageMargins(QMarginsF(12, 18, 24, 30), QPageLayout::Millimeter);
            p.setColorMode(c.colour);
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(path);
        };
        printpath = dir + QStringLiteral("/printed.pdf");
        plotoutput::PrinterDialogs d;
        d.pageSetup = [](QPrinter&) { return true; };
        d.print = [&](QPrinter& p) {
            setup(p, printpath);
            return true;
        };
        plotoutput::setPrinterDialogs(d);
        printplot();
        M.printsetup.clear(); // the next case starts from the same page
        EXPECT_TRUE(shown.isEmpty());
        const QByteArray pdf = readAll(printpath);

        // The page as the printer itself prints it to a file.
        const QString reference = dir + QStringLiteral("/reference.pdf");
        QPrinter printer(QPrinter::HighResolution);
        setup(printer, reference);
        QPainter painter;
        ASSERT_TRUE(painter.begin(&printer));
        output::renderPrintPage(painter,
            output::printInput(M, printer.width(), printer.height(), resourcepicture),
            QDateTime::currentDateTime());
        ASSERT_TRUE(painter.end());
        const QByteArray expected = readAll(reference);

        ASSERT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_TRUE(pdf.contains("\nxref\n"));
        EXPECT_TRUE(pdf.contains("\ntrailer\n"));
        const PdfFacts f = readPdf(pdf);
        EXPECT_EQ(f.pages, 1);
        EXPECT_EQ(f.width > f.height, c.orientation == QPageLayout::Landscape);
        EXPECT_EQ(f.width, readPdf(expected).width);
        EXPECT_EQ(f.height, readPdf(expected).height);
        const QString drawing = pageDrawing(pdf);
        EXPECT_TRUE(drawing.contains(c.drawn));
        EXPECT_EQ(drawing, pageDrawing(expected));
        // Compared as text the files would print megabytes on a failure.
        if (c.colour == QPrinter::Color) {
            EXPECT_TRUE(undated(pdf) == undated(expected));
        }
        QFile::remove(printpath);
    }
}

// A portrait page takes the plot in its upper half at the full width, at
// the saving scale; a Definitions page prints its picture fitted into that
// and no stamp.
TEST_F(PrintTest, PortraitPageAndDefinitionsPage)
{
    printpath = dir + QStringLiteral("/portrait.pdf");
    answerDialogs(true, true, QPageLayout::Portrait);
    M.plottype = 45;
    M.savescale = 0;
    printplot();
    ASSERT_GT(pagewidth, 0);
    EXPECT_LT(pagewidth, pageheight);
    EXPECT_TRUE(QFileInfo::exists(printpath));
    expectScreenGeometry();

    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QStringList asked;
    const PlotInput in
        = output::printInput(M, pagewidth, pageheight, [&](const QString& file) -> const QImage& {
              asked << file;
              return picture;
          });
    EXPECT_EQ(in.width, pagewidth);
    EXPECT_EQ(in.height, pageheight / 2);
    EXPECT_FLOAT_EQ(in.scale, 0.5f);
    EXPECT_TRUE(in.printed);
    RecordingSurface g;
    output::drawOutput(g, in, output::Target::Printer, QDateTime::currentDateTime());
    EXPECT_EQ(asked, QStringList { "BufferCapacityPNG" });
    const auto pictures = g.ofKind(RecordingSurface::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_LE(pictures[0].x1 + pictures[0].x2, pagewidth - 10 + 1e-9);
    EXPECT_LE(pictures[0].y1 + pictures[0].y2, pageheight / 2 - 10 + 1e-9);
    EXPECT_TRUE(g.texts().empty()) << "no stamp on a Definitions page";
}
