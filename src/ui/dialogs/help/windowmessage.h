#pragma once

#include "ui/common/controltable.h"
#include "ui/common/dialogwindow.h"

#include <span>

class QLabel;
class QPushButton;
class QWidget;

// "Help": the page of the plot type the main window draws, as typeset text
// with equations. It follows the plot: every repaint of the main window
// repaints it with the page of the plot type current then, and for the
// types without a page (the master-ion types and the activity window's
// moment) it closes itself, queued, never inside a paint.
class WindowMessage : public DialogWindow, public SingleInstance<WindowMessage> {
    Q_OBJECT
public:
    explicit WindowMessage(QWidget* parent = nullptr);

    static std::span<const ControlSpec> controltable();

    // Over the right-hand part of the main window: its right edge sidegap
    // pixels inside the main window's right edge, never left of 0.
    static int leftedge(int mainleft, int mainwidth, int width, int gap);

    void place() override;
    void refresh() override;
    void drawlabels(Surface& g) const override;

    void PushButton1_Pressed();

protected:
    void opening() override;
    void activated() override;
    void deactivated() override;

private:
    // ---- Controls, by their names ----
    QPushButton* PushButton1 = nullptr; // "Close", the default button
    QWidget* Canvas1 = nullptr; // the program's picture, top left
    QLabel* LabelEnter = nullptr; // "(keyboard = enter)" while active

    bool m_closequeued = false;
};
