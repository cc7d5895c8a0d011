#pragma once

class Surface;

// The four renderers. Each draws the plot of the current M.plottype from the
// shared model at the current plot geometry onto g.
void display(Surface& g); // acid-base, types 1-10
void display10(Surface& g); // metal-ligand, types 11-19
void display20(Surface& g); // master ion and precipitation, types 20-28
void display30(Surface& g); // redox, Frost, Pourbaix and voltammetry, types 31-40

// Runs the renderer that serves M.plottype (1-40); draws nothing for any
// other type. The main window's paint and every output go through here.
void drawplot(Surface& g);

// The ground every plot is painted on, as the main window's canvas has it:
// white under the plot area, the plot font size, near-black ink (RGB 1, 1, 1).
void paintground(Surface& g);

// The plot as the main window's canvas shows it: the ground, then drawplot.
// The gallery, the paint benchmark and the tests paint through here, so
// they see what the user sees.
void paintplot(Surface& g);
