#pragma once

#include "ui/common/dialogwindow.h"

#include <array>
#include <initializer_list>

class QCheckBox;
class QLabel;
class QLineEdit;

// What the two constants dialogs (acid-base WindowKa, metal-ligand WindowKf)
// do alike beyond the series steps every dialog shares (DialogWindow): both
// refuse the activity corrections for a charge beyond the activity table,
// fill six constants fields from a worked example and open the fraction
// table. The controls stay the dialogs' own; they hand them to these pieces.
class ConstantsDialog : public DialogWindow {
    Q_OBJECT
public:
    // The caption over the six constants fields for the state of "Log K".
    static QString constantsheading(bool logmode);

protected:
    using DialogWindow::DialogWindow;

    // A charge typed into field (its caption beside it) whose size is
    // checked against the activity table; words start the message, the
    // charge (value, as stored) and " is too large for activity
    // corrections!" end it.
    struct Charge {
        long long value;
        QLineEdit* field;
        QLabel* caption;
        const char* words;
    };
    // Whether the corrections may stay on for these charges. The first one
    // beyond the table is told to the user; then box is cleared (its handler
    // applies once more without corrections) and the charge's field is
    // brought into view, marked and focused so that it can be corrected.
    static bool chargesfit(QCheckBox* box, std::initializer_list<Charge> charges);

    // Puts a worked example's constants into the six fields, as K or log K;
    // a null text leaves its field as it is.
    static void fillconstants(const std::array<QLineEdit*, 6>& fields, const char* const (&k)[6],
        const char* const (&logk)[6], bool logmode);

    // Applies, then opens the fraction table when it is not open.
    void showtable();

    // Warnings that must stand out on a dark desktop: drawn in yellow there.
    static void warnings(std::initializer_list<QLabel*> labels);

    // Shown on the window as it stands now (the window itself may be hidden).
    bool visible(const QWidget* w) const;
};
