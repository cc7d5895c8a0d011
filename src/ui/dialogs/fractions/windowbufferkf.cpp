#include "ui/dialogs/fractions/windowbufferkf.h"

#include "core/hooks.h"
#include "core/plottypes.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/constantsdialog.h"
#include "ui/common/fieldsguard.h"
#include "ui/common/mirror.h"
#include "ui/common/pending.h"
#include "ui/dialogs/acidbase/windowka.h"
#include "ui/dialogs/metalligand/windowkf.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <cmath>

WindowBufferKf::WindowBufferKf(QWidget* parent)
    : DialogWindow(door::Window::BufferKf, parent)
{
    setWindowTitle(QStringLiteral("Other Metal Formation Constants"));
    setFixedSize(370, 405);
    createcontrols();
    bindhandlers();
}

bool WindowBufferKf::buffermode()
{
    return !WindowKf::otherLigand(M.plottype);
}

namespace {

void setheading(QLabel* heading, bool logmode)
{
    heading->setText(ConstantsDialog::constantsheading(logmode));
}

} // namespace

// ---------------------------------------------------------------- window events

void WindowBufferKf::place()
{
    // Left of the acid-base dialog, else left of the metal-ligand dialog,
    // with the gap; else against the main window's right edge.
    placebeside(this, { door::Window::Ka, door::Window::Kf });
}

void WindowBufferKf::opening()
{
    trace(QStringLiteral("WindowBufferKf.Opening"));
    // The open flag is set by the frame, the window placed by the accessor.
    if (DialogWindow* ka = WindowKa::ifopen())
        if (QWidget* note = ka->control(QStringLiteral("Label10")))
            note->show();
    const int s = M.editseries;
    retrieve(s);
    wDavies(s);
    {
        FieldsGuard guard;
        CheckboxLogK->setChecked(M.kflog(s) == 1);
        // The box's handler sets the heading only when the box changes.
        setheading(StaticText8, CheckboxLogK->isChecked());
        layoutformode();
    }
    applyquietly();
}

void WindowBufferKf::layoutformode()
{
    const int t = M.plottype;
    if (WindowKf::otherLigand(t)) {
        StaticText1->setText(QStringLiteral("Other ligand, mol/L"));
        StaticText24->setText(QStringLiteral("Charge on          other ligand"));
        for (QWidget* w : { static_cast<QWidget*>(StaticText10), static_cast<QWidget*>(Label9),
                 static_cast<QWidget*>(StaticText9), static_cast<QWidget*>(EditField2),
                 static_cast<QWidget*>(EditField3), static_cast<QWidget*>(LabelpH) })
            w->hide();
    }
    if (WindowKf::ligandTitration(t))
        setWindowTitle(QStringLiteral("Metal and Buffer Equilibria"));
}

void WindowBufferKf::closing()
{
    if (DialogWindow* ka = WindowKa::ifopen())
        if (QWidget* note = ka->control(QStringLiteral("Label10")))
            note->hide();
}

void WindowBufferKf::activated()
{
    LabelEnter->show();
}

void WindowBufferKf::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- paint

void WindowBufferKf::drawlabels(Surface& g) const
{
    const QString& note = M.datanote(5);
    if (!note.isEmpty()) {
        const double s = std::trunc(g.textSize());
        g.setTextSize(s - 2);
        drawchem(g, note, notex(g, note, M.noteleft(5)), height() - 0.5 * g.textHeight());
        g.setTextSize(s);
    }
    // A bold Ka level with the acid constant (buffer mode only), then Kf1..Kf6.
    drawklabels(g, buffermode() ? QStringLiteral("Ka") : QString(), 1, QStringLiteral("Kf"), 6,
        M.kflog(M.editseries));
}

// ---------------------------------------------------------------- control handlers

void WindowBufferKf::PushButton1_Pressed()
{
    close();
}

void WindowBufferKf::CheckboxLogK_ValueChanged()
{
    const bool on = CheckboxLogK->isChecked();
    M.kflog(M.editseries) = on ? 1 : 0;
    setheading(StaticText8, on);
    // One flag of the series, shown by both dialogs' boxes: the metal-ligand
    // dialog's box follows at once, or its next Apply would store its stale
    // state back over the flag.
    if (DialogWindow* kf = WindowKf::ifopen()) {
        FieldsGuard guard;
        kf->setchecked(QStringLiteral("CheckboxLogK"), on);
    }
    if (M.fieldsready)
        process();
    else
        repaintdialog();
}

void WindowBufferKf::Checkboxf_ValueChanged()
{
    activitychanged(Checkboxf->isChecked());
}

void WindowBufferKf::EditField10_TextChanged()
{
    // The metal-ligand dialog holds each keystroke before it stores its field.
    mirror::live(mirror::Group::MetalCharge, EditField10->text(), EditField10);
}

