#pragma once

// What the fuzz targets that draw plots share: a failed check ends the run
// (libFuzzer keeps the input), a surface that refuses any coordinate that
// is not finite where its device would receive it, and the offscreen
// application the surfaces' fonts need.

#include "render/surface.h"

#include <QGuiApplication>

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace fuzzsupport {

inline void check(bool ok)
{
    if (!ok)
        std::abort();
}

class FiniteSurface : public RecordingSurface {
protected:
    static void finite(std::initializer_list<double> values)
    {
        for (double v : values)
            check(std::isfinite(v));
    }
    void doLine(double x1, double y1, double x2, double y2) override
    {
        finite({ x1, y1, x2, y2 });
        RecordingSurface::doLine(x1, y1, x2, y2);
    }
    void doPolyline(const QPointF* points, int n) override
    {
        for (int i = 0; i < n; ++i)
            finite({ points[i].x(), points[i].y() });
        RecordingSurface::doPolyline(points, n);
    }
    void doRect(double x, double y, double w, double h, bool fill) override
    {
        finite({ x, y, w, h });
        RecordingSurface::doRect(x, y, w, h, fill);
    }
    void doOval(double x, double y, double w, double h, bool fill) override
    {
        finite({ x, y, w, h });
        RecordingSurface::doOval(x, y, w, h, fill);
    }
    void doText(const QString& text, double x, double y) override
    {
        finite({ x, y });
        RecordingSurface::doText(text, x, y);
    }
    void doRotatedText(
        const QString& text, double x, double y, double angle, const QColor& fill) override
    {
        finite({ x, y, angle });
        RecordingSurface::doRotatedText(text, x, y, angle, fill);
    }
};

// Starts the application object once, on the offscreen platform.
inline void startapplication(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
}

} // namespace fuzzsupport
