#pragma once

class Surface;

// The type paths of display30 (the redox renderer). Each sets its margin and
// axis limits, draws its curves and calls axes; display30 restores margin 3.
void redoxSpeciesPlot(Surface& g, bool logplot); // 31, 37 (distribution); 32, 38 (log)
void redoxTitrationPlot(Surface& g); // 33, 34 (with species), 40 (stacked)
void frostDiagram(Surface& g); // 35
void pourbaixDiagram(Surface& g); // 39