void WindowBufferKf::EditField12_TextChanged()
{
    // The metal-ligand and acid-base dialogs hold each keystroke before any
    // of them stores its own field.
    mirror::live(mirror::Group::IonicStrength, EditField12->text(), EditField12);
}

void WindowBufferKf::applyquietly()
{
    m_quiet = true;
    PushButton4->click();
    m_quiet = false;
}

void WindowBufferKf::PushButton4_Pressed()
{
    m_warnph = !m_quiet;
    // The metal-ligand dialog's process redraws the plot.
    applytogether({ this, WindowKa::ifopen(), WindowKf::ifopen() });
}

void WindowBufferKf::BevelButtonKeep_Pressed()
{
    PushButton4->click();
    pending::keep(M.plottype);
}

void WindowBufferKf::rebuildtitle(bool withexample)
{
    QString title = M.datanote(1);
    if (M.alphan(M.editseries) < 1.0f)
        title += QStringLiteral(", ") + M.datanote(0) + QStringLiteral(" titrant protonation");
    if (withexample) {
        const int t = M.plottype;
        if (WindowKf::otherLigand(t))
            title += QStringLiteral(", ") + M.datanote(5)
                + QStringLiteral(" additional complexation");
        else if (plottypes::hasLigandAcid(t))
            title += QStringLiteral(", ") + M.datanote(5) + QStringLiteral(" buffer complexation");
    }
    M.plottitle(1) = title;
}

void WindowBufferKf::BevelButtonClear_Pressed()
{
    {
        FieldsGuard guard;
        for (QLineEdit* f : { EditField1, EditField2, EditField3, EditField4, EditField5,
                 EditField6, EditField7, EditField8, EditField9 })
            f->clear();
        // The charges, the ionic strength and the Log K box stay.
        M.activity(M.editseries) = 0;
        Checkboxf->setChecked(false);
        M.datanote(5).clear();
    }
    wDavies(M.editseries);
    rebuildtitle(false);
    applyquietly();
}

namespace {

// One worked example: field texts (log K form, K form), its name, and
// whether the metal-ligand note loses what follows its metal and ligand.
struct Example {
    const char* log[12];
    const char* k[12];
    const char* name;
    bool trim;
};

// Types 11 and 12: chloride as a second ligand of copper(II).
const Example otherligand = {
    { "0.1", "", "", "0.4", "", "", "", "", "", "+2", "-1", "0.1" },
    { "0.1", "", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1" },
    "Cu+2 with Cl-",
    false,
};

// Types 13, 14 and 19: an ammonia buffer that binds cobalt(II) in six steps.
const Example ammoniabuffer = {
    { "0.1", "0.1", "-9.244", "1.99", "1.51", "0.93", "0.64", "0.06", "-0.74", "+2", "0", "0.1" },
    { "0.1", "0.1", "5.70e-10", "98", "32", "8.5", "4.4", "1.2", "0.18", "+2", "0", "0.1" },
    "Co+2 with NH3",
    true,
};

// Types 15-18: chloride with copper(II), no acid constant.
const Example chloride = {
    { "0.1", "0.1", "", "0.4", "", "", "", "", "", "+2", "-1", "0.1" },
    { "0.1", "0.1", "", "2.5", "", "", "", "", "", "+2", "-1", "0.1" },
    "Cu+2 with Cl-",
    true,
};

// The metal-ligand note keeps what stands before " plus", then before
// ", " (only where that is not at the very start).
void trimnote(QString& note)
{
    for (const QString& cut : { QStringLiteral(" plus"), QStringLiteral(", ") }) {
        const qsizetype at = note.indexOf(cut);
        if (at > 0)
            note.truncate(at);
    }
}

} // namespace

void WindowBufferKf::BevelButtonExample_Pressed(QPushButton* button)
{
    M.noteleft(5) = button->x() + 2;
    {
        FieldsGuard guard;
        const int t = M.plottype;
        const Example& e = WindowKf::otherLigand(t) ? otherligand
            : WindowKf::ligandTitration(t)          ? ammoniabuffer
                                                    : chloride;
        const bool logmode = CheckboxLogK->isChecked();
        QLineEdit* fields[12] = { EditField1, EditField2, EditField3, EditField4, EditField5,
            EditField6, EditField7, EditField8, EditField9, EditField10, EditField11, EditField12 };
        for (int i = 0; i < 12; ++i)
            fields[i]->setText(QString::fromLatin1(logmode ? e.log[i] : e.k[i]));
        if (e.trim)
            trimnote(M.datanote(1));
        M.datanote(5) = QString::fromLatin1(e.name);
        rebuildtitle(true);
    }
    applyquietly();
}
