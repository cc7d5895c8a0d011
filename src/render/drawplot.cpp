/*
 * Paints one plot onto a surface: the ground is filled first, then the plot type's table entry
 * decides what is drawn over it. That entry leads to a page of definitions, to a renderer working
 * on the user's model, or to the same renderer working on a model derived from it. The layout
 * handed back is the one the drawing ended with, so a caller can relate positions on the surface
 * to the plot.
 */
#include "render/renderers.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "core/stacked.h"
#include "render/definitions.h"
#include "render/plot.h"
#include "render/surface.h"

#include <QColor>

#include <optional>

namespace {

using Draw = void (*)(Surface&, Plot&);

// The renderer of each plot family, as the plot-type table names it.
Draw renderer(plottypes::Drawing d)
{
    using D = plottypes::Drawing;
    switch (d) {
    case D::AcidDistribution:
        return renderers::aciddistribution;
    case D::AcidLogConc:
        return renderers::acidlogconc;
    case D::AcidTitration:
        return renderers::acidtitration;
    case D::LigandDistribution:
        return renderers::liganddistribution;
    case D::LigandLogConc:
        return renderers::ligandlogconc;
    case D::LigandTitration:
        return renderers::ligandtitration;
    case D::MasterDistribution:
        return renderers::masterdistribution;
    case D::MasterLogConc:
        return renderers::masterlogconc;
    case D::PrecipitationTitration:
        return renderers::precipitationtitration;
    case D::RedoxDistribution:
        return renderers::redoxdistribution;
    case D::RedoxLogConc:
        return renderers::redoxlogconc;
    case D::RedoxTitration:
        return renderers::redoxtitration;
    case D::Frost:
        return renderers::frost;
    case D::Pourbaix:
        return renderers::pourbaix;
    case D::Voltammetry:
        return renderers::voltammetry;
    // Definitions never reaches a renderer, as drawplot handles it beforehand; None has nothing to
    // draw. Both give null, which the caller must test before calling.
    case D::Definitions:
    case D::None:
        break;
    }
    return nullptr;
}

} // namespace

PlotLayout drawplot(Surface& g, const PlotInput& in)
{
    // What a calculator has to say while the plot is drawn is shown after the
    // paint, print or save, never from inside it.
    const hooks::HeldMessages held;
    const Module1& m = in.model;
    const PlotLayout start = plotlayout(in.width, in.height, in.scale, m.fontdelta);
    const plottypes::PlotType& type = plottypes::info(m.plottype);
    if (type.drawing == plottypes::Drawing::Definitions) {
        definitions::drawpage(g, m.plottype, start, in);
        return start;
    }
    const Draw draw = renderer(type.drawing);
    if (!draw)
        return start;
    PlotLayout layout = start;
    // Only the renderers get the type's margin; the definitions page and a type without a renderer
    // return the layout as plotlayout computed it.
    layout.margin = type.margin;
    if (type.stacked) {
        // The stacked titrations draw series of their own, derived from
        // series 1 here; the user's series are not touched.
        const Module1 derived = stacked::derived(m, m.plottype);
        Plot p(derived, layout);
        p.derived = true;
        draw(g, p);
        // Returned after drawing, because the renderer takes the Plot by non-const reference and
        // may change its layout; only the PlotLayout part outlives this call.
        return p;
    }
    Plot p(m, layout);
    draw(g, p);
    return p;
}

void paintground(Surface& g, const PlotInput& in)
{
    const PlotLayout l = plotlayout(in.width, in.height, in.scale, in.model.fontdelta);
    g.setTextSize(l.fontsize);
    // fillRect paints in the current colour, so white is set before it and the near-black for
    // later drawing after it.
    g.setColor(QColor(255, 255, 255));
    g.fillRect(0, 0, l.plotwidth, l.plotheight);
    g.setColor(QColor(1, 1, 1));
}

PlotLayout paintplot(Surface& g, const PlotInput& in)
{
    // The ground covers the whole plot area and would erase a plot drawn earlier.
    paintground(g, in);
    return drawplot(g, in);
}
