// Numbers the dialogs keep in single precision, typed through the real
// menus and dialogs: a number no single holds is refused with its cause,
// never kept as 0 or infinity without a word. A non-zero number that a
// single would hold as 0 would pass for a zero typed on purpose (no step,
// no scan rate: an empty plot and no note); one beyond the single range
// would reach the calculators as infinity.
#include "acidbase_fixture.h"

#include "core/numtext.h"
#include "ui/common/fieldnumbers.h"
#include "ui/controls.h"

#include <QAbstractButton>
#include <QLineEdit>

#include <functional>

class SinglePrecisionFields : public RoadFixture<KaDialogTest> { };

TEST_F(SinglePrecisionFields, ANumberNoSingleHoldsIsRefusedWithItsCause)
{
    struct Case {
        const char* item; // the menu item that opens the dialog
        const char* window;
        const char* opener; // a button of the window that opens the dialog typed in, or null
        const char* typedin; // the window typed in
        const char* example; // pressed there first, so that the kept value is the example's
        const char* field;
        int index;
        const char* text;
        const char* mark;
        std::function<QString()> kept; // the stored value, as text
    };
    const auto single = [](float v) { return numtext::str(double(v)); };
    const Case cases[] = {
        // Log K fields: 10^-50 is 0 in single precision.
        { "LogConcKa", "WindowKa", nullptr, "WindowKa", "BevelButtonExample1", "EditField2", 0,
            "-50", "too small", [&] { return single(M.ka(1, 1)); } },
        { "TitrateKs", "WindowKs", nullptr, "WindowKs", "BevelButtonExample", "EditField2", -1,
            "-50", "too small", [&] { return single(M.masternum(1, 1, 1)); } },
        { "LogConc", "WindowK", nullptr, "WindowK", "BevelButtonExample", "EditField3", 1, "-50",
            "too small", [&] { return single(M.masternum(1, 1, 1)); } },
        { "TitrateKf", "WindowKf", "PushButton5", "WindowBufferKf", "BevelButtonExample",
            "EditField3", -1, "-50", "too small", [&] { return single(M.ka(0, 0)); } },
        { "OptionBaseSaturation", "WindowBaseSaturation", nullptr, "WindowBaseSaturation",
            "BevelButtonExample", "EditField3", -1, "-50", "too small",
            [&] { return single(M.basesatk(1)); } },
        { "SolveDelta", "WindowKf", nullptr, "WindowKf", "BevelButtonExample1", "EditField13", -1,
            "50", "too small", [&] { return single(M.lchosen(1)); } },
        { "SolveDelta", "WindowKf", nullptr, "WindowKf", "BevelButtonExample1", "EditField13", -1,
            "-50", "too large", [&] { return single(M.lchosen(1)); } },
        // Numbers as typed, stored through the shared single store.
        { "DistributionE", "WindowE", nullptr, "WindowE", "BevelButtonExample1", "EditField4", 1,
            "1e-50", "too small", [&] { return single(M.redoxnum(0, 1, 1)); } },
        { "Pourbaix", "WindowP", nullptr, "WindowP", "BevelButtonExample1", "EditField5", 1,
            "1e-50", "too small", [&] { return single(M.pourbaixnum(0, 1, 1)); } },
        { "TitrateE", "WindowR", nullptr, "WindowR", "BevelButtonExample1", "EditField4", 1,
            "1e-50", "too small", [&] { return single(M.rtitnum(0, 1, 1)); } },
        // The voltammetry simulation takes every field in single precision.
        { "CyclicVoltammetry", "WindowCyclic", nullptr, "WindowCyclic", "BevelButtonExample3",
            "EditField12", -1, "1e-300", "too small", [&] { return M.cvparams(12, 1); } },
        { "CyclicVoltammetry", "WindowCyclic", nullptr, "WindowCyclic", "BevelButtonExample3",
            "EditField7", -1, "1e-46", "too small", [&] { return M.cvparams(7, 1); } },
        { "CyclicVoltammetry", "WindowCyclic", nullptr, "WindowCyclic", "BevelButtonExample3",
            "EditField5", -1, "1e39", "too large", [&] { return M.cvparams(5, 1); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typedin) + "." + c.field + " = " + c.text);
        uncheckmenu();
        choose(QString::fromLatin1(c.item));
        DialogWindow* w = opendialog(c.window);
        ASSERT_NE(w, nullptr);
        if (c.opener) {
            auto* b = control<QAbstractButton>(w, QString::fromLatin1(c.opener));
            ASSERT_NE(b, nullptr);
            b->click();
        }
        DialogWindow* d = opendialog(c.typedin);
        ASSERT_NE(d, nullptr);
        auto* example = control<QAbstractButton>(d, QString::fromLatin1(c.example));
        ASSERT_NE(example, nullptr);
        example->click();
        auto* f = control<QLineEdit>(d, QString::fromLatin1(c.field), c.index);
        ASSERT_TRUE(f && f->isVisibleTo(d));
        const QString before = c.kept();
        // Pasted, as one edit: the base-saturation window computes as it is
        // typed, and "-5" on the way to "-50" would be a number of its own.
        f->selectAll();
        f->insert(QString::fromLatin1(c.text));
        QTest::keyClick(f, Qt::Key_Return); // Apply, the default button
        EXPECT_EQ(fieldmark(f), QString::fromLatin1(c.mark));
        EXPECT_EQ(c.kept(), before) << "the value is kept";
        closewindows();
    }
}
