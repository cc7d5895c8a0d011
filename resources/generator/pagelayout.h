#pragma once

// A small layout for the pictures of the program: pages of headings,
// wrapped paragraphs, built-up equations and tables, drawn with QPainter and
// the program's own formula text (drawchem).

#include "render/surface.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// One piece of an equation.
struct Node {
    enum class Kind { Text, Var, Chem, Seq, Sup, Sub, Frac, Sqrt };
    Kind kind = Kind::Text;
    QString s;
    std::vector<Node> kids;
};

Node t(const QString& s); // upright text: numbers, operators, function names
Node v(const QString& s); // an italic quantity: K, C, E
Node c(const QString& s); // a formula in the program's own formula text: "H2SO4", "Fe+3"
Node seq(std::vector<Node> parts);
Node sup(Node base, Node exponent);
Node sub(Node base, Node index);
Node frac(Node numerator, Node denominator);
Node root(Node radicand);
// A subscripted quantity, the common case: vs("K", "a1") is K with a1 below.
Node vs(const QString& name, const QString& index);

struct Extent {
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

// Measures and draws equations at a pixel size on a painter.
class EquationPainter {
public:
    explicit EquationPainter(QPainter& painter);
    Extent measure(const Node& n, double size);
    void draw(const Node& n, double x, double baseline, double size);

private:
    QFont mathfont(double size, bool italic) const;
    QPainter& m_p;
    PainterSurface m_g;
};

// A page of the Definitions pictures: fixed width, as tall as its content.
class Page {
public:
    explicit Page(int width = 1000);

    void title(const QString& text);
    void heading(const QString& text);
    void text(const QString& text); // a wrapped paragraph
    void bullet(const QString& text);
    void equation(const Node& n, double indent = 70);
    // A row of the formula-text table: what is typed, how it is drawn, a note.
    void chemrow(const QString& typed, const QString& note);
    // chemcolumns: the columns whose cells are formulas ("Fe+3").
    void table(const QStringList& headers, const std::vector<QStringList>& rows,
        const std::vector<int>& widths, const std::vector<int>& chemcolumns);
    void space(double pixels) { m_y += pixels; }

    QPainter& painter() { return m_p; }
    EquationPainter& math() { return *m_math; }
    double& y() { return m_y; }
    int left() const { return m_left; }
    int width() const { return m_width; }

    // The finished picture, cut below the content, with the words of its
    // title, headings and paragraphs as its description (a PNG keeps it), so
    // the page's text can be read without the picture.
    QImage finish();

private:
    int m_width;
    int m_left = 40;
    QImage m_image;
    QPainter m_p;
    std::optional<EquationPainter> m_math;
    double m_y = 20;
    QStringList m_words; // title, headings and paragraphs, in order
};

QFont sansfont(double pixels, bool bold = false);
