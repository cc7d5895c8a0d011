// What the redox species dialog paints between its fields: the species of
// each half reaction, the fixed terms, the equilibrium half-arrows and the
// data note, read back from the pixels of the dialog.
#include "redox_species_fixture.h"
#include "ui/controls.h"

#include <QFontInfo>

#include <map>

class EPicture : public EDialogTest {
protected:
    static bool dark(const QImage& img, int x, int y)
    {
        return img.pixelColor(x, y).lightness() < 128;
    }
    // Dark pixels in a box of the picture.
    static int ink(const QImage& img, const QRect& box)
    {
        int n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                n += dark(img, x, y);
        return n;
    }
};

TEST_F(EPicture, HalfReactionsAreDrawnBetweenTheFields)
{
    WindowE* w = openE(31);
    example(2); // Vanadium: five species, four half reactions
    QCoreApplication::processEvents();
    const QImage img = w->grab().toImage();
    img.save(testOutputDir() + QStringLiteral("/redox_species_dialog_vanadium.png"));

    // The half-arrows start at "H+" + the width of "H+ " in the dialog's font.
    QImage probe(10, 10, QImage::Format_ARGB32);
    QPainter painter(&probe);
    PainterSurface g(painter);
    g.setTextFont(w->font().family());
    g.setTextSize(QFontInfo(w->font()).pixelSize());
    const int x0 = int(std::trunc(WindowE::hydrogenx + g.textWidth(QStringLiteral("H+ "))));
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const int t = 35 * i + 44;
        // The two shafts, 12 pixels long, two pixels apart, on every row.
        int shafts = 0;
        for (int x = x0 + 5; x <= x0 + 7; ++x)
            shafts += dark(img, x, t - 1) + dark(img, x, t + 1);
        EXPECT_EQ(shafts, 6);
        EXPECT_FALSE(dark(img, x0 + 6, t)) << "a gap between the shafts";
        // Species names between the a field and the first "+": rows 1-4 only.
        const int top = 35 * i + 34;
        EXPECT_EQ(ink(img, QRect(WindowE::upperx + 1, top, 50, 22)) > 10, i <= 4);
        // "e-" after the electron field on every row.
        EXPECT_GT(ink(img, QRect(WindowE::electronx, top, 18, 22)), 5);
    }
    // The note "Vanadium" at the example's button, near the bottom.
    EXPECT_GT(ink(img, QRect(88, 474, 60, 16)), 20);
    EXPECT_EQ(ink(img, QRect(420, 474, 60, 16)), 0);
}

// Names stand on a row only when its upper name is typed (row 1 always);
// the fixed terms and the arrows on all eight rows.
TEST_F(EPicture, NamesFollowTheSpeciesFieldsRowByRow)
{
    WindowE* w = openE(31);
    const char* names[10] = { "", "A", "B", "C", "", "E", "", "", "", "" };
    for (int i = 1; i <= 9; ++i)
        control<QLineEdit>(w, "EditField1", i)->setText(QString::fromLatin1(names[i]));
    RecordingSurface g;
    g.setTextSize(12);
    w->drawlabels(g);
    const double base = std::trunc(g.textHeight() + 34.0);
    // The texts drawn at the upper and the lower name's x, by row.
    std::map<int, QString> upper, lower;
    for (const auto& op : g.texts()) {
        const int row = int(std::lround((op.y1 - base) / 35.0));
        if (op.x1 == WindowE::upperx)
            upper[row] += op.text;
        if (op.x1 == WindowE::lowerx)
            lower[row] += op.text;
    }
    EXPECT_EQ(upper, (std::map<int, QString> { { 1, "B" }, { 2, "C" }, { 4, "E" } }));
    EXPECT_EQ(lower, (std::map<int, QString> { { 1, "A" }, { 2, "B" } }))
        << "row 4 has no lower name";
    EXPECT_EQ(g.ofKind(RecordingSurface::Kind::Line).size(), 32u) << "four lines a row";
}
