#include "ui/dialogs/options/windowtitle.h"

#include "core/hooks.h"
#include "core/plottypes.h"
#include "ui/common/fieldsguard.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels
const ControlSpec rows[] = {
    // How the text is formatted: two lines, also in a GTK theme's larger font
    // (Close and Apply stand right of them)
    { "StaticText1", -1, K::Label, 10, 32, 350, 39,
        "Text will be treated as a chemical formula with + or -\r\nsuperscripted and "
        "non-decimal numbers subscripted.",
        true, Multiline },
    // The text: the family's title and the dialogs' notes
    { "EditField1", -1, K::TextField, 9, 5, 485, 22, "", true },
    { "PushButton1", -1, K::PushButton, 362, 32, 80, 20, "Close", true }, // Closes the window
    // Applies as title and/or note (Enter)
    { "PushButton4", -1, K::PushButton, 360, 64, 80, 20, "Apply to", true, Default },
    // Shown while the window is active; it ends before the box of "Note"
    { "LabelEnter", -1, K::Label, 343, 84, 100, 15, "(keyboard = enter)", false, Centred, 10 },
    // Stores the text plain (with the leading ":"), no chemical formatting
    { "CheckBoxOff", -1, K::CheckBox, 10, 71, 325, 20,
        "Turn off all formatting (or use \\ before a word) ", true },
    // Metal-ligand types: the note of the buffer or second-ligand dialog
    { "EditField2", -1, K::TextField, 115, 98, 380, 22, "", true },
    // Types 13-19: the note of the ligand's acid (the acid-base dialog)
    { "EditField3", -1, K::TextField, 115, 124, 380, 22, "", true },
    // Caption of EditField2
    { "StaticText40", -1, K::Label, 10, 100, 100, 16, "Complexation", true, Right },
    // Caption of EditField3
    { "Label01", -1, K::Label, 10, 124, 100, 16, "Protonation", true, Right },
    // Apply as the open dialogs' notes (applynote)
    { "CheckBox3", -1, K::CheckBox, 443, 74, 55, 20, "Note", true },
    // Apply as the plot title (applytitle)
    { "CheckBox2", -1, K::CheckBox, 443, 54, 55, 20, "Title", true },
};

constexpr int DesignWidth = 500;

bool metalligand(int plottype)
{
    return plottypes::info(plottype).titleslot == 1;
}

// The note the window shows for a plot type: the slot of the type's dialog
// family, the acid-base note for a type outside the families.
int noteslotfor(int plottype)
{
    const int slot = plottypes::info(plottype).noteslot;
    return slot >= 0 ? slot : 0;
}

QString withoutmark(const QString& text)
{
    return text.startsWith(u':') ? text.mid(1) : text;
}

// The families whose note "Note" writes, in order: open flag, class, note
// slot; the buffer dialog's note comes from the "Complexation" line, the
// acid-base dialog's from "Protonation" while the plot is a metal-ligand
// type (it is the ligand's acid there), every other from the text line.
struct NoteFamily {
    door::Window window;
    int slot;
};
const NoteFamily families[] = {
    { door::Window::Ka, 0 },
    { door::Window::Kf, 1 },
    { door::Window::BufferKf, 5 },
    { door::Window::K, 2 },
    { door::Window::E, 3 },
    { door::Window::R, 3 },
    { door::Window::Cyclic, 3 },
    { door::Window::P, 3 },
    { door::Window::Ks, 4 },
};

} // namespace

std::span<const ControlSpec> WindowTitle::controltable()
{
    return rows;
}

int WindowTitle::heightfor(int plottype)
{
    if (!metalligand(plottype))
        return 100;
    return plottypes::hasLigandAcid(plottype) ? 150 : 125;
}

WindowTitle::WindowTitle(QWidget* parent)
    : DialogWindow(door::Window::Title, parent)
{
    setWindowTitle(QStringLiteral("Edit Plot Title and Data Note"));
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, EditField1);
    VEMRA_BIND(c, PushButton1);
    VEMRA_BIND(c, PushButton4);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, CheckBoxOff);
    VEMRA_BIND(c, EditField2);
    VEMRA_BIND(c, EditField3);
    VEMRA_BIND(c, CheckBox3);
    VEMRA_BIND(c, CheckBox2);

    // The user may widen the window (the text lines widen with it); its
    // height follows the rows the plot type needs.
    const int h = heightfor(M.plottype);
    setMinimumSize(DesignWidth, h);
    setMaximumSize(32000, h);
    resize(DesignWidth, h);

    // The lines the plot type uses are reached by Tab; the others only by a click.
    const int tabbed = metalligand(M.plottype) ? (h == 150 ? 3 : 2) : 0;
    QLineEdit* const lines[] = { EditField1, EditField2, EditField3 };
    for (int i = 0; i < 3; ++i)
        lines[i]->setFocusPolicy(i < tabbed ? Qt::StrongFocus : Qt::ClickFocus);
    QWidget::setTabOrder(EditField1, EditField2);
    QWidget::setTabOrder(EditField2, EditField3);
    // Rows below the window's height would show as a sliver of their frame.
    EditField2->setVisible(h >= 125);
    c.get<QLabel>(QStringLiteral("StaticText40"))->setVisible(h >= 125);
    EditField3->setVisible(h >= 150);
    c.get<QLabel>(QStringLiteral("Label01"))->setVisible(h >= 150);

    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &WindowTitle::PushButton1_Pressed);
    connect(PushButton4, &QPushButton::clicked, this, &WindowTitle::PushButton4_Pressed);
    connect(CheckBoxOff, &QCheckBox::toggled, this, &WindowTitle::CheckBoxOff_ValueChanged);
    connect(CheckBox3, &QCheckBox::toggled, this, &WindowTitle::CheckBox3_ValueChanged);
    connect(CheckBox2, &QCheckBox::toggled, this, &WindowTitle::CheckBox2_ValueChanged);
}

