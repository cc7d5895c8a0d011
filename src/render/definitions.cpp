#include "render/definitions.h"

#include "core/plottypes.h"
#include "render/renderers.h"
#include "render/surface.h"

#include <array>
#include <cmath>

namespace definitions {

std::optional<QRectF> screenplace(int W, int H, int w, int h, int value)
{
    if (w <= 0 || h <= 0 || W < 35 || H <= 0)
        return std::nullopt;
    // hd = h (W - 35) / w, whole pixels; top = 10 - (hd + 20 - H) v / 100.
    const long long hd = (static_cast<long long>(h) * (W - 35)) / w;
    const long long overhang = (hd + 20 - H) * static_cast<long long>(value);
    const double top = 10.0 - double(overhang) / 100.0;
    return QRectF(10, top, W - 35, double(hd));
}

std::optional<QRectF> printplace(int W, int H, int w, int h)
{
    if (w <= 0 || h <= 0 || W <= 20 || H <= 20)
        return std::nullopt;
    // w / h >= W / H: the width decides; else the height.
    const long long hw = static_cast<long long>(h) * W;
    const long long wh = static_cast<long long>(w) * H;
    if (static_cast<long long>(w) * H >= static_cast<long long>(h) * W)
        return QRectF(10, 10, W - 20, double(hw) / w - 20);
    return QRectF(10, 10, double(wh) / h - 20, H - 20);
}

namespace {

    // The picture of each page, codes 41 to 54 in order, by file name.
    const std::array<const char*, 14> pictures { "LogConcPNG", "AcidAlphaPNG", "solvepHPNG",
        "titrationPNG", "BufferCapacityPNG", "MetalLigandDeltaPNG", "redoxPNG", "EHpHPNG",
        "cyclicPNG", "BaseSaturationPNG", "IonicStrengthPNG", "FrostPNG", "ChemdrawPNG",
        "KfTablePNG" };

    // Said on the page where a picture cannot be loaded.
    void missing(Surface& g, const QString& file)
    {
        g.drawText(QStringLiteral("The picture %1.png could not be loaded.").arg(file), 10, 20);
    }

    const QImage& load(const PlotInput& in, const QString& file)
    {
        static const QImage none;
        return in.picture ? in.picture(file) : none;
    }

    // One picture fitted into a printed page, or the message when it is missing.
    void printpicture(Surface& g, const PlotLayout& l, const PlotInput& in, const QString& file)
    {
        const QImage& picture = load(in, file);
        const auto place = printplace(l.plotwidth, l.plotheight, picture.width(), picture.height());
        if (!place) {
            missing(g, file);
            return;
        }
        g.drawPicture(picture, place->x(), place->y(), place->width(), place->height());
    }

} // namespace

void drawpage(Surface& g, int code, const PlotLayout& layout, const PlotInput& in)
{
    if (!plottypes::isdefinition(code))
        return; // 55-59 have no page
    const QString file
        = QString::fromLatin1(pictures[std::size_t(code - plottypes::FirstDefinition)]);
    if (in.printed) {
        if (code != plottypes::LastDefinition) {
            printpicture(g, layout, in, file);
            return;
        }
        // The table is printed in two halves, one on each page; each is
        // fitted to the page both ways.
        printpicture(g, layout, in, QStringLiteral("KfTable1PNG"));
        g.newPage();
        printpicture(g, layout, in, QStringLiteral("KfTable2PNG"));
        return;
    }
    const QImage& picture = load(in, file);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0) {
        missing(g, file);
        return;
    }
    const auto place = screenplace(
        layout.plotwidth, layout.plotheight, picture.width(), picture.height(), in.scroll);
    if (place)
        g.drawPicture(picture, place->x(), place->y(), place->width(), place->height());
}

} // namespace definitions
