#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Surface;

// The solubility dialog of the precipitation titrations (types 23 and 24):
// the solubility product of a 1:1 solid as K or log K, the analyte and
// titrant concentrations and the initial volume of each series, and the
// shared choices of the x axis and of the curves drawn. Everything it shows
// lives in the model; closing it loses nothing. Reach it only through
// instance().
class WindowKs : public DialogWindow, public SingleInstance<WindowKs> {
    Q_OBJECT
public:
    explicit WindowKs(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void overlay() override;
    void refresh() override;
    void place() override;

    // Plausibility question on the typed constant; true = go back and edit.
    bool CheckInput();

    // The data note as the paint event draws it, on any surface.
    void drawnote(Surface& g) const;
    void drawlabels(Surface& g) const override;

    // After Run or Overlay moved the edited series: the new series takes the
    // entry form ("Log K") that the K on screen was typed in, since the next
    // Apply stores that text there.
    void followseries();

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void CheckboxLogK_ValueChanged();
    void CheckboxmL_ValueChanged();
    void CheckboxAnalyte_ValueChanged();
    void CheckboxTitrant_ValueChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void PushButton3_Pressed();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonHelp_Pressed();
    void BevelButtonKeep_Pressed();

protected:
    void opening() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr; // "<"
    QLineEdit* EditField1 = nullptr; // total analyte, mol/L
    QLineEdit* EditField8 = nullptr; // titrant, mol/L
    QLineEdit* EditField12 = nullptr; // initial volume, mL
    QLineEdit* EditField2 = nullptr; // Ks, as K or log K
    QLabel* StaticText1 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText9 = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QLabel* StaticText15 = nullptr;
    QCheckBox* CheckboxAnalyte = nullptr;
    QCheckBox* CheckboxTitrant = nullptr;
    QLabel* StaticText3 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QLabel* StaticText8 = nullptr; // heading of the constant
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton3 = nullptr; // ">"
    QPushButton* PushButton1 = nullptr; // "Close"
    QPushButton* PushButton4 = nullptr; // "Apply"
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label9 = nullptr; // "Graph shows fraction titrated"
    QLabel* StaticText4 = nullptr; // the lowered "s" of Ks
    QLabel* StaticText2 = nullptr; // "K" or "Log K"
    // Our own: says what the titration still needs (a Ks, the mol/L), as
    // the plot leaves such a series out.
    QLabel* LabelWarning = nullptr;

    void createcontrols();
    void bindhandlers();
    // Sets the "Log K" box, heading and label from the edited series' flag.
    void showlogk();
    // The warning of the edited series as the model holds it, once the user
    // applied its values.
    QString warning() const;

    // The series whose values the user applied in this window (Apply,
    // keep): only they are told what the titration still needs, not an
    // empty dialog just opened, an example or clear.
    std::array<bool, maxseries + 1> m_applied {};
};
