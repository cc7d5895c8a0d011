// The fraction table and the buffer dialog beside their parent dialog, as
// a user sees them, rendered offscreen to PNGs for a person to look at.
#include "fractions_fixture.h"
#include "ui/controls.h"
#include "ui/gtkfont.h"

#include "render/surface.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

class FractionsPicture : public FractionsTest {
protected:
    // Dark pixels of a picture inside a rectangle.
    static int ink(const QImage& img, const QRect& r)
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    }
};

TEST_F(FractionsPicture, TableBesideTheAcidBaseDialog)
{
    WindowKa* ka = openfor(8);
    ka->move(420, 40);
    press("BevelButtonExample1");
    type("EditField2", "-2.15", 0);
    type("EditField2", "-7.20", 1);
    type("EditField2", "-12.35", 2);
    type("EditField11", "7.2");
    M.datanote(0) = QStringLiteral("H3PO4");
    press("PushButton6");
    WindowAlpha* t = WindowAlpha::ifopen();
    ASSERT_NE(t, nullptr);
    t->repaintdialog();
    const QImage img = besideeachother(t->grab().toImage(), ka->grab().toImage());
    ASSERT_TRUE(img.save(testOutputDir() + "/fractions_table_beside_acidbase.png"));

    // The table's own picture: species names between the columns, the
    // alpha labels left of the fractions.
    const QImage table = t->grab().toImage();
    EXPECT_GT(ink(table, QRect(176, 80, 48, 100)), 30) << "species names";
    EXPECT_GT(ink(table, QRect(24, 80, 24, 100)), 20) << "alpha labels";
    EXPECT_EQ(ink(table, QRect(176, 200, 48, 80)), 0) << "rows 4-7 have no species";
}

TEST_F(FractionsPicture, BufferDialogBesideTheAcidBaseDialog)
{
    WindowKa* ka = openfor(13);
    ka->move(420, 40);
    WindowBufferKf* w = WindowBufferKf::instance();
    pressin(w, "BevelButtonExample");
    w->repaintdialog();
    const QImage img = besideeachother(w->grab().toImage(), ka->grab().toImage());
    ASSERT_TRUE(img.save(testOutputDir() + "/fractions_buffer_beside_acidbase.png"));

    const QImage own = w->grab().toImage();
    EXPECT_GT(ink(own, QRect(15, 35, 50, 20)), 10) << "the Ka label";
    EXPECT_GT(ink(own, QRect(15, 245, 50, 20)), 10) << "the Kf6 label";
    EXPECT_GT(ink(own, QRect(202, 390, 100, 14)), 10) << "the example's name";

    // The unusable buffer's warning, for a look: shown once the user
    // applies a buffer without a base form.
    pressin(w, "BevelButtonClear");
    typein(w, "EditField1", "0");
    pressin(w, "PushButton4");
    ASSERT_TRUE(control<QLabel>(w, "LabelpH")->isVisible());
    ASSERT_TRUE(w->grab().save(testOutputDir() + "/fractions_buffer_warning.png"));
}

// The species names of the table stand between its two columns of fields,
// in the usual font and in the larger one a GTK theme gives: the charged
// names of example 3 (ethylenediammonium) are the widest.
TEST_F(FractionsPicture, SpeciesNamesStayBetweenTheColumns)
{
    // Where each piece of text goes, in the real font's widths.
    class Placing : public PainterSurface {
    public:
        using PainterSurface::PainterSurface;
        std::vector<std::pair<double, double>> spans; // left, right
    protected:
        void doText(const QString& text, double x, double y) override
        {
            spans.emplace_back(x, x + QFontMetricsF(currentFont()).horizontalAdvance(text));
            PainterSurface::doText(text, x, y);
        }
    };
    for (const QFont& font : { QApplication::font(), gtkfont() }) {
        SCOPED_TRACE(font.toString().toStdString());
        const ApplicationFont inuse(font);
        openfor(8);
        press("BevelButtonExample3");
        press("PushButton6");
        WindowAlpha* t = WindowAlpha::ifopen();
        ASSERT_NE(t, nullptr);
        const int from = in(t, "EditField1", 0)->geometry().right() + 1;
        const int to = in(t, "EditField2", 0)->geometry().left();
        QImage image(t->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        Placing g(painter);
        g.setTextFont(t->font().family());
        g.setTextSize(QFontInfo(t->font()).pixelSize());
        t->drawlabels(g);
        int names = 0;
        for (const auto& [left, right] : g.spans) {
            if (left < from - 20)
                continue; // the alpha labels at the left
            ++names;
            EXPECT_GE(left, from);
            EXPECT_LE(right, to);
        }
        EXPECT_GT(names, 10) << "three names are drawn";
        WindowAlpha::closeifopen();
        WindowKa::closeifopen();
    }
}
