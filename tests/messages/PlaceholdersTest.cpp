#include "Placeholders.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *pattern;
    const char *filled;
};

// Two values, "A" and "B", in every case.
const Case kCases[] = {
    {"Impossibile leggere il logo \"%1$s\": %2$s.", "Impossibile leggere il logo \"A\": B."},
    // A translation puts them in its own order, or one twice.
    {"%2$s, %1$s", "B, A"},
    {"%1$s%1$s%2$d", "AAB"},
    {"100%% di %1$s", "100% di A"},
    // Anything else is kept as written: no value beyond the two, no other
    // conversion, no number, a cut placeholder at the end.
    {"%3$s e %0$s", "%3$s e %0$s"},
    {"%1$x %s %d", "%1$x %s %d"},
    {"fine %", "fine %"},
    {"fine %1", "fine %1"},
    {"fine %1$", "fine %1$"},
    {"%99999999999999999999999$s", "%99999999999999999999999$s"},
    {"", ""},
};

TEST(Placeholders, FillsNumberedValuesAndKeepsAnythingElse)
{
    for (const Case &c : kCases)
        EXPECT_EQ(lumetta::fillPlaceholders(c.pattern, {"A", "B"}), c.filled) << c.pattern;
}

TEST(Placeholders, ValuesAreNotReadAsPlaceholders)
{
    EXPECT_EQ(lumetta::fillPlaceholders("%1$s: %2$s", {"%2$s", "%%"}), "%2$s: %%");
}

} // namespace
