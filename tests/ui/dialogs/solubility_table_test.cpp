// The species-concentration table as a window: its controls, the rows it
// shows at a chosen pX or potential (filled into the model as the parent
// dialogs store them, checked against hand-worked values), its Live Edit
// fields and its captions.
#include "solubility_fixture.h"

#include "render/surface.h"
#include "ui/controls.h"

#include <QImage>
#include <QPushButton>

#include <cmath>

class FractionTable : public KsDialogTest {
protected:
    // The master-ion example as the master-ion dialog stores it (log-K
    // entry): AgCl(s) with 0.01 M K+, master ion Cl-, chosen pCl 2.
    WindowFraction* silverchloride(int plottype = plottypes::SolveSpeciesLogConc)
    {
        M.plottype = plottype;
        M.mastername(1) = QStringLiteral("Cl-");
        const char* names[] = { "Ag+", "AgCl(aq)", "AgCl2-", "AgCl3-2", "AgCl4-3", "K+" };
        const double logk[] = { -9.7, -6.4, -4.4, -3.4, -3.7, -2 };
        const float a[] = { -1, 0, 1, 2, 3, 0 };
        for (int j = 0; j < 6; ++j) {
            M.mastertext(2, j, 1) = QString::fromLatin1(names[j]);
            M.masternum(0, j, 1) = j == 5 ? 0.0f : 1.0f;
            M.masternum(1, j, 1) = float(std::pow(10.0, logk[j]));
            M.masternum(2, j, 1) = a[j];
        }
        M.nsteps(1) = 5;
        M.ionicstrength(1) = 0.1f;
        M.answer = QStringLiteral("2");
        return WindowFraction::instance();
    }

    // Fe+2 (species 0) / Fe+3 (species 1), E° 0.771 V, n 1, m 0, pH 0, as the
    // redox species dialog stores them.
    WindowFraction* iron(const char* e)
    {
        M.plottype = plottypes::SolveRedoxDistribution;
        M.speciesnames(0, 1) = QStringLiteral("Fe+2");
        M.speciesnames(1, 1) = QStringLiteral("Fe+3");
        M.redoxnum(0, 1, 1) = 0.771f;
        M.redoxnum(1, 1, 1) = 1.0f;
        M.nsteps(1) = 1;
        M.ph(1) = 0.0f;
        M.answer = QString::fromLatin1(e);
        return WindowFraction::instance();
    }

    QWidget* dialog() const override { return WindowFraction::ifopen(); }
    double row(int i) { return numtext::val(named<QLineEdit>("EditField2", i)->text()); }
    QString rowtext(int i) { return named<QLineEdit>("EditField2", i)->text(); }
};

// Its controls as its table gives them: a test over every window
// (everywindow_test.cpp).
TEST_F(FractionTable, CreationStatesAndTabOrder)
{
    WindowFraction w; // built, not opened
    EXPECT_EQ(w.windowTitle(), "Species Concentrations");
    EXPECT_EQ(w.size(), QSize(250, 450));
    EXPECT_EQ(control<QLineEdit>(&w, "EditField2", 10)->geometry().bottom() + 1, 396)
        << "above Close";
    EXPECT_FALSE(control<QLabel>(&w, "StaticText8")->isEnabled()) << "Live Edit is drawn dimmed";
    for (QPushButton* b :
        { control<QPushButton>(&w, "PushButton1"), control<QPushButton>(&w, "BevelButtonKeep") })
        EXPECT_FALSE(b->isDefault());
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(control<QLineEdit>(&w, "EditField2", i)->isReadOnly())
            << "results are not typed";
    EXPECT_FALSE(control<QLineEdit>(&w, "EditField3")->isReadOnly());

    // Tab: the chosen value, then the rows (the hidden second input skipped).
    QStringList seen;
    QWidget* at = control<QLineEdit>(&w, "EditField3");
    for (int i = 0; i < 2; ++i) {
        at = at->nextInFocusChain();
        while (!(at->focusPolicy() & Qt::TabFocus) || at->isHidden())
            at = at->nextInFocusChain();
        seen << at->objectName() + at->property("index").toString();
    }
    EXPECT_EQ(seen, QStringList({ "EditField20", "EditField21" }));
}

