#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <QLineEdit>

#include <array>
#include <span>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class Surface;

// The Pourbaix dialog of plot type 39 (E vs pH). The user names an element,
// up to seven species containing it, a master ion and one other reactant,
// and for each species the balanced reduction half reaction
//   element + a other + b master ion + c e- = species i,   E° in volts,
// with the potential limits of the diagram. The dialog computes nothing: its
// store writes the Pourbaix tables of the model, from which the redox
// renderer draws the diagram. Reach it only through instance().
class WindowP : public DialogWindow, public SingleInstance<WindowP> {
    Q_OBJECT
public:
    explicit WindowP(QWidget* parent = nullptr);

    // The control rows, in creation order (later rows lie above earlier ones).
    static std::span<const ControlSpec> controltable();

    void process() override;
    void store(int series) override;
    void retrieve(int series) override;
    void overlay() override;
    void refresh() override;
    void place() override;

    // Everything the paint draws that is not a control: the names that
    // complete each equation row, the half reactions right of the
    // separator and the data note. Tests draw it on a recording surface.
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void EditField1_TextChanged();
    void BevelButtonClear_Pressed();
    void BevelButtonExample1_Pressed();
    void EditField2_TextChanged();
    void EditField3_TextChanged();
    void EditField4_TextChanged();
    void BevelButtonExample2_Pressed();
    void BevelButtonHelp_Pressed();
    void PushButton2_Pressed();
    void PushButton3_Pressed();
    void PushButton1_Pressed();
    void PushButton4_Pressed();
    void BevelButtonKeep_Pressed();

protected:
    void opening() override;
    void closing() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    // The five control sets; an index outside a set's members is no control.
    QLineEdit* EditField1(int i) const
    {
        return member(m_editfield1, 0, i);
    } // 0 element, 1-7 species, 8 master ion, 9 other
    QLineEdit* EditField2(int i) const
    {
        return member(m_editfield2, 1, i);
    } // a: other-reactant coefficient of row i
    QLineEdit* EditField3(int i) const
    {
        return member(m_editfield3, 1, i);
    } // b: master-ion coefficient of row i
    QLineEdit* EditField4(int i) const
    {
        return member(m_editfield4, 1, i);
    } // c: electrons of row i
    QLineEdit* EditField5(int i) const { return member(m_editfield5, 1, i); } // E° of row i, volts

    QGroupBox* GroupBox2 = nullptr; // frame of the series navigation
    QLineEdit* EditField6 = nullptr; // activity (hidden, not stored)
    QLineEdit* EditField7 = nullptr; // E max, volts
    QLineEdit* EditField8 = nullptr; // E min, volts
    QLabel* StaticText1 = nullptr; // "activity"
    QLabel* LabelExample = nullptr;
    QLabel* Label01 = nullptr; // series caption
    QLabel* LabelEnter = nullptr;
    QPushButton* BevelButtonClear = nullptr;
    QPushButton* BevelButtonExample1 = nullptr;
    QPushButton* BevelButtonExample2 = nullptr;
    QPushButton* BevelButtonHelp = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QPushButton* PushButton1 = nullptr; // Close
    QPushButton* PushButton2 = nullptr; // <
    QPushButton* PushButton3 = nullptr; // >
    QPushButton* PushButton4 = nullptr; // Apply
    QFrame* Separator1 = nullptr;

    template <std::size_t N>
    static QLineEdit* member(const std::array<QLineEdit*, N>& set, int first, int i)
    {
        return (i >= first && i < first + int(N)) ? set[std::size_t(i - first)] : nullptr;
    }
    void createcontrols();
    void bindhandlers();
    void example(int number, const QPushButton* button);

    // The last store refused the typed limits: the field at fault (null when
    // they were taken) and why, in words. The diagram kept its limits and
    // process tells the user.
    QLineEdit* m_limitsfield = nullptr;
    QString m_limitsrefusal;
    std::array<QLineEdit*, 10> m_editfield1 {};
    std::array<QLineEdit*, 7> m_editfield2 {};
    std::array<QLineEdit*, 7> m_editfield3 {};
    std::array<QLineEdit*, 7> m_editfield4 {};
    std::array<QLineEdit*, 7> m_editfield5 {};
};
