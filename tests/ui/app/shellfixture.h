#pragma once

#include "common/testsupport.h"

#include "ui/common/door.h"
#include "ui/common/userio.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class Window1;

// A fresh model and a main window with no check mark. The dialogs are
// stood in for: every request the shell makes of a window is recorded, and
// the stand-in opens and closes the window's open flag as the real window's
// opening and closing events do (with the option dialogs' menu marks).
// Message boxes are answered and recorded.
class ShellTest : public ModelTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Window1* window() const;

    // The requests the shell made, as "WindowKa Show".
    QStringList requests;
    // Texts of the message boxes shown through the message layer.
    QStringList boxes;

    // Names of the menu items that bear a check mark.
    static QStringList checkeditems();

private:
    dialogs::Observer m_observer;
    userio::Answerer m_answerer;
};

// The open flag of a window, nullptr for the update window.
bool* openflag(dialogs::Window window);
