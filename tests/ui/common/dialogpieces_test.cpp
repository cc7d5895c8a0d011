// The shared dialog pieces every dialog is built on: numbers written into
// fields and labels, numbers read from them, the ionic-strength rule, the
// focus after a message box and the paint prologue.
#include "../activate.h"
#include "common/testsupport.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "render/surface.h"
#include "ui/common/dialogwindow.h"
#include "ui/common/fieldnumbers.h"
#include "ui/common/userio.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A field as the dialogs build them: 60 or 100 pixels wide, 22 high.
std::unique_ptr<QLineEdit> field(int width)
{
    auto f = std::make_unique<QLineEdit>();
    f->setGeometry(0, 0, width, 22);
    return f;
}

// The width a field shows text in: the style's contents, less the line
// edit's margins of 2 pixels and the cursor.
int room(const QLineEdit& f)
{
    QStyleOptionFrame o;
    o.initFrom(&f);
    o.rect = f.rect();
    o.lineWidth = f.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &f);
    return f.style()->subElementRect(QStyle::SE_LineEditContents, &o, &f).width() - 5;
}

class DialogPieces : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_previous = userio::setAnswerer([this](const userio::Request& r) {
            boxes << r.text;
            if (onbox)
                onbox();
            return userio::Answer {};
        });
    }
    void TearDown() override
    {
        userio::setAnswerer(m_previous);
        ModelTest::TearDown();
    }

    QStringList boxes;
    std::function<void()> onbox;

private:
    userio::Answerer m_previous;
};

