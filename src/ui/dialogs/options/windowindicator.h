#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

// "Indicator": the centre of the indicator transition band drawn across the
// titration plots, typed live (every change redraws the band). One entry of
// M.indicatorvalue per titration family; an empty field turns the band off.
class WindowIndicator : public DialogWindow, public SingleInstance<WindowIndicator> {
    Q_OBJECT
public:
    explicit WindowIndicator(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    void place() override;
    void refresh() override;
    void process() override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void EditField1_TextChanged();

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr; // "Close", the default button
    QLineEdit* EditField1 = nullptr; // band centre: pH, pM, pX or E in volts
    QLabel* StaticText1 = nullptr; // "Indicator pH" ... by plot type
    QLabel* StaticText2 = nullptr; // "range = ±1 p-units" or "±0.06 volts"
    QLabel* LabelEnter = nullptr; // "(keyboard = enter)" while active
};
