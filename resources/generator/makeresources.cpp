// Draws every picture of the program and writes the beep, into the folder
// given as the only argument. Run by the build; the output is the same on
// every run with the same fonts.
//
//   makeresources <folder>

#include "pagelayout.h"

#include "core/activity.h"
#include "core/curvemath.h"
#include "core/module1.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Set once by main from the command line, before the first save; every picture name is joined to
// it there.
QString outdir;
// Sticky: save and main set it to true and nothing clears it, so one picture that cannot be
// written does not stop the rest, yet the run still ends with exit code 1.
bool failed = false;

// Failure is reported and remembered in failed instead of returned, so callers need no check of
// their own. The format is given outright, so the file is a PNG whatever ending the name carries.
void save(const QImage& image, const QString& name)
{
    const QString path = QDir(outdir).filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "makeresources: cannot write %s\n", qPrintable(path));
        failed = true;
    }
}

// ---- equation shorthands ----
Node conc(const QString& chem)
{
    // Only the name goes through the chemical formatting; the brackets stay ordinary text around
    // it.
    return seq({ t("["), c(chem), t("]") });
}
Node H()
{
    return conc("H+");
}
Node OH()
{
    return conc("OH-");
}
// With no argument this is one space, placed between two factors of a product so that their
// symbols do not run together.
Node sp(const QString& s = " ")
{
    return t(s);
}

// Splits x into a mantissa and a power of ten. Zero is answered first because its logarithm is
// minus infinity and would give no usable exponent.
QString sci(double x, int digits)
{
    // x as "1.31 × 10⁻³" for the pages.
    if (x == 0.0)
        return "0";
    // floor, not truncation, is what keeps the mantissa at 1 or above for small numbers: for
    // 1.75e-5 the logarithm is -4.76, floor gives -5 and m = 1.75, while truncation would give -4
    // and m = 0.175.
    const int e = int(std::floor(std::log10(std::fabs(x))));
    const double m = x / std::pow(10.0, e);
    // The position of each raised digit equals its value, which is what lets the loop below index
    // the string with digitValue().
    static const QString supers = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    // The absolute value keeps a minus sign out of the digits: digitValue() of a sign is -1, which
    // is no valid index here. The sign is put back, raised, in the return line.
    QString exp = QString::number(std::abs(e));
    QString raised;
    for (QChar ch : exp)
        raised += supers.at(ch.digitValue());
    return QString::number(m, 'f', digits) + QStringLiteral(" × 10")
        + (e < 0 ? QStringLiteral("⁻") : QString()) + raised;
}

// ---- the Definitions pages ----

QImage logconcpage()
{
    // The page builders share one pattern: a Page filled from top to bottom in reading order, then
    // finish(), whose picture main hands to save(). The order of the calls is the order on the
    // page.
    Page p;
    p.title("Log concentration diagrams");
    p.text(
        "A log concentration diagram shows the logarithm of the concentration of every species of "
        "an equilibrium system against pH (or pL, pX or E). Each line follows from the total "
        "concentration C and the fraction α of that species:");
    // The second form is the logarithm of the first, which is why every line on such a diagram is
    // the line of log α shifted by log C.
    p.equation(seq({ t("[species] = "), v("α"), sp(), v("C"), t("      log[species] = log "),
        v("α"), t(" + log "), v("C") }));
    p.heading("Water");
    p.equation(
        seq({ t("log"), H(), t(" = −pH      log"), OH(), t(" = log "), vs("K", "w"), t(" + pH") }));
    // At pH 7 log[H⁺] is -7 and log[OH⁻] is -14 + 7 = -7, so the crossing follows from the
    // equation above and would move with another Kw.
    p.text("with Kw = 10⁻¹⁴ at 25 °C, so the two lines cross at pH 7.");
    p.heading("A monoprotic acid HA");
    // Both fractions have the same denominator and their numerators add up to C times it, so [HA]
    // + [A⁻] = C at any pH. With [H⁺] = Ka each one is C/2, and log(1/2) = -0.30 is the drop named
    // in the third bullet.
    p.equation(seq(
        { conc("HA"), t(" = "), frac(seq({ v("C"), H() }), seq({ H(), t(" + "), vs("K", "a") })),
            t("            "), conc("A-"), t(" = "),
            frac(seq({ v("C"), sp(), vs("K", "a") }), seq({ H(), t(" + "), vs("K", "a") })) }));
    p.bullet("Below pKa, [HA] ≈ C: its line runs flat at log C while log[A⁻] rises with slope +1.");
    p.bullet("Above pKa, [A⁻] ≈ C and log[HA] falls with slope −1.");
    p.bullet("At pH = pKa, [HA] = [A⁻] = C/2: both lines pass 0.30 below log C.");
    p.bullet(
        "For a polyprotic acid each pKa bends the lines once more. Far from the pKa values a "
        "species "
        "with j protons fewer than the predominant one has slope +j, one with j protons more has "
        "slope −j.");
    p.heading("Reading the pH");
    p.text("The pH of the solution lies where the charge balance holds. For the acid HA alone in "
           "water "
           "[H⁺] = [A⁻] + [OH⁻], which is close to the crossing of the log[H⁺] and log[A⁻] lines. "
           "Double click on the plot to toggle its y-scale.");
    return p.finish();
}

QImage acidalphapage()
{
    Page p;
    p.title("Acid alpha fractions");
    p.text(
        "An acid gives up its protons step by step, each step with its own acid constant. For the "
        "diprotic acid H2A:");
    p.equation(seq({ c("H2A"), t(" ⇌ "), c("H+"), t(" + "), c("HA-"), t("        "), vs("K", "a1"),
        t(" = "), frac(seq({ H(), conc("HA-") }), conc("H2A")) }));
    p.equation(seq({ c("HA-"), t(" ⇌ "), c("H+"), t(" + "), c("A-2"), t("        "), vs("K", "a2"),
        t(" = "), frac(seq({ H(), conc("A-2") }), conc("HA-")) }));
    p.text("The fraction α of the acid in each form depends only on [H⁺] and the constants:");
    // The three terms of D are, in order, the numerators of the three fractions below, so the
    // fractions add up to 1. A change to one term has to be made in its numerator too.
    const Node D = seq(
        { sup(H(), t("2")), t(" + "), vs("K", "a1"), H(), t(" + "), vs("K", "a1"), vs("K", "a2") });
    p.equation(seq({ v("D"), t(" = "), D }));
    p.equation(seq({ sub(v("α"), c("H2A")), t(" = "), frac(sup(H(), t("2")), v("D")), t("      "),
        sub(v("α"), c("HA-")), t(" = "), frac(seq({ vs("K", "a1"), H() }), v("D")), t("      "),
        sub(v("α"), c("A-2")), t(" = "), frac(seq({ vs("K", "a1"), vs("K", "a2") }), v("D")) }));
    p.heading("Any number of protons");
    p.text("For an acid with n protons, the form that has lost i of them has the fraction");
    // The general form gives back the diprotic case: with n = 2 and i = 1 the numerator is
    // Ka1·[H⁺], and with i = 0 the product of constants is empty, leaving [H⁺]². The sum runs over
    // the same expression for j from 0 to n.
    p.equation(seq({ vs("α", "i"), t(" = "),
                   frac(seq({ vs("K", "a1"), vs("K", "a2"), t(" ⋯ "), vs("K", "ai"), sp(),
                            sup(H(), seq({ v("n"), t("−"), v("i") })) }),
                       seq({ t("Σ "), vs("K", "a1"), t(" ⋯ "), vs("K", "aj"), sp(),
                           sup(H(), seq({ v("n"), t("−"), v("j") })) })),
                   t("      "), v("j"), t(" = 0 … "), v("n") }),
        70);
    p.bullet("The fractions add up to 1 and do not depend on the total concentration.");
    p.bullet("Two neighbouring fractions are equal at pH = pKa, however close the pKa values "
             "lie: αi/αi−1 = Kai/[H⁺], so αi−1 = αi where pH = pKai.");
    p.bullet(
        "The average number of protons lost per acid is n̄ = Σ i·αi; the titration and the buffer "
        "capacity follow from it.");
    return p.finish();
}

