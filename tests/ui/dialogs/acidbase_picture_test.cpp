// The dialog beside the plot it drives, rendered offscreen to a PNG for a
// person to look at, and read back.
#include "acidbase_fixture.h"

#include "render/geometry.h"
#include "render/renderers.h"
#include "render/surface.h"
#include "ui/controls.h"

#include <QImage>
#include <QPainter>

class KaPicture : public KaDialogTest { };

TEST_F(KaPicture, DialogBesideThePlot)
{
    // Example 2 (a triprotic acid) in the log-concentration plot.
    WindowKa* w = openfor(2);
    press("BevelButtonExample2");

    const QImage dialog = w->grab().toImage();
    const QSize plotsize(720, 510);
    const QImage plot = renderedplot(plotsize);

    const QImage both = besideeachother(plot, dialog);
    const QString path = testOutputDir() + "/acidbase_dialog_beside_plot.png";
    ASSERT_TRUE(both.save(path));

    const QImage back(path);
    ASSERT_EQ(back.size(), both.size());
    // The dialog part shows its controls: the white text fields of the K column.
    const QPoint field
        = QPoint(plotsize.width(), 0) + control<QLineEdit>(w, "EditField2", 3)->geometry().center();
    EXPECT_EQ(back.pixelColor(field + QPoint(30, 0)), QColor(255, 255, 255));
    EXPECT_NE(back.pixelColor(QPoint(plotsize.width(), 0) + QPoint(5, 5)), QColor(255, 255, 255))
        << "the dialog's window background is not blank paper";
}

TEST_F(KaPicture, EachLayoutForALook)
{
    // Not a check: the layouts of the other types, for a person to look at.
    for (int t : { 3, 5, 7, 9, 13 }) {
        resetmodel();
        M.fieldsready = true;
        M.overlaymode = 1;
        WindowKa* w = openfor(t);
        M.seriescount = 2;
        press("BevelButtonExample3");
        w->repaintdialog();
        EXPECT_TRUE(
            w->grab().save(testOutputDir() + QStringLiteral("/acidbase_dialog_type%1.png").arg(t)));
        WindowKa::closeifopen();
    }
}
