#include "ui/app/window1.h"

#include "ui/app/resources.h"

#include "core/module1.h"
#include "core/plottypes.h"
#include "render/definitions.h"
#include "render/surface.h"

#include <QScrollBar>

#include <array>

namespace {

struct DefinitionPicture {
    const QImage& (*get)();
    const char* file;
};

// The picture of each Definitions page, codes 41 to 54 in order.
const std::array<DefinitionPicture, 14> pictures { {
    { LogConcPNG, "LogConcPNG" },
    { AcidAlphaPNG, "AcidAlphaPNG" },
    { solvepHPNG, "solvepHPNG" },
    { titrationPNG, "titrationPNG" },
    { BufferCapacityPNG, "BufferCapacityPNG" },
    { MetalLigandDeltaPNG, "MetalLigandDeltaPNG" },
    { redoxPNG, "redoxPNG" },
    { EHpHPNG, "EHpHPNG" },
    { cyclicPNG, "cyclicPNG" },
    { BaseSaturationPNG, "BaseSaturationPNG" },
    { IonicStrengthPNG, "IonicStrengthPNG" },
    { FrostPNG, "FrostPNG" },
    { ChemdrawPNG, "ChemdrawPNG" },
    { KfTablePNG, "KfTablePNG" },
} };

// Said on the page where a picture cannot be loaded.
void missing(Surface& g, const char* file)
{
    g.drawText(
        QStringLiteral("The picture %1.png could not be loaded.").arg(QLatin1String(file)), 10, 20);
}

// One picture fitted into a printed page, or the message when it is missing.
void printpicture(Surface& g, const QImage& picture, const char* file)
{
    const auto place
        = definitions::printplace(M.plotwidth, M.plotheight, picture.width(), picture.height());
    if (!place) {
        missing(g, file);
        return;
    }
    g.drawPicture(picture, place->x(), place->y(), place->width(), place->height());
}

} // namespace

void Window1::display40(Surface& g)
{
    // Only draws: the scroll bar is shown and reset by the Definitions
    // commands and by printing, never here.
    const int code = M.plottype;
    if (code < plottypes::FirstDefinition || code > plottypes::LastDefinition)
        return; // 55-59 have no page
    const DefinitionPicture& page = pictures[std::size_t(code - plottypes::FirstDefinition)];
    if (code == plottypes::LastDefinition && M.drawtarget == 1)
        M.drawtarget = 2;

    switch (M.drawtarget) {
    case 1:
        printpicture(g, page.get(), page.file);
        break;
    case 2:
        // The table is printed in two halves, one on each page; each is
        // fitted to the page both ways.
        printpicture(g, KfTable1PNG(), "KfTable1PNG");
        g.newPage();
        printpicture(g, KfTable2PNG(), "KfTable2PNG");
        break;
    default: {
        const QImage& picture = page.get();
        if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
            missing(g, page.file);
            return;
        }
        const auto place = definitions::screenplace(
            M.plotwidth, M.plotheight, picture.width(), picture.height(), m_scrollbar->value());
        if (place)
            g.drawPicture(picture, place->x(), place->y(), place->width(), place->height());
        break;
    }
    }
}
