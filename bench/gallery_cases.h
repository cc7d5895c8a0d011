#pragma once

// One picture of the gallery: a plot type, a short variant word for the file
// name (type-NN-VARIANT.png) and the model it shows. Before setup runs the
// model is fresh (resetmodel) with plottype set, one series, series 1 edited;
// setup writes what the dialogs would have stored.

#include <QString>

#include <functional>
#include <vector>

struct GalleryCase {
    int plottype;
    QString variant;
    std::function<void()> setup;
};

using GalleryCases = std::vector<GalleryCase>;

inline void appendcases(GalleryCases& to, const GalleryCases& from)
{
    to.insert(to.end(), from.begin(), from.end());
}
