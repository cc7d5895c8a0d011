#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The pieces every section of the keep record is made of: the number texts,
// the series heading and the common frame (title line, one block per
// series, closing line). A section builds its record as a list of whole
// lines; the file layer writes each one followed by CR LF.

// ---- Number texts ----
// Integer: plain decimal digits with "-" for a negative value.
QString keepint(long long v);
// Single and Double: the shortest text that reads back to the same value
// ("0.1", "1e-14", "7"); never "-0"; "NaN", "INF" and "-INF" as such.
QString keepsingle(float v);
QString keepdouble(double v);
// Three decimals through one of the record's patterns: "-0.000" (a minus
// only), "+0.000" (the sign always), "0.000" (no sign mark). A value that
// rounds to zero carries no minus.
QString keeppattern(double v, const QString& pattern);
// The number a text begins with, 0 when it begins with none ("7.21 " reads
// 7.21, " No answer found." reads 0).
double keepvalue(const QString& text);
// A Solve's answer as the plot shows it: the number through pattern when the
// answer is one, else the Solve's own failure text (" No answer found.")
// without its leading blank, never a made-up 0.000. Before any Solve has run
// there is no answer either.
QString keepanswer(const QString& answer, const QString& pattern);

// ---- Frame ----
// The number of series the record lists: seriescount held to 1..20.
int keepseriescount();
// A table's row count held to its bounds: nsteps(n) is shared by every
// dialog (up to 9) while the constant tables hold steps 1..6.
int keepsteps(int n, int highest);
// The heading of series n: kind alone while fewer than two series are in
// use, else kind + ", series " + n.
QString keepheading(const QString& kind, int n);

// The common frame: plottitle(titleslot), then for each series n from 1 to
// keepseriescount() the heading (kind), the note of the series (note(n)),
// the section's own lines (body) and the closing line (closing; an empty
// QString() writes no closing line at all).
using KeepNote = std::function<QString(int n)>;
using KeepBody = std::function<void(QStringList& lines, int n)>;
void keepframe(QStringList& lines, int titleslot, const QString& kind, const KeepNote& note,
    const KeepBody& body, const QString& closing = QStringLiteral(" "));

// The frame of a stacked type, which draws count series of its own derived
// from series 1: plottitle(titleslot), then for each n from 1 to count the
// heading kind + ", series " + n, the note of series 1, body(lines, n) and
// the closing line (as keepframe).
void keepstackedframe(QStringList& lines, int titleslot, const QString& kind, int count,
    const KeepNote& note, const KeepBody& body, const QString& closing = QStringLiteral(" "));

// Sets the plot type for the life of the guard and restores it after, on
// every path (the activity record computes as the activity dialog does).
class PlotTypeGuard {
public:
    explicit PlotTypeGuard(int plottype);
    ~PlotTypeGuard();
    PlotTypeGuard(const PlotTypeGuard&) = delete;
    PlotTypeGuard& operator=(const PlotTypeGuard&) = delete;

private:
    int m_saved;
};