void WindowTitle::resizeEvent(QResizeEvent* event)
{
    DialogWindow::resizeEvent(event);
    // The text lines keep their right margins as the window widens.
    const int extra = width() - DesignWidth;
    EditField1->setGeometry(9, 5, 485 + extra, 22);
    EditField2->setGeometry(115, 98, 380 + extra, 22);
    EditField3->setGeometry(115, 124, 380 + extra, 22);
}

void WindowTitle::place()
{
    placebesidemainbottom(this);
}

void WindowTitle::opening()
{
    trace(QStringLiteral("WindowTitle.Opening"));
    const int t = M.plottype;
    const int s = M.editseries;
    const int slot = plottypes::info(t).titleslot;
    if (slot >= 0)
        EditField1->setText(M.plottitle(slot));
    if (slot == 1) {
        if (M.alphan(s) < 1.0f)
            EditField3->setText(M.datanote(0));
        if (M.sidefactor(s) > 1.0)
            EditField2->setText(M.datanote(5));
    }
    {
        FieldsGuard guard;
        CheckBox2->setChecked(M.applytitle);
        CheckBox3->setChecked(M.applynote);
    }
    {
        // A note stored plain keeps its mark: the box starts from it. Setting
        // the box here applies nothing.
        const QSignalBlocker quiet(CheckBoxOff);
        CheckBoxOff->setChecked(M.datanote(noteslotfor(t)).startsWith(u':'));
    }
    refresh();
}

void WindowTitle::refresh()
{
    FieldsGuard guard;
    const int t = M.plottype;
    if (metalligand(t)) {
        EditField3->setText(withoutmark(M.datanote(0)));
        EditField2->setText(withoutmark(M.datanote(5)));
    }
    // The note of the family, shown without its mark; the stored note
    // carries the mark exactly when the box is ticked.
    const int slot = noteslotfor(t);
    const QString note = withoutmark(M.datanote(slot));
    EditField1->setText(note);
    M.datanote(slot) = CheckBoxOff->isChecked() ? QStringLiteral(":") + note : note;

    // "Note" means nothing while no dialog with a note is open.
    const bool anynote = std::any_of(std::begin(families), std::end(families),
        [](const NoteFamily& f) { return door::isopen(f.window); });
    if (CheckBox3->isChecked() && !anynote)
        CheckBox3->setChecked(false);
}

void WindowTitle::process()
{
    trace(QStringLiteral("WindowTitle.process"));
    const bool plain = CheckBoxOff->isChecked();
    const auto marked
        = [plain](const QString& text) { return plain ? QStringLiteral(":") + text : text; };
    const int t = M.plottype;
    const int s = M.editseries;

    if (M.applynote) {
        for (const NoteFamily& f : families) {
            if (!door::isopen(f.window))
                continue;
            const QLineEdit* source = EditField1;
            if (f.slot == 5)
                source = EditField2;
            else if (f.slot == 0 && metalligand(t))
                source = EditField3;
            M.datanote(f.slot) = marked(source->text());
            if (DialogWindow* d = openwindow(f.window))
                d->repaintdialog();
        }
    }
    if (!M.applytitle)
        return;

    const int k = plottypes::info(t).titleslot;
    if (k >= 0) {
        QString title = EditField1->text();
        if (k == 1) {
            // The metal-ligand system, then the ligand's acid and the buffer
            // when they take part in the edited series.
            if (M.alphan(s) < 1.0f)
                title += QStringLiteral(", ") + EditField3->text()
                    + QStringLiteral(" titrant protonation");
            if (M.sidefactor(s) > 1.0)
                title += QStringLiteral(", ") + EditField2->text()
                    + QStringLiteral(" buffer complexation");
        }
        M.plottitle(k) = marked(title);
    }
    hooks::repaint();
}

void WindowTitle::PushButton1_Pressed()
{
    close();
}

void WindowTitle::PushButton4_Pressed()
{
    process();
}

void WindowTitle::CheckBoxOff_ValueChanged()
{
    process();
}

void WindowTitle::CheckBox3_ValueChanged()
{
    M.applynote = CheckBox3->isChecked();
    if (M.applynote && M.fieldsready)
        process();
}

void WindowTitle::CheckBox2_ValueChanged()
{
    M.applytitle = CheckBox2->isChecked();
    if (M.applytitle && M.fieldsready)
        process();
}

void WindowTitle::activated()
{
    LabelEnter->show();
}

void WindowTitle::deactivated()
{
    LabelEnter->hide();
}
