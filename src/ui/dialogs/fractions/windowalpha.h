#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class Surface;

// The fraction table: at one chosen pH (acid mode, plot types 7 and 8) or
// one chosen pL (metal mode, types 17 and 18) the fraction and the
// concentration of every species of the edited series, with the summary
// values below. A companion of the acid-base and metal-ligand dialogs, which
// open it and keep its three inputs (chosen value, total concentration,
// ionic strength) in step with their own fields. It owns no data: what it
// shows is computed from the model, what is typed goes to the model.
class WindowAlpha : public DialogWindow, public SingleInstance<WindowAlpha> {
    Q_OBJECT
public:
    explicit WindowAlpha(QWidget* parent = nullptr);

    // The control rows, in creation order.
    static std::span<const ControlSpec> controltable();

    enum class Mode { None, Acid, Metal };
    static Mode mode();

    void process() override;
    void retrieve(int series) override;
    void refresh() override;
    void place() override;

    // The row labels and species names, drawn on any surface; the paint
    // event draws them on the window. Reads the model, changes nothing.
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void EditField3_TextChanged();
    void EditField4_TextChanged();
    void PushButton1_Pressed();
    void BevelButtonKeep_Pressed();
    void Editfield10_TextChanged();
    void Editfield10_EditingFinished();

protected:
    void opening() override;
    void closing() override;

private:
    // ---- Controls, by their names ----
    std::array<QLineEdit*, 8> EditField1 {}; // fraction column, rows 0..7
    std::array<QLineEdit*, 8> EditField2 {}; // concentration column, mol/L
    std::array<QLabel*, 7> StaticText1 {}; // hidden row digits 0..6
    std::array<QLabel*, 9> StaticText2 {}; // hidden row digits; members 2..8 only
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditField5 = nullptr;
    QLineEdit* EditField6 = nullptr;
    QLineEdit* EditField7 = nullptr;
    QLineEdit* EditField8 = nullptr;
    QLineEdit* EditField9 = nullptr;
    QLineEdit* EditField3 = nullptr;
    QLineEdit* EditField4 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText10 = nullptr;
    QLineEdit* Editfield10 = nullptr;
    QLabel* LabelExample = nullptr;
    QLabel* StaticText11 = nullptr;
    // Our own: warns that the typed pH or pL gives no usable concentration
    // (it underflows to 0 or is not finite) and was refused.
    QLabel* LabelpH = nullptr;

    void createcontrols();
    void bindhandlers();
    // The concentration of the chosen pH or pL; false, with the table's
    // summary emptied and the reason shown, when it is refused.
    bool usablechosen(const QString& p, double& concentration);
    void fillacid(int s);
    void fillmetal(int s);
    // The series' metal is also held by a second ligand or buffer.
    static bool sidereaction(int series);
};
