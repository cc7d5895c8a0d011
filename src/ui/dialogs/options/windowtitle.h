#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Edit Plot Title and Data Note": one line of text applied as the title of
// the current plot family ("Title"), as the data note of every open
// parameter dialog ("Note"), or both, with or without chemical formatting
// (a stored leading ":" draws the text plain). For the metal-ligand types
// two more lines hold the notes of the ligand's acid ("Protonation") and of
// the buffer or second ligand ("Complexation").
class WindowTitle : public DialogWindow, public SingleInstance<WindowTitle> {
    Q_OBJECT
public:
    explicit WindowTitle(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    // The window's height for a plot type: 125 with the "Complexation" row
    // (11, 12), 150 with "Protonation" too (13-19), else 100.
    static int heightfor(int plottype);

    void place() override;
    void refresh() override;
    void process() override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void CheckBoxOff_ValueChanged();
    void CheckBox3_ValueChanged();
    void CheckBox2_ValueChanged();

protected:
    void opening() override;
    void activated() override;
    void deactivated() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // ---- Controls, by their names ----
    QLineEdit* EditField1 = nullptr; // the text: title of the family, note of the open dialogs
    QPushButton* PushButton1 = nullptr; // "Close"
    QPushButton* PushButton4 = nullptr; // "Apply to", the default button
    QLabel* LabelEnter = nullptr; // "(keyboard = enter)" while active
    QCheckBox* CheckBoxOff = nullptr; // store with the plain-text mark ":"
    QLineEdit* EditField2 = nullptr; // "Complexation": the buffer dialog's note
    QLineEdit* EditField3 = nullptr; // "Protonation": the acid-base dialog's note
    QCheckBox* CheckBox3 = nullptr; // "Note": apply as the notes (M.applynote)
    QCheckBox* CheckBox2 = nullptr; // "Title": apply as the title (M.applytitle)
};
