// Renders the gallery: every plot type with its start values and its worked
// examples, to <folder>/type-NN-VARIANT.png (1024 x 768), for people to look
// at. `make gallery` runs it with build/gallery as the folder.
//
// Adding a family of plot types: write a header beside this file with a
// function returning its GalleryCases (see gallery_cases.h and
// gallery_types1to28.h), include it below and append its cases in
// allcases().

#include "gallery_cases.h"
#include "gallery_type36.h"
#include "gallery_types1to28.h"
#include "gallery_types31to40.h"
#include "plotimage.h"

#include "core/hooks.h"
#include "core/module1.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

GalleryCases allcases()
{
    GalleryCases cases;
    appendcases(cases, gallerycases1to28());
    appendcases(cases, gallerycases31to40());
    appendcases(cases, cyclicexamples::gallerycases36());
    return cases;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    // A calculator's message (a charge too large for the activity table)
    // goes to the terminal instead of a box.
    hooks::setMessageHandler(
        [](const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); });

    int failed = 0;
    for (const GalleryCase& c : allcases()) {
        resetmodel();
        M.plottype = c.plottype;
        c.setup();
        QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
        paintplot(image);
        const QString name = QStringLiteral("%1/type-%2-%3.png")
                                 .arg(folder)
                                 .arg(c.plottype, 2, 10, QLatin1Char('0'))
                                 .arg(c.variant);
        if (!image.save(name)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ++failed;
        }
    }
    std::printf("gallery written to %s\n", qPrintable(folder));
    return failed == 0 ? 0 : 1;
}
