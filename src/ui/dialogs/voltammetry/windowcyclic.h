#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The electrochemical parameters of the simulated cyclic voltammogram (plot
// type 36): two couples, electrode, diffusion and rate constants and the
// potential scan of each series, the view (i(V), V(t), C(x)) and the sign
// convention. It owns no data: the texts live in M.cvparams, the choices in
// M.cvplot, M.cvspecies and M.iupac. Reach it only through instance().
class WindowCyclic : public DialogWindow, public SingleInstance<WindowCyclic> {
    Q_OBJECT
public:
    explicit WindowCyclic(QWidget* parent = nullptr);

    // The control rows, in creation order.
    static std::span<const ControlSpec> controltable();

    void process() override;
    void retrieve(int series) override;
    void store(int series) override;
    void overlay() override;
    void refresh() override;
    void place() override;

    // The warning the stored texts of the edited series call for (two lines
    // joined by eol), or empty. The first rule that holds wins.
    QString warning() const;

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void RadioButton1_ValueChanged(int index);
    void PushButton1_Pressed();
    void BevelButtonClear_Pressed();
    void BevelButtonExample1_Pressed();
    void RadioButton2_ValueChanged(int index);
    void BevelButtonHelp_Pressed();
    void PushButton4_Pressed();
    void BevelButtonExample2_Pressed();
    void BevelButtonExample4_Pressed();
    void CheckBoxIUPAC_ValueChanged();
    void BevelButtonKeep_Pressed();
    void BevelButtonExample3_Pressed();
    void PushButton7_Pressed();
    void RadioButton3_ValueChanged(int index);

    // The fifteen parameter fields in record order: fields()[k - 1] holds
    // record field k.
    std::array<QLineEdit*, 15> fields() const;

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;
    void paintEvent(QPaintEvent* event) override;

private:
    // ---- Controls, by their names ----
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1 {}; // scan direction: rising, falling
    QPushButton* PushButton1 = nullptr;
    QLabel* StaticText0 = nullptr;
    QLineEdit* EditField5 = nullptr; // concentration, mol/L
    QLineEdit* EditField12 = nullptr; // scan rate, V/s
    QLineEdit* EditField1 = nullptr; // E°1, V
    QLineEdit* EditField2 = nullptr; // n1
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Label3 = nullptr; // the warning
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* EditField15 = nullptr; // lower volts
    QLineEdit* EditField14 = nullptr; // upper volts
    QLineEdit* EditField13 = nullptr; // initial volts
    QLabel* LabelExample = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 3> RadioButton2 {}; // view: i(V), V(t), C(x)
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLineEdit* EditField3 = nullptr; // E°2, V
    QLabel* LabelOverlay = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QPushButton* BevelButtonExample4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QLabel* Label8 = nullptr;
    QCheckBox* CheckBoxIUPAC = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* Editfield4 = nullptr; // n2
    QLineEdit* EditField11 = nullptr; // kc2, 1/s
    QLineEdit* EditField10 = nullptr; // ke2, cm/s
    QLineEdit* EditField9 = nullptr; // kc1, 1/s
    QLineEdit* EditField8 = nullptr; // ke1, cm/s
    QLineEdit* EditField7 = nullptr; // D, cm2/s
    QLineEdit* EditField6 = nullptr; // A, cm2
    QPushButton* BevelButtonExample3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label11 = nullptr;
    QPushButton* PushButton7 = nullptr; // opens the data window
    QLabel* Label9 = nullptr;
    QFrame* Separator1 = nullptr;
    QFrame* Separator2 = nullptr;
    QFrame* Separator3 = nullptr;
    QGroupBox* GroupBox6 = nullptr;
    std::array<QRadioButton*, 4> RadioButton3 {}; // C(x) species

    void createcontrols();
    void bindhandlers();
    // Shows the note set (i(V), V(t)) or the species set (C(x)) of the lower area.
    void showlowerarea(bool concentration);
    void example(int number);

    // The user applied the values shown (Apply or Enter) since the fields
    // were last filled by the dialog (opening, "<" and ">", an example,
    // clear): only then a value still missing (the scan's range, the
    // concentration, the diffusion coefficient) is pointed out, not in the
    // values the dialog opens with.
    bool m_applied = false;
};