TEST_F(DialogPieces, PlacesKeepTheWholeFrameOnTheAvailableArea)
{
    // A frame of 4 pixels with a 30-pixel title bar; the client area's
    // place asked for and the place given, worked by hand.
    const QMargins frame(4, 30, 4, 4);
    const QRect laptop(0, 0, 1366, 728); // 1366 x 768 less a 40-pixel panel
    const struct {
        const char* what;
        QRect client;
        QRect available;
        QPoint given;
    } cases[] = {
        { "inside: kept", QRect(600, 100, 370, 510), laptop, { 600, 100 } },
        { "past the bottom: up by 56", QRect(966, 250, 370, 530), laptop, { 966, 194 } },
        { "frame past the right edge", QRect(996, 40, 370, 510), laptop, { 992, 40 } },
        { "title bar above the top", QRect(300, 0, 370, 510), laptop, { 300, 30 } },
        { "border left of the left edge", QRect(0, 60, 370, 510), laptop, { 4, 60 } },
        { "higher than the area: the title bar stays in view", QRect(0, 100, 475, 700),
            QRect(0, 0, 800, 600), { 4, 30 } },
        { "a dock on the left, a bar on top", QRect(0, 0, 370, 510), QRect(70, 27, 1296, 741),
            { 74, 57 } },
        { "a second screen to the right", QRect(1900, 700, 460, 505), QRect(1366, 0, 1920, 1040),
            { 1900, 531 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(onscreen(c.client, frame, c.available), c.given) << c.what;
}

TEST_F(DialogPieces, NumbersWrittenIntoFieldsFitWithTheirExponent)
{
    struct Case {
        double v;
        int width;
    };
    const Case cases[] = {
        { 4.45621894959492e-6, 60 },
        { 4.45621894959492e-6, 100 },
        { 0.9999152844362201, 60 },
        { 0.9999152844362201, 100 },
        { 1.2345678901234e-30, 60 },
        { -6.02214076e23, 60 },
    };
    for (const Case& c : cases) {
        auto f = field(c.width);
        setnumber(f.get(), c.v);
        const QString t = f->text();
        SCOPED_TRACE(t.toStdString());
        EXPECT_LE(f->fontMetrics().horizontalAdvance(t), room(*f)) << "the whole text is in sight";
        if (std::fabs(c.v) < 1e-4 || std::fabs(c.v) > 1e15) {
            EXPECT_TRUE(t.contains(u'e')) << "the exponent is shown";
        }
        // Read back, it agrees with the value to the two digits or more that
        // even the narrowest field holds.
        EXPECT_NEAR(numtext::val(t) / c.v, 1.0, 0.05);
        EXPECT_EQ(f->cursorPosition(), 0) << "the field shows the text from its start";
    }
    // A single by its shortest text; a whole number as it is.
    auto f = field(100);
    setnumber(f.get(), 4.45621894959492e-6);
    EXPECT_TRUE(f->text().startsWith("4.456") && f->text().endsWith("e-6"))
        << f->text().toStdString();
    f = field(60);
    setnumber(f.get(), 0.05f);
    EXPECT_EQ(f->text(), "0.05");
    setnumber(f.get(), 14.0);
    EXPECT_EQ(f->text(), "14");
}

TEST_F(DialogPieces, NumbersInLabelsFitBesideTheirWords)
{
    QLabel label;
    label.setGeometry(0, 0, 250, 16);
    const QString prefix = QStringLiteral("Fraction fully deprotonated = ");
    const QString text = labelnumber(&label, prefix, 0.9999152844362201);
    EXPECT_TRUE(text.startsWith(prefix));
    EXPECT_LE(label.fontMetrics().horizontalAdvance(text), 250);
    EXPECT_NEAR(numtext::val(text.mid(prefix.size())), 0.9999152844362201, 1e-3);
    EXPECT_EQ(labelnumber(&label, QString(), 0.05f, QStringLiteral(" M")), "0.05 M");
}

TEST_F(DialogPieces, TextThatIsNoNumberIsMarkedAndRefused)
{
    auto f = field(100);
    f->show();
    struct Case {
        const char* text;
        FieldRead read;
        const char* mark;
    };
    const Case cases[] = {
        { "abc", FieldRead::Refused, "not a number" },
        { "4,76", FieldRead::Refused, "not a number" },
        { "1e400", FieldRead::Refused, "too large" },
        { "0.1 M", FieldRead::Refused, "not a number" },
        { "", FieldRead::Empty, "" },
        { " 2.5e-3 ", FieldRead::Number, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f->setText(QString::fromUtf8(c.text));
        double v = -1.0;
        EXPECT_EQ(readfield(f.get(), v), c.read);
        EXPECT_EQ(fieldmark(f.get()), QString::fromUtf8(c.mark));
        EXPECT_EQ(f->toolTip(), QString::fromUtf8(c.mark));
        EXPECT_EQ(v, c.read == FieldRead::Number ? 2.5e-3 : -1.0);
    }

    // The kept value: storesingle leaves the target alone on a refused text,
    // stores 0 for an empty field.
    float target = 0.1f;
    f->setText(QStringLiteral("abc"));
    storesingle(f.get(), target);
    EXPECT_EQ(target, 0.1f);
    f->setText(QStringLiteral("1e39"));
    storesingle(f.get(), target);
    EXPECT_EQ(target, 0.1f) << "no single holds 1e39";
    EXPECT_EQ(fieldmark(f.get()), "too large");
    f->clear();
    storesingle(f.get(), target);
    EXPECT_EQ(target, 0.0f);

    // The mark is seen: a red frame around the field.
    f->setText(QStringLiteral("abc"));
    double unused = 0.0;
    readfield(f.get(), unused);
    const QImage shot = f->grab().toImage();
    int red = 0;
    for (int x = 0; x < shot.width(); ++x) {
        const QColor top = shot.pixelColor(x, 1);
        red += top.red() > 180 && top.green() < 80 && top.blue() < 80;
    }
    EXPECT_GT(red, shot.width() / 2) << "a red frame along the top";

    // The user's edit clears it.
    f->setFocus();
    QTest::keyClick(f.get(), Qt::Key_Backspace);
    EXPECT_TRUE(fieldmark(f.get()).isEmpty());
}

TEST_F(DialogPieces, CommaDecimalsWhereTheLocaleWritesThem)
{
    // Kept with a point only where the comma made the number; every other
    // text as typed, and in a locale with a decimal point nothing changes.
    struct Case {
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        { "4,76", "4.76" },
        { " -1,5e-3 ", " -1.5e-3 " },
        { "4.76", "4.76" },
        { "1,2,3", "1,2,3" },
        { "4,7x", "4,7x" },
        { "1.000,5", "1.000,5" },
        { "Fe,3", "Fe,3" },
        { "", "" },
    };
    {
        const CommaDecimals comma;
        auto f = field(100);
        f->setText(QStringLiteral("4,76"));
        double v = 0.0;
        EXPECT_EQ(readfield(f.get(), v), FieldRead::Number);
        EXPECT_DOUBLE_EQ(v, 4.76);
        for (const Case& c : cases)
            EXPECT_EQ(storedtext(QString::fromLatin1(c.typed)), QString::fromLatin1(c.kept))
                << c.typed;
    }
    EXPECT_EQ(storedtext(QStringLiteral("4,76")), "4,76");
}

TEST_F(DialogPieces, IonicStrengthRule)
{
    QWidget window;
    auto* f = new QLineEdit(&window);
    window.show();
    float I = 0.1f;
    struct Step {
        const char* text;
        bool stored;
        float after;
        const char* box; // the message, if any
    };
    const Step steps[] = {
        { "0.2", true, 0.2f, nullptr },
        { "-0.1", false, 0.2f, "Ionic strength must be a number of 0 or more (mol/L)." },
        { "abc", false, 0.2f, "Ionic strength must be a number of 0 or more (mol/L)." },
        // Numbers of 0 or more that no single holds: the cause is told.
        { "1e39", false, 0.2f, "Ionic strength is too large." },
        { "1e-300", false, 0.2f, "Ionic strength is too small to be kept; type 0 for none." },
        { "0.7", true, 0.7f, "outside" },
        { "0.7", true, 0.7f, nullptr }, // the same value again: told once
        { "", true, 0.0f, nullptr },
        { "0.5", true, 0.5f, nullptr },
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        boxes.clear();
        f->setText(QString::fromUtf8(s.text));
        EXPECT_EQ(storeionicstrength(f, I), s.stored);
        EXPECT_EQ(I, s.after);
        if (!s.box)
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
        else if (QByteArray(s.box) == "outside")
            EXPECT_EQ(boxes, QStringList { ionicstrengthoutside() });
        else
            EXPECT_EQ(boxes, QStringList { QString::fromUtf8(s.box) });
        EXPECT_EQ(fieldmark(f).isEmpty(), s.stored);
    }
    // A hidden field (corrections off) is still refused, without a word.
    f->hide();
    boxes.clear();
    f->setText(QStringLiteral("-1"));
    EXPECT_FALSE(storeionicstrength(f, I));
    EXPECT_EQ(I, 0.5f);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(DialogPieces, FocusComesBackToTheEditedFieldAfterABox)
{
    QWidget dialog;
    auto* edited = new QLineEdit(&dialog);
    new QLineEdit(&dialog);
    QWidget other;
    auto* elsewhere = new QLineEdit(&other);
    dialog.show();
    other.show();
    ASSERT_TRUE(activate(&dialog));
    edited->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edited);

    // The box takes the focus and leaves it with another window, as a modal
    // box does on closing.
    onbox = [&] {
        activate(&other);
        elsewhere->setFocus();
    };
    userio::showmessage(QStringLiteral("Ion charges are too large for activity corrections!"));
    activate(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), edited);

    askuser(QStringLiteral("rule"), QStringLiteral("why"), QStringLiteral("Edit"), QString(),
        QStringLiteral("Continue"));
    activate(&dialog);
    EXPECT_EQ(QApplication::focusWidget(), edited);
}

// A dialog that records what the paint prologue hands it.
class Recorder : public DialogWindow {
public:
    Recorder()
        : DialogWindow(door::Window::Ka)
    {
        resize(200, 100);
    }
    void drawlabels(Surface& g) const override
    {
        ++calls;
        size = g.textSize();
        colour = g.color();
        g.setPenSize(4);
        g.drawLine(10, 50, 190, 50);
    }
    mutable int calls = 0;
    mutable double size = 0;
    mutable QColor colour;
};

TEST_F(DialogPieces, PaintPrologueHandsTheLabelsASurface)
{
    Recorder dialog;
    const QImage shot = dialog.grab().toImage();
    EXPECT_EQ(dialog.calls, 1);
    EXPECT_EQ(dialog.size, QFontInfo(dialog.font()).pixelSize());
    EXPECT_EQ(dialog.colour, darkmode() ? QColor(255, 255, 255) : QColor(0, 0, 0));
    const QColor line = shot.pixelColor(100, 50);
    EXPECT_LT(line.lightness(), 100) << "what drawlabels draws is on the window";
}

} // namespace