// pH of C mol/L of a monoprotic acid from the charge balance [H+] = [A-] + [OH-].
double acidph(double ka, double c)
{
    // Bisection needs the balance f to change sign between these ends. At pH 14 it is negative; at
    // pH 0 it is positive as long as c·ka/(1 + ka) stays below about 1, which holds for any dilute
    // weak acid.
    double lo = 0.0, hi = 14.0;
    // A fixed count replaces a convergence test: each pass halves the interval of 14 units, so it
    // shrinks to the spacing of doubles long before 200 passes and the remaining ones change
    // nothing that matters.
    for (int i = 0; i < 200; ++i) {
        const double ph = 0.5 * (lo + hi);
        const double h = std::pow(10.0, -ph);
        // The terms are [H⁺], [A⁻] and [OH⁻] with Kw = 1e-14. A positive f means too much H⁺ for
        // the anions, so the answer lies at a higher pH and the lower end moves up. For ka =
        // 1.75e-5 and c = 0.1 the search ends at pH 2.88.
        const double f = h - c * ka / (h + ka) - 1e-14 / h; // falls as pH rises
        (f > 0 ? lo : hi) = ph;
    }
    return 0.5 * (lo + hi);
}

QImage solvephpage()
{
    Page p;
    p.title("Solving for pH using alpha");
    p.text(
        "In a solution of an acid (total concentration C) whose fully protonated form carries the "
        "charge z0, together with spectator ions such as Na⁺ or Cl⁻ (charge zs, concentration Cs), "
        "the pH follows from the charge balance: the charges of all ions add up to zero.");
    // A form that has lost i protons carries the charge z0 - i. For acetic acid z0 is 0, so only i
    // = 1 contributes, with charge -1, and without spectator ions the sum reduces to the balance
    // that acidph solves.
    p.equation(seq({ H(), t(" − "), OH(), t(" + "), v("C"), t(" Σ ("), vs("z", "0"), t(" − "),
        v("i"), t(") "), vs("α", "i"), t(" + Σ "), vs("z", "s"), sp(), vs("C", "s"), t(" = 0") }));
    p.text("Every term depends on [H⁺] alone: [OH⁻] = Kw/[H⁺], and αi are the alpha fractions of "
           "the form "
           "that has lost i protons. The program steps through pH and finds where the left side "
           "changes "
           "sign; that pH is the answer, drawn on the plot.");
    p.heading("Example: 0.1 mol/L acetic acid");
    // The text below spells these two values out by hand, so a change here needs the same change
    // in the heading and the sentence.
    const double ka = 1.75e-5, cc = 0.1;
    const double ph = acidph(ka, cc);
    p.equation(seq({ H(), t(" = "), conc("A-"), t(" + "), OH(), t("      "), H(), t(" ≈ "),
        root(seq({ vs("K", "a"), sp(), v("C") })) }));
    // For these values the three insertions are 1.31 × 10⁻³, 2.88 and 1.32 × 10⁻³: the square root
    // leaves out the acid used up by dissociation and so comes out slightly high. All three are
    // given to one arg call, which fills the places in a single pass.
    p.text(QStringLiteral(
        "With Ka = 1.75 × 10⁻⁵ and C = 0.1 mol/L the charge balance gives [H⁺] = %1 mol/L, "
        "pH = %2; the square-root approximation gives %3 mol/L.")
               .arg(sci(std::pow(10.0, -ph), 2), QString::number(ph, 'f', 2),
                   sci(std::sqrt(ka * cc), 2)));
    return p.finish();
}

QImage titrationpage()
{
    Page p;
    p.title("pH titrations using alpha");
    p.text(
        "Titrating Va mL of an acid (concentration Ca) with a strong base (concentration Cb): the "
        "charge balance solved for the volume of titrant gives the curve directly from the pH, "
        "with no equation to solve:");
    const Node delta = seq({ H(), t(" − "), OH() });
    // Follows from the charge balance in the mixed volume: CbVb/(Va + Vb) + Δ = n̄·CaVa/(Va + Vb).
    // Multiplying by Va + Vb and collecting Vb gives the fraction, with Δ subtracted above and
    // added below.
    p.equation(seq({ vs("V", "b"), t(" = "), vs("V", "a"),
        frac(seq({ vs("C", "a"), sp(), v("n̄"), t(" − "), v("Δ") }),
            seq({ vs("C", "b"), t(" + "), v("Δ") })),
        t("      "), v("Δ"), t(" = "), delta, t("      "), v("n̄"), t(" = Σ "), v("i"), sp(),
        vs("α", "i") }));
    p.text(
        "n̄ is the average number of protons lost per acid, from the alpha fractions. The fraction "
        "titrated is");
    // The volume formula multiplied by Cb/(CaVa), then divided through by Ca above and Cb below.
    // With Δ near 0 it reduces to φ = n̄, and the Δ terms are the difference the last paragraph
    // speaks of.
    p.equation(seq({ v("φ"), t(" = "),
        frac(seq({ vs("C", "b"), vs("V", "b") }), seq({ vs("C", "a"), vs("V", "a") })), t(" = "),
        frac(seq({ v("n̄"), t(" − "), frac(v("Δ"), vs("C", "a")) }),
            seq({ t("1 + "), frac(v("Δ"), vs("C", "b")) })) }));
    p.heading("A base titrated with a strong acid");
    // The same balance with acid as the titrant: CaVa = CbVb·n̄H + Δ(Va + Vb). Collecting Va turns
    // both signs of Δ compared with the acid case.
    p.equation(seq({ vs("V", "a"), t(" = "), vs("V", "b"),
        frac(seq({ vs("C", "b"), sp(), vs("n̄", "H"), t(" + "), v("Δ") }),
            seq({ vs("C", "a"), t(" − "), v("Δ") })) }));
    p.text(
        "with n̄H the average number of protons gained per base. Each pH gives one volume, so the "
        "curve is drawn point by point. The equivalence points lie where the fraction titrated "
        "(φ, or CaVa/CbVb for a base) is a whole number, not where n̄ is: by the formula for φ "
        "the two differ by the Δ terms.");
    return p.finish();
}

