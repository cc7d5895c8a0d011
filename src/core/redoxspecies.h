#pragma once

#include <QString>

#include <span>

// What a redox species series derives from its typed species names.
namespace redox {

// 1 when the lowest species is a solid: its name carries "(s)", in any
// letter case, after its first character ("Fe(s)"); else 0 ("(s)Fe", "Fe").
int firstsolidof(const QString& name);

// The half reactions that enter the calculations (0..7): the highest row j
// in 1..7 whose oxidised species, species j + 1 of names (lowest state
// first), has a name. Gaps below it do not matter; species 9 never counts,
// since the fraction work table holds eight states.
int stepsof(std::span<const QString> names);

} // namespace redox
