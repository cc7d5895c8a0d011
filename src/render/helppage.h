#pragma once

#include "core/plottypes.h"

#include <QString>

#include <initializer_list>
#include <vector>

class Surface;

// The help pages: typeset text drawn line by line on a surface, in rows of
// one line unit (the text height + 1, cut to a whole pixel) from y = 16.
// Charges, indices and powers are separate pieces a quarter of the text
// height above or below the row, placed by the width of the text before
// them; a few equations carry fractions with a drawn bar. A page is a table
// of blocks, each a table of lines, each a table of runs: nothing is placed
// by hand outside these tables.
namespace help {

// Which page a plot type shows, or that the help window closes itself: the
// plot-type table's column.
using Page = plottypes::HelpPage;
Page pagefor(int plottype);

// Draws the page of plottype on g in g's current font, size and colour.
// Draws nothing for Page::None and Page::Close.
void drawpage(Surface& g, int plottype);

// ---- the layout helper the pages are written in ----

// Where a run goes relative to its row's baseline y (TH the text height).
enum class Place {
    Row, // on the row
    Raised, // y - TH / 4: charges, powers, the "o" of E°
    Lowered, // y + TH / 4: indices, subscripts of constants
    Numerator, // y - TH / 2
    Denominator, // y + TH / 2
    DenominatorRaised, // y + 0.3 TH: a charge or power below a fraction bar
    Bar, // a fraction bar at y - 0.3 TH, from the prefix to the text's width
    Subscript, // 0.2 line units below the row: the rate-constant subscripts
};

// The column a run is measured from: the current column, or the name column
// to the right of the equations (the current column + 225).
enum class Column { Current, Name };

struct Run {
    Place place = Place::Row;
    QString text; // drawn; for a bar, the prefix of its right end
    QString prefix; // x = column + the width of this text
    bool italic = false;
    Column column = Column::Current;
};

struct Line {
    double step = 1; // rows advanced before the line
    std::vector<Run> runs; // none: the row only advances
};

enum class Style { Plain, Italic, Bold };

struct Block {
    std::vector<int> types; // the plot types that draw it; empty: every type
    std::vector<Line> lines;
    Style style = Style::Plain; // switched on before the first line, off after the last
    int column = 0; // when not 0, the column from this block on
};

using PageTable = std::vector<Block>;

// Draws the blocks of a page that plottype draws, from row 1 at column 100.
void drawblocks(Surface& g, const PageTable& page, int plottype);

// A paragraph: the paragraph step (1.5 rows) before its first line, one row
// between the others.
Block paragraph(
    std::initializer_list<int> types, Style style, std::initializer_list<QString> lines);

// The pages' tables (for the pages themselves and for tests).
PageTable acidbasepage();
PageTable metalligandpage();
PageTable precipitationpage();
PageTable redoxpage();

} // namespace help