QImage bufferpage()
{
    Page p;
    p.title("Buffer capacity");
    p.text("The buffer capacity β is the amount of strong base (mol/L) that raises the pH by one "
           "unit: the slope of the titration curve turned on its side. The program draws it for "
           "an acid of total concentration C with the steps Ka1 … Kan as");
    // At [H⁺] = Kai this term is C·K²/(2K)² = C/4, its largest value, which is where the 2.303 C/4
    // = 0.576 C of the first bullet comes from.
    const Node step = frac(seq({ v("C"), sp(), vs("K", "ai"), H() }),
        sup(seq({ t("("), vs("K", "ai"), t(" + "), H(), t(")") }), t("2")));
    p.equation(seq({ v("β"), t(" = 2.303 ("), H(), t(" + "), frac(vs("K", "w"), H()), t(" + Σ "),
        step, t(")      "), v("i"), t(" = 1 … "), v("n") }));
    p.text("Each acid step counts as a buffer of its own with the whole concentration C. For a "
           "monoprotic acid this is exact; for a polyprotic acid it is close while its pKa values "
           "lie more than about two units apart, and departs from the exact value where they lie "
           "closer.");
    // 0.1 mol/L acetic acid at pH = pKa, by the program's own buffer capacity.
    M = Module1 {};
    // The shared model is reset before the example is set, and ionicstrengthpage does the same, so
    // neither page depends on what the other left behind or on the order in which main calls them.
    startvalues(M);
    // One step only, so the single constant set below describes the whole acid.
    M.nsteps(1) = 1;
    M.ka(1, 1) = 1.75e-5f;
    M.conc(1) = 0.1f;
    M.activity(1) = 0;
    // The acid constant is passed where the hydrogen ion concentration belongs, because [H⁺] = Ka
    // at pH = pKa. By the equation above the result is 2.303·(1.75e-5 + 0.025), about 0.058, with
    // the Kw term negligible.
    const double beta = buffercapacity(M, daviesgamma(M, 1), double(M.ka(1, 1)), 1);
    // The concentration and the pH 4.76 in the text are typed by hand, -log 1.75e-5 = 4.757; only
    // the capacity comes from the calculation. Another acid in the example needs all of them
    // changed.
    p.bullet(QStringLiteral("β is largest near pH = pKa, where the acid term reaches 2.303 C/4 = "
                            "0.576 C: %1 mol/L per pH unit for 0.1 mol/L acetic acid at pH 4.76.")
                 .arg(QString::number(beta, 'f', 3)));
    p.bullet("Water itself buffers at the ends of the scale: there the [H⁺] and Kw/[H⁺] terms "
             "dominate.");
    p.bullet("A buffer resists pH change best within about one unit of its pKa.");
    p.bullet("With activity corrections Kw and the Kai are the constants for concentrations "
             "(see Ionic strength). On a titration plotted against mL of titrant, C is the "
             "analyte diluted by the titrant, C·V0/(V0 + V).");
    return p.finish();
}

QImage deltapage()
{
    Page p;
    p.title("Metal ligand delta fractions");
    p.text(
        "A metal ion M binds up to n ligands L step by step (charges left out), with the stepwise "
        "formation constants K1 … Kn and the overall constants β:");
    p.equation(seq({ c("M"), t(" + "), c("L"), t(" ⇌ "), c("ML"), t("      "), vs("K", "1"),
        t(" = "), frac(conc("ML"), seq({ conc("M"), conc("L") })), t("      "), vs("β", "i"),
        t(" = "), vs("K", "1"), vs("K", "2"), t(" ⋯ "), vs("K", "i") }));
    p.text("The fraction δi of the metal present as MLi depends only on the free ligand "
           "concentration:");
    // All the fractions share one denominator, whose leading 1 stands for the bare metal. That is
    // why δ0 has the numerator 1 and why the sum over i is exactly 1.
    p.equation(seq({ vs("δ", "i"), t(" = "),
        frac(seq({ vs("β", "i"), sup(conc("L"), v("i")) }),
            seq({ t("1 + "), vs("β", "1"), conc("L"), t(" + "), vs("β", "2"),
                sup(conc("L"), t("2")), t(" + ⋯ + "), vs("β", "n"), sup(conc("L"), v("n")) })),
        t("      "), vs("δ", "0"), t(" = "), frac(t("1"), t("1 + ⋯")) }));
    p.equation(seq({ conc("MLi"), t(" = "), vs("δ", "i"), sp(), vs("C", "M"), t("      "), v("n̄"),
        t(" = Σ "), v("i"), sp(), vs("δ", "i"), t("   (ligands bound per metal)") }));
    p.bullet("The fractions add up to 1; they are plotted against pL = −log[L].");
    // Setting βi[L]^i equal to βi+1[L]^(i+1) gives [L] = βi/βi+1, and the ratio of neighbouring
    // overall constants is the stepwise constant Ki+1.
    p.bullet("Where δi = δi+1 the free ligand is [L] = 1/Ki+1, so pL = log Ki+1.");
    p.heading("Ligands that are also bases");
    p.text(
        "When the ligand takes up protons, only the fraction αL (the alpha fraction of its fully "
        "deprotonated form) of the ligand not bound to the metal is free L. At a fixed pH this "
        "gives "
        "the conditional constants K′ = K·αL.");
    return p.finish();
}

QImage redoxpage()
{
    Page p;
    p.title("Redox fractions");
    p.text(
        "For the half reaction Ox + n e⁻ ⇌ Red the Nernst equation at 25 °C gives the ratio of the "
        "two forms at the potential E:");
    // One exponent used in both equations below, so the ratio and the fraction cannot drift apart.
    // For n = 1 and E one step of 0.05916 V above E°, it is 1: the ratio [Ox]/[Red] is 10 and the
    // reduced fraction 1/11.
    const Node power = seq({ v("n"), t("("), v("E"), t(" − "), v("E°"), t(")/0.05916") });
    p.equation(seq({ v("E"), t(" = "), v("E°"), t(" − "), frac(t("0.05916"), v("n")), t(" log "),
        frac(t("[Red]"), t("[Ox]")), t("      "), frac(t("[Ox]"), t("[Red]")), t(" = "),
        sup(t("10"), power) }));
    p.equation(seq({ sub(t("fraction"), t("Red")), t(" = "),
        frac(t("1"), seq({ t("1 + "), sup(t("10"), power) })), t("      "),
        sub(t("fraction"), t("Ox")), t(" = 1 − "), sub(t("fraction"), t("Red")) }));
    p.heading("Several oxidation states");
    p.text("For the states S0 (most reduced) to Sk, linked by the couples Sj/Sj−1 with nj "
           "electrons and "
           "standard potentials E°j, every ratio follows the same rule, and the fractions are the "
           "products "
           "of the ratios scaled to add up to 1:");
    // The 1 in the denominator stands for S0, and each further term multiplies in one more ratio,
    // so the most oxidised state Sk has the full product as its numerator. With one couple this is
    // r/(1 + r), the oxidised fraction of the two-state case above.
    p.equation(
        seq({ vs("r", "j"), t(" = "),
            frac(seq({ t("["), vs("S", "j"), t("]") }), seq({ t("["), vs("S", "j−1"), t("]") })),
            t(" = "),
            sup(t("10"),
                seq({ vs("n", "j"), t("("), v("E"), t(" − "), vs("E°", "j"), t(")/0.05916") })),
            t("      "), sub(t("fraction"), sub(t("S"), t("k"))), t(" = "),
            frac(seq({ vs("r", "1"), vs("r", "2"), t(" ⋯ "), vs("r", "k") }),
                seq({ t("1 + "), vs("r", "1"), t(" + "), vs("r", "1"), vs("r", "2"),
                    t(" + ⋯") })) }),
        30);
    // The protons stand on the side of Ox, so [H⁺]^m enters the Nernst logarithm and contributes
    // -m·pH, divided by n like the rest. With m = n the shift is 0.05916 V per pH unit.
    p.text("When protons take part, Ox + m H⁺ + n e⁻ ⇌ Red, E° is replaced by the formal potential "
           "E°′ = E° − 0.05916 (m/n) pH.");
    return p.finish();
}

