// Formula text laid out in one pass: every character where the plain text
// before it ends, as measured whole, in the real fonts; a long text measured
// in a number of characters that grows with its length, not its square, once
// for every repaint; and only what can show drawn.
#include "render/chemtext.h"
#include "render/surface.h"

#include "core/chemname.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Placed {
    QString text;
    double x, y;
};

// Remembers what it is asked to draw; draws it too.
class WatchingSurface : public PainterSurface {
public:
    using PainterSurface::PainterSurface;
    std::vector<Placed> drawn;

protected:
    void doText(const QString& text, double x, double y) override
    {
        drawn.push_back({ text, x, y });
        PainterSurface::doText(text, x, y);
    }
};

// The placement by the width of everything before each character, measured
// whole: the text drawn with a leading ":" whole, each other word at the
// width of the drawn text before it, a plain word (a decimal, or one with
// "\") whole without its first character where it has a "\", and each
// character of a formula word at the width of the drawn text before it,
// digits and signs a quarter text height down before the charge sign and up
// from it.
std::vector<Placed> byprefix(Surface& g, const QString& text, double x, double y)
{
    if (findany(text, QStringLiteral(":"), 1) == 1)
        return { { text.mid(1), x, y } };
    std::vector<Placed> out;
    QString prefix;
    for (QString w : text.split(u' ', Qt::KeepEmptyParts)) {
        const bool sign = w.contains(u'+') || w.contains(u'-');
        if (w.contains(u'.') && !sign) {
            out.push_back({ w, x + g.textWidth(prefix), y });
        } else if (w.contains(u'\\')) {
            w.remove(0, 1);
            out.push_back({ w, x + g.textWidth(prefix), y });
        } else {
            const int s = findany(w, QStringLiteral("+-"), 1);
            const double shift = 0.25 * g.textHeight();
            for (int j = 1; j <= w.size(); ++j) {
                const QChar c = w.at(j - 1);
                const double d = QStringLiteral("+-0123456789").contains(c) ? shift : 0.0;
                out.push_back({ QString(c), x + g.textWidth(prefix + w.left(j - 1)),
                    (s == 0 || j < s) ? y + d : y - d });
            }
        }
        prefix += w + u' ';
    }
    return out;
}

QString repeated(const QString& piece, int count)
{
    QString out;
    for (int i = 0; i < count; ++i)
        out += piece;
    return out;
}

TEST(ChemLayout, EveryCharacterWhereThePlainTextBeforeItEnds)
{
    // Kerning pairs (To, AV, Yo, "P."), ligatures (fi, fl, ffi), marks on
    // letters, Greek, Cyrillic and Chinese, and texts long enough to run
    // through many of the layout's blocks, with those pieces across block
    // ends, Greek followed by a long run of signs before a Latin letter, and
    // the markup's ":" and "\".
    const QString mixed = QStringLiteral("To AVAV Yo P.V To2 ffi fl office ")
        + QString::fromUtf8("Tο αβ-γ Δ+2 Привет H2O 中文+ e\u0301te\u0301 ");
    const QStringList texts = {
        QStringLiteral("SO4-2"),
        QStringLiteral("Fe(OH)2+"),
        QStringLiteral("[Cu(NH3)4]+2"),
        QStringLiteral("Titration of Sn+2 with Fe+3"),
        QStringLiteral(":AVAVA To Yo 0.5 H2O"),
        QStringLiteral("\\Fe2 0.5 H2O + 2 e- = Fe(s)"),
        QStringLiteral("HCl: \\0,-1 Te+4 Ta2O5 Yb+3 WO4-2 VO2+ PO4-3 LiAlH4 TlF Tl+ YF3"),
        QString::fromUtf8("α-Fe2O3 Δ Ω+2 Привет H2O 中中中 H2O+"),
        QStringLiteral("office ffi fl TyffiTyffi"),
        repeated(mixed, 6),
        repeated(QStringLiteral("HClO4 ClO3- ClO2 HClO2 HOCl Cl2 Cl- "), 8),
        QStringLiteral("ffi") + repeated(QStringLiteral("Aoffi"), 40),
        QString::fromUtf8("β") + repeated(QStringLiteral(".-"), 20) + QStringLiteral("VAV")
            + repeated(QString::fromUtf8("γ.......V"), 12),
        repeated(QStringLiteral("a"), 100) + QStringLiteral(" \\x-2 ")
            + repeated(QStringLiteral("To"), 50),
    };
    // Wide enough for the longest text at the largest size.
    QImage picture(16000, 100, QImage::Format_ARGB32_Premultiplied);
    for (int size : { 9, 11, 12, 13, 16, 20, 33 }) {
        for (int style = 0; style < 3; ++style) {
            picture.fill(Qt::white);
            QPainter painter(&picture);
            WatchingSurface g(painter);
            g.setTextSize(size);
            g.setBold(style == 1);
            g.setItalic(style == 2);
            for (const QString& text : texts) {
                SCOPED_TRACE(testing::Message()
                    << "size " << size << ", style " << style << ": " << text.toStdString());
                g.drawn.clear();
                drawchem(g, text, 10, 50);
                const std::vector<Placed> expected = byprefix(g, text, 10, 50);
                ASSERT_EQ(g.drawn.size(), expected.size());
                for (std::size_t i = 0; i < expected.size(); ++i) {
                    EXPECT_EQ(g.drawn[i].text, expected[i].text) << i;
                    EXPECT_EQ(g.drawn[i].x, expected[i].x) << i;
                    EXPECT_EQ(g.drawn[i].y, expected[i].y) << i;
                }
            }
        }
    }
}

