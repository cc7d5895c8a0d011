/*
 * Holds the program's one shared model and the routines that bring it to its opening state. M is
 * constructed with its member initialisers only, among them a seriescount of 0, so startvalues has
 * to run before the model is used; resetmodel repeats both steps on the same object. The other
 * functions look up palette colours with a wrapping index and copy one series onto another.
 */
#include "core/module1.h"
#include "core/textrows.h"

#include "core/activity.h"

Module1 M;

Rgb palettergb(const Module1& m, int k)
{
    const int n = static_cast<int>(m.palette.upper()) + 1;
    // The % operator keeps the sign of k, so adding n lifts negative results before the second %:
    // with 16 colours, 17 gives 1 and -1 gives 15.
    return m.palette(((k % n) + n) % n);
}

Rgb palettergb(int k)
{
    return palettergb(M, k);
}

void copyseries(Module1& m, int from, int to)
{
    // The lambda is generic because the tables differ in value type and number of indices. Tables
    // without a series index, such as alpha, plottitle and palette, are left alone.
    eachseriestable([&m, from, to](auto table) { (m.*table).copylast(from, to); });
}

void startvalues(Module1& m)
{
    m.eol = QStringLiteral("\r\n");
    m.appname = QStringLiteral("Vemra");
    m.belowgap = 32;
    m.tracking = false;
    m.alphalabel = QString(QChar(0x03B1));
    m.deltalabel = QString(QChar(0x03B4));
    m.fractionlabel = QStringLiteral("Fraction titrated, ") + QChar(0x03D5);
    m.minus = QString(QChar(0x2212));
    m.degree = QString(QChar(0x00B0));
    m.savescale = 4;

    m.kw(1) = 1E-14;
    m.plotkw = 1;
    m.plottype = 0;
    m.resolution = 1;
    m.plotbuffer = 0;
    m.seriescount = 1;
    m.editseries = 1;
    m.overlaymode = 0;

    // Relies on seriescount having been set to 1 above; read earlier on a zeroed model, it would
    // send the series 1 values below to element 0.
    const int s1 = m.seriescount;
    m.titrantkind(s1) = 1;
    m.plotstyle(s1) = 1;
    m.ionicstrength(s1) = 0;
    m.activity(s1) = 0;
    for (int z = 0; z <= 10; ++z)
        m.gamma(z) = 1.0f; // davies(s1) with corrections off
    m.reductantrole(s1) = 0;
    m.elementspecies(s1) = 0;

    m.xinml = 0;
    m.penwidth = 2;
    m.timestamp = 1;
    m.fontdelta = 0;
    m.answer.clear();
    m.answerstatus = 0;
    m.plottitrant = 0;
    m.plotanalyte = 1;
    m.cvplot = 0;
    m.cvspecies = 0;
    m.showindicator = 0;

    m.indicatorvalue(0) = 5.0f;
    m.indicatorvalue(1) = 5.0f;
    m.indicatorvalue(2) = 5.0f;
    m.indicatorvalue(3) = 0.5f;
    m.indicatorvalue(4) = 0.5f;

    m.mastername(m.editseries).clear();

    m.scaletoggle = 0;
    m.iupac = 1;
    m.beep = false;
    m.colorinverse = 0;
    m.colorscheme = 0;
    m.applytitle = true;
    m.applynote = true;
    m.sidegap = 4;

    m.windowalphaopen = false;
    m.windowbasesaturationopen = false;
    m.windowbufferkfopen = false;
    m.windowcoloropen = false;
    m.windowcyclicopen = false;
    m.windowdaviesopen = false;
    m.windowedataopen = false;
    m.windoweopen = false;
    m.windowfractionopen = false;
    m.windowindicatoropen = false;
    m.windowkaopen = false;
    m.windowkfopen = false;
    m.windowkopen = false;
    m.windowksopen = false;
    m.windowpopen = false;
    m.windowpreferencesopen = false;
    m.windowropen = false;
    m.windowtitleopen = false;

    static const int defaultpalette[16][3] = {
        { 128, 128, 128 },
        { 0, 128, 0 },
        { 0, 0, 255 },
        { 255, 0, 0 },
        { 128, 0, 128 },
        { 0, 77, 77 },
        { 0, 230, 0 },
        { 102, 102, 0 },
        { 0, 0, 128 },
        { 128, 0, 0 },
        { 255, 225, 0 },
        { 255, 165, 0 },
        { 255, 128, 80 },
        { 128, 128, 255 },
        { 255, 0, 255 },
        { 219, 195, 163 },
    };
    // Packs red, green and blue under an opaque alpha byte: { 255, 165, 0 } becomes 0xffffa500.
    for (int k = 0; k < 16; ++k)
        m.palette(k) = 0xff000000u | (Rgb(defaultpalette[k][0]) << 16)
            | (Rgb(defaultpalette[k][1]) << 8) | Rgb(defaultpalette[k][2]);

    // Texts and numbers set here must agree, as KfAlphaN "1" does with alphan 1 and
    // KfBufferFunction "1" with sidefactor 1. The loop has to run before the series 1 lines
    // further down, which replace the text in cvparams(12, 1).
    for (int s = 1; s <= maxseries; ++s) {
        m.katext(textrows::KaProtonatedCharge, s) = QStringLiteral("0");
        m.katext(textrows::KaSpectatorCharge, s) = QStringLiteral("0");
        m.kftext(textrows::KfAlphaN, s) = QStringLiteral("1");
        m.kftext(textrows::KfBufferFunction, s) = QStringLiteral("1");
        m.kftext(textrows::KfLigandPh, s) = QStringLiteral("14.000");
        m.kflog(s) = 1;
        m.plentry(s) = 1;
        m.kalog(s) = 1;
        m.klog(s) = 1;
        m.cvparams(12, s) = QStringLiteral(".1");
        m.alphan(s) = 1.0f;
        m.sidefactor(s) = 1.0;
    }
    for (int i = 0; i <= 7; ++i)
        m.plottitle(i).clear();

    // 1E-14 mol/L is pH 14, matching the "14.000" that the loop above puts into KfLigandPh.
    m.hchosen(s1) = 1E-14;
    m.speciesnames(8, s1) = QStringLiteral("H+");
    m.speciesnames(9, s1) = QStringLiteral("H2O");

    m.cvparams(2, s1) = QStringLiteral("1");
    m.cvparams(6, s1) = QStringLiteral("0.0314");
    m.cvparams(7, s1) = QStringLiteral("0.00001");
    m.cvparams(8, s1) = QStringLiteral("1");
    m.cvparams(9, s1) = QStringLiteral("0");
    m.cvparams(10, s1) = QStringLiteral("1");
    m.cvparams(11, s1) = QStringLiteral("0");
    m.cvparams(12, s1) = QStringLiteral("0.1");

    // A series that was never stored must not compute with Kw = 0: every
    // series starts with the water constant of 25 degrees.
    for (int s = 0; s <= maxseries; ++s)
        if (m.kw(s) <= 0.0)
            m.kw(s) = 1E-14;
}

void resetmodel()
{
    // The fresh Module1 is needed first because startvalues sets many tables for series 1 only and
    // keeps a positive kw it finds; without it, data of series 2 to 20 would survive the reset. M
    // is assigned in place, so references to it stay valid.
    M = Module1 {};
    startvalues(M);
}