QImage ehphpage()
{
    Page p;
    p.title("E vs pH (Pourbaix) diagrams");
    p.text("A Pourbaix diagram shows which species of an element predominates (or, for a solid, is "
           "stable) "
           "at each potential E and pH. Every boundary is one half reaction:");
    p.equation(seq({ v("a"), t(" Ox + "), v("m"), sp(), c("H+"), t(" + "), v("n"), sp(), c("e-"),
        t(" ⇌ "), v("b"), t(" Red + "), v("w"), sp(), c("H2O") }));
    // The proton term is split off from the logarithm so that the slope against pH can be read
    // directly. Water does not appear because its activity is taken as 1.
    p.equation(seq({ v("E"), t(" = "), v("E°"), t(" − "), frac(t("0.05916"), v("n")), t(" log "),
        frac(sup(t("[Red]"), v("b")), sup(t("[Ox]"), v("a"))), t(" − 0.05916 "),
        frac(v("m"), v("n")), t(" pH") }));
    p.bullet("Between two dissolved species with a = b, at equal concentrations, the boundary is a "
             "line of "
             "slope −0.05916·m/n volt per pH unit; without protons (m = 0) it is horizontal.");
    p.bullet("An acid-base boundary moves no electrons: it is vertical, at pH = pKa.");
    p.bullet("A boundary with a solid depends on the total concentration of the dissolved species "
             "chosen "
             "for the diagram.");
    p.heading("The stability of water");
    // Here m = n = 4, and in the hydrogen line m = n = 2, so both limits have the slope -0.05916
    // and stay 1.229 V apart at every pH. At pH 7 they lie at 0.815 V and -0.414 V.
    p.equation(seq({ c("O2"), t(" + 4"), c("H+"), t(" + 4"), c("e-"), t(" ⇌ 2"), c("H2O"),
        t("      "), v("E"), t(" = 1.229 − 0.05916 pH") }));
    p.equation(seq({ t("2"), c("H+"), t(" + 2"), c("e-"), t(" ⇌ "), c("H2"), t("      "), v("E"),
        t(" = −0.05916 pH") }));
    p.text("with the gases at 1 bar. Water is stable between the two lines; a species whose region "
           "lies "
           "outside them oxidises or reduces water.");
    return p.finish();
}

QImage cyclicpage()
{
    Page p;
    p.title("Cyclic voltammetry");
    p.text("The potential of the working electrode is swept at the scan rate v (V/s) from a start "
           "value to a "
           "switching potential and back, and the current is recorded. The simulation follows one "
           "or two "
           "successive electron transfers:");
    p.equation(seq({ c("A"), t(" + "), vs("n", "1"), sp(), c("e-"), t(" ⇌ "), c("B"), t("  ("),
        vs("E°", "1"), t(")      "), c("B"), t(" + "), vs("n", "2"), sp(), c("e-"), t(" ⇌ "),
        c("C"), t("  ("), vs("E°", "2"), t(")") }));
    p.heading("Diffusion");
    p.equation(seq({ frac(t("∂c"), t("∂t")), t(" = "), v("D"), sp(),
        frac(seq({ sup(t("∂"), t("2")), t("c") }), seq({ t("∂"), sup(v("x"), t("2")) })) }));
    p.text("is solved with finite differences: the solution next to the electrode is cut into thin "
           "layers, "
           "and each time step moves material between neighbouring layers.");
    p.heading("Electron transfer (Butler–Volmer)");
    // The signs of the two exponents set the direction: below E° the forward rate, the reduction,
    // grows and the backward rate falls. At E = E° both exponentials are 1 and both rates equal
    // k°.
    p.equation(seq({ vs("k", "f"), t(" = "), v("k°"), t(" exp("), t("−"),
                   frac(seq({ v("α"), v("n"), v("F"), t("("), v("E"), t(" − "), v("E°"), t(")") }),
                       seq({ v("R"), v("T") })),
                   t(")      "), vs("k", "b"), t(" = "), v("k°"), t(" exp("),
                   frac(seq({ t("(1 − "), v("α"), t(")"), v("n"), v("F"), t("("), v("E"), t(" − "),
                            v("E°"), t(")") }),
                       seq({ v("R"), v("T") })),
                   t(")") }),
        30);
    // Written with the forward term first, so a reduction gives a positive current, the convention
    // the next paragraph states. Swapping the terms would contradict that text.
    p.equation(seq({ v("i"), t(" = "), v("n"), v("F"), v("A"), t(" ("), vs("k", "f"), sp(),
        vs("C", "Ox"), t("(0, "), v("t"), t(") − "), vs("k", "b"), sp(), vs("C", "Red"), t("(0, "),
        v("t"), t("))") }));
    // The simulation's own constants: T = 293 K and a transfer coefficient of 0.5.
    const double fRT = 96485.33212 / (8.314462618 * 293.0); // F/RT, 1/V
    // With T = 293 K the inserted values are 39.61 V⁻¹ and 56 mV. The peak distance is 2.218·RT/F,
    // so it moves with the temperature used for fRT; the 0.5 and 293 in the sentence are typed by
    // hand and must follow that line.
    p.text(QStringLiteral(
        "The simulation takes α = 0.5 and T = 293 K (F/RT = %1 V⁻¹); k° is the electron-transfer "
        "rate ke of the dialog (cm/s). In i a reduction counts positive; the IUPAC axes of the "
        "plot turn the sign. A fast "
        "couple (large k°) behaves reversibly: its peaks lie about %2/n mV apart and the peak "
        "current follows the Randles–Ševčík equation")
               .arg(QString::number(fRT, 'f', 2), QString::number(2.218 / fRT * 1000.0, 'f', 0)));
    // The number is computed from the same fRT as the text above, giving 2.71 at 293 K. It is
    // divided by 1e5 because the factor 10⁵ is printed as a separate piece; the two belong
    // together. The power n^(3/2) is the n of nF times the square root of the n inside the
    // bracket.
    p.equation(seq({ vs("i", "p"), t(" = 0.4463 "), v("n"), v("F"), v("A"), v("C"), sp(),
        sup(t("("), t("")), v("n"), v("F"), v("v"), v("D"), t("/"), v("R"), v("T"),
        sup(t(")"), t("1/2")),
        t(QStringLiteral(" = %1 × ").arg(0.4463 * 96485.33212 * std::sqrt(fRT) / 1e5, 0, 'f', 2)),
        sup(t("10"), t("5")), sp(), sup(v("n"), t("3/2")), sp(), v("A"), sp(),
        sup(v("D"), t("1/2")), sp(), v("C"), sp(), sup(v("v"), t("1/2")) }));
    p.text("(ip in A, A in cm², D in cm²/s, C in mol/cm³, v in V/s). A slow couple moves the peaks "
           "apart. A chemical reaction that removes the product (first-order rate constant kc of "
           "the dialog, s⁻¹, half-life (ln 2)/kc) weakens the return peak.");
    return p.finish();
}

// hx and alx3 are the fractions of the sites held by hydrogen and aluminium; c is the decimal
// logarithm of [Ca²⁺]/[H⁺]², not a concentration.
struct BaseSaturationExample {
    double hx, alx3, c;
};

