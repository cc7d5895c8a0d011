#pragma once

#include <QString>
#include <QStringList>

struct Module1;

// Plot type 36, the simulated cyclic voltammogram (renderers::voltammetry),
// is drawn in the view cvplot chooses: 0 current against potential, 1
// potential against time, 2 the concentration profiles of the edited series
// at the moment slidervalue with a small voltammogram marking it. Each
// series is simulated only when its inputs changed (voltammetry::series); a
// series that cannot be simulated is left out, the frame still drawn. A
// failure is reported once, after the paint.

// What the screen shows around the C(x) view, for the edited series: the
// slider's range and step, the readout under it and the captions of the
// dialog's three species buttons. Computed for the screen only, so that
// printing or saving never moves the slider.
struct CyclicReadout {
    int maximum = 0; // the slider runs 0..maximum (time steps)
    int step = 10; // line and page step
    QString text; // "20 seconds, 0.7 volts"
    QStringList captions; // species buttons 0, 1, 2
};
CyclicReadout cyclicreadout(const Module1& m, int slidervalue);
