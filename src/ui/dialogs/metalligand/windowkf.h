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

// The metal-ligand formation constants dialog of plot types 11-19: Kf1..Kf6
// (as K or log K), metal and ligand concentrations, the chosen free ligand,
// the initial volume, charges and ionic strength of each series, and the
// values its companions supply (the fraction of the free ligand fully
// deprotonated from the acid-base dialog, the formation function of a
// buffer or second ligand). Everything it shows lives in the model; closing
// it loses nothing. Reach it only through instance().
class WindowKf : public ConstantsDialog, public SingleInstance<WindowKf> {
    Q_OBJECT
public:
    explicit WindowKf(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void overlay() override;
    void wDavies(int series) override;
    void refresh() override;
    void drawlabels(Surface& g) const override;
    void place() override;

    // This dialog checks nothing before Apply.
    bool CheckInput() { return false; }

    // What a metal-ligand type asks of this dialog and its companions.
    static bool ligandTitration(int t); // the titrations (13, 14, 19)
    // The types without the ligand's acid (11, 12), whose buffer companion
    // is a second ligand.
    static bool otherLigand(int t);
    static bool solveLigand(int t); // Solve ligand, either plot style
    static bool solveDelta(int t); // Solve delta, either plot style

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void EditField1_TextChanged();
    void CheckboxLogK_ValueChanged();
    void PushButton5_Pressed();
    void CheckboxmL_ValueChanged();
    void RadioButton1_ValueChanged(QRadioButton* button);
    void BevelButtonClear_Pressed();
    void BevelButtonExample2_Pressed();
    void Checkboxf_ValueChanged();
    void EditField16_TextChanged();
    void BevelButtonKeep_Pressed();
    void PushButton6_Pressed();
    void BevelButtonHelp_Pressed();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void CheckboxpL_ValueChanged();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample3_Pressed();
    void PushButton7_Pressed();
    void BevelButtonExample4_Pressed();
    void BevelButtonExample5_Pressed();

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QLabel* Label5 = nullptr;
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* EditField1 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField13 = nullptr;
    QLineEdit* EditField12 = nullptr;
    std::array<QLineEdit*, 6> EditField2 {};
    QLineEdit* EditField10 = nullptr;
    QCheckBox* CheckboxLogK = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QPushButton* PushButton5 = nullptr;
    QLabel* StaticText13 = nullptr;
    QCheckBox* CheckboxmL = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1 {};
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QCheckBox* Checkboxf = nullptr;
    QLineEdit* EditField14 = nullptr;
    QLineEdit* EditField15 = nullptr;
    QLabel* StaticText17 = nullptr;
    QLabel* StaticText18 = nullptr;
    QLineEdit* EditField16 = nullptr;
    QLabel* StaticText19 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLineEdit* EditField9 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QLabel* LabelOverlay = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* CheckboxpL = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QPushButton* PushButton7 = nullptr;
    QPushButton* BevelButtonExample4 = nullptr;
    QPushButton* BevelButtonExample5 = nullptr;

    void createcontrols();
    void bindhandlers();
    void layoutfortype();
    void example(int number, QPushButton* button);
    // The heading of the constants column for the state of "Log K".
    void logkheading();
    // "<" or ">" with the buffer and acid-base companions kept on the series.
    void stepwithcompanions(int by);
    // The metal-ligand plot title from this dialog's note and the notes of
    // the companions whose effects the edited series carries; sideword is
    // " buffer complexation" or " additional complexation".
    static void buildtitle(const QString& sideword);
};
