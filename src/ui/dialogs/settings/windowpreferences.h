#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The settings dialog "Settings Preferences": line thickness, font offset,
// plotting resolution, saving size, the stamps, the beep and the main
// window's size. Every change takes effect at once in the model and lasts
// for the run; there is no Apply and nothing is kept on disk.
class WindowPreferences : public DialogWindow, public SingleInstance<WindowPreferences> {
    Q_OBJECT
public:
    explicit WindowPreferences(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    void place() override;

    // The main window size of a row of the window-size list; an empty size
    // for "non-standard" and any other row.
    static QSize presetsize(int row);
    // The row the list shows for a main window of that size.
    static int rowforsize(int width, int height);

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void RadioButton1_ValueChanged(int index);
    void RadioButton2_ValueChanged(int index);
    void RadioButton3_ValueChanged(int index);
    void RadioButton4_ValueChanged(int index);
    void CheckBoxTimestamp_ValueChanged();
    void CheckBoxTrack_ValueChanged();
    void PopupMenu1_SelectionChanged(int row);
    void CheckBoxSilent_ValueChanged();
    void PushButton2_Pressed();
    void CheckBoxType_ValueChanged();

protected:
    void opening() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr; // "Close", the default button
    std::array<QRadioButton*, 5> RadioButton1 {}; // line thickness 1..5 (penwidth = index + 1)
    std::array<QRadioButton*, 5> RadioButton2 {}; // font offset -2..+2 (fontdelta = 2 index - 4)
    std::array<QRadioButton*, 5> RadioButton3 {}; // plotting resolution (resolution = index)
    std::array<QRadioButton*, 6> RadioButton4 {}; // saving size 1/2, 1..5 (savescale = index)
    QCheckBox* CheckBoxTimestamp = nullptr; // date and time on printed and saved plots
    QCheckBox* CheckBoxTrack = nullptr; // trace lines; hidden, never shown
    QComboBox* PopupMenu1 = nullptr; // main window size presets
    QCheckBox* CheckBoxSilent = nullptr; // "Beep" after every repaint of the plot
    QPushButton* PushButton2 = nullptr; // "Color Palette"
    QLabel* LabelEnter = nullptr; // "(keyboard = enter)" while active
    QCheckBox* CheckBoxType = nullptr; // plot-type number on the plot

    void bindhandlers();
    // A group of radio buttons reporting the index of the one selected.
    QButtonGroup* radiogroup(
        std::span<QRadioButton* const> buttons, void (WindowPreferences::*handler)(int));
    // Set while the opening fills the controls: the handlers then change nothing.
    bool m_filling = false;
};
