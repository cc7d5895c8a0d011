#pragma once

class Surface;

// The equilibrium sign that the redox dialogs draw between the two sides of
// a half reaction: a pair of 12-pixel half-arrows around height y, the upper
// one (y - 1) pointing right, the lower one (y + 1) pointing left, starting
// at x. Drawn in the surface's colour and pen.
void drawequilibriumarrows(Surface& g, double x, double y);
