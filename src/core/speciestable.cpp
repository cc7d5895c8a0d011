#include "core/speciestable.h"

#include "core/chemname.h"
#include "core/fractions.h"
#include "core/module1.h"
#include "core/numtext.h"
#include "core/plottypes.h"
#include "core/redoxspecies.h"

#include <algorithm>
#include <cmath>

namespace speciestable {

namespace {

    // Species rows of the master-ion dialog: 0..9, the master ion on the next.
    constexpr int mastermaxrow = 9;
    // Redox species 0..7: the model keeps eight fractions.
    constexpr int redoxmaxrow = 7;

    int masterrows(int s)
    {
        return std::clamp(M.nsteps(s), 0, mastermaxrow);
    }

    int redoxrows(int s)
    {
        return std::clamp(M.nsteps(s), 0, redoxmaxrow);
    }

    // The first species is a solid by the same test the redox species
    // dialog applies to its name, so the row says "solid" exactly when the
    // fractions start one row down.
    bool solidfirst(int s)
    {
        return redox::firstsolidof(M.speciesnames(0, s)) == 1;
    }

} // namespace

QString number(double v)
{
    if (v == 0.0)
        return QStringLiteral("0");
    const double e = std::floor(std::log10(std::abs(v)));
    if (e >= -3 && e < 6)
        return QString::number(v, 'g', 6); // 0.01, 0.0914214, 12345.7
    // 1.99526e-08 -> 1.99526e-8; 1.00000e-10 -> 1e-10
    QString t = QString::number(v, 'e', 5);
    const int x = t.indexOf(QLatin1Char('e'));
    QString mantissa = t.left(x);
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.')))
        mantissa.chop(1);
    const int exponent = t.mid(x + 1).toInt();
    return mantissa + QLatin1Char('e') + QString::number(exponent);
}

Mode mode(int plottype)
{
    const plottypes::PlotType& type = plottypes::info(plottype);
    const bool speciesPlot
        = type.kind == plottypes::Kind::Distribution || type.kind == plottypes::Kind::LogConc;
    if (type.family == plottypes::Family::MasterIon && speciesPlot)
        return Mode::MasterIon;
    if (type.family == plottypes::Family::Redox && type.solve)
        return Mode::Redox;
    return Mode::None;
}

double concentration(int s, int i, double px)
{
    const double K = M.masternum(1, i, s);
    const double a = M.masternum(2, i, s);
    const double b = M.masternum(3, i, s);
    // K' = K [C]^b; a component of concentration 0 makes K' 0 for b > 0.
    const float kprime = b != 0.0 ? float(K * std::pow(double(M.otherconc(s)), b)) : float(K);
    if (kprime == 0.0f)
        return 0.0; // 0 at any pX, never 0 x infinity
    // c = K' [X]^a, [X] = 10^-pX; a = 0 leaves K' whatever pX is.
    const double e = a * px;
    return e == 0.0 ? double(kprime) : double(kprime) * std::pow(10.0, -e);
}

Rows masterion(int s, double px)
{
    Rows rows;
    const int n = masterrows(s);
    for (int i = 0; i <= n; ++i)
        rows[i] = { Row::Kind::Value, concentration(s, i, px) };
    rows[n + 1] = { Row::Kind::Value, std::pow(10.0, -px) };
    return rows;
}

Rows redox(int s, float E)
{
    Rows rows;
    // The fraction routine writes only the states it computes.
    for (int k = 0; k <= 7; ++k)
        M.redoxfrac(k) = 0.0;
    redoxfractions(E, s);
    const int n = redoxrows(s);
    const int first = std::clamp(M.firstsolid(s), 0, 1);
    if (solidfirst(s))
        rows[0] = { Row::Kind::Solid, 0.0 };
    // Fraction k belongs to species k + firstsolid.
    for (int k = 0; k + first <= n; ++k)
        rows[k + first] = { Row::Kind::Value, M.redoxfrac(k) };
    return rows;
}

Rows current(int s)
{
    if (M.answer.isEmpty())
        return {};
    switch (mode(M.plottype)) {
    case Mode::MasterIon:
        return masterion(s, numtext::val(M.answer));
    case Mode::Redox:
        return redox(s, float(numtext::val(M.answer)));
    case Mode::None:
        break;
    }
    return {};
}

QString rowname(int s, int i)
{
    switch (mode(M.plottype)) {
    case Mode::MasterIon: {
        const int n = masterrows(s);
        if (i <= n)
            return M.mastertext(2, i, s);
        if (i == n + 1)
            return M.mastername(s);
        return {};
    }
    case Mode::Redox:
        return i <= redoxrows(s) ? M.speciesnames(i, s) : QString();
    case Mode::None:
        break;
    }
    return {};
}

QString stem(const QString& mastername)
{
    const QString name = mastername + QLatin1Char(' ');
    const int p = findany(name, QStringLiteral("+- "), 1);
    return name.left(std::max(0, p - 1));
}

QString chosencaption(int s)
{
    switch (mode(M.plottype)) {
    case Mode::MasterIon: {
        const QString name
            = M.mastername(s).isEmpty() ? QStringLiteral("X") : stem(M.mastername(s));
        return M.activity(s) == 1 ? QStringLiteral("Chosen -log[") + name + QStringLiteral("]")
                                  : QStringLiteral("Chosen p") + name;
    }
    case Mode::Redox:
        return QStringLiteral("Chosen E");
    case Mode::None:
        break;
    }
    return QStringLiteral("Chosen pX");
}

QString text(const Row& row)
{
    switch (row.kind) {
    case Row::Kind::Empty:
        return {};
    case Row::Kind::Solid:
        return QStringLiteral("solid");
    case Row::Kind::Value:
        // A concentration beyond the double range has no number to show.
        return std::isfinite(row.value) ? number(row.value) : QString();
    }
    return {};
}

} // namespace speciestable
