#pragma once

// What every benchmark here shares: the processor time of the measuring
// thread, the spread of many runs, and pinning the process to one core.
//
// The figures are processor time of the thread, so that builds running
// beside the benchmark on a shared machine count only through what they do
// to the caches and the core's clock; on an idle machine they are the
// elapsed times. Pinned to one core, the process does not wander between
// cores (and their caches) in the middle of a run.

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace bench {

inline double threadms()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Pins the process to one core: VEMRA_BENCH_CPU when set, else the core it
// runs on now. Returns the core, or -1 when it could not (the figures are
// then those of a process the system moves about).
inline int pinonecore()
{
    int cpu = sched_getcpu();
    if (const char* chosen = std::getenv("VEMRA_BENCH_CPU"))
        cpu = std::atoi(chosen);
    if (cpu < 0)
        return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0 ? cpu : -1;
}

// The first line every benchmark prints: how it ran.
inline void header(const char* name, int cpu)
{
    if (cpu >= 0)
        std::printf("# %s: pinned to core %d; thread processor time; min/median/max of the runs\n",
            name, cpu);
    else
        std::printf("# %s: not pinned; thread processor time; min/median/max of the runs\n", name);
}

struct Spread {
    double min = 0, median = 0, max = 0;
};

inline Spread spread(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return { times.front(), times[times.size() / 2], times.back() };
}

} // namespace bench
