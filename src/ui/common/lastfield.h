#pragma once

class QLineEdit;

// The text field that last had the keyboard focus, in any window: the one
// the Edit menu's Cut, Copy, Paste and Undo act on when they are chosen from
// the main window's menu (which takes the focus away first). nullptr when
// that field is gone or hidden. Tracking starts with the first call of
// tracklastfield().
void tracklastfield();
QLineEdit* lastfield();
