#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

// "Activity Corrections": a live calculator of the Davies activity
// coefficients. Every change of the ionic strength is stored for the edited
// series and the coefficients f0..f5 and the water ion product corrected
// with f1 are shown at once. The window repaints no other window: the plot
// and the parameter dialogs take the new ionic strength when they next read
// the model.
class WindowDavies : public DialogWindow, public SingleInstance<WindowDavies> {
    Q_OBJECT
public:
    explicit WindowDavies(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    void place() override;
    void process() override;
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void BevelButtonClear_Pressed();
    void BevelButtonKeep_Pressed();
    void EditField3_TextChanged();
    void BevelButtonExample_Pressed();
    // The user leaves the field or presses Enter: a refused or out-of-range
    // ionic strength is told now, not at every keystroke.
    void EditField3_EditingFinished();

protected:
    void opening() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr; // "Close"
    QLineEdit* EditField4 = nullptr; // Kw' = 1e-14 / f1^2, written only
    QPushButton* BevelButtonClear = nullptr; // ionic strength back to 0
    QPushButton* BevelButtonKeep = nullptr; // the activity record
    QLineEdit* EditField3 = nullptr; // ionic strength I, mol/L, 0 and up (above 0.5 out of range)
    std::array<QLineEdit*, 6> EditField1 {}; // f_z by charge z = index, written only
    QLabel* ImageWell1 = nullptr; // the Davies equation
    QPushButton* BevelButtonExample = nullptr; // I = 0.1

    // The last value above 0.5 mol/L the user was told about.
    float m_warnedabove = -1.0f;
};
