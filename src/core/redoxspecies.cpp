/*
 * Turns typed species names into two small integers, reading nothing but its arguments.
 */
#include "core/redoxspecies.h"

namespace redox {

int firstsolidof(const QString& name)
{
    return name.indexOf(QLatin1String("(s)"), 1, Qt::CaseInsensitive) >= 1 ? 1 : 0;
}

int stepsof(std::span<const QString> names)
{
    int steps = 0;
    // Later hits overwrite earlier ones: names filled at 0, 1 and 3 give 3; an empty span gives 0.
    for (int j = 1; j <= 7 && j < int(names.size()); ++j)
        if (!names[j].isEmpty())
            steps = j;
    return steps;
}

} // namespace redox
