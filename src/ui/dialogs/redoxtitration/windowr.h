#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Surface;

// The redox titration dialog, for plot types 33, 34 and 40: a reductant and
// an oxidant, each with up to four species and three reduction half
// reactions (electrons, H+ and H2O coefficients, E°), their concentrations
// and roles (which one is in the flask), the pH, the reference electrode and
// the initial volume. The renderer draws the titration from what store()
// writes into the series tables; the dialog computes nothing and owns no
// data. Reach it only through instance().
//
// Half-reaction rows 1-3 are the reductant's, row r reducing species r + 1
// to species r. Rows 4-6 are the oxidant's counted from its lowest
// oxidation state: with q oxidant rows (species 5 .. 5 + q, highest first)
// row 3 + k reduces species 5 + q - k to species 6 + q - k, so row 4 always
// joins the oxidant's two lowest states, as the renderer reads them.
class WindowR : public DialogWindow, public SingleInstance<WindowR> {
    Q_OBJECT
public:
    explicit WindowR(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void retrieve(int series) override;
    void store(int series) override;
    void overlay() override;
    void refresh() override;
    void place() override;

    // What the paint draws beside the controls: the species and the fixed
    // terms of the six half reactions, the arrows and the data note.
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void EditField1_TextChanged(QLineEdit* field);
    void PopupMenu1_SelectionChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample3_Pressed();
    void PopupMenu2_SelectionChanged();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void BevelButtonHelp_Pressed();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonKeep_Pressed();
    void BevelButtonExample2_Pressed();
    void CheckboxmL_ValueChanged();

protected:
    void opening() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names (set members by their index; index 0 unused) ----
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* EditField5 = nullptr; // pH
    std::array<QLineEdit*, 9>
        EditField1 {}; // species: 1-4 reductant (lowest first), 5-8 oxidant (highest first)
    QLineEdit* EditField7 = nullptr; // reductant, mol/L
    QLineEdit* EditField9 = nullptr; // initial volume in the flask, mL
    QLabel* StaticText1 = nullptr; // "pH"
    QLabel* LabelOverlay = nullptr;
    QComboBox* PopupMenu1 = nullptr; // reductant's role: 0 analyte (flask), 1 titrant (buret)
    QLabel* StaticText60 = nullptr; // "Initial mL"
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample3 = nullptr;
    QLineEdit* EditField6 = nullptr; // reference electrode, volts
    std::array<QLineEdit*, 7> EditField2 {}; // electrons of half reaction 1-6
    std::array<QLineEdit*, 7> EditField3 {}; // H+ coefficient of half reaction 1-6
    std::array<QLineEdit*, 7> EditField4 {}; // E° of half reaction 1-6, volts
    QLineEdit* EditField8 = nullptr; // oxidant, mol/L
    QComboBox* PopupMenu2 = nullptr; // oxidant's role: 0 titrant (buret), 1 analyte (flask)
    QPushButton* PushButton2 = nullptr; // "<"
    QPushButton* PushButton3 = nullptr; // ">"
    QPushButton* BevelButtonHelp = nullptr;
    std::array<QLineEdit*, 7> EditField10 {}; // H2O coefficient of half reaction 1-6
    QPushButton* PushButton1 = nullptr; // "Close"
    QPushButton* PushButton4 = nullptr; // "Apply"
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QLabel* Label3 = nullptr; // "Initial volume required"
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* Label10 = nullptr; // "Graph shows fraction titrated"
    QLabel* StaticText4 = nullptr; // "pH will vary" (stacked titration)
    QPushButton* BevelButtonExample2 = nullptr;
    QCheckBox* CheckboxmL = nullptr;

    void createcontrols();
    void bindhandlers();
    void example(int number, const QPushButton* button);

    // Why the last store refused a half reaction's electrons or E°, for the
    // warning; empty when it refused none.
    QString m_refusal;
};
