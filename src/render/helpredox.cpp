// The redox help page and its cyclic-voltammetry form.

#include "render/helppage.h"
#include "render/helpruns.h"

#include "core/plottypes.h"

namespace help {

using namespace runs;
using namespace plottypes;

namespace {

    // The degree sign of "E°".
    const QString degree(QChar(0x00B0));

    // This list and titrations serve the paragraphs that apply to a whole group of plot types.
    // paragraph() copies the list into its block, so a block does not depend on the list
    // afterwards.
    const std::initializer_list<int> species { DistributionE, LogConcE, Frost,
        SolveRedoxDistribution, SolveRedoxLogConc };
    const std::initializer_list<int> titrations { TitrateE, TitrateDistributionVolts,
        StackedTitrationE };

    struct Piece {
        QString text;
        Place place = Place::Row;
    };

    // A line drawn as segments from the column: each text at the width of
    // all the texts before it, joined as plain characters.
    Line joined(double step, std::initializer_list<Piece> pieces)
    {
        // Nothing is added between the pieces, so each brings its own blanks, as " + 3e" does.
        // After "Special note for Cr" and "2" the "O" gets the prefix "Special note for Cr2": an
        // index counts with its full width, and the next piece starts clear of it.
        Line line { step, {} };
        QString before;
        for (const Piece& p : pieces) {
            line.runs.push_back({ p.place, p.text, before });
            before += p.text;
        }
        return line;
    }

    // "If H+ or H2O is on wrong side, use a negative coefficient." with holes.
    Line hydrogenline(double step)
    {
        // The row text leaves three blanks for the raised "+" and two for the lowered "2". Each
        // prefix repeats that text up to its hole, so a change of wording has to be made in the
        // prefixes too.
        return { step,
            { on(QStringLiteral("If H   or H  O is on wrong side, use a negative coefficient.")),
                up(QStringLiteral("+"), QStringLiteral("If H")),
                down(QStringLiteral("2"), QStringLiteral("If H   or H")) } };
    }

    const QString namesline
        = QStringLiteral("The names entered then appear in the reaction equations.");
    const QString coefficientsline
        = QStringLiteral("Fill in the coefficients and the standard voltages.");
    const QString phline
        = QStringLiteral("pH is a constant from added strong acid, strong base or buffer.");

    Block equationblock()
    {
        // This string, left and logpart are only measured, while ln is drawn as well. left ends
        // where the fraction 0.05916/n begins, and logpart where the last fraction's denominator
        // begins. Each is built on the one before it, so lengthening ln moves everything to its
        // right along.
        const QString e = QStringLiteral("Eo are the standard reduction potentials with e");
        const QString ln = QStringLiteral("E = E   -      ln ");
        const QString left = ln + QStringLiteral("[O][H  ]y = E   - ");
        const QString logpart = left + QStringLiteral("0.05916 log ");
        Block b;
        // The long equation is one Line whose runs sit above, on and below a single baseline, each
        // placed by its own prefix. Its step of 2 makes room for the numerators, and the empty
        // line at the end does so for the denominators: the texts stand on rows 1, 2.5 and 4.5,
        // the count ends at 5.5, and a following paragraph starts on row 7. RT, nF and their bar
        // are all marked italic, so they are measured in the same font. 0.05916 is RT ln 10 / F in
        // volts at 25 °C.
        b.lines = {
            { 0,
                { on(QStringLiteral("E   are the standard reduction potentials with e")),
                    up(QStringLiteral("o"), QStringLiteral("E")), up(QStringLiteral("-"), e),
                    on(QStringLiteral("on the left."), e + QStringLiteral("- ")) } },
            { 1.5,
                { on(QStringLiteral("O + y H   + n e   = R + z H  O")),
                    up(QStringLiteral("+"), QStringLiteral("O + y H")),
                    up(QStringLiteral("-"), QStringLiteral("O + y H   + n e")),
                    down(QStringLiteral("2"), QStringLiteral("O + y H   + n e   = R + z H")) } },
            // E = E° - (RT/nF) ln([R]/[O][H+]^y) = E° - (0.05916/n) log([R]/[O][H+]^y)
            { 2,
                { on(ln), up(QStringLiteral("o"), QStringLiteral("E = E")),
                    over(QStringLiteral("RT"), QStringLiteral("E = E  -  "), true),
                    { Place::Bar, QStringLiteral("E = E  - RT "), QStringLiteral("E = E  -  "),
                        true },
                    under(QStringLiteral("nF"), QStringLiteral("E = E  -  "), true),
                    over(QStringLiteral("[R]"), ln + QStringLiteral("    ")),
                    bar(ln, ln + QStringLiteral("[O][H+]y")), under(QStringLiteral("[O][H  ]"), ln),
                    underup(QStringLiteral("+"), ln + QStringLiteral("[O][H")),
                    underup(QStringLiteral("y"), ln + QStringLiteral("[O][H  ]"), true),
                    on(QStringLiteral("= E   -"), ln + QStringLiteral("[O][H+]y ")),
                    up(QStringLiteral("o"), ln + QStringLiteral("[O][H  ]y = E")),
                    over(QStringLiteral("0.05916"), ln + QStringLiteral("[O][H+]y = E   - ")),
                    bar(left, left + QStringLiteral("0.05916")),
                    under(QStringLiteral("n"), left + QStringLiteral("0.05"), true),
                    on(QStringLiteral("log"), left + QStringLiteral("0.05916 ")),
                    over(QStringLiteral("[R]"), left + QStringLiteral("0.05916 log    ")),
                    bar(logpart, logpart + QStringLiteral("[O][H+]y")),
                    under(QStringLiteral("[O][H  ]"), logpart),
                    underup(QStringLiteral("+"), logpart + QStringLiteral("[O][H")),
                    underup(QStringLiteral("y"), logpart + QStringLiteral("[O][H  ]"), true) } },
            { 1, {} },
        };
        return b;
    }

