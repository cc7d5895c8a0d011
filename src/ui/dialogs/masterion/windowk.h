#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Surface;

// The master-ion equilibria dialog of plot types 21, 22 and 25-28: a master
// ion X, an optional second component C at a fixed concentration, and up to
// ten species rows, each read as the equation
//   [species] = K x [X]^a x [C]^b   (or 10^logK with "exponents" ticked)
// with its number in a distribution. Everything it shows lives in the model
// (the master-ion series record); closing it loses only what was typed and
// never applied. Reach it only through instance().
class WindowK : public DialogWindow, public SingleInstance<WindowK> {
    Q_OBJECT
public:
    explicit WindowK(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void overlay() override;
    void wDavies(int series) override;
    void refresh() override;
    void place() override;

    // After Run or Overlay moved the edited series: the new series takes the
    // entry form ("exponents") and the corrections ("f") that the fields on
    // screen were typed with, since the next Apply stores those fields there.
    void followseries();

    // The window's width: 490 with a second component named, 370 without;
    // wider where long names push a row's exponent fields further right.
    static constexpr int widewidth = 490;
    static constexpr int narrowwidth = 370;
    static constexpr int formheight = 590;
    static constexpr int rowcount = 10;
    // The largest magnitude an exponent of the master ion or the second
    // component may have.
    static constexpr float maxexponent = 100.0f;

    // ---- Control handlers ----
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void EditField5_TextChanged();
    void EditField6_TextChanged();
    void RadioButton1_ValueChanged(QRadioButton* button);
    void BevelButtonClear_Pressed();
    void BevelButtonExample_Pressed();
    void CheckboxExp_ValueChanged();
    void Checkboxf_ValueChanged();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonKeep_Pressed();
    void PushButton6_Pressed();

    // The master ion's name without its charge: cut at the first "+", else
    // the first "-", else the first blank ("Cl-" gives "Cl", "SO4 2-" "SO4 2").
    static QString withoutcharge(const QString& name);

    // What the last refresh laid out for the paint: a text, where its left
    // end and base line stand, and whether it is drawn as a formula.
    struct Drawn {
        QString text;
        double x;
        double y;
    };
    const std::vector<Drawn>& drawn() const { return m_drawn; }

    // The row labels laid out by the last refresh, and the data note.
    void drawlabels(Surface& g) const override;

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // Stores an exponent field, refusing a magnitude above maxexponent.
    void storeexponent(QLineEdit* field, float& target);

    // ---- Controls, by their names ----
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* PushButton2 = nullptr;
    QPushButton* PushButton3 = nullptr;
    QLineEdit* EditField5 = nullptr; // master ion name and charge
    QLineEdit* EditField6 = nullptr; // second component name and charge
    QLineEdit* EditField7 = nullptr; // second component concentration, mol/L
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 2> RadioButton1 {}; // "distribution", "log conc"
    QLabel* StaticText21 = nullptr;
    QLabel* StaticText49 = nullptr;
    QLabel* StaticText51 = nullptr;
    QLabel* StaticText52 = nullptr;
    QLabel* StaticText37 = nullptr;
    QLabel* StaticText38 = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample = nullptr;
    QLabel* StaticText22 = nullptr;
    QLabel* StaticText53 = nullptr;
    std::array<QLineEdit*, rowcount> EditField1 {}; // number in distribution
    std::array<QLineEdit*, rowcount> EditField2 {}; // species name
    std::array<QLineEdit*, rowcount> EditField3 {}; // constant, K or log K
    std::array<QLineEdit*, rowcount> EditField8 {}; // exponent of the second component
    std::array<QLineEdit*, rowcount> EditField4 {}; // exponent of the master ion
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText48 = nullptr;
    QCheckBox* CheckboxExp = nullptr; // constants typed as exponents (log K)
    QCheckBox* Checkboxf = nullptr; // Davies activity corrections
    QLineEdit* EditField10 = nullptr; // chosen pX
    QLabel* StaticText40 = nullptr;
    QLineEdit* Editfield9 = nullptr; // chosen ionic strength, mol/L
    QLabel* StaticText39 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* PushButton4 = nullptr;
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QFrame* Separator2 = nullptr;
    QFrame* Separator1 = nullptr;
    QPushButton* PushButton6 = nullptr;
    QLabel* LabelOverlay = nullptr;

    void createcontrols();
    void bindhandlers();
    void layoutfortype();
    void layoutrows();
    // The chosen pX's caption, from the master ion typed and "f".
    void showchosencaption();
    void setwidth(int width);
    bool chosenshown() const;

    std::vector<Drawn> m_drawn;
};
