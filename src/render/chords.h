#pragma once

#include <QPointF>

#include <vector>

// A curve computed in many short steps is much of it straight, or crowded
// into a pixel. chordpoints keeps, of a connected curve, only the points
// where it turns by more than the eye can see: every point left out lies
// within tolerance device units of the chord drawn in its place, and the
// chords follow the curve in order (a curve that turns back on itself keeps
// its turning point). A point that is not finite stays where it is, with
// its neighbours, so the curve breaks there as before.
std::vector<QPointF> chordpoints(const std::vector<QPointF>& points, double tolerance = 0.25);
