// The master-ion road in the running program: each menu command of the
// types 21, 22 and 25-28 opens the dialog beside the main window, the
// worked example draws its plot, Solve master ion answers the hand-worked
// balances, and the shell closes the dialog again.
#include "masterion_fixture.h"

#include "render/palette.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

class KRoad : public RoadFixture<KDialogTest> {
protected:
    // Pixels of the plot canvas drawn in (nearly) that colour.
    int colourink(const QColor& c)
    {
        // Reads what the canvas really shows, so a curve counts only once it is painted.
        const QImage img = main->Canvas1()->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                // The three channel differences are summed before the comparison, which adds 1 or
                // 0: a pixel off by 10, 10 and 9 counts (29), one off by 10 in each does not (30).
                n += std::abs(p.red() - c.red()) + std::abs(p.green() - c.green())
                        + std::abs(p.blue() - c.blue())
                    < 30;
            }
        return n;
    }

    QImage besidemain()
    {
        QImage all = main->grab().toImage();
        if (WindowK* k = WindowK::ifopen())
            all = besideeachother(all, k->grab().toImage());
        return all;
    }
};

// One table drives all six types. Each pass closes the dialog at its end, so the next command has
// to open a new one for its own type.
TEST_F(KRoad, EveryTypeOpensTheDialogAndDrawsTheExample)
{
    struct Row {
        const char* item;
        int style; // plotstyle of series 1 for the Solve items
        int type;
        const char* answer; // after the example, with "f" off
    };
    // For the Solve items the style picks the type: SolveMaster gives 25 at -1 and 26 at 1,
    // SolveSpecies 27 and 28. The solved answers carry three decimals: 0.01 M K+ is balanced
    // almost wholly by 0.01 M Cl-, so pCl is 2.000. The others show the example's chosen 2.
    const Row rows[] = { { "Distribution", 1, 21, "2" }, { "LogConc", 1, 22, "2" },
        { "SolveMaster", -1, 25, "2.000" }, { "SolveMaster", 1, 26, "2.000" },
        { "SolveSpecies", -1, 27, "2" }, { "SolveSpecies", 1, 28, "2" } };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        M.plotstyle(1) = r.style;
        // Two items occur twice in the table and may still be checked from their first pass;
        // unchecked, both choices start from the same state.
        menuitem(QString::fromLatin1(r.item))->setChecked(false);
        choose(QString::fromLatin1(r.item));
        WindowK* w = WindowK::ifopen();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(M.plottype, r.type);
        const QRect m = main->geometry();
        // The expected place is worked out from the main window and the display, so the check does
        // not depend on the screen the test runs on.
        EXPECT_EQ(w->geometry().left(),
            fittedplace(w,
                { besidemainleft(m.x(), m.width(), firstdisplaywidth(), WindowK::narrowwidth),
                    m.y() })
                .x());
        EXPECT_EQ(w->geometry().top(), m.y());
        EXPECT_EQ(w->width(), WindowK::narrowwidth);

        press("BevelButtonExample");
        press("PushButton4");
        EXPECT_EQ(M.plottype, r.type) << "the example keeps the variant";
        EXPECT_EQ(M.answer, QString::fromLatin1(r.answer));
        EXPECT_EQ(M.plottitle(2), "AgCl(s) with 0.01 M K+");
        EXPECT_GT(plotink(), 500) << "a plot is drawn";
        // Every species of the example has its curve or line, K+ (number 0)
        // only in the log-concentration plots.
        for (int j = 0; j <= 4; ++j)
            EXPECT_GT(colourink(palettecolor(j)), 150) << "species row " << j;
        // The even types are the log-concentration ones. The same threshold of 150 decides both
        // ways, so a few stray pixels of a similar colour do not count as a line for K+.
        const bool logconc = r.type % 2 == 0;
        EXPECT_EQ(colourink(palettecolor(5)) > 150, logconc) << "K+";
        EXPECT_TRUE(besidemain().save(
            testOutputDir() + QStringLiteral("/masterion_road_type%1.png").arg(r.type)));
        choose("FileClose");
        EXPECT_FALSE(M.windowkopen);
    }
}

