#include "render/renderers.h"

#include "core/hooks.h"
#include "core/module1.h"
#include "core/plottypes.h"
#include "render/surface.h"

#include <QColor>

void drawplot(Surface& g)
{
    // What a calculator has to say while the plot is drawn is shown after the
    // paint, print or save, never from inside it.
    const hooks::HeldMessages held;
    switch (plottypes::info(M.plottype).renderer) {
    case plottypes::Renderer::AcidBase:
        return display(g);
    case plottypes::Renderer::MetalLigand:
        return display10(g);
    case plottypes::Renderer::MasterIon:
        return display20(g);
    case plottypes::Renderer::Redox:
        return display30(g);
    case plottypes::Renderer::Definitions:
    case plottypes::Renderer::None:
        return;
    }
}

void paintground(Surface& g)
{
    g.setTextSize(M.fontsize);
    g.setColor(QColor(255, 255, 255));
    g.fillRect(0, 0, M.plotwidth, M.plotheight);
    g.setColor(QColor(1, 1, 1));
}

void paintplot(Surface& g)
{
    paintground(g);
    drawplot(g);
}
