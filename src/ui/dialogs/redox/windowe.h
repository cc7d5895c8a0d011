#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The redox species dialog ("Reduction equilibria"): up to nine species of
// one element, lowest oxidation state first, and the reduction half reactions
// between neighbours (a ox + n e- + m H+ = b red + w H2O, E° in volts), with
// the pH, the chosen potential and the total concentration of each series,
// for plot types 31, 32, 35, 37 and 38. Everything it shows lives in the
// model; closing it loses nothing. Reach it only through instance().
class WindowE : public DialogWindow, public SingleInstance<WindowE> {
    Q_OBJECT
public:
    explicit WindowE(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    // Where a half-reaction row's painted terms start, x in pixels: the
    // oxidised species after its coefficient, "e-", "H+" (the half-arrows
    // follow it), the reduced species and "H2O". Each clears the field
    // before it and ends before the "+" or "E° =" after it, also in the
    // larger font a GTK theme gives and with names such as "NH3OH+"; the
    // two name columns are 87 px wide, room for "Cu(NH3)4+2" at full size.
    static constexpr int upperx = 35, electronx = 169, hydrogenx = 232, lowerx = 302, waterx = 436;

    void process() override;
    void retrieve(int series) override;
    void overlay() override;
    void store(int series) override;
    void emptyfields();
    void refresh() override;
    void place() override;
    // The half reactions between the fields and the data note (paints only).
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void EditField1_TextChanged(QLineEdit* field);
    void RadioButton1_ValueChanged(QRadioButton* button);
    void BevelButtonClear_Pressed();
    void BevelButtonExample3_Pressed();
    void BevelButtonHelp_Pressed();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonKeep_Pressed();
    void BevelButtonExample1_Pressed();
    void BevelButtonExample2_Pressed();
    void RadioButton2_ValueChanged(QRadioButton* button);
    void BevelButtonExample4_Pressed();
    void BevelButtonExample5_Pressed();
    void PushButton6_Pressed();

    // The worked examples, 1..5 in the order of their captions.
    struct ExampleRow {
        const char* oxidised;
        const char* a;
        const char* n;
        const char* m;
        const char* b;
        const char* w;
        const char* e0;
    };
    struct Example {
        const char* name; // the data note and plot title
        int element; // index of the element species
        const char* lowest; // species 1
        std::span<const ExampleRow> rows; // row i and species i + 1
    };
    static const Example& example(int number);

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names; set members by their index ----
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr; // "<"
    QPushButton* PushButton3 = nullptr; // ">"
    QLineEdit* EditField5 = nullptr; // pH
    std::array<QLineEdit*, 10> EditField1 {}; // species names 1..9, lowest state first
    QLabel* Label3 = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Plot style"
    std::array<QRadioButton*, 2> RadioButton1 {}; // 0 "distribution", 1 "log conc"
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* LabelOverlay = nullptr;
    QLineEdit* EditField6 = nullptr; // chosen potential E, volts
    QLabel* Label5 = nullptr;
    QLineEdit* EditField7 = nullptr; // total concentration, mol/L
    QLabel* Label6 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample3 = nullptr; // "example 2"
    // Half-reaction row j (1..8) reduces species j + 1 to species j.
    std::array<QLineEdit*, 9> EditField2 {}; // electrons n
    std::array<QLineEdit*, 9> EditField3 {}; // H+ coefficient m
    std::array<QLineEdit*, 9> EditField4 {}; // E°, volts
    QPushButton* BevelButtonHelp = nullptr;
    std::array<QLineEdit*, 9> EditField8 {}; // H2O coefficient w
    QLabel* LabelExample = nullptr;
    QPushButton* PushButton1 = nullptr; // "Close"
    QPushButton* PushButton4 = nullptr; // "Apply", the default button
    QLabel* LabelEnter = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QPushButton* BevelButtonExample1 = nullptr; // "example 1"
    QPushButton* BevelButtonExample2 = nullptr; // "example 3"
    std::array<QRadioButton*, 9> RadioButton2 {}; // k marks species k + 1 as the element
    QPushButton* BevelButtonExample4 = nullptr; // "example 4"
    std::array<QLineEdit*, 9> EditField9 {}; // coefficient a of species j + 1
    std::array<QLineEdit*, 9> EditField10 {}; // coefficient b of species j
    QPushButton* BevelButtonExample5 = nullptr; // "example 5"
    QLabel* Label7 = nullptr; // "mol/L required"
    QPushButton* PushButton6 = nullptr; // "Show Table"

    void createcontrols();
    void bindhandlers();
    void loadexample(int number, QPushButton* button);
    // Selects element mark k and records it for the edited series, whether or
    // not the selection changes.
    void selectelement(int k);
    // The half reactions the typed species take part in (0..7), by the rule
    // that store applies.
    int typedsteps() const;
};