    // Lines added to the paragraph share its types and style. paragraph() spaces only the strings
    // it is given, so the added lines carry their own steps: 1 to run on, 1.5 to open a new
    // paragraph.
    Block specieslines()
    {
        Block b = paragraph(species, Style::Plain,
            { QStringLiteral("List species from lowest to highest oxidation state."), namesline,
                coefficientsline });
        b.lines.push_back(hydrogenline(1));
        b.lines.push_back(text(1.5, phline));
        return b;
    }

    // Reads as several paragraphs but is a single block, with the steps of 1.5 making the gaps.
    // The two notes at the end go through joined(), because their formulas carry several indices
    // and charges.
    Block titrationlines()
    {
        Block b = paragraph(titrations, Style::Plain,
            { QStringLiteral("For the reductant being oxidized,"),
                QStringLiteral("list species from lowest to highest oxidation state.") });
        b.lines.push_back(text(1.5, QStringLiteral("For the oxidant being reduced,")));
        b.lines.push_back(
            text(1, QStringLiteral("list species from highest to lowest oxidation state.")));
        b.lines.push_back(text(1.5, namesline));
        b.lines.push_back(text(1, coefficientsline));
        b.lines.push_back(hydrogenline(1));
        b.lines.push_back(text(1.5, phline));
        constexpr Place R = Place::Raised;
        constexpr Place D = Place::Lowered;
        b.lines.push_back(joined(1.5,
            { { "Special note for Cr" }, { "2", D }, { "O" }, { "7", D }, { "-2", R },
                { ", dichromate:" } }));
        // This is Cr2O7-2 + 14 H+ + 6 e- = 2 Cr+3 + 7 H2O divided by two, with the chromium
        // written as Cr+6: 3 e-, 7 H+ and 3.5 H2O for each chromium. One dichromate holds two
        // chromium atoms, hence the doubled molarity.
        b.lines.push_back(joined(1,
            { { "Double the molarity and use Cr" }, { "+6", R }, { " + 3e" }, { "-", R },
                { " + 7H" }, { "+", R }, { " = Cr" }, { "+3", R }, { " + 3.5 H" }, { "2", D },
                { "O." } }));
        b.lines.push_back(joined(1.5, { { "Special note for I" }, { "2", D }, { ", iodine:" } }));
        // Likewise I2 + 2 e- = 2 I- becomes one electron for each iodine atom, at twice the
        // molarity of I2.
        b.lines.push_back(joined(1,
            { { "Double the molarity and use I" }, { "0", R }, { " + e" }, { "-", R }, { " = I" },
                { "-", R }, { "." } }));
        return b;
    }

