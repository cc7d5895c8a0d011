// Storing and retrieving a series, and the Apply work.
#include "ui/dialogs/redoxtitration/windowr.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/textfit.h"
#include "ui/dialogs/options/windowtitle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

// The largest E° magnitude in volts and the most electrons a half reaction
// may have; the Pourbaix and Frost plots cap their axes at the same 100.
constexpr float maxvolts = 100.0f;
constexpr float maxelectrons = 100.0f;

} // namespace

void WindowR::store(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowR.store, ") + numtext::str(double(s)));

    // A solid first reductant species ("Fe(s)") takes no part in the
    // fractions; the mark must follow at least one character of the name.
    M.firstsolid(s)
        = EditField1[1]->text().indexOf(QLatin1String("(s)"), 0, Qt::CaseInsensitive) >= 1 ? 1 : 0;

    M.rtittext(0, 0, s) = M.datanote(3);
    for (int i = 1; i <= 8; ++i) {
        M.rtittext(1, i, s) = EditField1[i]->text();
        M.speciesnames(i - 1, s) = EditField1[i]->text();
    }
    for (int j = 1; j <= 6; ++j) {
        M.rtittext(2, j, s) = EditField2[j]->text();
        M.rtittext(3, j, s) = EditField3[j]->text();
        M.rtittext(4, j, s) = EditField4[j]->text();
        M.rtittext(5, j, s) = EditField10[j]->text();
    }

    storesingle(EditField5, M.ph(s));
    storesingle(EditField6, M.refvolts(s));
    storesingle(EditField7, M.conc(s)); // reductant, mol/L
    storesingle(EditField8, M.titrantconc(s)); // oxidant, mol/L
    storesingle(EditField9, M.volume0(s)); // mL, also while hidden

    // Rows in use: the last filled species of each ladder, gaps included.
    M.nsteps(s) = 0;
    M.noxidant(s) = 0;
    for (int i = 1; i <= 3; ++i) {
        if (!EditField1[i + 1]->text().isEmpty())
            M.nsteps(s) = i;
        if (!EditField1[i + 5]->text().isEmpty())
            M.noxidant(s) = i;
    }

    // Every row is stored, in use or not: E° (V), electrons, H+, H2O. A row
    // in use must be a reduction the titration can follow: some electrons
    // (with none the ratio of its species would not depend on the potential
    // at all), no more than a chemical half reaction takes, and an E° of at
    // most 100 V either way. A number outside is refused like
    // one that is no number: the field is marked and the series keeps the
    // value it had.
    m_refusal.clear();
    const auto within = [this](QLineEdit* field, float& target, float low, bool lowopen, float high,
                            const char* below, const char* above) {
        float v = 0.0f;
        if (!finitesingle(field, v)) {
            // Text that is no number is marked as in every field; a number
            // beyond a single is too large.
            if (m_refusal.isEmpty() && !field->text().isEmpty()
                && fieldmark(field) == numtext::refusal(numtext::NumberRead::TooLarge))
                m_refusal = QString::fromUtf8(above);
            return;
        }
        const bool under = lowopen ? !(v > low) : v < low;
        if (under || v > high) {
            markfield(field,
                under && lowopen ? QStringLiteral("not above 0") : QStringLiteral("too large"));
            if (m_refusal.isEmpty())
                m_refusal = QString::fromUtf8(under ? below : above);
            return;
        }
        target = v;
    };
    for (int j = 1; j <= 6; ++j) {
        const bool inuse = j <= 3 ? j <= M.nsteps(s) : j - 3 <= M.noxidant(s);
        if (inuse) {
            within(EditField4[j], M.rtitnum(0, j, s), -maxvolts, false, maxvolts,
                "E\u00b0 outside \u00b1100 V", "E\u00b0 outside \u00b1100 V");
            within(EditField2[j], M.rtitnum(1, j, s), 0.0f, true, maxelectrons, "n must be above 0",
                "n must be 100 or less");
        } else {
            storesingle(EditField4[j], M.rtitnum(0, j, s));
            storesingle(EditField2[j], M.rtitnum(1, j, s));
        }
        storesingle(EditField3[j], M.rtitnum(2, j, s));
        storesingle(EditField10[j], M.rtitnum(3, j, s));
    }

    // The distribution names the oxidant's fractions lowest state first, as
    // the fraction routine holds them from index 4 on.
    if (M.plottype == plottypes::TitrateDistributionVolts) {
        int from = 6;
        if (!EditField1[8]->text().isEmpty())
            from = 8;
        else if (!EditField1[7]->text().isEmpty())
            from = 7;
        for (int k = 4; k <= 9; ++k) {
            const int field = from - (k - 4);
            M.speciesnames(k, s) = field >= 5 ? EditField1[field]->text() : QString();
        }
    }
}

void WindowR::retrieve(int series)
{
    const int s = series;
    trace(QStringLiteral("WindowR.retrieve, ") + numtext::str(double(s)));
    {
        FieldsGuard guard;
        M.datanote(3) = M.rtittext(0, 0, s);
        for (int i = 1; i <= 8; ++i)
            EditField1[i]->setText(M.rtittext(1, i, s));
        for (int j = 1; j <= 6; ++j) {
            EditField2[j]->setText(M.rtittext(2, j, s));
            EditField3[j]->setText(M.rtittext(3, j, s));
            EditField4[j]->setText(M.rtittext(4, j, s));
            EditField10[j]->setText(M.rtittext(5, j, s));
        }
        // The stored numbers, each readable at the field's width.
        setnumber(EditField5, M.ph(s));
        setnumber(EditField6, M.refvolts(s));
        setnumber(EditField7, M.conc(s));
        setnumber(EditField8, M.titrantconc(s));
        setnumber(EditField9, M.volume0(s));
        // One row number, opposite roles in the two menus.
        const int role = std::clamp(M.reductantrole(s), 0, 1);
        PopupMenu1->setCurrentIndex(role);
        PopupMenu2->setCurrentIndex(role);
        repaintdialog();
    }
}

void WindowR::process()
{
    trace(QStringLiteral("WindowR.process"));
    const int s = M.editseries;
    store(s);
    // A refused half reaction is said first; then a volume refused as no
    // number, which is as missing as none.
    if (!m_refusal.isEmpty()) {
        fitcaption(Label3, m_refusal);
        Label3->show();
    } else {
        fitcaption(Label3, QStringLiteral("Initial volume required"));
        Label3->setVisible(
            M.xinml == 1 && (M.volume0(s) == 0.0f || !fieldmark(EditField9).isEmpty()));
    }
    if (M.fieldsready)
        repaintdialog();
    if (M.windowtitleopen)
        if (DialogWindow* title = WindowTitle::ifopen())
            title->repaintdialog();
    hooks::repaint();
}
