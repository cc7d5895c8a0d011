#pragma once

class QLabel;
class QWidget;

// The series navigation of a dialog: the caption "Equilibrium series 2 of
// 3" between "<" and ">" in their frame. Shown, the caption names the edited
// series, "<" hides on the first series and ">" on the last; otherwise all
// four are hidden. The caption's first word is the dialog's own ("Overlay"
// in the redox dialogs).
void shownavigation(bool shown, QLabel* caption, QWidget* frame, QWidget* previous, QWidget* next,
    const char* word = "Equilibrium");
