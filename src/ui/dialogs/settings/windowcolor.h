#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class Surface;

// The "Colors" window: six built-in palettes for the series and species
// colours, each in two orders ("Select again to reverse color order"), and
// the 16 colours in use as numbered swatches.
class WindowColor : public DialogWindow, public SingleInstance<WindowColor> {
    Q_OBJECT
public:
    explicit WindowColor(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    void place() override;

    // The swatch grid, on any surface: 4 x 4 cells over the area of Canvas1,
    // swatch k in column k mod 4, row k div 4, numbered in near-black.
    void drawswatches(Surface& g) const;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    // Runs once for every selection, also of the palette already selected.
    void RadioButton1_ValueChanged(int index);

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // ---- Controls, by their names ----
    QWidget* Canvas1 = nullptr; // the swatch area, 275 x 275 at the top
    QLabel* LabelEnter = nullptr; // "(keyboard = enter)" while active
    QPushButton* PushButton1 = nullptr; // "Close", the default button
    std::array<QRadioButton*, 6> RadioButton1 {}; // palettes 0..5: Default ... Office

    QButtonGroup* m_group = nullptr;
};
