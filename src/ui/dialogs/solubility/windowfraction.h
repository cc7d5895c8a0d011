#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <array>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class Surface;

// The species-concentration table: beside the master-ion dialog the
// concentration of every species of the edited series at a chosen pX (and
// of the master ion itself), beside the redox species dialog the fraction of
// every oxidation state at a chosen potential. The chosen value and the
// ionic strength or pH can be typed here ("Live Edit"): they go into the
// model and, while the parent dialog is open, into its matching field. The
// numbers come from core/speciestable.h; the result fields only show them.
class WindowFraction : public DialogWindow, public SingleInstance<WindowFraction> {
    Q_OBJECT
public:
    explicit WindowFraction(QWidget* parent = nullptr);

    // The control rows, in creation order.
    static std::span<const ControlSpec> controltable();

    void process() override;
    void retrieve(int series) override;
    void refresh() override;
    void place() override;

    // The row names, drawn on any surface; the paint event draws them on the
    // window. Reads the model, changes nothing.
    void drawlabels(Surface& g) const override;

    // ---- Control handlers ----
    void PushButton1_Pressed();
    void BevelButtonKeep_Pressed();
    void EditField1_TextChanged();
    void EditField1_EditingFinished();
    void EditField3_TextChanged();

protected:
    void opening() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButtonKeep = nullptr;
    QLabel* StaticText1 = nullptr; // caption of EditField1: "Ionic strength" or "Chosen pH"
    QLineEdit* EditField1 = nullptr; // ionic strength (mol/L) or pH
    QLabel* StaticText8 = nullptr; // "Live Edit"
    QLineEdit* EditField3 = nullptr; // chosen pX or potential E (V)
    QLabel* StaticText3 = nullptr; // caption of EditField3
    std::array<QLineEdit*, 11> EditField2 {}; // the rows, read-only
    QLabel* LabelExample = nullptr;

    void createcontrols();
    void bindhandlers();
};
