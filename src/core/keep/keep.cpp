#include "core/keep/keep.h"

#include "core/defaultname.h"
#include "core/keep/sections.h"
#include "core/plottypes.h"

namespace {

using Section = QStringList (*)(int);

Section sectionof(int code)
{
    using namespace plottypes;
    switch (code) {
    case DistributionKa:
    case LogConcKa:
    case TitrateAcid:
    case TitrateDistributionAcid:
    case SolvePhDistribution:
    case SolvePhLogConc:
    case SolveAlphaDistribution:
    case SolveAlphaLogConc:
    case StackedTitrationPh:
    case TitrateLogConcAcid:
        return keepacidbase;
    case DistributionKf:
    case LogConcKf:
    case TitrateKf:
    case TitrateDistributionLigand:
    case StackedTitrationKf:
        return keepmetalligand;
    case SolveLigandDistribution:
    case SolveLigandLogConc:
    case SolveDeltaDistribution:
    case SolveDeltaLogConc:
        return keepsolveligand;
    case DistributionMaster:
        return keepmasterion;
    case LogConcMaster:
        return keepmasterlog;
    case TitrateKs:
    case StackedTitrationKs:
        return keepprecipitation;
    case SolveMasterDistribution:
    case SolveMasterLogConc:
        return keepsolvemaster;
    case SolveSpeciesDistribution:
    case SolveSpeciesLogConc:
        return keepsolvespecies;
    case ActivityRecord:
        return keepactivity;
    case BaseSaturationRecord:
        return keepbasesaturation;
    case DistributionE:
    case LogConcE:
    case Frost:
    case SolveRedoxDistribution:
    case SolveRedoxLogConc:
        return keepredox;
    case TitrateE:
    case TitrateDistributionVolts:
    case StackedTitrationE:
        return keepredoxtitration;
    case CyclicVoltammetry:
        return keepcyclic;
    case Pourbaix:
        return keeppourbaix;
    default:
        return nullptr;
    }
}

} // namespace

QStringList keeplines(int code)
{
    const Section section = sectionof(code);
    return section ? section(code) : QStringList();
}

QByteArray keepbytes(const QStringList& lines)
{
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
