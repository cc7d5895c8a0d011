#pragma once

// When the File and Options items that depend on the plot type are enabled.

// "Run same type" and "Title": every plot type but 0, 29, 30 and 41-54.
bool runenabled(int plottype);

// "Overlay same type": the types that can hold several series on one plot.
bool overlayenabled(int plottype);

// "Show indicator range": the titration types.
bool indicatorenabled(int plottype);

// "Save plot as png" and "Save plot as pdf": the plot types that draw a plot.
bool saveenabled(int plottype);

// "Print...": the plots and the Definitions pages.
bool printenabled(int plottype);

// "Close dialog windows": any dialog or the help window is open.
bool anywindowopen();
