/*
 * Shows plot and window settings as radio groups, check boxes and a size list, and writes each
 * user change straight into the shared M, with no apply or cancel step. The constructor finds the
 * controls and connects them once; opening() then loads them from M and from the main window's
 * present size. During that loading m_filling makes the change handlers return at once, so filling
 * a control writes nothing back. Handlers that ask hooks for a repaint do so after storing the
 * value, and only while M.fieldsready is true.
 */
#include "ui/dialogs/settings/windowpreferences.h"

#include "core/hooks.h"
#include "render/geometry.h"
#include "ui/common/shell.h"
#include "ui/dialogs/settings/windowcolor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// The window-size list: rows 0..7 carry a size, row 8 is "non-standard".
const QSize presets[] = { { 640, 480 }, { 800, 600 }, { 1024, 768 }, { 1200, 800 }, { 1440, 900 },
    { 1280, 720 }, { 1920, 1080 }, { 1200, 600 } };
// Equals the number of presets, so it is both the first row past the array and the bound
// presetsize() checks. A further size needs this raised and a matching case in rowforsize().
constexpr int nonstandard = 8;

} // namespace

WindowPreferences::WindowPreferences(QWidget* parent)
    : DialogWindow(door::Window::Preferences, parent)
{
    setWindowTitle(QStringLiteral("Settings Preferences"));
    setFixedSize(275, 390);
    const Controls c = buildcontrols(this, controltable());
    VEMRA_BIND(c, PushButton1);
    for (int i = 0; i < 5; ++i) {
        RadioButton1[i] = c.get<QRadioButton>(QStringLiteral("RadioButton1"), i);
        RadioButton2[i] = c.get<QRadioButton>(QStringLiteral("RadioButton2"), i);
        RadioButton3[i] = c.get<QRadioButton>(QStringLiteral("RadioButton3"), i);
    }
    for (int i = 0; i < 6; ++i)
        RadioButton4[i] = c.get<QRadioButton>(QStringLiteral("RadioButton4"), i);
    VEMRA_BIND(c, CheckBoxTimestamp);
    VEMRA_BIND(c, CheckBoxTrack);
    VEMRA_BIND(c, PopupMenu1);
    VEMRA_BIND(c, CheckBoxSilent);
    VEMRA_BIND(c, PushButton2);
    VEMRA_BIND(c, LabelEnter);
    VEMRA_BIND(c, CheckBoxType);
    // A starting row (800 x 600) until opening() picks the one that fits the main window.
    PopupMenu1->setCurrentIndex(1);
    bindhandlers();
}

// Gives each button its array position as id, so the handler receives the setting's index
// directly. Separate groups keep the four sets independent, as radio buttons under one parent
// otherwise exclude one another. The buttons must be bound before the call; the group is a child
// of this window and is deleted with it.
QButtonGroup* WindowPreferences::radiogroup(
    std::span<QRadioButton* const> buttons, void (WindowPreferences::*handler)(int))
{
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < int(buttons.size()); ++i)
        group->addButton(buttons[i], i);
    // Only the button that became selected reports: the one turned off is silent.
    connect(group, &QButtonGroup::idToggled, this, [this, handler](int id, bool checked) {
        if (checked)
            (this->*handler)(id);
    });
    return group;
}

// The radio groups and check boxes report through toggled signals, which setChecked() in code
// raises too; that is why their handlers test m_filling.
void WindowPreferences::bindhandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &WindowPreferences::PushButton1_Pressed);
    radiogroup(RadioButton1, &WindowPreferences::RadioButton1_ValueChanged);
    radiogroup(RadioButton2, &WindowPreferences::RadioButton2_ValueChanged);
    radiogroup(RadioButton3, &WindowPreferences::RadioButton3_ValueChanged);
    radiogroup(RadioButton4, &WindowPreferences::RadioButton4_ValueChanged);
    connect(CheckBoxTimestamp, &QCheckBox::toggled, this,
        &WindowPreferences::CheckBoxTimestamp_ValueChanged);
    connect(
        CheckBoxTrack, &QCheckBox::toggled, this, &WindowPreferences::CheckBoxTrack_ValueChanged);
    // activated reports only a user's choice, even of the row already shown, so setCurrentIndex()
    // in the code does not resize the main window.
    connect(
        PopupMenu1, &QComboBox::activated, this, &WindowPreferences::PopupMenu1_SelectionChanged);
    connect(
        CheckBoxSilent, &QCheckBox::toggled, this, &WindowPreferences::CheckBoxSilent_ValueChanged);
    connect(PushButton2, &QPushButton::clicked, this, &WindowPreferences::PushButton2_Pressed);
    connect(CheckBoxType, &QCheckBox::toggled, this, &WindowPreferences::CheckBoxType_ValueChanged);
}

// Row 8, -1 or any other row outside the list gives a default QSize, which the caller recognises
// by isEmpty().
QSize WindowPreferences::presetsize(int row)
{
    return (row >= 0 && row < nonstandard) ? presets[row] : QSize();
}

