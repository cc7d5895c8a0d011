#pragma once

#include "core/module1.h"
#include "render/geometry.h"

#include <QColor>
#include <QString>

// One paint of a plot: the model it reads and never writes, and the layout
// the renderer builds as it draws (its margin, offsets and axis ranges),
// which the frame maps through and the paint gives back.
struct Plot : PlotLayout {
    Plot(const Module1& model, const PlotLayout& layout)
        : PlotLayout(layout)
        , m(model)
    {
    }

    // The model drawn: the user's, or for a stacked titration the series it
    // derives from series 1 (stacked::derived).
    const Module1& m;
    // Whether m holds derived series, all of them from the user's series 1.
    bool derived = false;
    // A panel that leaves the plot's title to the panel beside it (the left
    // panel of the two-panel titration): drawn twice, the title's copies
    // met.
    bool untitled = false;

    // Colour k of the model's palette.
    QColor colour(int k) const;

    // A calculator's notice for drawn series s (a charge beyond the activity
    // table): said once the paint is over, and the corrections of the user's
    // series it comes from switched off then. Nothing for an empty notice.
    void notice(int s, const QString& text) const;
};
