// What a user must see and reach in the acid-base and metal-ligand dialogs
// with many overlaid series and long example names: the series caption in
// full at 20 series, "<" and ">" never under "Show Table", the example's
// note ending inside the window.
#include "metalligand_fixture.h"

#include "ui/controls.h"
#include "ui/dialogs/fractions/windowalpha.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The caption's lines as the label wraps them fit its room.
bool captionfits(const QLabel* label)
{
    const QRect room = label->contentsRect();
    const QRect need = QFontMetrics(label->font())
                           .boundingRect(QRect(0, 0, room.width(), 10000),
                               Qt::TextWordWrap | Qt::AlignHCenter, label->text());
    return need.width() <= room.width() && need.height() <= room.height() + 2;
}

// The rightmost column with dark ink in the bottom rows of a picture.
int rightmostink(const QImage& img, int rows)
{
    int right = -1;
    for (int y = img.height() - rows; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                right = std::max(right, x);
    return right;
}

} // namespace

class OlderDialogLayout : public KfDialogTest { };

TEST_F(OlderDialogLayout, TwentySeriesAndShowTableAllInReach)
{
    for (const int type : { 7, 8 }) {
        SCOPED_TRACE(type);
        WindowKa* w = openfor(type);
        M.overlaymode = 1;
        M.seriescount = 20;
        M.editseries = 20;
        w->repaintdialog();
        ASSERT_TRUE(control<QLabel>(w, "LabelOverlay")->isVisible());
        EXPECT_EQ(control<QLabel>(w, "LabelOverlay")->text(), "Equilibrium series 20 of 20");
        EXPECT_TRUE(captionfits(control<QLabel>(w, "LabelOverlay")))
            << "font " << control<QLabel>(w, "LabelOverlay")->font().pixelSize();
        EXPECT_GE(control<QLabel>(w, "LabelOverlay")->font().pixelSize(), 7) << "still readable";
        ASSERT_TRUE(control<QPushButton>(w, "PushButton6")->isVisible());
        EXPECT_FALSE(control<QPushButton>(w, "PushButton6")
                         ->geometry()
                         .intersects(control<QGroupBox>(w, "GroupBox2")->geometry()))
            << "Show Table beside the navigation, not over it";
        // What a click at each control's middle reaches is that control.
        M.editseries = 10;
        w->repaintdialog();
        for (QWidget* c : { static_cast<QWidget*>(control<QPushButton>(w, "PushButton2")),
                 static_cast<QWidget*>(control<QPushButton>(w, "PushButton3")),
                 static_cast<QWidget*>(control<QPushButton>(w, "PushButton6")) }) {
            SCOPED_TRACE(c->objectName().toStdString());
            const QPoint middle = c->mapTo(w, c->rect().center());
            EXPECT_EQ(w->childAt(middle), c);
        }
        const QPoint caption = control<QLabel>(w, "LabelOverlay")
                                   ->mapTo(w, control<QLabel>(w, "LabelOverlay")->rect().center());
        EXPECT_EQ(w->childAt(caption), control<QLabel>(w, "LabelOverlay"));
        // Show Table still opens the table from its new place.
        QTest::mouseClick(control<QPushButton>(w, "PushButton6"), Qt::LeftButton);
        EXPECT_TRUE(M.windowalphaopen);
        if (type == 8) {
            ASSERT_TRUE(w->grab().save(testOutputDir() + "/acidbase_dialog_type8_series10.png"));
        }
        closewindows();
    }
    // A single series: Show Table where it always stands.
    WindowKa* w = openfor(7);
    EXPECT_EQ(control<QPushButton>(w, "PushButton6")->pos(), QPoint(235, 442));
}

TEST_F(OlderDialogLayout, MetalLigandSeriesCaptionFits)
{
    WindowKf* kf = openkf(11);
    M.overlaymode = 1;
    M.seriescount = 20;
    M.editseries = 20;
    kf->repaintdialog();
    ASSERT_TRUE(control<QLabel>(kf, "LabelOverlay")->isVisible());
    EXPECT_TRUE(captionfits(control<QLabel>(kf, "LabelOverlay")));
    // Back to a short caption: the control's own size again.
    M.seriescount = 2;
    M.editseries = 2;
    kf->repaintdialog();
    EXPECT_EQ(control<QLabel>(kf, "LabelOverlay")->font().pixelSize(), 10);
}

TEST_F(OlderDialogLayout, ExampleNoteEndsInsideTheWindow)
{
    // The fifth example of types 11 and 12, chosen by the rightmost button.
    WindowKf* kf = openkf(11);
    press("BevelButtonExample5");
    ASSERT_EQ(M.datanote(1), "Pb+2 with OH-");
    const QImage img = kf->grab().toImage();
    ASSERT_TRUE(img.save(testOutputDir() + "/metalligand_dialog_example5_note.png"));
    const int right = rightmostink(img, 8);
    EXPECT_GT(right, 200) << "the note is there";
    EXPECT_LE(right, img.width() - 3) << "and ends inside the window";
}

TEST_F(OlderDialogLayout, BufferRowNameEndsBeforeItsField)
{
    // Two steps and a buffer that holds part of the metal: the table's row
    // after the complexes is "[MBuffer]".
    M.plottype = 17;
    M.seriescount = 1;
    M.editseries = 1;
    M.nsteps(1) = 2;
    M.kf(1, 1) = 1e4;
    M.kf(2, 1) = 1e3;
    M.metalconc(1) = 0.01f;
    M.sidefactor(1) = 1.25;
    M.answer = QStringLiteral("3.5");
    WindowAlpha* t = WindowAlpha::instance();
    t->process();
    const QImage img = t->grab().toImage();
    ASSERT_TRUE(img.save(testOutputDir() + "/fractions_table_buffer_row.png"));
    QLineEdit* field = control<QLineEdit>(t, "EditField2", 3);
    int name = 0, gap = 0;
    for (int y = field->y(); y < field->y() + field->height(); ++y) {
        for (int x = 172; x < field->x() - 2; ++x)
            name += qGray(img.pixel(x, y)) < 128;
        for (int x = field->x() - 2; x < field->x(); ++x)
            gap += qGray(img.pixel(x, y)) < 128;
    }
    EXPECT_GT(name, 20) << "the buffer row is named";
    EXPECT_EQ(gap, 0) << "and the name ends before the field";
    WindowAlpha::closeifopen();
}
