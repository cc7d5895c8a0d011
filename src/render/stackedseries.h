#pragma once

#include "core/module1.h"

// The series a stacked titration draws (stacked::derived) stand in the model
// while it draws them, as the calculators read the model by series. The
// user's own series and series count are given back when the scope ends, by
// any path; corrections that a calculator switched off on a derived series
// (a charge beyond the activity table) stay off on series 1, whose charges
// they are.
class StackedSeries {
public:
    StackedSeries();
    ~StackedSeries();
    StackedSeries(const StackedSeries&) = delete;
    StackedSeries& operator=(const StackedSeries&) = delete;

private:
    Module1 m_user;
    int m_count;
};
