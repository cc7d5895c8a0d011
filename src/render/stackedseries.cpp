/*
 * Keeps a full copy of the model but restores only its series count and series tables, so other
 * changes made meanwhile survive.
 */
#include "render/stackedseries.h"

#include "core/stacked.h"

StackedSeries::StackedSeries()
    : m_user(M)
    , m_count(stacked::seriescount(M.plottype))
{
    M = stacked::derived(m_user, M.plottype);
}

StackedSeries::~StackedSeries()
{
    // Gathered before the restore, while the derived series' flags still stand.
    bool switchedoff = false;
    for (int s = 1; s <= m_count; ++s)
        switchedoff = switchedoff || M.activity(s) != 1;
    M.seriescount = m_user.seriescount;
    eachseriestable([this](auto table) { M.*table = m_user.*table; });
    if (switchedoff)
        M.activity(1) = 0;
}