// The systems are typed one after another into the same dialog, so each step also relies on
// typerows() blanking the constants of rows left over from the system before.
TEST_F(KRoad, SolveMasterAnswersTypedSystems)
{
    M.plotstyle(1) = 1;
    choose("SolveMaster");
    ASSERT_EQ(M.plottype, 26);
    WindowK* w = WindowK::ifopen();
    ASSERT_NE(w, nullptr);

    // Water: [H+] = Kw / [H+].
    type("EditField5", "H+");
    // [OH-] = 10^-14 / [H+] must equal [H+], hence [H+] = 10^-7.
    typerows({ { "OH-", "-14", "-1" } });
    press("PushButton4");
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_EQ(M.answer, "7.000");

    // Rain water: [H+]^2 = K1 P + 2 K1 K2 P / [H+] + Kw.
    type("EditField6", "CO2(g)");
    EXPECT_EQ(w->width(), WindowK::widewidth);
    // Dragged away, the dialog comes back beside the plot at the next keystroke.
    w->move(3, 3);
    // The added space makes this a real change of text; the next line restores the name.
    type("EditField6", "CO2(g) ");
    type("EditField6", "CO2(g)");
    const QRect m = main->geometry();
    EXPECT_EQ(w->geometry().x(), besidemainleft(m.x(), m.width(), firstdisplaywidth(), 490));
    // The first term rules: 10^-7.82 * 10^-3.5 = 10^-11.32, so [H+] is near 10^-5.66.
    type("EditField7", "3.162e-4");
    typerows({ { "HCO3-", "-7.82", "-1", "1" }, { "CO3-2", "-18.15", "-2", "1" },
        { "OH-", "-14", "-1" } });
    press("PushButton4");
    EXPECT_EQ(M.answer, "5.660");
    named<QCheckBox>("Checkboxf")->click();
    // At I = 0.1 gamma1 is 0.78068. The constants of HCO3- and OH- are both divided by gamma1
    // squared, so [H+] grows by 1 / 0.78068 and the answer falls by 0.1075, from 5.6595 to 5.552.
    type("Editfield9", "0.1");
    press("PushButton4");
    EXPECT_EQ(M.answer, "5.552");
    EXPECT_TRUE(besidemain().save(testOutputDir() + QStringLiteral("/masterion_road_rain.png")));

    // Only the master ion charged: no answer, and the plot is still drawn.
    named<QCheckBox>("Checkboxf")->click();
    type("EditField6", "");
    EXPECT_EQ(w->width(), WindowK::narrowwidth);
    // The rows of CO3-2 and OH- lose their constants here; had they kept them, their charges could
    // still balance H+.
    typerows({ { "H2O", "-14", "-1" } });
    press("PushButton4");
    EXPECT_EQ(M.answerstatus, 2);
    EXPECT_EQ(M.answer, " No answer found.");
    EXPECT_GT(plotink(), 500);
}

// Both Solve commands use M.answer, one for its result or failure text, the other for the chosen
// pX. AgCl(aq) has no charge to balance Cl-, so the first leaves its failure text there, and the
// second must not take it over.
TEST_F(KRoad, FailedSolveNeverBecomesTheChosenPx)
{
    M.plotstyle(1) = -1;
    choose("SolveMaster");
    type("EditField5", "Cl-");
    typerows({ { "AgCl(aq)", "-6.4", "0" } });
    press("PushButton4");
    ASSERT_EQ(M.answer, " No answer found.");

    choose("SolveSpecies");
    ASSERT_EQ(M.plottype, 27);
    EXPECT_FALSE(named<QLineEdit>("EditField10")->text().contains(QStringLiteral("answer")));
    EXPECT_FALSE(M.answer.contains(QStringLiteral("answer")));
}

