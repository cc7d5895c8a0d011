#pragma once

#include <QString>

#include <array>
#include <memory>
#include <vector>

struct Module1;

// The cyclic-voltammetry simulation: a planar electrode in a still solution,
// the chain O -n1 e-> I -n2 e-> R with Butler-Volmer kinetics (transfer
// coefficient 0.5) and a first-order decay of the species made at the
// electrode, under one triangular potential cycle. Transport is linear
// diffusion with one diffusion coefficient for all species.
namespace voltammetry {

// Constants of the simulation; the temperature is the simulation's own
// 293 K, not the 298.15 K of the redox plots.
constexpr double gasconstant = 8.31451; // J/(mol K)
constexpr double faraday = 96485; // C/mol
constexpr double temperature = 293.0; // K
constexpr double transfer = 0.5; // alpha, both couples
// Time steps between two drawn concentration profiles (and the slider's step).
constexpr int profilestep = 10;
// The largest magnitude a simulated time, potential, current or
// concentration may take. The plots scale a current by 10^6 and a
// concentration by 1000 in single precision and take differences of such
// values; below 10^30 all of them stay finite. A run that would exceed it is
// refused as too large to simulate.
constexpr float largest = 1e30f;

// Time steps of one cycle at the plotting-resolution setting 0..4:
// 200, 400, 600, 800, 1000.
int stepcountfor(int resolution);

// Why a series has no simulated cycle. The dialog shows a warning for each.
enum class Refusal {
    None, // simulated
    ScanRate, // scan rate not above 0 V/s
    Limits, // upper not above lower (equal texts, both empty, inverted)
    Initial, // initial potential outside the limits (by more than 0.1 mV)
    Diffusion, // diffusion coefficient not above 0
    Concentration, // concentration not above 0
    Rates, // a negative rate constant
    NotFinite, // an input or a result too large to simulate (see largest)
};

struct Couple {
    double estandard = 0; // E°, V
    double n = 0; // electrons
    double ke = 0; // standard electron-transfer rate constant, cm/s
    double kc = 0; // decay rate of the species this couple makes, 1/s
    bool active = false; // false: the couple carries no current
};

// The inputs of one series, read from its parameter texts. Couple 1 is the
// one with the higher standard potential.
struct Params {
    Couple c1, c2;
    double conc = 0; // bulk concentration, mol/L
    double area = 0; // electrode area, cm2
    double diff = 0; // diffusion coefficient, cm2/s
    double rate = 0; // scan rate, V/s
    float initial = 0, upper = 0, lower = 0; // V, single precision as typed
    bool falling = false; // first scan towards the lower limit
    bool samelimits = false; // the texts of the two limits are identical
    int stepcount = 400;
};

// fields[1..16] are the texts of one series' parameter record (field 0, the
// note, is not read): E°1, n1, E°2, n2, concentration, area, D, ke1, kc1,
// ke2, kc2, scan rate, initial, upper and lower volts, "rising"/"falling".
// An empty E° or n switches that couple's current off. An empty E° also
// puts the couple at +12 V (couple 1) or -12 V (couple 2), above and below
// any usable potential; a typed E° without an n stays where it is typed, so
// the species in the bulk are those the E° values give. When E°2 lies
// above E°1 the couples exchange, each with its own n, rate constants and
// on/off state.
Params readparams(const std::array<QString, 17>& fields, int resolution);

// The grids of the three species. The intermediate is held twice: as the
// reduced form of couple 1 and as the oxidized form of couple 2. The two
// stay equal unless the bulk holds the intermediate, when each sees only one
// couple's flux (see the start cases).
enum Grid { Oxidized = 0, MiddleOfCouple2 = 1, MiddleOfCouple1 = 2, Reduced = 3 };

// One simulated cycle. Step k runs 0..stepcount; step 0 is the start.
struct Run {
    Refusal refusal = Refusal::None;
    int stepcount = 0;
    // 0: the bulk holds O (initial potential at or above both E°);
    // 1, 2: it holds I (between them; 1 when the first scan falls);
    // 3: it holds R (below both E°).
    int startcase = 0;
    float sweeptime = 0; // s, one full cycle
    float bulk = 0; // mol/L
    std::vector<float> time; // s, rounded to 0.00001
    std::vector<float> volts; // applied potential, V, rounded to 0.00001
    std::vector<float> current; // µA (mA per the 1000 factor on mol/L), positive for net reduction
    // Distance of each grid point from the electrode, cm: an expanding grid
    // from a fine first cell to 6 sqrt(D sweeptime).
    std::vector<float> distance;
    // Concentrations in mol/L at every profilestep-th step: profiles[g]
    // holds (stepcount / profilestep + 1) rows of distance.size() points.
    std::array<std::vector<float>, 4> profiles;

    bool simulated() const { return refusal == Refusal::None; }
    int pointcount() const { return int(distance.size()); }
    // Concentration of grid g at step k (a multiple of profilestep), point x.
    float profile(int g, int k, int x) const
    {
        return profiles[size_t(g)][size_t(k / profilestep) * distance.size() + size_t(x)];
    }
    // The grid that holds the intermediate with both couples' fluxes.
    Grid middle() const { return startcase <= 1 ? MiddleOfCouple1 : MiddleOfCouple2; }
};

// Simulates one cycle; never throws for any input, refusing what it cannot
// take.
std::shared_ptr<const Run> simulate(const Params& p);

// The run of series s (1..20) for its stored texts and the current plotting
// resolution. A series is simulated again only when its texts or the
// resolution changed since its last run, so a repaint or a slider move costs
// drawing only. The cache holds runs, never anything of the model.
// Measured (bench_paint's repaints of the voltammogram, 20 series, without
// the cache over with it, the two builds taking turns on one pinned core, 8
// rounds): 12-63 on the i(V) and V(t) views, 2.7-4.1 on the C(x) view,
// which draws one series.
std::shared_ptr<const Run> series(const Module1& m, int s);
#ifndef VEMRA_READ_ONLY_MODEL
std::shared_ptr<const Run> series(int s); // of the shared model
#endif

} // namespace voltammetry

namespace voltammetry {

// The numbers behind the plot, as the data window lists them: for each
// series drawn (all series for the i(V) and V(t) views, the edited one for
// C(x)) a heading row ("Index1", "Seconds", "Applied volts", "Microamps"),
// the start row (0, 0, the initial potential) and, when the series was
// simulated, one row per time step. Built from the cached runs, so it costs
// nothing to make; cells are made as they are asked for.
class DataList {
public:
    // The series of the current view, simulated on demand.
    static DataList current();

    int rows() const { return m_rows; }
    static constexpr int columns = 4;
    QString cell(int row, int column) const;
    // Every row in order, the cells joined by tabs, each row ended by CR LF.
    QString text() const;

private:
    struct Block {
        int series;
        int first; // its heading's row
        std::shared_ptr<const Run> run;
    };
    std::vector<Block> m_blocks;
    int m_rows = 0;
};

} // namespace voltammetry
