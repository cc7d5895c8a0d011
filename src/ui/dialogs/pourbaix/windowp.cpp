#include "ui/dialogs/pourbaix/windowp.h"

#include "core/hooks.h"
#include "core/numtext.h"
#include "render/chemtext.h"
#include "render/surface.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/textfit.h"
#include "ui/dialogs/pourbaix/halfreaction.h"

#include <QLabel>

#include <cmath>

WindowP::WindowP(QWidget* parent)
    : DialogWindow(door::Window::P, parent)
{
    setWindowTitle(QStringLiteral("Pourbaix Diagrams"));
    setFixedSize(750, 410);
    createcontrols();
    bindhandlers();
}

// ---------------------------------------------------------------- window events

void WindowP::opening()
{
    trace(QStringLiteral("WindowP.Opening"));
    // The open flag is set by the frame before this runs.
    place();
    retrieve(M.editseries);
    // Stored back at once, so the numbers, the row count and the limits
    // follow the stored texts of the series shown.
    process();
}

void WindowP::place()
{
    placebesidemain(this);
}

void WindowP::closing() { }

void WindowP::activated()
{
    LabelEnter->show();
}

void WindowP::deactivated()
{
    LabelEnter->hide();
}

// ---------------------------------------------------------------- refresh and labels

void WindowP::refresh()
{
    overlay();
}

void WindowP::drawlabels(Surface& g) const
{
    const QString element = EditField1(0)->text();
    const QString master = EditField1(8)->text();
    const QString other = EditField1(9)->text();

    // Row i's names stand on the text line of its fields (tops 23 + 35 i).
    const double y0 = std::trunc(g.textHeight() + 23.0);
    for (int i = 1; i <= 7; ++i) {
        const double y = y0 + 35.0 * i;
        // The column names, just right of their coefficient fields.
        drawchem(g, other, 97, y);
        drawchem(g, master, 176, y);
        drawchem(g, QStringLiteral("e-"), 253, y);

        const QString species = EditField1(i)->text();
        if (i > 1 && species.isEmpty())
            continue;
        // Right-aligned before the "+" at x 48; the species up to the
        // column's line at 359, the half reaction up to its "E° =" at 646.
        // Each is drawn smaller where it is too wide for its room
        // (Fe(OH)3(s) in a GTK theme's larger font).
        drawchemfitted(g, element, 4, 45, y, Qt::AlignRight);
        drawchemfitted(g, species, 290, 356, y);
        const HalfReaction r { element, species, master, other, storedtext(EditField2(i)),
            storedtext(EditField3(i)), storedtext(EditField4(i)) };
        drawchemfitted(g, halfreaction(r), 365, 640, y);
    }

    const QString note = M.datanote(3);
    if (!note.isEmpty()) {
        const double s = std::trunc(g.textSize());
        g.setTextSize(s - 2);
        drawchem(g, note, M.noteleft(3), height() - 0.5 * g.textHeight());
        g.setTextSize(s);
    }
}