// Each series remembers whether its constants were typed as K or as log K. Series 1 and 2 are
// typed as K and series 3 as log K, so moving between them has to switch the box and the texts
// together.
TEST_F(KRoad, OverlaySeriesKeepTheirOwnEntryForm)
{
    choose("LogConc");
    WindowK* w = WindowK::ifopen();
    ASSERT_NE(w, nullptr);
    // Series 1 typed as K ("exponents" unticked).
    named<QCheckBox>("CheckboxExp")->click();
    press("BevelButtonExample");
    EXPECT_EQ(named<QLineEdit>("EditField3", 0)->text(), "1.8e-10");

    choose("FileOverlay");
    EXPECT_EQ(M.editseries, 2);
    ASSERT_TRUE(shownnow("LabelOverlay"));
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 2 of 2");
    EXPECT_FALSE(named<QCheckBox>("CheckboxExp")->isChecked())
        << "the new series is typed as the fields are";
    // Taken for a log K, this would be stored as about 1, so the check below tells the two forms
    // apart clearly.
    type("EditField3", "2.0e-10", 0);
    press("PushButton4");
    EXPECT_NEAR(M.masternum(1, 0, 2), 2.0e-10, 1e-15) << "K as typed, never 10^K";
    EXPECT_EQ(M.klog(2), 0);

    // Series 3 typed as log K.
    choose("FileOverlay");
    // The click ticks the box only because the new series starts with the unticked form of series
    // 2.
    named<QCheckBox>("CheckboxExp")->click();
    press("BevelButtonExample");
    EXPECT_EQ(named<QLineEdit>("EditField3", 0)->text(), "-9.7");
    EXPECT_EQ(named<QLabel>("LabelOverlay")->text(), "Overlay series 3 of 3");

    // Back to series 2, then forward to series 3 again. The Apply that follows must leave the
    // constants of the other two as they were stored, each by its own form.
    press("PushButton2");
    EXPECT_FALSE(named<QCheckBox>("CheckboxExp")->isChecked());
    EXPECT_EQ(named<QLineEdit>("EditField3", 0)->text(), "2.0e-10");
    press("PushButton3");
    EXPECT_TRUE(named<QCheckBox>("CheckboxExp")->isChecked());
    press("PushButton4");
    EXPECT_NEAR(M.masternum(1, 0, 1), 1.8e-10, 1e-15);
    EXPECT_NEAR(M.masternum(1, 0, 2), 2.0e-10, 1e-15);
    EXPECT_NEAR(M.masternum(1, 0, 3), 1.995e-10, 1e-13);
    EXPECT_TRUE(besidemain().save(testOutputDir() + QStringLiteral("/masterion_road_overlay.png")));

    // The fields on screen are those of series 3, while series 1 had been typed as K; Run keeps
    // the fields, so the form of series 1 changes with them.
    choose("FileRun");
    EXPECT_EQ(M.seriescount, 1);
    EXPECT_FALSE(shownnow("LabelOverlay"));
    EXPECT_EQ(M.klog(1), 1) << "series 1 is now stored from the log-K fields on screen";
}

TEST_F(KRoad, RunReopensAClosedDialogOnSeriesOne)
{
    choose("LogConc");
    press("BevelButtonExample");
    // The example has already stored Ag+ in the series; this name is typed over it but never
    // applied before the dialog closes, so the reopened dialog can only show the stored one.
    type("EditField2", "Silver", 0);
    press("PushButton1");
    EXPECT_FALSE(M.windowkopen);
    choose("FileRun");
    ASSERT_TRUE(M.windowkopen) << "repainting a closed dialog opens it";
    EXPECT_EQ(named<QLineEdit>("EditField2", 0)->text(), "Ag+") << "what was not applied is gone";
}