// Matches on width alone except at 1200, where height 600 gives row 7 and any other height row 3.
// A main window of 1024 x 700 thus shows as row 2, and one 1100 wide as row 8. The numbers
// returned must follow the order of presets.
int WindowPreferences::rowforsize(int width, int height)
{
    switch (width) {
    case 640:
        return 0;
    case 800:
        return 1;
    case 1024:
        return 2;
    case 1200:
        return height == 600 ? 7 : 3;
    case 1280:
        return 5;
    case 1440:
        return 4;
    case 1920:
        return 6;
    default:
        return nonstandard;
    }
}

// ---------------------------------------------------------------- window events

void WindowPreferences::place()
{
    placebesidemainbottom(this);
}

void WindowPreferences::opening()
{
    trace(QStringLiteral("WindowPreferences.Opening"));
    // The controls show the settings as they are; filling them changes
    // nothing (no resize, no repaint, no sound).
    m_filling = true;
    // Both flags must be set before the first setChecked() and restored after the last, because
    // the toggled signals run their handlers inside those calls.
    M.fieldsready = false;
    CheckBoxSilent->setChecked(M.beep);
    CheckBoxTrack->setChecked(M.tracking);
    CheckBoxType->setChecked(M.showplottype);
    CheckBoxTimestamp->setChecked(M.timestamp == 1);
    const QRect main = shell::maincontent();
    PopupMenu1->setCurrentIndex(rowforsize(main.width(), main.height()));
    // Widths 1 to 5 sit at buttons 0 to 4. A value outside that range selects the nearest end
    // button, while M.penwidth itself stays as it was.
    RadioButton1[std::clamp(M.penwidth - 1, 0, 4)]->setChecked(true);
    // Reverses the formula in RadioButton2_ValueChanged(): -4 gives button 0, 0 gives 2 and 4
    // gives 4. The cast drops a fraction, so a delta of 1 gives 2.5 and selects button 2.
    RadioButton2[std::clamp(int(M.fontdelta * 0.5 + 2), 0, 4)]->setChecked(true);
    RadioButton3[std::clamp(M.resolution, 0, 4)]->setChecked(true);
    RadioButton4[std::clamp(M.savescale, 0, 5)]->setChecked(true);
    M.fieldsready = true;
    m_filling = false;
}

void WindowPreferences::activated()
{
    LabelEnter->show();
}

void WindowPreferences::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- handlers

void WindowPreferences::PushButton1_Pressed()
{
    close();
}

void WindowPreferences::RadioButton1_ValueChanged(int index)
{
    if (m_filling)
        return;
    M.penwidth = index + 1;
    if (M.fieldsready)
        hooks::repaint();
}

void WindowPreferences::RadioButton2_ValueChanged(int index)
{
    if (m_filling)
        return;
    // Buttons 0 to 4 store -4, -2, 0, 2 and 4; a change here needs the same change in opening().
    M.fontdelta = 2 * index - 4;
    if (M.fieldsready)
        hooks::repaint();
}

void WindowPreferences::RadioButton3_ValueChanged(int index)
{
    if (m_filling)
        return;
    M.resolution = index;
    if (M.fieldsready)
        hooks::repaint();
}

void WindowPreferences::RadioButton4_ValueChanged(int index)
{
    if (m_filling)
        return;
    M.savescale = index;
    if (M.fieldsready)
        hooks::repaint();
}

void WindowPreferences::CheckBoxTimestamp_ValueChanged()
{
    if (m_filling)
        return;
    // Only printed and saved plots carry the stamp: nothing to repaint.
    M.timestamp = CheckBoxTimestamp->isChecked() ? 1 : 0;
}

void WindowPreferences::CheckBoxTrack_ValueChanged()
{
    if (m_filling)
        return;
    M.tracking = CheckBoxTrack->isChecked();
}

void WindowPreferences::PopupMenu1_SelectionChanged(int row)
{
    if (m_filling)
        return;
    const QSize size = presetsize(row);
    // The non-standard row has no size, so choosing it leaves the main window's size alone; the
    // calls below still run.
    if (!size.isEmpty())
        shell::setmaincontentsize(size.width(), size.height());
    setgeometry();
    if (M.fieldsready)
        hooks::repaint();
}

void WindowPreferences::CheckBoxSilent_ValueChanged()
{
    if (m_filling)
        return;
    // A checked box means the beep is on. Switching it on plays one at once as a sample; switching
    // it off is silent.
    M.beep = CheckBoxSilent->isChecked();
    if (M.beep && M.fieldsready)
        shell::playbeep();
}

void WindowPreferences::PushButton2_Pressed()
{
    // Raising and activating brings the single Color window to the front even when it was already
    // open behind another.
    WindowColor* colors = WindowColor::instance();
    colors->raise();
    colors->activateWindow();
}

void WindowPreferences::CheckBoxType_ValueChanged()
{
    if (m_filling)
        return;
    M.showplottype = CheckBoxType->isChecked();
    if (M.fieldsready)
        hooks::repaint();
}
