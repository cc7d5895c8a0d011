#pragma once

// Short names for the runs of the help pages' tables.

#include "render/helppage.h"

namespace help::runs {

inline Run on(const QString& text, const QString& prefix = QString(), bool italic = false)
{
    return { Place::Row, text, prefix, italic };
}
inline Run up(const QString& text, const QString& prefix, bool italic = false)
{
    return { Place::Raised, text, prefix, italic };
}
inline Run down(const QString& text, const QString& prefix, bool italic = false)
{
    return { Place::Lowered, text, prefix, italic };
}
inline Run over(const QString& text, const QString& prefix, bool italic = false)
{
    return { Place::Numerator, text, prefix, italic };
}
inline Run under(const QString& text, const QString& prefix, bool italic = false)
{
    return { Place::Denominator, text, prefix, italic };
}
inline Run underup(const QString& text, const QString& prefix, bool italic = false)
{
    return { Place::DenominatorRaised, text, prefix, italic };
}
// A fraction bar from the end of prefix to the end of to.
inline Run bar(const QString& prefix, const QString& to)
{
    return { Place::Bar, to, prefix };
}
inline Run subscript(const QString& text, const QString& prefix)
{
    return { Place::Subscript, text, prefix };
}
// The name of a constant at the name column: "K" and its lowered index.
inline std::vector<Run> constant(const QString& index)
{
    return { { Place::Row, QStringLiteral("K"), QString(), false, Column::Name },
        { Place::Lowered, index, QStringLiteral("K"), false, Column::Name } };
}
// A line of plain text.
inline Line text(double step, const QString& s)
{
    return { step, { on(s) } };
}

// The blanks an equation starts with, so that it stands right of the column.
inline QString indent()
{
    return QString(19, QChar(u' '));
}

} // namespace help::runs
