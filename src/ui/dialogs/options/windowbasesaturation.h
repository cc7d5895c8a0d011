#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Base Saturation": the ion-exchange composition of a soil. From the three
// exchange constants H/Al, Al/Ca and H/Ca (typed as K or log K) and the base
// saturation (the CaX2 fraction) it shows the HX and AlX3 fractions and the
// calcium relation [Ca+2] = 10^c [H+]^2, recomputed at every change of a
// field. It neither reads nor changes the plot type.
class WindowBaseSaturation : public DialogWindow, public SingleInstance<WindowBaseSaturation> {
    Q_OBJECT
public:
    explicit WindowBaseSaturation(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    void place() override;
    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void EditField_TextChanged(); // EditField1, 3, 4 and 5
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void BevelButtonKeep_Pressed();
    void CheckboxLogK_ValueChanged();

protected:
    void opening() override;
    void closing() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr; // "Close"
    QLabel* StaticText8 = nullptr; // heading: "Log K values ..." or "K values ..."
    QLineEdit* EditField1 = nullptr; // base saturation S0, the CaX2 fraction, 0..1
    QLineEdit* EditField3 = nullptr; // constant H/Al, K1 (or log K1)
    QLineEdit* EditField4 = nullptr; // constant Al/Ca, K2 (or log K2)
    QLineEdit* EditField5 = nullptr; // constant H/Ca, K3 (or log K3); empty: HX = 0
    QLabel* ImageWell1 = nullptr; // the exchange equations
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* LabelExample = nullptr; // the example's note
    QLabel* StaticText26 = nullptr; // "Use decimal not %." while S0 > 1
    QCheckBox* CheckboxLogK = nullptr; // constants typed as log K (kflog of the edited series)

    void showheading();
};
