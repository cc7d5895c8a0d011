#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Surface;

// The second-ligand and buffer dialog, companion of the metal-ligand
// dialog in plot types 11-19: a second agent that also binds the metal. In
// types 11 and 12 (other-ligand mode) an other ligand at a fixed
// concentration; in the other types (buffer mode) a pH buffer whose base
// form binds the metal and whose two forms fix the solution pH. Its ligand
// lives in data set 0 of the metal-ligand tables, its typed texts in
// buffertext; it hands the side-reaction formation function to the edited
// series (sidefactor) and the buffer pH to the acid-base dialog.
class WindowBufferKf : public DialogWindow, public SingleInstance<WindowBufferKf> {
    Q_OBJECT
public:
    explicit WindowBufferKf(QWidget* parent = nullptr);

    // The control rows, in creation order.
    static std::span<const ControlSpec> controltable();

    // Buffer mode: every plot type but 11 and 12.
    static bool buffermode();

    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void wDavies(int series) override;
    void place() override;

    // The constant labels and the data note, drawn on any surface; the
    // paint event draws them on the window. Reads the model only.
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void CheckboxLogK_ValueChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed(QPushButton* button);
    void BevelButtonKeep_Pressed();
    void EditField10_TextChanged();
    void EditField12_TextChanged();
    void Checkboxf_ValueChanged();
    void PushButton4_Pressed();

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLineEdit* EditField2 = nullptr;
    QLineEdit* EditField3 = nullptr;
    QLineEdit* EditField4 = nullptr;
    QLineEdit* EditField5 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText13 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText24 = nullptr;
    QLabel* StaticText25 = nullptr;
    QLabel* StaticText23 = nullptr;
    QLineEdit* EditField10 = nullptr;
    QLineEdit* EditField11 = nullptr;
    QLineEdit* EditField12 = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLabel* StaticText15 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLabel* StaticText16 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLabel* StaticText18 = nullptr;
    QLabel* StaticText19 = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField7 = nullptr;
    QLineEdit* EditField6 = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* Label9 = nullptr;
    // Our own: the buffer gives no pH (base form, acid form or Ka unusable);
    // the series keeps its [H+].
    QLabel* LabelpH = nullptr;

    void createcontrols();
    void bindhandlers();
    void layoutformode();
    // The metal-ligand plot title without or with this dialog's part.
    static void rebuildtitle(bool withexample);
    // Applies the fields as the dialog's own work (opening, an example,
    // clear) rather than the user's: no warning about the buffer pH.
    void applyquietly();

    // The user applied values that give no buffer pH: only then the warning
    // shows (not after opening empty, an example or clear).
    bool m_warnph = false;
    bool m_quiet = false;
};