// Counts the characters of every text measured.
class CountingSurface : public RecordingSurface {
public:
    mutable long long measured = 0;
    double textWidth(const QString& text) const override
    {
        measured += text.size();
        return RecordingSurface::textWidth(text);
    }
};

TEST(ChemLayout, ALongFormulaIsMeasuredInOnePass)
{
    // Measured prefix by prefix, n characters cost n (n + 1) / 2: 12.5
    // million for 5,000. In one pass each character is measured within a
    // few dozen others.
    for (const QString& text :
        { repeated(QStringLiteral("a"), 5000), repeated(QStringLiteral("Fe2(SO4)3 "), 500),
            repeated(QString::fromUtf8("中"), 5000) }) {
        CountingSurface g;
        g.setTextSize(12);
        drawchem(g, text, 0, 20);
        EXPECT_LE(g.measured, 100LL * text.size()) << text.left(20).toStdString();
        EXPECT_EQ(int(g.texts().size()), int(text.size() - text.count(u' ')));
    }
}

// Counts the characters a painter surface measures.
class CountingPainterSurface : public WatchingSurface {
public:
    using WatchingSurface::WatchingSurface;
    mutable long long measured = 0;
    double textWidth(const QString& text) const override
    {
        measured += text.size();
        return WatchingSurface::textWidth(text);
    }
};

TEST(ChemLayout, ARepaintLaysALongTextOutOnlyOnce)
{
    const QString text = repeated(QStringLiteral("Ta2O5 "), 500);
    QImage picture(400, 100, QImage::Format_ARGB32_Premultiplied);
    for (int paint = 0; paint < 2; ++paint) {
        picture.fill(Qt::white);
        QPainter painter(&picture);
        CountingPainterSurface g(painter);
        g.setTextSize(17);
        drawchem(g, text, 5, 50);
        if (paint == 1) {
            // At most the few characters that show are measured again.
            EXPECT_LT(g.measured, 200);
        }
    }
}

TEST(ChemLayout, OnlyWhatCanShowIsDrawnAndThePictureIsTheSame)
{
    // A long formula starting far left of a small picture and running far
    // past its right edge: drawn whole character by character at the
    // placement measured whole, and by drawchem, the pictures agree to the
    // bit while drawchem draws only the characters near the picture.
    const QString text = repeated(QStringLiteral("HClO2 Fe+3 "), 300);
    const double x = -900;
    QImage whole(300, 60, QImage::Format_ARGB32_Premultiplied);
    QImage drawn = whole;
    std::size_t all = 0;
    {
        whole.fill(Qt::white);
        QPainter painter(&whole);
        PainterSurface g(painter);
        g.setTextSize(14);
        const std::vector<Placed> expected = byprefix(g, text, x, 30);
        all = expected.size();
        for (const Placed& p : expected)
            g.drawText(p.text, p.x, p.y);
    }
    std::size_t shown = 0;
    {
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        WatchingSurface g(painter);
        g.setTextSize(14);
        drawchem(g, text, x, 30);
        shown = g.drawn.size();
    }
    EXPECT_EQ(drawn, whole);
    EXPECT_LT(shown, all / 10);
    EXPECT_GT(shown, 20u); // the picture is not left empty
}

} // namespace