// The calculator's closed form: HX^3 + p HX - p (1 - S0) = 0, Cardano's root.
BaseSaturationExample basesaturation(double logk1, double logk2, double logk3, double s0)
{
    // The order is KH/Al, KAl/Ca, KH/Ca, as logarithms, then the base saturation as a fraction. s0
    // must lie strictly between 0 and 1: at 0 the logarithm for c is taken of zero, and at 1 both
    // acid fractions vanish and c has no finite value.
    const double k1 = std::pow(10.0, logk1), k2 = std::pow(10.0, logk2), k3 = std::pow(10.0, logk3);
    // Putting [Al³⁺] and [Ca²⁺] from the first and third constants into the second cancels both
    // [H⁺] and s0 and leaves AlX3 = HX³/p. For the peat example p = 10^((13.86 - 0.98 - 13)/2) =
    // 10^-0.06 = 0.871.
    const double p = std::sqrt(std::pow(k3, 3) / k2 / (k1 * k1));
    // With this q the equation has the standard form x³ + p·x + q = 0. q is negative for s0 below
    // 1; in the example it is -0.435.
    const double q = (s0 - 1) * p;
    // Because p is positive, the cubic rises everywhere and has one real root, and the square root
    // is of a positive number larger than |q/2|. So u is above 0 and the division in the next line
    // is defined. In the example u = 0.369.
    const double u = std::cbrt(q / 2 + std::sqrt(q * q / 4 + p * p * p / 27));
    // The two cube roots of the formula multiply to p/3, so the second is had by division instead
    // of another cbrt. In the example this is 0.786 - 0.369 = 0.417.
    const double hx = p / 3 / u - u;
    // The site balance supplies aluminium as what hydrogen and calcium leave over: 1 - 0.5 - 0.417
    // = 0.083 in the example.
    const double alx3 = 1 - s0 - hx;
    // The second constant solved for [Ca²⁺] with [Al³⁺] = k1·[H⁺]³: the cube root leaves [H⁺]² as
    // a factor, and c is the logarithm of the rest, 5.079 in the example.
    const double c = std::log10(std::cbrt(k1 * k1 * k2 * std::pow(s0, 3) / (alx3 * alx3)));
    return { hx, alx3, c };
}

// Used twice, by the Base saturation page and by the eqnCaPNG picture, so an edit here changes
// both. In the small picture another or a longer line may also make drawfitted choose a smaller
// size.
std::vector<Node> exchangeequations()
{
    return {
        seq({ vs("K", "H/Al"), t(" = "), frac(conc("Al+3"), sup(H(), t("3"))) }),
        seq({ vs("K", "Al/Ca"), t(" = "),
            frac(seq({ sup(t("(AlX₃)"), t("2")), sup(conc("Ca+2"), t("3")) }),
                seq({ sup(t("(CaX₂)"), t("3")), sup(conc("Al+3"), t("2")) })) }),
        seq({ vs("K", "H/Ca"), t(" = "),
            frac(seq({ sup(t("(HX)"), t("2")), conc("Ca+2") }),
                seq({ t("(CaX₂)"), sup(H(), t("2")) })) }),
        seq({ t("(HX) + (AlX₃) + (CaX₂) = 1") }),
    };
}

QImage basesaturationpage()
{
    Page p;
    p.title("Base saturation");
    p.text("The exchange sites X of a soil hold hydrogen, aluminium and calcium as HX, AlX3 and "
           "CaX2. The base "
           "saturation is the fraction of the sites held by calcium, (CaX2); the three fractions "
           "add up to 1. "
           "The calculator relates them to the soil solution with three constants:");
    for (const Node& n : exchangeequations())
        p.equation(n);
    p.text("Eliminating [Al³⁺] and [Ca²⁺] leaves a cubic equation for (HX), which the calculator "
           "solves in "
           "closed form (Cardano):");
    // The p shown here is the one basesaturation computes, and the cubic is AlX3 = HX³/p joined
    // with the site balance. The equation and the function have to be changed together.
    p.equation(seq({ sup(t("(HX)"), t("3")), t(" = "), v("p"), t(" (1 − (CaX₂) − (HX))      "),
        v("p"), t(" = "),
        root(frac(sup(vs("K", "H/Ca"), t("3")),
            seq({ vs("K", "Al/Ca"), sp(), sup(vs("K", "H/Al"), t("2")) }))) }));
    // This is the printed counterpart of c in basesaturation; the cube root covers the whole
    // fraction, as the cbrt does there.
    p.equation(seq({ conc("Ca+2"), t(" = "), sup(t("10"), v("c")), sp(), sup(H(), t("2")),
        t("      "), v("c"), t(" = log "),
        sup(seq({ t("("),
                frac(seq({ sup(vs("K", "H/Al"), t("2")), sp(), vs("K", "Al/Ca"), sp(),
                         sup(t("(CaX₂)"), t("3")) }),
                    sup(t("(AlX₃)"), t("2"))),
                t(")") }),
            t("1/3")) }));
    // The arguments repeat the numbers typed into the text below. They give (HX) = 0.417, (AlX3) =
    // 0.083 and the exponent 5.079.
    const BaseSaturationExample e = basesaturation(6.5, 0.98, 4.62, 0.5);
    p.heading("Example: peat soil, O horizon");
    p.text(QStringLiteral(
        "log KH/Al = 6.5, log KAl/Ca = 0.98, log KH/Ca = 4.62 and a base saturation of 0.5 "
        "give (HX) = %1, (AlX3) = %2 and [Ca²⁺] = 10^%3 [H⁺]².")
               .arg(QString::number(e.hx, 'f', 3), QString::number(e.alx3, 'f', 3),
                   QString::number(e.c, 'f', 3)));
    p.text("Enter the base saturation as a decimal fraction (0.5), not in percent.");
    return p.finish();
}

QImage ionicstrengthpage()
{
    Page p;
    p.title("Ionic strength");
    p.text("The ionic strength of a solution counts every ion i by its concentration ci (mol/L) "
           "and the square "
           "of its charge zi:");
    p.equation(seq({ v("I"), t(" = "), frac(t("1"), t("2")), t(" Σ "), vs("c", "i"), sp(),
        sup(vs("z", "i"), t("2")) }));
    p.text("For example 0.1 mol/L NaCl has I = 0.1, and 0.1 mol/L MgCl2 has I = ½(0.1·4 + 0.2·1) = "
           "0.3.");
    p.heading("Activity coefficients (Davies)");
    // The same equation is built a second time in main for the daviesPNG picture; a changed
    // coefficient has to be entered in both places.
    p.equation(seq({ t("log "), vs("f", "z"), t(" = −"), sup(v("z"), t("2")), t(" ("),
        frac(seq({ t("0.51 "), root(v("I")) }), seq({ t("1 + "), root(v("I")) })), t(" − 0.15 "),
        v("I"), t(")") }));
    M = Module1 {};
    // Starting from a fresh model keeps the settings of bufferpage, which turns activity off for
    // the same series, from reaching this example.
    startvalues(M);
    M.activity(1) = 1;
    M.ionicstrength(1) = 0.1f;
    // Takes only the series number: it works on the shared model and leaves its coefficients in
    // gamma. So it must run after the flag and the ionic strength are set and before the text
    // reads them.
    davies(1);
    // By the equation above, at I = 0.1 the bracket is 0.1225 - 0.015 = 0.1075, which gives about
    // 0.78, 0.37 and 0.11 for charges 1, 2 and 3: the exponent grows with the square of the
    // charge.
    p.text(QStringLiteral(
        "The activity of an ion is a = f·c. At I = 0.1: f1 = %1, f2 = %2, f3 = %3. The equation "
        "holds up to an ionic strength of about 0.5 mol/L.")
               .arg(QString::number(M.gamma(1), 'f', 3), QString::number(M.gamma(2), 'f', 3),
                   QString::number(M.gamma(3), 'f', 3)));
    p.heading("Constants in terms of concentrations");
    p.text(
        "The program does not compute the ionic strength: it takes the value you enter (check f in "
        "the "
        "dialog) and turns each thermodynamic constant K° into the constant for concentrations:");
    p.equation(seq({ c("HA"), t(" ⇌ "), c("H+"), t(" + "), c("A-"), t("      "), vs("K", "a"),
        t(" = "), frac(seq({ H(), conc("A-") }), conc("HA")), t(" = "), v("K°"), sp(),
        frac(sub(v("f"), c("HA")), seq({ sub(v("f"), c("H+")), sp(), sub(v("f"), c("A-")) })) }));
    p.text("Each constant is divided by the activity coefficients of its products and multiplied "
           "by those of "
           "its reactants; a neutral species has f = 1.");
    return p.finish();
}

