// The acid-base, metal-ligand and precipitation help pages.

#include "render/helppage.h"
#include "render/helpruns.h"

#include "core/plottypes.h"

namespace help {

using namespace runs;
using namespace plottypes;

namespace {

    // One piece of an equation for segments() below. The place defaults to Row, so ordinary text
    // is written as { "H" } and only charges and indices name a place.
    struct Segment {
        QString text;
        Place place = Place::Row;
    };

    // An equation drawn as segments: each piece at the column + the width of
    // the equation's plain text before it, that text being the indent and the
    // pieces joined without blanks, except one blank after a raised piece
    // when the next segment begins with "=" or "+".
    std::vector<Run> segments(std::initializer_list<Segment> pieces)
    {
        std::vector<Run> out;
        // This is the measuring string: it gathers the equation as if everything stood on one row,
        // raised and lowered pieces at full width. A piece is pushed with the text gathered before
        // it and its own text is added afterwards; adding it first would shift the piece by its
        // own width.
        QString plain = indent();
        bool afterRaised = false;
        bool firstPiece = true;
        for (const Segment& s : pieces) {
            // With { "HA = H" }, { "+", R }, { "+ A" } the blank makes the prefix of "+ A" the
            // indent and "HA = H+ ", which keeps the raised charge apart from the plus sign after
            // it. A lowered piece or a letter after a raised piece gets no blank.
            if (afterRaised && s.place == Place::Row
                && (s.text.startsWith(u'=') || s.text.startsWith(u'+')))
                plain += u' ';
            // The first piece carries the indent in its own text and is set on the row whatever
            // place it names, so an equation cannot begin with a raised or lowered piece.
            if (firstPiece)
                out.push_back(on(indent() + s.text));
            else
                out.push_back({ s.place, s.text, plain });
            plain += s.text;
            afterRaised = s.place == Place::Raised;
            firstPiece = false;
        }
        return out;
    }

    // Builds a finished equation row: the pieces from segments(), then the runs that constant()
    // gives for a name such as "a1". They share one Line, so they stand on the same baseline and
    // the row advances only once.
    Line equation(double step, std::initializer_list<Segment> pieces, const QString& name)
    {
        Line line { step, segments(pieces) };
        for (const Run& r : constant(name))
            line.runs.push_back(r);
        return line;
    }

    constexpr Place R = Place::Raised;
    constexpr Place D = Place::Lowered;

    // The activity paragraph of the acid-base and metal-ligand pages: the f
    // of the dialog's check box stands in italic in two holes.
    Block activityparagraph()
    {
        // The blanks in the first and last strings are holes for the f: three after "Click on",
        // two after the comma. The empty type list shows the paragraph to every plot type that
        // uses the page.
        Block b = paragraph({}, Style::Plain,
            { QStringLiteral("Click on   to modify the concentrations in equilibria due to ionic"),
                QStringLiteral("strength effects. The program does not solve for the ionic"),
                QStringLiteral("strength, but an ionic strength that you supply modifies the"),
                QStringLiteral("equilibrium constants by the Davies equation for the"),
                QStringLiteral("activity corrections,  . See menu/Definitions/Ionic strength.") });
        // front() and back() rely on paragraph() making one Line per string, so the strings with
        // the holes have to stay first and last. Each prefix includes one blank of its hole, which
        // keeps the f off the word or comma before it.
        b.lines.front().runs.push_back(on(QStringLiteral("f"), QStringLiteral("Click on "), true));
        b.lines.back().runs.push_back(
            on(QStringLiteral("f"), QStringLiteral("activity corrections, "), true));
        return b;
    }

    Block examplebold()
    {
        return paragraph(
            {}, Style::Bold, { QStringLiteral("Example will supply some typical values.") });
    }

