#pragma once

#include "ui/common/constantsdialog.h"
#include "ui/common/controltable.h"

#include <array>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The acid-base constants dialog: Ka values, Kw, concentrations, charges,
// titrant or plot style and activity options of each series, for plot types
// 1-10, and the ligand's acid dissociation in the metal-ligand types 13-19
// ("Ligand Acid Dissociation Constants"). Everything it shows lives in the
// model; closing it loses nothing. Reach it only through instance().
class WindowKa : public ConstantsDialog, public SingleInstance<WindowKa> {
    Q_OBJECT
public:
    explicit WindowKa(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void retrieve(int series) override;
    void store(int series) override;
    void overlay() override;
    void wDavies(int series) override;
    void refresh() override;
    void drawlabels(Surface& g) const override;
    void place() override;

    // Plausibility questions on the typed Ka values; true = go back and edit.
    bool CheckInput();

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void RadioButton1_ValueChanged(QRadioButton* button);
    void BevelButtonClear_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonHelp_Pressed();
    void CheckboxKw_ValueChanged();
    void EditField11_TextChanged();
    void Checkboxf_ValueChanged();
    void EditField13_TextChanged();
    void CheckboxLogK_ValueChanged();
    void CheckboxBuffer_ValueChanged();
    void CheckboxmL_ValueChanged();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonKeep_Pressed();
    void EditField1_TextChanged();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample3_Pressed();
    void PushButton6_Pressed();

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1 {};
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QCheckBox* CheckboxKw = nullptr;
    QLineEdit* EditField12 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* EditField11 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLabel* StaticText9 = nullptr;
    std::array<QLineEdit*, 6> EditField2 {};
    QLineEdit* EditFieldKw = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLineEdit* EditField13 = nullptr;
    QLabel* StaticText11 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText17 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField10 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* LabelExample = nullptr;
    QCheckBox* CheckboxBuffer = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QLabel* StaticText12 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton6 = nullptr;
    // Our own: warns that a typed pH gives no usable [H+] (0 or not finite).
    QLabel* LabelpH = nullptr;

    void createcontrols();
    void bindhandlers();
    void layoutfortype();
    void example(int number, QPushButton* button);

    // What an acid-base type asks of the dialog; a metal-ligand type it
    // serves as the ligand's acid (plottypes::hasLigandAcid) asks none of it.
    static bool acidTitration(int t); // the titrant radio (3, 4, 9, 10)
    static bool acidSolve(int t); // the plot-style radio (5-8)
    static bool solvePh(int t); // Solve pH, either plot style
    static bool solveAlpha(int t); // Solve alpha, either plot style
    // Both charges, the spectator ion's too: the titrations and Solve pH.
    static bool spectatorCharge(int t);
};
