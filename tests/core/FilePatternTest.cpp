#include "FilePattern.h"

#include <gtest/gtest.h>

using lumetta::matchesPattern;

namespace {

struct PatternCase
{
    const char *name;
    const char *patterns;
    bool matches;
};

class PatternTable : public ::testing::TestWithParam<PatternCase>
{
};

} // namespace

TEST_P(PatternTable, MatchesAsTheFileListFilterDoes)
{
    const PatternCase &c = GetParam();
    EXPECT_EQ(matchesPattern(c.name, c.patterns), c.matches)
        << '"' << c.name << "\" against \"" << c.patterns << '"';
}

INSTANTIATE_TEST_SUITE_P(
    LogoPatterns, PatternTable,
    ::testing::Values(
        PatternCase{"a.nol", "*.nol;*.ngg", true}, PatternCase{"a.ngg", "*.nol;*.ngg", true},
        PatternCase{"A.NOL", "*.nol;*.ngg", true}, PatternCase{"b.Ngg", "*.nol;*.ngg", true},
        PatternCase{".nol", "*.nol;*.ngg", true}, PatternCase{"a.nol.txt", "*.nol;*.ngg", false},
        PatternCase{"a.nolx", "*.nol;*.ngg", false}, PatternCase{"anol", "*.nol;*.ngg", false},
        PatternCase{"a.ng", "*.nol;*.ngg", false}, PatternCase{"a.nol.ngg", "*.nol;*.ngg", true},
        PatternCase{"x.nol.nol", "*.nol", true}, PatternCase{"\xff\xfe.nol", "*.nol;*.ngg", true},
        PatternCase{"\xc3\x89.NGG", "*.nol;*.ngg", true}, PatternCase{"", "*.nol;*.ngg", false}));

INSTANTIATE_TEST_SUITE_P(
    Wildcards, PatternTable,
    ::testing::Values(PatternCase{"abc", "a?c", true}, PatternCase{"ac", "a?c", false},
                      PatternCase{"abc", "*", true}, PatternCase{"", "*", true},
                      PatternCase{"abcbd", "a*bd", true}, PatternCase{"abcbe", "a*bd", false},
                      PatternCase{"abc", "x;;abc", true}, PatternCase{"abc", "", false},
                      PatternCase{"abc", ";", false}, PatternCase{"aXbXc", "a*b*c", true},
                      PatternCase{"ab", "a**b", true}, PatternCase{"nol", "*.nol", false},
                      PatternCase{"a.nOl", "*.?OL", true}, PatternCase{"a.nol", "*.?x", false},
                      PatternCase{"x", "*x", true}, PatternCase{"ax", "*X;*.nol", true},
                      PatternCase{"a.no", "*?.nol", false}, PatternCase{"abc", "*.nol;a?c", true},
                      PatternCase{"a.NOL", "a?c;*.nol", true}));