QImage frostpage()
{
    Page p;
    p.title("Frost oxidation state diagrams");
    p.text("A Frost diagram plots, for each oxidation state N of an element, the volt-equivalent "
           "N·E° of the "
           "species against N, where E° is the standard potential of the couple that reduces it to "
           "the "
           "element (N = 0). Along a path of couples the volt-equivalents add up:");
    p.equation(seq({ v("N"), v("E°"), t("(N) = Σ "), vs("n", "j"), sp(), vs("E°", "j"), t("      "),
        v("E°"), t("(couple) = "),
        frac(seq({ v("N"), sub(v("E°"), t("2")), t(" − "), v("N"), sub(v("E°"), t("1")) }),
            seq({ vs("N", "2"), t(" − "), vs("N", "1") })) }));
    // Each couple passed on the way up adds its own proton term, so the shifts accumulate along
    // the path just as the potentials do. At pH 0 every term is zero and the example below needs
    // none of them.
    p.text("Away from pH 0 the program adds the protons of each couple: a half reaction that takes "
           "up m protons moves its volt-equivalent by −0.05916·m·pH (volts, 25 °C), so the points "
           "are");
    p.equation(seq({ v("N"), v("E"), t("(N) = Σ ("), vs("n", "j"), sp(), vs("E°", "j"),
        t(" − 0.05916 "), vs("m", "j"), t(" pH)") }));
    p.bullet(
        "The slope of the line joining two species is the potential of their couple at that pH.");
    p.bullet("The lowest point is the most stable state; steep lines mean strong oxidants.");
    p.bullet("A species above the line joining its two neighbours disproportionates.");
    p.heading("Example: manganese in acid (pH 0)");

    // Couples and volt-equivalents (V) from the element upward.
    struct Point {
        // Oxidation state, the horizontal position; the axis holds 0 to 7.
        int n;
        // Volt-equivalent in volts, the sum of electrons times potential over the couples from the
        // element up to this state.
        double ve;
        // Plain text in the dialogs' notation, sign before digits; it is formatted when the label
        // is drawn.
        const char* name;
    };
    // Each value builds on the one before, adding electrons times potential, so a changed
    // potential shifts every higher state. The chain runs -2.36, -0.85, 0.10, 4.62 and 5.18 V. The
    // factor 2 stands where a couple passes two electrons.
    const double mn2 = 2 * -1.18; // Mn+2/Mn, -1.18 V
    const double mn3 = mn2 + 1.51; // Mn+3/Mn+2
    const double mno2 = mn3 + 0.95; // MnO2/Mn+3
    const double mno4_2 = mno2 + 2 * 2.26; // MnO4-2/MnO2
    const double mno4 = mno4_2 + 0.56; // MnO4-/MnO4-2
    // Kept in rising order of oxidation state, because the line below joins each point to the one
    // before it in the array.
    const Point pts[] = { { 0, 0.0, "Mn" }, { 2, mn2, "Mn+2" }, { 3, mn3, "Mn+3" },
        { 4, mno2, "MnO2" }, { 6, mno4_2, "MnO4-2" }, { 7, mno4, "MnO4-" } };

    QPainter& g = p.painter();
    // The plot hangs from the page's current position, read once here. Everything below is placed
    // relative to x0 and y0, and the page's own position stays put until it is moved on after the
    // drawing.
    const double x0 = p.left() + 110, y0 = p.y() + 20, w = 640, h = 380;
    auto X = [&](double n) { return x0 + n / 7.0 * w; };
    // Picture coordinates grow downwards, so the top value 6 maps to y0 and -3 to y0 + h; 9 is the
    // span between them. The points, from -2.36 to 5.18, fit inside. Another range needs the 6,
    // the 9 and the tick loop changed together.
    auto Y = [&](double ve) { return y0 + (6.0 - ve) / 9.0 * h; }; // -3..+6 V
    g.setPen(QPen(QColor(1, 1, 1), 1.5));
    g.drawRect(QRectF(x0, y0, w, h));
    g.setFont(sansfont(16));
    for (int n = 0; n <= 7; ++n) {
        g.drawLine(QPointF(X(n), y0 + h), QPointF(X(n), y0 + h + 6));
        g.drawText(QRectF(X(n) - 20, y0 + h + 8, 40, 20), Qt::AlignCenter, QString::number(n));
    }
    for (int ve = -3; ve <= 6; ++ve) {
        g.drawLine(QPointF(x0 - 6, Y(ve)), QPointF(x0, Y(ve)));
        // Negative labels are put together with a true minus sign, as in the text of the pages,
        // since QString::number would write a hyphen.
        g.drawText(QRectF(x0 - 50, Y(ve) - 10, 40, 20), Qt::AlignRight | Qt::AlignVCenter,
            ve < 0 ? QStringLiteral("−%1").arg(-ve) : QString::number(ve));
    }
    g.drawText(
        QRectF(x0, y0 + h + 30, w, 22), Qt::AlignCenter, QStringLiteral("Oxidation state N"));
    // The painter is the page's own, so the move and the turn for the vertical title must be
    // undone; without the restore the curve and all later text would be drawn sideways.
    g.save();
    // The origin goes to the middle of the title before the turn, so the text box centred on (0,
    // 0) rotates in place and reads upwards along the axis.
    g.translate(x0 - 70, y0 + h / 2);
    g.rotate(-90);
    g.drawText(QRectF(-100, -12, 200, 24), Qt::AlignCenter, QStringLiteral("N·E°, V"));
    g.restore();
    g.setPen(QPen(QColor(0, 0, 255), 2.5));
    // Starts at 1 because each pass looks back one point: six points give five segments. The dots
    // are drawn in a later loop so that they cover the joints.
    for (std::size_t i = 1; i < std::size(pts); ++i)
        g.drawLine(QPointF(X(pts[i - 1].n), Y(pts[i - 1].ve)), QPointF(X(pts[i].n), Y(pts[i].ve)));
    for (const Point& pt : pts) {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(255, 0, 0));
        g.drawEllipse(QPointF(X(pt.n), Y(pt.ve)), 6, 6);
        // Takes the red fill off again before the label, so it is not left on the shared painter
        // for later shapes.
        g.setBrush(Qt::NoBrush);
        p.math().draw(c(pt.name), X(pt.n) + 10, Y(pt.ve) - 10, 18);
    }
    // Moves the page's position below the axis title, whose box ends 52 under the frame. Without
    // this the next paragraph would be written over the plot.
    p.y() = y0 + h + 60;
    // The inserted values make the slope (5.18 - (-2.36))/5 = 1.51 V; 5 is the difference of the
    // states 7 and 2. The potentials in the sentence are typed by hand and have to match the
    // constants above. The hyphen of the negative number is replaced to match the other minus
    // signs.
    p.text(QStringLiteral(
        "From E°(Mn²⁺/Mn) = −1.18, E°(Mn³⁺/Mn²⁺) = 1.51, E°(MnO2/Mn³⁺) = 0.95, "
        "E°(MnO4²⁻/MnO2) = 2.26 and E°(MnO4⁻/MnO4²⁻) = 0.56 V. The line from Mn²⁺ to MnO4⁻ "
        "has the slope (%1 − (%2))/5 = %3 V = E°(MnO4⁻/Mn²⁺). Mn³⁺ and MnO4²⁻ lie above the "
        "lines joining their neighbours: both disproportionate in acid.")
               .arg(QString::number(mno4, 'f', 2), QString::number(mn2, 'f', 2).replace(u'-', u'−'),
                   QString::number((mno4 - mn2) / 5, 'f', 2)));
    return p.finish();
}

