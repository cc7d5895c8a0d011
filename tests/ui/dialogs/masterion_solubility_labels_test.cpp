// The labels the master-ion dialog, the solubility dialog and the species
// table paint themselves go through the one paint prologue of the dialog
// frame, and each is painted once: painted twice, antialiased text comes
// out heavier than the same labels drawn once.
#include "masterion_fixture.h"

#include "render/surface.h"
#include "ui/controls.h"
#include "ui/dialogs/solubility/windowfraction.h"
#include "ui/dialogs/solubility/windowks.h"

#include <QPainter>
#include <QPushButton>

#include <functional>
#include <type_traits>

namespace {

// Whether W paints for itself instead of only drawing its labels in the
// frame's prologue: taken from W, &paintEvent names the class that declares
// the last override.
template <class W> struct PaintProbe : W {
    static constexpr bool ownpaint()
    {
        return !std::is_same_v<decltype(&PaintProbe::paintEvent),
            void (DialogWindow::*)(QPaintEvent*)>;
    }
};

// Ink of a picture on a plain ground of colour ground: how much darker
// than the ground its pixels are, summed, leaving out the places of the
// window's shown controls (they paint themselves).
long long labelink(const QImage& picture, const QWidget* window, const QColor& ground)
{
    std::vector<QRect> controls;
    for (const QWidget* c : window->findChildren<QWidget*>())
        if (c->isVisibleTo(window) && c->parentWidget() == window)
            controls.push_back(c->geometry());
    const int base = ground.lightness();
    long long ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            bool covered = false;
            for (const QRect& r : controls)
                covered = covered || r.contains(x, y);
            if (!covered)
                ink += std::max(0, base - picture.pixelColor(x, y).lightness());
        }
    return ink;
}

} // namespace

class DialogLabels : public KDialogTest {
protected:
    void TearDown() override
    {
        WindowFraction::closeifopen();
        WindowKs::closeifopen();
        KDialogTest::TearDown();
    }
};

TEST_F(DialogLabels, NoDialogPaintsForItself)
{
    EXPECT_FALSE(PaintProbe<WindowK>::ownpaint());
    EXPECT_FALSE(PaintProbe<WindowKs>::ownpaint());
    EXPECT_FALSE(PaintProbe<WindowFraction>::ownpaint());
}

TEST_F(DialogLabels, LabelsArePaintedOnce)
{
    struct Case {
        const char* name;
        std::function<DialogWindow*()> open;
    };
    const Case cases[] = {
        { "WindowK",
            [this]() -> DialogWindow* {
                WindowK* k = openk(plottypes::SolveSpeciesLogConc);
                press(QStringLiteral("BevelButtonExample"));
                return k;
            } },
        { "WindowKs",
            [this]() -> DialogWindow* {
                M.plottype = plottypes::TitrateKs;
                M.seriescount = M.editseries = 1;
                WindowKs* ks = WindowKs::instance();
                QTest::mouseClick(control<QPushButton>(ks, "BevelButtonExample"), Qt::LeftButton);
                return ks;
            } },
        { "WindowFraction",
            [this]() -> DialogWindow* {
                openk(plottypes::SolveSpeciesLogConc);
                press(QStringLiteral("BevelButtonExample"));
                press(QStringLiteral("PushButton6")); // Show Table
                return WindowFraction::ifopen();
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogWindow* w = c.open();
        ASSERT_NE(w, nullptr);
        w->repaintdialog();
        const QImage painted = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor ground = painted.pixelColor(1, 1);

        // The same labels drawn once, as the prologue sets the surface up.
        QImage once(painted.size(), QImage::Format_ARGB32);
        once.fill(ground);
        {
            QPainter painter(&once);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            PainterSurface g(painter);
            g.setTextFont(w->font().family());
            g.setTextSize(QFontInfo(w->font()).pixelSize());
            g.setColor(QColor(0, 0, 0));
            w->drawlabels(g);
        }
        const long long expected = labelink(once, w, ground);
        ASSERT_GT(expected, 1000) << "the dialog draws labels";
        EXPECT_NEAR(double(labelink(painted, w, ground)), double(expected), 0.02 * expected);

        WindowFraction::closeifopen();
        WindowKs::closeifopen();
        WindowK::closeifopen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
