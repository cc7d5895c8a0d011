#include "ui/dialogs/settings/windowpreferences.h"

namespace {

using K = ControlKind;
using namespace look;

// name, index, kind, left, top, width, height, caption, visible, look, pixels, group
const ControlSpec rows[] = {
    { "PushButton1", -1, K::PushButton, 206, 319, 60, 20, "Close", true, Default },
    { "GroupBox1", -1, K::GroupBox, 9, 5, 257, 64, "Line thickness", true, Bold },
    { "StaticText3", -1, K::Label, 64, 49, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox1" },
    { "RadioButton1", 0, K::RadioButton, 15, 29, 32, 20, "1", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 1, K::RadioButton, 66, 29, 32, 20, "2", true, Selected, 0, "GroupBox1" },
    { "RadioButton1", 2, K::RadioButton, 117, 29, 32, 20, "3", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 3, K::RadioButton, 168, 29, 32, 20, "4", true, Plain, 0, "GroupBox1" },
    { "RadioButton1", 4, K::RadioButton, 220, 29, 32, 20, "5", true, Plain, 0, "GroupBox1" },
    { "GroupBox2", -1, K::GroupBox, 9, 74, 257, 64, "Font size", true, Bold },
    { "StaticText4", -1, K::Label, 108, 118, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox2" },
    { "RadioButton2", 1, K::RadioButton, 63, 98, 43, 20, "-1", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 2, K::RadioButton, 112, 98, 50, 20, "+0", true, Selected, 0, "GroupBox2" },
    { "RadioButton2", 3, K::RadioButton, 160, 98, 45, 20, "+1", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 4, K::RadioButton, 209, 98, 43, 20, "+2", true, Plain, 0, "GroupBox2" },
    { "RadioButton2", 0, K::RadioButton, 15, 98, 43, 20, "-2", true, Plain, 0, "GroupBox2" },
    { "GroupBox3", -1, K::GroupBox, 9, 143, 257, 64, "Plotting resolution", true, Bold },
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
    { "CheckBoxTimestamp", -1, K::CheckBox, 9, 336, 163, 20, "Time stamp printing", true,
        Selected },
    { "StaticText8", -1, K::Label, 172, 311, 36, 36, "Live\r\nEdit", true, Multiline | Disabled },
    { "CheckBoxTrack", -1, K::CheckBox, 210, 351, 65, 20, "Track", false },
    { "PopupMenu1", -1, K::PopupMenu, 111, 214, 150, 20,
        "640x480 (16:12)\r\n800x600 (16:12)\r\n1024x768 (16:12)*\r\n1200x800 (16:10)\r\n"
        "1440x900 (16:10)\r\n1280x720 (16:9)\r\n1920x1080 (16:9)\r\n1200x600 (16:8)\r\n"
        "non-standard",
        true },
    { "Label2", -1, K::Label, 20, 215, 88, 20, "Window size", true, Bold | Multiline | Disabled },
    { "CheckBoxSilent", -1, K::CheckBox, 80, 363, 65, 20, "Beep", true, Selected },
    { "PushButton2", -1, K::PushButton, 9, 310, 150, 20, "Color Palette", true },
    { "Label9", -1, K::Label, 9, 366, 70, 15, "Debug tools:", true, Plain, 10 },
    { "LabelEnter", -1, K::Label, 175, 342, 100, 15, "(keyboard = enter)", true, Centred, 10 },
    { "GroupBox4", -1, K::GroupBox, 9, 240, 257, 64, "Saving size times window size", true, Bold },
    { "RadioButton4", 0, K::RadioButton, 15, 264, 43, 20, "1/2", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 1, K::RadioButton, 60, 264, 43, 20, "1", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 2, K::RadioButton, 100, 264, 43, 20, "2", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 3, K::RadioButton, 140, 264, 43, 20, "3", true, Plain, 0, "GroupBox4" },
    { "RadioButton4", 4, K::RadioButton, 180, 264, 43, 20, "4", true, Selected, 0, "GroupBox4" },
    { "Label8", -1, K::Label, 176, 284, 59, 20, "default", true, Multiline | Disabled, 0,
        "GroupBox4" },
    { "RadioButton4", 5, K::RadioButton, 220, 264, 43, 20, "5", true, Plain, 0, "GroupBox4" },
    { "CheckBoxType", -1, K::CheckBox, 143, 363, 132, 20, "Show plot type", true },
};

} // namespace

std::span<const ControlSpec> WindowPreferences::controltable()
{
    return rows;
}