    // The three blocks name Frost alone, so other plot types pass over them. The plain paragraphs
    // cannot join the italic one, since a style holds for a whole block.
    std::vector<Block> frostlines()
    {
        // The slope sentence is the third string and is addressed below as lines[2]; a string
        // inserted before it means changing that index.
        Block energies = paragraph({ Frost }, Style::Italic,
            { QStringLiteral("The plotted points show the relative free energy of each"),
                QStringLiteral("species; the most stable oxidation state is the lowest."),
                QStringLiteral("The slope of the line connecting any two points is E") + degree
                    + QStringLiteral(" for"),
                QStringLiteral("the half reaction involving those two species.") });
        // The slope sentence is a paragraph of its own within the italic passage.
        energies.lines[2].step = 1.5;
        return {
            energies,
            paragraph({ Frost }, Style::Plain,
                { QStringLiteral("The more reduced species occur at the left, the more"),
                    QStringLiteral("oxidized species at the right.") }),
            paragraph({ Frost }, Style::Plain,
                { QStringLiteral("Overlay two plots with different pH to see how the"),
                    QStringLiteral("relative stabilities change between acid and base.") }),
        };
    }

} // namespace

namespace {

    // The voltammetry section as blocks of one style each (the bold pair and
    // the italic line switch the style around whole lines).
    std::vector<Block> voltammetryblocks()
    {
        // The blanks after a k hold its subscript, and after() below finds the rates by them. No
        // other word in these lines may end in k with two blanks behind it.
        const QString ke = QStringLiteral("k   is the electron transfer rate; try factors of ten.");
        const QString kc
            = QStringLiteral("k   is the first-order decomposition rate, half-life (ln 2)/k  .");
        const QString fast = QStringLiteral("depends on the scan rate: faster scans stress k  ,");
        const QString slow = QStringLiteral("slower scans the chemical decomposition rate k  .");
        const std::initializer_list<int> cv { CyclicVoltammetry };
        Block first = paragraph(cv, Style::Plain,
            { QStringLiteral("The voltage is varied according to the scan settings.") });
        Block rest = paragraph(cv, Style::Bold,
            { QStringLiteral("The initial or rest potential should be a voltage at which"),
                QStringLiteral("the initial species is primary in the distribution diagram.") });
        // paragraph() opens with a step of 1.5. Setting it to 1 here and for scan lets the plain,
        // bold and plain blocks read on as one paragraph, divided only where the style changes.
        rest.lines.front().step = 1;
        Block scan = paragraph(cv, Style::Plain,
            { QStringLiteral("The voltage goes from the initial value to one extreme,"),
                QStringLiteral("then to the other extreme, then back to the initial value."),
                QStringLiteral("When the scan starts at one end, its direction is irrelevant.") });
        scan.lines.front().step = 1;
        Block nernst = paragraph(cv, Style::Italic,
            { QStringLiteral("The current depends on the Nernst equation and rate constants.") });
        Block conventions = paragraph(cv, Style::Plain,
            { QStringLiteral("IUPAC convention: potentials become more positive along the"),
                QStringLiteral("x-axis, and oxidation current is positive along the y-axis."),
                QStringLiteral("Polarographic convention: potentials become more negative"),
                QStringLiteral("along the positive x-axis, and reduction current is positive."),
                QStringLiteral("(The difference means the graph is rotated 180") + degree
                    + QStringLiteral(" to change conventions.)") });
        Block graphs = paragraph(cv, Style::Plain,
            { QStringLiteral("Normally the plot is i(V), the current against the voltage."),
                QStringLiteral("V(t) graphs the voltage as a function of time, and C(x) the"),
                QStringLiteral("concentrations as a function of distance from the electrode;"),
                QStringLiteral("far from the electrode they match the bulk solution. Ideally the"),
                QStringLiteral("redox product stays near the electrode and the return peak is as"),
                QStringLiteral("high as the forward peak. E") + degree
                    + QStringLiteral(" is halfway between the two peaks.") });
        Block rates;
        // Without this the list would be empty, and the block would be drawn for every plot type
        // on the page.
        rates.types = cv;
        rates.lines = {
            text(1.5, ke),
            text(1, kc),
            text(1, QStringLiteral("Non-zero decomposition rates mean that the redox product is")),
            text(1,
                QStringLiteral("not chemically stable. How the rate constants change the graphs")),
            text(1, fast),
            text(1, slow),
        };
        const auto after = [](const QString& line, int nth) {
            // The line's text up to and including its nth "k" that stands for a rate.
            int at = -1;
            // Starting from -1 makes the first search begin at 0. In kc the first pass finds the k
            // at 0; the second begins at 1 and finds the k after "(ln 2)/", so nth = 2 returns the
            // text up to and including that k. With no match indexOf() gives -1, and the prefix
            // comes out empty.
            for (int i = 0; i < nth; ++i)
                at = line.indexOf(QStringLiteral("k  "), at + 1);
            return line.left(at + 1);
        };
        // The indices 0, 1, 4 and 5 are the positions of ke, kc, fast and slow in rates.lines, so
        // a line inserted there shifts them. kc mentions its rate twice and gets two subscripts.
        rates.lines[0].runs.push_back(subscript(QStringLiteral("e"), after(ke, 1)));
        rates.lines[1].runs.push_back(subscript(QStringLiteral("c"), after(kc, 1)));
        rates.lines[1].runs.push_back(subscript(QStringLiteral("c"), after(kc, 2)));
        rates.lines[4].runs.push_back(subscript(QStringLiteral("e"), after(fast, 1)));
        rates.lines[5].runs.push_back(subscript(QStringLiteral("c"), after(slow, 1)));
        return { first, rest, scan, nernst, conventions, graphs, rates };
    }

} // namespace

// Serves both Page::Redox and Page::Voltammetry, which differ only in the blocks their plot types
// select. CyclicVoltammetry gets its own blocks and, through their empty type lists, the equations
// and the closing Example line.
PageTable redoxpage()
{
    // A block without lines that moves the left edge from 100 to 40 for all that follows. It has
    // to come after equationblock(), whose rows would otherwise start at 40 too.
    Block column;
    column.column = 40;
    PageTable page { equationblock(), column, specieslines(),
        paragraph({ LogConcE, SolveRedoxLogConc }, Style::Plain,
            { QStringLiteral("Moles/liter is the total for the mass balance equation.") }),
        titrationlines() };
    for (const Block& b : frostlines())
        page.push_back(b);
    for (const Block& b : voltammetryblocks())
        page.push_back(b);
    // These come after the Frost and voltammetry blocks, and the Example line, which has no type
    // list, ends the page for each plot type. The Pourbaix paragraphs still appear directly below
    // the equations, because no block with text in between names that type.
    const std::vector<Block> rest {
        paragraph({ SolveRedoxDistribution, SolveRedoxLogConc }, Style::Italic,
            { QStringLiteral("The fraction of each species at the chosen voltage is found.") }),
        paragraph({ DistributionE, SolveRedoxDistribution }, Style::Italic,
            { QStringLiteral("The plotted lines show the relative amount of each solution"),
                QStringLiteral("species as a function of the voltage. The more reduced"),
                QStringLiteral("species occur at the left, the more oxidized at the right.") }),
        paragraph({ LogConcE, SolveRedoxLogConc }, Style::Italic,
            { QStringLiteral("The plotted lines show the log(concentration) of each species"),
                QStringLiteral("as a function of the voltage. The log(concentration) of a"),
                QStringLiteral("solid is zero. The more reduced species occur at the left,"),
                QStringLiteral("the more oxidized at the right.") }),
        paragraph(titrations, Style::Italic,
            { QStringLiteral("The plotted lines show the voltage of the solution against the"),
                QStringLiteral("specified reference electrode as a function of the fraction"),
                QStringLiteral("titrated. Click on mL and give the molarity of the solutions"),
                QStringLiteral("to instead show the mL of titrant added on the x-axis.") }),
        paragraph({ TitrateDistributionVolts }, Style::Italic,
            { QStringLiteral("The plotted lines also show the relative amount of each"),
                QStringLiteral("species during the titration.") }),
        paragraph({ Pourbaix }, Style::Plain,
            { QStringLiteral("Name the element and the species to be plotted. The order"),
                QStringLiteral("does not matter; the names will appear in the equations.") }),
        paragraph({ Pourbaix }, Style::Plain,
            { QStringLiteral("Fill in the reaction coefficients, negative for a species"),
                QStringLiteral("that belongs on the other side of the chemical equation.") }),
        paragraph({ Pourbaix }, Style::Plain,
            { QStringLiteral("Fill in the voltages of the standard reduction reactions.") }),
        paragraph({ Pourbaix }, Style::Italic,
            { QStringLiteral("The plotted areas show the primary species at that E and pH.") }),
        paragraph({}, Style::Bold, { QStringLiteral("Example will supply some typical values.") }),
    };
    for (const Block& b : rest)
        page.push_back(b);
    return page;
}

} // namespace help