TEST_F(FractionTable, SilverChlorideAtpCl2)
{
    // c = K [Cl-]^a at [Cl-] = 0.01 (worked by hand in the core tests too).
    WindowFraction* t = silverchloride();
    EXPECT_TRUE(M.windowfractionopen);
    EXPECT_EQ(control<QLineEdit>(t, "EditField3")->text(), "2");
    const double expected[] = { 1.995e-8, 3.981e-7, 3.981e-7, 3.981e-8, 1.995e-10, 0.01, 0.01 };
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(row(i), expected[i], expected[i] * 1e-3) << i;
    for (int i = 7; i <= 10; ++i)
        EXPECT_TRUE(rowtext(i).isEmpty()) << i;
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pCl");
    EXPECT_FALSE(shownnow("EditField1")) << "no activity corrections";
    EXPECT_EQ(M.answerstatus, 1);
    EXPECT_TRUE(control<QLabel>(t, "LabelExample")->text().isEmpty()) << "no parent open";

    // The row names beside the rows: "[" name "]", the master ion last.
    RecordingSurface g;
    t->drawlabels(g);
    const QString drawn = g.textLog().remove('|');
    for (const char* name : { "[Ag+]", "[AgCl(aq)]", "[AgCl4-3]", "[K+]", "[Cl-]" })
        EXPECT_TRUE(drawn.contains(QString::fromLatin1(name))) << name;
}

TEST_F(FractionTable, LiveEditWithoutTheParent)
{
    WindowFraction* t = silverchloride();
    // A chosen pCl typed here goes into the model and the rows follow.
    type("EditField3", "3");
    EXPECT_EQ(M.answer, "3");
    EXPECT_NEAR(row(0), 1.995e-7, 1e-10) << "Ag+ = Ks / [Cl-]";
    EXPECT_NEAR(row(6), 1e-3, 1e-9);
    // Emptied: no value chosen, every row empty.
    type("EditField3", "");
    EXPECT_TRUE(M.answer.isEmpty());
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(rowtext(i).isEmpty()) << i;

    // With activity corrections the ionic strength is typed here too; the
    // rows do not depend on it.
    M.activity(1) = 1;
    type("EditField3", "2");
    t->retrieve(1);
    t->refresh();
    EXPECT_TRUE(shownnow("EditField1"));
    EXPECT_EQ(control<QLabel>(t, "StaticText1")->text(), "Ionic strength");
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen -log[Cl]");
    EXPECT_EQ(control<QLineEdit>(t, "EditField1")->text(), "0.1");
    type("EditField1", "0.05");
    EXPECT_EQ(M.ionicstrength(1), 0.05f);
    EXPECT_NEAR(row(0), 1.995e-8, 1e-11);
    // No parent was open: none was created to receive the texts.
    EXPECT_FALSE(M.windowkopen);
    EXPECT_EQ(opendialog("WindowK"), nullptr);

    // A typed value in a result field is refused: it is no result.
    QTest::keyClicks(control<QLineEdit>(t, "EditField2", 0), "123");
    EXPECT_NEAR(row(0), 1.995e-8, 1e-11);
}

TEST_F(FractionTable, CaptionWithoutAMasterName)
{
    WindowFraction* t = silverchloride(plottypes::SolveSpeciesDistribution);
    M.mastername(1).clear();
    t->refresh();
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen pX");
    M.activity(1) = 1;
    t->refresh();
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen -log[X]");
}

TEST_F(FractionTable, IronFractions)
{
    // [Fe+3]/[Fe+2] = 10^((E - 0.771) / 0.05916): equal at E°, 9.938 at 0.830 V.
    WindowFraction* t = iron("0.771");
    EXPECT_EQ(t->windowTitle(), "Species Fractions");
    EXPECT_EQ(control<QLabel>(t, "StaticText3")->text(), "Chosen E");
    EXPECT_EQ(control<QLabel>(t, "StaticText1")->text(), "Chosen pH");
    EXPECT_TRUE(shownnow("EditField1"));
    EXPECT_EQ(control<QLineEdit>(t, "EditField1")->text(), "0");
    EXPECT_NEAR(row(0), 0.5, 1e-4);
    EXPECT_NEAR(row(1), 0.5, 1e-4);
    EXPECT_TRUE(rowtext(2).isEmpty());
    type("EditField3", "0.830");
    EXPECT_NEAR(row(0), 0.0914, 1e-4);
    EXPECT_NEAR(row(1), 0.9086, 1e-4);

    // A couple that takes up one H+ (m = 1): at E = E° and pH 1,
    // [Ox]/[Red] = 10^(m pH) = 10, so 10/11 is oxidised. A pH typed here
    // moves the fractions at once.
    M.redoxnum(2, 1, 1) = 1.0f;
    type("EditField3", "0.771");
    type("EditField1", "1");
    EXPECT_EQ(M.ph(1), 1.0f);
    EXPECT_NEAR(row(1), 10.0 / 11.0, 1e-4);
    EXPECT_FALSE(M.windoweopen);
}
