#include "ui/dialogs/settings/windowpreferences.h"

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    // Closes the dialog (Enter)
    { "PushButton1", -1, K::PushButton, 206, 319, 60, 20, "Close", true, Default },
    // RadioButton1 0..4: pen width of lines and frames, penwidth = index + 1 (1..5)
    { "GroupBox1", -1, K::GroupBox, 9, 5, 257, 64, "Line thickness", true, Bold },
    // Marks the default, 2
    { "StaticText3", -1, K::Label, 64, 49, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox1" },
    { "RadioButton1", 0, K::RadioButton, 15, 29, 32, 20, "1", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 1, K::RadioButton, 66, 29, 32, 20, "2", true, Selected, 0, "GroupBox1" },
    { "RadioButton1", 2, K::RadioButton, 117, 29, 32, 20, "3", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 3, K::RadioButton, 168, 29, 32, 20, "4", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 4, K::RadioButton, 220, 29, 32, 20, "5", true, Plain, 0, "GroupBox1" },
    // RadioButton2 0..4: font size offset, fontdelta = 2 x index - 4 (-4..4 pixels);
    // the buttons are built in the order 1, 2, 3, 4, 0
    { "GroupBox2", -1, K::GroupBox, 9, 74, 257, 64, "Font size", true, Bold },
    // Marks the default, +0
    { "StaticText4", -1, K::Label, 108, 118, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox2" },
    { "RadioButton2", 1, K::RadioButton, 63, 98, 43, 20, "-1", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 2, K::RadioButton, 112, 98, 50, 20, "+0", true, Selected, 0, "GroupBox2" },
    { "RadioButton2", 3, K::RadioButton, 160, 98, 45, 20, "+1", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 4, K::RadioButton, 209, 98, 43, 20, "+2", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 0, K::RadioButton, 15, 98, 43, 20, "-2", true, Plain, 0, "GroupBox2" },
    // RadioButton3 0..4: plotting resolution, resolution = index (captions -1..+3)
    { "GroupBox3", -1, K::GroupBox, 9, 143, 257, 64, "Plotting resolution", true, Bold },
    // Marks the default, +0
    { "StaticText5", -1, K::Label, 64, 187, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox3" },
    // Stands exactly over StaticText5 with the same text.
    { "Label1", -1, K::Label, 64, 187, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox3" },
    { "RadioButton3", 0, K::RadioButton, 15, 167, 43, 20, "-1", true, Plain, 0, "GroupBox3" },
    { "RadioButton3", 1, K::RadioButton, 63, 167, 50, 20, "+0", true, Selected, 0, "GroupBox3" },
    { "RadioButton3", 2, K::RadioButton, 112, 167, 45, 20, "+1", true, Plain, 0, "GroupBox3" },
    { "RadioButton3", 3, K::RadioButton, 160, 167, 43, 20, "+2", true, Plain, 0, "GroupBox3" },
    { "RadioButton3", 4, K::RadioButton, 209, 167, 43, 20, "+3", true, Plain, 0, "GroupBox3" },
    // Printed and saved plots carry the date stamp (timestamp 0/1)
    { "CheckBoxTimestamp", -1, K::CheckBox, 9, 336, 163, 20, "Time stamp printing", true,
        Selected },
    // Changes apply at once (its second line clear of LabelEnter's)
    { "StaticText8", -1, K::Label, 172, 309, 36, 36, "Live\r\nEdit", true, Multiline | Disabled },
    // Tracking: traced routines write to the debug log
    { "CheckBoxTrack", -1, K::CheckBox, 210, 351, 65, 20, "Track", false },
    // Presets of the main window's plot size in pixels; the last row stands for
    // any other size
    { "PopupMenu1", -1, K::PopupMenu, 111, 214, 150, 20,
        "640x480 (16:12)\r\n800x600 (16:12)\r\n1024x768 (16:12)*\r\n1200x800 (16:10)\r\n"
        "1440x900 (16:10)\r\n1280x720 (16:9)\r\n1920x1080 (16:9)\r\n1200x600 (16:8)\r\n"
        "non-standard",
        true },
    // Caption of the window size, one line in a GTK theme's larger font
    { "Label2", -1, K::Label, 18, 215, 92, 20, "Window size", true, Bold | Multiline | Disabled },
    // Beep: a sound after each repaint
    { "CheckBoxSilent", -1, K::CheckBox, 80, 363, 65, 20, "Beep", true, Selected },
    // Opens the colour dialog
    { "PushButton2", -1, K::PushButton, 9, 310, 150, 20, "Color Palette", true },
    // Caption of the debug check box
    { "Label9", -1, K::Label, 9, 366, 70, 15, "Debug tools:", true, Plain, 10 },
    // Shown while the dialog is active
    { "LabelEnter", -1, K::Label, 175, 342, 100, 15, "(keyboard = enter)", true, Centred, 10 },
    // RadioButton4 0..5: saving size as a multiple of the window, savescale = index
    // (captions 1/2, 1..5)
    { "GroupBox4", -1, K::GroupBox, 9, 240, 257, 64, "Saving size times window size", true, Bold },
    { "RadioButton4", 0, K::RadioButton, 15, 264, 43, 20, "1/2", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 1, K::RadioButton, 60, 264, 43, 20, "1", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 2, K::RadioButton, 100, 264, 43, 20, "2", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 3, K::RadioButton, 140, 264, 43, 20, "3", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 4, K::RadioButton, 180, 264, 43, 20, "4", true, Selected, 0, "GroupBox4" },
    // Marks the default, 4
    { "Label8", -1, K::Label, 176, 284, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox4" },
    { "RadioButton4", 5, K::RadioButton, 220, 264, 43, 20, "5", true, Plain, 0, "GroupBox4" },
    // Showplottype: the code at the top left of the plot
    { "CheckBoxType", -1, K::CheckBox, 143, 363, 132, 20, "Show plot type", true },
};

} // namespace

std::span<const ControlSpec> WindowPreferences::controltable()
{
    return rows;
}
