/*
 * Turns a plot-type code into lines of text, and lines into bytes. keeplines() looks up the code's
 * section in the plot-type table, finds the matching writer in a local table and calls it with the
 * same code; keepbytes() encodes a list of lines.
 */
#include "core/keep/keep.h"

#include "core/defaultname.h"
#include "core/keep/sections.h"
#include "core/plottypes.h"

namespace {

using Section = QStringList (*)(int);

// The function that writes each section the plot-type table names.
struct SectionWriter {
    plottypes::KeepSection section;
    Section write;
};

using S = plottypes::KeepSection;
const SectionWriter writers[] = {
    { S::AcidBase, keepacidbase },
    { S::MetalLigand, keepmetalligand },
    { S::SolveLigand, keepsolveligand },
    { S::MasterIon, keepmasterion },
    { S::MasterLog, keepmasterlog },
    { S::Precipitation, keepprecipitation },
    { S::SolveMaster, keepsolvemaster },
    { S::SolveSpecies, keepsolvespecies },
    { S::Activity, keepactivity },
    { S::BaseSaturation, keepbasesaturation },
    { S::Redox, keepredox },
    { S::RedoxTitration, keepredoxtitration },
    { S::Cyclic, keepcyclic },
    { S::Pourbaix, keeppourbaix },
};

// A section with no row in writers gives null, which keeplines() turns into an empty list instead
// of calling it.
Section sectionof(int code)
{
    const S section = plottypes::info(code).keep;
    for (const SectionWriter& w : writers)
        if (w.section == section)
            return w.write;
    return nullptr;
}

} // namespace

QStringList keeplines(int code)
{
    const Section section = sectionof(code);
    return section ? section(code) : QStringList();
}

QByteArray keepbytes(const QStringList& lines)
{
    // The last line gets an ending too: "a" and "b" become six bytes, and an empty list gives
    // none.
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

QString keepdefaultname()
{
    return defaultname(QStringLiteral("_keep.txt"));
}