QImage chemdrawpage()
{
    Page p;
    p.title("ChemDraw labelling");
    p.text("Species names in the dialogs are typed as plain text and drawn with chemical "
           "formatting: digits "
           "become subscripts, and a sign with the digits after it becomes the charge, raised. "
           "What you "
           "type (left) and what the program draws (middle):");
    p.chemrow("H2SO4", "digits lowered");
    p.chemrow("SO4-2", "sign and digits raised: the charge");
    p.chemrow("Fe+3", "");
    p.chemrow("NH4+", "a sign alone: charge 1");
    p.chemrow("Cu(NH3)4+2", "");
    p.chemrow(":Total H2A", "a leading colon: all plain");
    // The doubled backslash is one character in the name, and one is what the user types.
    p.chemrow("\\pH2 H2O", "a backslash: that word plain");
    p.chemrow("0.1 M HCl", "a number with a point stays plain");
    p.space(12);
    p.text("The charge of a species is read back from its name in the same way: \"Fe+3\" has the "
           "charge 3, "
           "\"SO4-2\" the charge −2 and \"NH4+\" the charge 1; a name without a sign is neutral. "
           "Write the "
           "charge after the formula, sign first, as in these examples.");
    return p.finish();
}

// log K of 1:1 EDTA complexes, 20 °C, ionic strength 0.1 mol/L.
const std::vector<QStringList> edtarows {
    { "Ag+", "7.32" },
    { "Mg+2", "8.79" },
    { "Ca+2", "10.69" },
    { "Sr+2", "8.73" },
    { "Ba+2", "7.86" },
    { "Mn+2", "13.87" },
    { "Fe+2", "14.33" },
    { "Co+2", "16.31" },
    { "Ni+2", "18.62" },
    { "Cu+2", "18.80" },
    { "Zn+2", "16.50" },
    { "Cd+2", "16.46" },
    { "Hg+2", "21.8" },
    { "Pb+2", "18.04" },
    { "Al+3", "16.13" },
    { "Fe+3", "25.1" },
    { "V+3", "25.9" },
    { "Th+4", "23.2" },
};

// Overall log beta of ammine complexes, 25 °C.
const std::vector<QStringList> ammonarows {
    { "Ag+", "3.31", "7.23", "", "", "", "" },
    { "Cu+2", "4.04", "7.47", "10.27", "11.75", "", "" },
    { "Ni+2", "2.72", "4.89", "6.55", "7.67", "8.34", "8.31" },
    { "Zn+2", "2.37", "4.81", "7.31", "9.46", "", "" },
    { "Cd+2", "2.55", "4.56", "5.90", "6.74", "", "" },
};

void edtatable(Page& p)
{
    p.heading("EDTA (Y⁴⁻): log Kf of MY");
    p.text("M + Y ⇌ MY, Kf = [MY]/([M][Y⁴⁻]); 20 °C, ionic strength 0.1 mol/L.");
    // Two pairs of columns side by side.
    const std::size_t half = (edtarows.size() + 1) / 2;
    // The list is read down and not across: with 18 ions half is 9, so row 0 holds entry 0 (Ag+)
    // and entry 9 (Cu+2).
    std::vector<QStringList> rows;
    for (std::size_t i = 0; i < half; ++i) {
        // A copy, since the second pair of cells is appended to it and the source table is
        // constant.
        QStringList row = edtarows[i];
        // With an odd count the left half is one longer, and its last row then has no partner: 19
        // ions would give half = 10 and entry 9 alone. The test keeps the index inside the table.
        if (i + half < edtarows.size())
            row << edtarows[i + half];
        rows.push_back(row);
    }
    // Headings and widths go by column, four of each. The closing list holds the indices of the
    // columns with ion names, here 0 and 2, and only 0 in the ammonia table.
    p.table(
        { "Metal ion", "log Kf", "Metal ion", "log Kf" }, rows, { 180, 220, 180, 160 }, { 0, 2 });
}

void ammoniatable(Page& p)
{
    p.heading("Ammonia: overall log β of M(NH3)n");
    p.text("βn = [M(NH3)n]/([M][NH3]ⁿ) = K1·K2·…·Kn; 25 °C.");
    p.table({ "Metal ion", "log β1", "log β2", "log β3", "log β4", "log β5", "log β6" }, ammonarows,
        { 160, 110, 110, 110, 110, 110, 110 }, { 0 });
}

QImage kftablepage(int part)
{
    Page p;
    // Part 0 is the whole table on one page; 1 and 2 are its halves, numbered in the title.
    p.title(
        part == 0 ? QStringLiteral("Kf Table") : QStringLiteral("Kf Table (%1 of 2)").arg(part));
    // Each test excludes the other half's number instead of naming its own, so part 0 passes both
    // and gets both tables.
    if (part != 2)
        edtatable(p);
    if (part != 1)
        ammoniatable(p);
    // The tables list overall constants for ammonia while the dialog takes stepwise ones, hence
    // the instruction. For Ag+ it gives log K1 = 3.31 and log K2 = 7.23 - 3.31 = 3.92.
    p.text("Values from the literature differ by a few tenths with temperature and ionic strength. "
           "Enter "
           "the stepwise constants in the metal-ligand dialog: log K1 = log β1, log K2 = log β2 − "
           "log β1, and so "
           "on.");
    return p.finish();
}

// ---- pictures with three representations ----

