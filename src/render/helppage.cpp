/*
 * Turns a page table into text and lines on a surface. drawpage() finds the page of a plot type
 * through pagefor(), builds that page's table and hands it to drawblocks(), which filters the
 * blocks by plot type and walks through their lines and runs. The row and the column are carried
 * from block to block, so the order of a table matters. paragraph() is the builder with which the
 * tables make their blocks of running text.
 */
#include "render/helppage.h"

#include "core/plottypes.h"
#include "render/surface.h"

#include <algorithm>
#include <cmath>

namespace help {

namespace {

    constexpr double topmargin = 16;
    constexpr int equationcolumn = 100;
    constexpr int nameoffset = 225;

} // namespace

Page pagefor(int plottype)
{
    return plottypes::info(plottype).help;
}

Block paragraph(std::initializer_list<int> types, Style style, std::initializer_list<QString> lines)
{
    Block b;
    b.types = types;
    b.style = style;
    double step = 1.5;
    for (const QString& text : lines) {
        b.lines.push_back({ step, { Run { Place::Row, text, QString() } } });
        step = 1;
    }
    return b;
}

void drawblocks(Surface& g, const PageTable& page, int plottype)
{
    // The line unit is fixed for the page: the text height of the surface's
    // font + 1, cut to whole pixels; rows are counted in it from row 1.
    const double th = g.textHeight();
    // A text height of 14.6 gives a unit of 15, so row 1 has y = 15 + 16 = 31 and row 2.5 has y =
    // 53.5.
    const int unit = int(std::trunc(th + 1.0));
    double row = 1;
    int column = equationcolumn;
    bool first = true;
    for (const Block& block : page) {
        // A block passed over here leaves the row and the column untouched, even if it sets a
        // column.
        if (!block.types.empty()
            && std::find(block.types.begin(), block.types.end(), plottype) == block.types.end())
            continue;
        if (block.column != 0)
            column = block.column;
        if (block.style == Style::Bold)
            g.setBold(true);
        if (block.style == Style::Italic)
            g.setItalic(true);
        for (const Line& line : block.lines) {
            // The first line drawn stays on row 1 whatever its step, also when the blocks before
            // it were passed over or had no lines.
            if (!first)
                row += line.step;
            first = false;
            const double y = row * unit + topmargin;
            for (const Run& run : line.runs) {
                const double left = run.column == Column::Name ? column + nameoffset : column;
                const bool italic = g.italic();
                if (run.italic)
                    g.setItalic(true);
                const double x = left + g.textWidth(run.prefix);
                switch (run.place) {
                case Place::Row:
                    g.drawText(run.text, x, y);
                    break;
                case Place::Raised:
                    g.drawText(run.text, x, y - 0.25 * g.textHeight());
                    break;
                case Place::Lowered:
                    g.drawText(run.text, x, y + 0.25 * g.textHeight());
                    break;
                case Place::Numerator:
                    g.drawText(run.text, x, y - 0.5 * g.textHeight());
                    break;
                case Place::Denominator:
                    g.drawText(run.text, x, y + 0.5 * g.textHeight());
                    break;
                case Place::DenominatorRaised:
                    g.drawText(run.text, x, y + 0.3 * g.textHeight());
                    break;
                case Place::Bar: {
                    // The text of a bar is measured, not drawn. Its right end counts from left,
                    // just as x does, so the text has to cover the prefix as well as the span of
                    // the bar.
                    const double barY = y - 0.3 * g.textHeight();
                    g.drawLine(x, barY, left + g.textWidth(run.text), barY);
                    break;
                }
                case Place::Subscript:
                    g.drawText(run.text, x, (row + 0.2) * unit + topmargin);
                    break;
                }
                // Puts back the setting found before the run, so an italic run inside an italic
                // block does not end the block's italics.
                if (run.italic)
                    g.setItalic(italic);
            }
        }
        if (block.style == Style::Bold)
            g.setBold(false);
        if (block.style == Style::Italic)
            g.setItalic(false);
    }
}

void drawpage(Surface& g, int plottype)
{
    switch (pagefor(plottype)) {
    case Page::AcidBase:
        drawblocks(g, acidbasepage(), plottype);
        break;
    case Page::MetalLigand:
        drawblocks(g, metalligandpage(), plottype);
        break;
    case Page::Precipitation:
        drawblocks(g, precipitationpage(), plottype);
        break;
    case Page::Redox:
    case Page::Voltammetry:
        drawblocks(g, redoxpage(), plottype);
        break;
    case Page::None:
    case Page::Close:
        break;
    }
}

} // namespace help