    Block column(int x)
    {
        // The block has neither lines nor types: drawblocks() draws nothing for it and does not
        // advance the row, yet keeps its column for the blocks that follow. An x of 0 would change
        // nothing, since 0 means no new column.
        Block b;
        b.column = x;
        return b;
    }

} // namespace

// Builds the table in three parts: equations for every plot type, a change of column, then
// paragraphs that drawblocks() picks by plot type. The number in a constant's name counts the
// protons lost so far, so H3A runs from a1 to a3 and H4A from a1 to a4.
PageTable acidbasepage()
{
    Block equations;
    // Steps of 0.75 set "or" and the equation after it closer than the full row between equations
    // of one acid. Indices are laid over blanks in the drawn text: "K   are" leaves three, and the
    // "a" starts at the width of "K".
    equations.lines = {
        { 0,
            { on(QStringLiteral("K   are the equilibrium constants for acid dissociations")),
                down(QStringLiteral("a"), QStringLiteral("K")) } },
        equation(1, { { "HA = H" }, { "+", R }, { "+ A" }, { "-", R } }, "a1"),
        text(0.75, QStringLiteral("or")),
        equation(
            0.75, { { "H" }, { "2", D }, { "A = H" }, { "+", R }, { "+ HA" }, { "-", R } }, "a1"),
        equation(1, { { "HA" }, { "-", R }, { "= H" }, { "+", R }, { "+ A" }, { "-2", R } }, "a2"),
        text(0.75, QStringLiteral("or")),
        equation(0.75,
            { { "H" }, { "3", D }, { "A = H" }, { "+", R }, { "+ H" }, { "2", D }, { "A" },
                { "-", R } },
            "a1"),
        equation(1,
            { { "H" }, { "2", D }, { "A" }, { "-", R }, { "= H" }, { "+", R }, { "+ HA" },
                { "-2", R } },
            "a2"),
        equation(1, { { "HA" }, { "-2", R }, { "= H" }, { "+", R }, { "+ A" }, { "-3", R } }, "a3"),
        text(0.75, QStringLiteral("or")),
        equation(0.75,
            { { "H" }, { "4", D }, { "A = H" }, { "+", R }, { "+ H" }, { "3", D }, { "A" },
                { "-", R } },
            "a1"),
        equation(1,
            { { "H" }, { "3", D }, { "A" }, { "-", R }, { "= H" }, { "+", R }, { "+ H" },
                { "2", D }, { "A" }, { "-2", R } },
            "a2"),
        equation(1,
            { { "H" }, { "2", D }, { "A" }, { "-2", R }, { "= H" }, { "+", R }, { "+ H" }, { "A" },
                { "-3", R } },
            "a3"),
        equation(1, { { "HA" }, { "-3", R }, { "= H" }, { "+", R }, { "+ A" }, { "-4", R } }, "a4"),
        text(0.75, QStringLiteral("etc.")),
        { 1.5,
            { on(QStringLiteral("K    is the autoionization equilibrium constant for water")),
                down(QStringLiteral("w"), QStringLiteral("K")) } },
        equation(1, { { "H" }, { "2", D }, { "O = H" }, { "+", R }, { "+ OH" }, { "-", R } }, "w"),
        text(1.5, QStringLiteral("Uncheck Log K to enter values in scientific notation.")),
    };

    const QString chargeline
        = QStringLiteral("The charge of the fully protonated species is needed for the");
    // Both the paragraph on relative amounts and the one on log(concentration) end with asfunction
    // and leftright, so these have to read on from either first line, in this order.
    const QString asfunction = QStringLiteral("as a function of pH. The more protonated species");
    const QString leftright
        = QStringLiteral("occur at the left, the less protonated at the right.");
    // This order is the order down the page. drawblocks() passes over a block that does not list
    // the plot type without advancing the row, so the remaining paragraphs close up. A plot type
    // gets each block that names it: SolvePhLogConc, for example, has the paragraphs on total
    // acid, on the charge and on log(concentration). The column block has to stand after the
    // equations, or they would move to 50 as well.
    return {
        equations,
        column(50),
        paragraph({ LogConcKa, SolvePhLogConc, SolveAlphaLogConc }, Style::Plain,
            { QStringLiteral("Total acid is the moles/liter for the mass balance equation.") }),
        paragraph({ TitrateAcid, TitrateDistributionAcid, TitrateLogConcAcid }, Style::Plain,
            { QStringLiteral("Analyte is the moles/liter of the acid or base in the flask,"),
                QStringLiteral("titrant the moles/liter in the buret. The radio buttons"),
                QStringLiteral("choose a strong acid or a strong base as the titrant.") }),
        paragraph({ TitrateAcid, TitrateDistributionAcid, SolvePhDistribution, SolvePhLogConc,
                      StackedTitrationPh, TitrateLogConcAcid },
            Style::Plain,
            { chargeline, QStringLiteral("charge balance equation. The spectator ion charge is"),
                QStringLiteral("needed to identify the starting species.") }),
        paragraph({ SolvePhDistribution, SolvePhLogConc }, Style::Italic,
            { QStringLiteral("The pH of the solution will be calculated.") }),
        paragraph(
            { 7, 8 }, Style::Plain, { chargeline, QStringLiteral("charge balance equation.") }),
        paragraph({ SolveAlphaDistribution, SolveAlphaLogConc }, Style::Italic,
            { QStringLiteral(
                "The fraction of each species at the chosen pH will be calculated.") }),
        paragraph({ DistributionKa, SolvePhDistribution, SolveAlphaDistribution }, Style::Italic,
            { QStringLiteral("The plotted lines show the relative amount of each species"),
                asfunction, leftright }),
        paragraph({ LogConcKa, SolvePhLogConc, SolveAlphaLogConc }, Style::Italic,
            { QStringLiteral("The plotted lines show the log(concentration) of each species"),
                asfunction, leftright }),
        paragraph({ TitrateAcid, TitrateDistributionAcid, StackedTitrationPh, TitrateLogConcAcid },
            Style::Italic,
            { QStringLiteral("The plotted lines show the pH of the solution as a function"),
                QStringLiteral("of the number of equivalents of analyte titrated."),
                QStringLiteral("Click on mL to instead show mL titrant added on the x-axis.") }),
        paragraph({ TitrateDistributionAcid }, Style::Italic,
            { QStringLiteral("The plotted lines also show the relative amount of each"),
                QStringLiteral("species during the titration.") }),
        paragraph({ TitrateLogConcAcid }, Style::Italic,
            { QStringLiteral("The plotted lines also show the pH of the solutions as a"),
                QStringLiteral("function of the log(concentration) of each species.") }),
        examplebold(),
        activityparagraph(),
        paragraph({}, Style::Plain,
            { QStringLiteral("Plot buffer capacity shows the resistance to pH change as"),
                QStringLiteral("acid or base is added. See menu/Definitions/Buffer capacity.") }),
    };
}

// Follows the plan of acidbasepage(), but computes its six equation rows in a loop. They do not go
// through segments(), which would place the signs by the width of each left side and so let them
// wander from row to row.
PageTable metalligandpage()
{
    Block equations;
    equations.lines.push_back({ 0,
        { on(QStringLiteral("K   are the metal ligand equilibrium formation constants")),
            down(QStringLiteral("f"), QStringLiteral("K")) } });
    // M + L = ML, ML + L = ML2, ... ML5 + L = ML6: the "+ L = ML" of every row
    // placed by a prefix with an index digit, so the signs stand in line.
    for (int i = 1; i <= 6; ++i) {
        const QString left = indent() + (i == 1 ? QStringLiteral("M") : QStringLiteral("ML"));
        // This digit is measured, not drawn. Rows 1 and 2 have no index on the left, yet reserve
        // the width of a "2" so that their "+" lines up with row 3; row 6 measures with "5", the
        // index it does show.
        const QString digit = QString::number(std::max(2, i - 1));
        Line line { 1, { on(left) } };
        if (i >= 3)
            line.runs.push_back(down(QString::number(i - 1), indent() + QStringLiteral("ML")));
        line.runs.push_back(
            on(QStringLiteral("+ L = ML"), indent() + QStringLiteral("ML") + digit + u' '));
        // The product's index is i, left out for ML in row 1. The prefix has to repeat the row up
        // to the second ML, blanks included: for i = 2 it is the indent and "ML2 + L = ML", and
        // the lowered 2 follows.
        if (i >= 2)
            line.runs.push_back(down(QString::number(i),
                indent() + QStringLiteral("ML") + digit + QStringLiteral(" + L = ML")));
        for (const Run& r : constant(QStringLiteral("f") + QString::number(i)))
            line.runs.push_back(r);
        equations.lines.push_back(line);
    }
    equations.lines.push_back(
        text(1.5, QStringLiteral("Uncheck Log K to enter values in scientific notation.")));

    const QString ofpl = QStringLiteral("as a function of pL. The species with more ligands");
    const QString leftright = QStringLiteral("occur at the left, those with fewer at the right.");
    // The two paragraphs on the simplest case share no plot type, and StackedTitrationKf is in
    // neither. The fifteen stacked lines follow from their range: 1 M to 1e-7 M is seven powers of
    // ten at two steps each, which makes 14 steps and 15 lines.
    return {
        equations,
        column(50),
        paragraph({ LogConcKf, SolveDeltaLogConc }, Style::Plain,
            { QStringLiteral("Total metal is the moles/liter for the mass balance equation.") }),
        paragraph({ TitrateKf, TitrateDistributionLigand, StackedTitrationKf }, Style::Plain,
            { QStringLiteral("Initial metal is the moles/liter of metal in the flask, ligand"),
                QStringLiteral("titrant the moles/liter of ligand in the buret.") }),
        paragraph({ SolveLigandDistribution, SolveLigandLogConc }, Style::Plain,
            { QStringLiteral("Total metal and total ligand are the moles/liter for the"),
                QStringLiteral("mass balance equations.") }),
        paragraph({ SolveLigandDistribution, SolveLigandLogConc }, Style::Italic,
            { QStringLiteral("The pL of the solution will be calculated.") }),
        paragraph({ SolveDeltaDistribution, SolveDeltaLogConc }, Style::Italic,
            { QStringLiteral(
                "The fraction of each species at the chosen pL will be calculated.") }),
        paragraph({ DistributionKf, SolveLigandDistribution, SolveDeltaDistribution },
            Style::Italic,
            { QStringLiteral("The plotted lines show the relative amount of each species"), ofpl,
                leftright }),
        paragraph({ LogConcKf, SolveLigandLogConc, SolveDeltaLogConc }, Style::Italic,
            { QStringLiteral("The plotted lines show the log(concentration) of each species"), ofpl,
                leftright }),
        paragraph({ TitrateKf, TitrateDistributionLigand, StackedTitrationKf }, Style::Italic,
            { QStringLiteral("The plotted lines show the pM of the solution as a function"),
                QStringLiteral("of the number of equivalents of added ligand."),
                QStringLiteral("Click on mL to instead show mL titrant added on the x-axis.") }),
        paragraph({ TitrateDistributionLigand }, Style::Italic,
            { QStringLiteral("The plotted lines also show the relative amount of each"),
                QStringLiteral("species during the titration.") }),
        paragraph({ StackedTitrationKf }, Style::Italic,
            { QStringLiteral("The fifteen lines repeat the titration with metal and ligand"),
                QStringLiteral("both at 1 M, 0.316 M, ... down to 1e-7 M (see key on plot).") }),
        examplebold(),
        paragraph({ DistributionKf, LogConcKf }, Style::Plain,
            { QStringLiteral("The simplest case assumes that no other ligand is present."),
                QStringLiteral("Use the CALC button if this assumption is not true.") }),
        paragraph({ TitrateKf, TitrateDistributionLigand, SolveLigandDistribution,
                      SolveLigandLogConc, SolveDeltaDistribution, SolveDeltaLogConc },
            Style::Plain,
            { QStringLiteral("The simplest case assumes a pH high enough that the ligand"),
                QStringLiteral("takes up no protons (the fraction of free ligand that is fully"),
                QStringLiteral("deprotonated is 1), and that the base form of the buffer"),
                QStringLiteral("binds no metal (the buffer formation function is 1)."),
                QStringLiteral("Use the CALC buttons if these assumptions are not true.") }),
        activityparagraph(),
    };
}

// Both blocks have empty type lists, so every plot type on this page gets the same text. No block
// sets a column, and the closing paragraph therefore stays at the starting column, under the
// equations.
PageTable precipitationpage()
{
    // The drawn text has blanks wherever an index, charge or power belongs, and the prefixes below
    // are exact copies of its beginning. Changing a word or a blank here means changing each
    // prefix that reaches past it, or the small pieces leave their holes. The last "2" takes the
    // whole text as its prefix, which puts the square after the final bracket.
    const QString eq = QStringLiteral("PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl ]");
    Block page;
    page.lines = {
        { 0,
            { on(QStringLiteral("K   are the equilibrium constants for solids dissolving.")),
                down(QStringLiteral("s"), QStringLiteral("K")) } },
        { 1.5,
            { on(QStringLiteral("PbCl    is an example:")),
                down(QStringLiteral("2"), QStringLiteral("PbCl")) } },
        { 1.5,
            { on(eq), down(QStringLiteral("2"), QStringLiteral("PbCl")),
                up(QStringLiteral("+2"), QStringLiteral("PbCl  (s) = Pb")),
                up(QStringLiteral("-"), QStringLiteral("PbCl  (s) = Pb     + 2 Cl")),
                down(QStringLiteral("s"), QStringLiteral("PbCl  (s) = Pb     + 2 Cl      so K")),
                up(QStringLiteral("+2"),
                    QStringLiteral("PbCl  (s) = Pb     + 2 Cl      so K   = [Pb")),
                up(QStringLiteral("-"),
                    QStringLiteral("PbCl  (s) = Pb     + 2 Cl      so K   = [Pb    ][Cl")),
                up(QStringLiteral("2"), eq) } },
        text(1.5, QStringLiteral("Uncheck Log K to enter values in scientific notation.")),
        text(1.5, QStringLiteral("The analyte is in the flask and the titrant is in the buret.")),
    };
    // A separate block, because a style covers a whole block; paragraph() also gives it the gap of
    // 1.5 rows.
    Block shows = paragraph({}, Style::Italic,
        { QStringLiteral("The plotted lines show the pAnalyte and/or pTitrant of the"),
            QStringLiteral("solution as a function of the fraction that has been titrated."),
            QStringLiteral("Click on mL to instead show mL titrant added on the x-axis.") });
    return { page, shows };
}

} // namespace help
