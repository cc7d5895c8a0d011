#include "render/renderers.h"

#include "core/module1.h"
#include "core/plottypes.h"

void drawplot(Surface& g)
{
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