void threepictures(
    const QString& name, QSize size, const std::function<void(QPainter&)>& draw, bool transparent)
{
    // The drawing is repeated at each scale rather than enlarged, so lines and letters stay sharp.
    // A size of 222 x 70 gives pictures of 222 x 70, 444 x 140 and 666 x 210 pixels.
    for (int factor : { 1, 2, 3 }) {
        QImage image(size * factor, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so the ground must be filled even where the result is
        // to be transparent.
        image.fill(transparent ? Qt::transparent : Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Lets the callback work in the units of size at every factor; it never learns which of
        // the three it is drawing.
        p.scale(factor, factor);
        draw(p);
        // Finishes the painting before the image is read; the painter would otherwise still be
        // active on it while save runs.
        p.end();
        // The plain name is for the single size, and the suffixes @2x and @3x follow Qt's naming
        // for high-resolution variants, so they are not free to change.
        save(image,
            factor == 1 ? name + ".png" : QStringLiteral("%1@%2x.png").arg(name).arg(factor));
    }
}

void drawicon(QPainter& p)
{
    // A conical flask with a titration curve rising through it.
    QPainterPath flask;
    // Coordinates are for a 64 x 64 square, the size main passes for this picture. The two
    // quadratic curves round the corners of the base.
    flask.moveTo(25, 6);
    flask.lineTo(39, 6);
    flask.lineTo(39, 22);
    flask.lineTo(56, 54);
    flask.quadTo(58, 59, 52, 59);
    flask.lineTo(12, 59);
    flask.quadTo(6, 59, 8, 54);
    flask.lineTo(25, 22);
    flask.closeSubpath();
    QPainterPath liquid;
    // The surface lies on the flask's walls: at y = 36 the left wall is at 25 - 17·14/32 = 17.6
    // and the right one at 46.4. From there the path repeats the lower part of the flask, so a
    // changed outline needs the same change here.
    liquid.moveTo(17.5, 36);
    liquid.lineTo(46.5, 36);
    liquid.lineTo(56, 54);
    liquid.quadTo(58, 59, 52, 59);
    liquid.lineTo(12, 59);
    liquid.quadTo(6, 59, 8, 54);
    liquid.closeSubpath();
    // White glass first, then the liquid, then the outline over both, so its stroke covers the
    // edges of the fills.
    p.fillPath(flask, QColor(255, 255, 255));
    p.fillPath(liquid, QColor(128, 128, 255));
    p.setPen(QPen(QColor(0, 0, 128), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flask);
    p.drawLine(QPointF(22, 6), QPointF(42, 6));
    QPainterPath curve;
    curve.moveTo(4, 50);
    // The two curves meet at (32, 32), and the control points on either side, (30, 46) and (34,
    // 18), lie on one line through it, so the steep part passes without a kink.
    curve.cubicTo(26, 48, 30, 46, 32, 32);
    curve.cubicTo(34, 18, 38, 16, 60, 14);
    p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve);
}

// Draws the lines as one centred block, at the given size or the largest smaller one that fits.
// Nothing is drawn until a size is accepted, so the trial passes only measure.
void drawfitted(QPainter& p, QSize area, const std::vector<Node>& lines, double size)
{
    EquationPainter math(p);
    for (;;) {
        double height = 0, width = 0;
        for (const Node& n : lines) {
            // Every line brings its height and a gap of 0.3 of the size, the last line too, so the
            // total holds one gap more than there are spaces between lines.
            const Extent e = math.measure(n, size);
            height += e.ascent + e.descent + 0.3 * size;
            width = std::max(width, e.width);
        }
        // Fitting leaves at least 4 free at each side and 2 above and below: an area of 222 x 70
        // takes a block of at most 214 x 66. At size 6 or less the block is drawn whether it fits
        // or not, which also guarantees that the loop ends.
        if ((width <= area.width() - 8 && height <= area.height() - 4) || size <= 6) {
            // Half of the surplus gap goes above the first line and the other half stays below the
            // last, which keeps the visible block centred.
            double y = (area.height() - height) / 2 + 0.15 * size;
            for (const Node& n : lines) {
                const Extent e = math.measure(n, size);
                // y is the baseline when the line is drawn: it goes down by the ascent first, then
                // by the descent and the gap to the top of the next line. The measures must come
                // from the same size as the drawing.
                y += e.ascent;
                math.draw(n, (area.width() - e.width) / 2, y, size);
                y += e.descent + 0.3 * size;
            }
            return;
        }
        // Smaller by half a unit, then everything is measured again, since heights and widths both
        // depend on the size.
        size -= 0.5;
    }
}

// ---- the beep: a short 880 Hz tone, 16-bit mono PCM ----

bool writebeep(const QString& path)
{
    const int rate = 22050;
    // Multiplied before the division, because 12 / 100 alone is 0 in whole numbers: 22050 · 12 /
    // 100 = 2646 samples.
    const int samples = rate * 12 / 100; // 0.12 s
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // 5 ms rise and fall, so the tone starts and stops without a click.
        const double edge = std::min({ 1.0, t / 0.005, (double(samples - i) / rate) / 0.005 });
        // The factor 0.4 holds the peak at about 13107, well within 16 bits, so the rounding
        // cannot overflow the sample.
        const auto s = qint16(std::lround(0.4 * 32767 * edge * std::sin(2 * M_PI * 880 * t)));
        // Low byte first, as the WAV format stores samples, whatever the byte order of the machine
        // that runs the build.
        data.append(char(s & 0xff));
        data.append(char((s >> 8) & 0xff));
    }
    // Writes the lowest byte first, like the samples; the header's sizes and rates have to be in
    // this order too.
    auto u32 = [](QByteArray& b, quint32 v) {
        for (int k = 0; k < 4; ++k)
            b.append(char((v >> (8 * k)) & 0xff));
    };
    auto u16 = [](QByteArray& b, quint16 v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    QByteArray wav("RIFF");
    // Counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the data
    // chunk's head, then the samples. With 5292 bytes of sound it is 5328, and the whole file has
    // 5336.
    u32(wav, 36 + data.size());
    // The blank belongs to the chunk's name, which must have four characters.
    wav.append("WAVEfmt ");
    // Length of the format chunk's body: the six fields that follow, up to the bits per sample.
    u32(wav, 16);
    u16(wav, 1); // PCM
    u16(wav, 1); // mono
    u32(wav, rate);
    // Bytes per second: two for each mono sample. This and the next two fields follow from 16 bits
    // and one channel and change with them.
    u32(wav, rate * 2);
    u16(wav, 2);
    u16(wav, 16);
    wav.append("data");
    u32(wav, data.size());
    wav.append(data);
    QFile f(path);
    // A file that cannot be opened is never written to, and a short write counts as failure as
    // well. The file closes when f goes out of scope.
    return f.open(QIODevice::WriteOnly) && f.write(wav) == wav.size();
}

} // namespace

// Exit codes: 0 when everything was written, 1 when some output failed, 2 when the folder argument
// is missing, so the build can stop on either failure.
int main(int argc, char** argv)
{
    // Must exist before any page is drawn, since fonts need it. It also takes Qt's own options out
    // of argc and argv, which is why the arguments are counted after it.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: makeresources <folder>\n");
        return 2;
    }
    outdir = QString::fromLocal8Bit(argv[1]);
    // Creates missing parent folders too and accepts a folder that is already there. The result is
    // not looked at: a folder that could not be made shows up as failed saves.
    QDir().mkpath(outdir);

    save(logconcpage(), "LogConcPNG.png");
    save(acidalphapage(), "AcidAlphaPNG.png");
    save(solvephpage(), "solvepHPNG.png");
    save(titrationpage(), "titrationPNG.png");
    save(bufferpage(), "BufferCapacityPNG.png");
    save(deltapage(), "MetalLigandDeltaPNG.png");
    save(redoxpage(), "redoxPNG.png");
    save(ehphpage(), "EHpHPNG.png");
    save(cyclicpage(), "cyclicPNG.png");
    save(basesaturationpage(), "BaseSaturationPNG.png");
    save(ionicstrengthpage(), "IonicStrengthPNG.png");
    save(frostpage(), "FrostPNG.png");
    save(chemdrawpage(), "ChemdrawPNG.png");
    // The one-page table and its two halves are separate pictures built by the same function, so
    // they share their data and wording.
    save(kftablepage(0), "KfTablePNG.png");
    save(kftablepage(1), "KfTable1PNG.png");
    save(kftablepage(2), "KfTable2PNG.png");

    // Only the icon keeps a transparent ground; the two equation pictures below are drawn on
    // white.
    threepictures("vemra64", QSize(64, 64), drawicon, true);
    threepictures(
        "daviesPNG", QSize(222, 70),
        [](QPainter& p) {
            // Repeats the size given to threepictures, because the callback receives only the
            // painter. If the two differ, the equation is fitted and centred for the wrong area.
            drawfitted(p, QSize(222, 70),
                { seq({ t("log "), vs("f", "z"), t(" = −"), sup(v("z"), t("2")), t(" ("),
                    frac(seq({ t("0.51 "), root(v("I")) }), seq({ t("1 + "), root(v("I")) })),
                    t(" − 0.15 "), v("I"), t(")") }) },
                16);
        },
        false);
    threepictures(
        "eqnCaPNG", QSize(300, 220),
        [](QPainter& p) { drawfitted(p, QSize(300, 220), exchangeequations(), 15); }, false);

    // Does not go through save, which writes only images, so the message and the failure mark are
    // given here.
    if (!writebeep(QDir(outdir).filePath("beepMP3.wav"))) {
        std::fprintf(stderr, "makeresources: cannot write the beep\n");
        failed = true;
    }
    return failed ? 1 : 0;
}
