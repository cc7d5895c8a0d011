/*
 * Formats numbers for the record and lays out its title and series blocks. The sections pass in
 * callbacks for the note and body, and the frame calls them in series order, appending to the
 * caller's list. The series and step counts read from the model are clamped first, so a stray
 * value still gives a bounded loop.
 */
#include "core/keep/keepframe.h"

#include "core/module1.h"
#include "core/numtext.h"
#include "core/solveph.h"

#include <algorithm>

QString keepint(long long v)
{
    return QString::number(v);
}

QString keepsingle(float v)
{
    return numtext::str(v);
}

QString keepdouble(double v)
{
    return numtext::str(v);
}

QString keeppattern(double v, const QString& pattern)
{
    return numtext::format(v, pattern);
}

double keepvalue(const QString& text)
{
    return numtext::val(text);
}

QString keepanswer(const QString& answer, const QString& pattern)
{
    double value = 0.0;
    if (numtext::readnumber(answer, value) == numtext::NumberRead::Number)
        return numtext::format(value, pattern);
    const QString text = answer.trimmed();
    return text.isEmpty() ? QString::fromLatin1(noanswertext).trimmed() : text;
}

int keepseriescount()
{
    return std::clamp(M.seriescount, 1, maxseries);
}

int keepsteps(int n, int highest)
{
    return std::clamp(M.nsteps(n), 0, highest);
}

QString keepheading(const QString& kind, int n)
{
    if (keepseriescount() < 2)
        return kind;
    return kind + QStringLiteral(", series ") + keepint(n);
}

void keepframe(QStringList& lines, int titleslot, const QString& kind, const KeepNote& note,
    const KeepBody& body, const QString& closing)
{
    lines << M.plottitle(titleslot);
    const int count = keepseriescount();
    for (int n = 1; n <= count; ++n) {
        lines << keepheading(kind, n);
        lines << note(n);
        body(lines, n);
        // Null and empty differ here: QString() writes nothing, while a non-null empty string
        // still adds an empty line.
        if (!closing.isNull())
            lines << closing;
    }
}

void keepstackedframe(QStringList& lines, int titleslot, const QString& kind, int count,
    const KeepNote& note, const KeepBody& body, const QString& closing)
{
    lines << M.plottitle(titleslot);
    for (int n = 1; n <= count; ++n) {
        // keepheading would drop the number while the model has only one series in use, but these
        // blocks are numbered by their own count.
        lines << kind + QStringLiteral(", series ") + keepint(n);
        lines << note(1);
        body(lines, n);
        if (!closing.isNull())
            lines << closing;
    }
}

PlotTypeGuard::PlotTypeGuard(int plottype)
    : m_saved(M.plottype)
{
    // The initializer list has already saved the old type, so nested guards restore theirs in
    // reverse order.
    M.plottype = plottype;
}

PlotTypeGuard::~PlotTypeGuard()
{
    M.plottype = m_saved;
}
