// What a redox species series derives from its names: the solid lowest
// species and the number of half reactions the calculations take.
#include "common/testsupport.h"

#include "core/redoxspecies.h"

#include <array>

TEST(RedoxSpecies, TheSolidMarkStandsAfterTheFirstCharacter)
{
    const std::pair<const char*, int> cases[] = { { "Fe(s)", 1 }, { "Fe(S)", 1 }, { "V (s)", 1 },
        { "(s)Fe", 0 }, { "Fe", 0 }, { "", 0 }, { "Fe(aq)", 0 }, { "F(s", 0 } };
    for (const auto& [name, solid] : cases)
        EXPECT_EQ(redox::firstsolidof(QString::fromLatin1(name)), solid) << name;
}

TEST(RedoxSpecies, StepsRunToTheHighestNamedSpeciesUpToSeven)
{
    const auto steps = [](std::initializer_list<int> named) {
        std::array<QString, 9> names;
        for (int i : named)
            names[i - 1] = QStringLiteral("S");
        return redox::stepsof(names);
    };
    EXPECT_EQ(steps({ 1, 2, 3, 6 }), 5);
    EXPECT_EQ(steps({ 2, 3, 6 }), 5) << "a missing species 1 does not matter";
    EXPECT_EQ(steps({ 1, 2, 3, 4, 5, 6, 7, 8, 9 }), 7);
    EXPECT_EQ(steps({ 1, 9 }), 0) << "species 9 never enters the calculations";
    EXPECT_EQ(steps({ 1 }), 0);
    EXPECT_EQ(steps({}), 0);
}
