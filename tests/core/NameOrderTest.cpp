#include "NameOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using lumetta::nameLess;
using lumetta::sortNames;

namespace {

std::vector<std::string> sortedByNameLess(std::vector<std::string> names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string &a, const std::string &b) { return nameLess(a, b); });
    return names;
}

} // namespace

TEST(NameOrder, IgnoresCaseAndStillOrdersEveryPair)
{
    std::vector<std::string> names{"b.nol",    "B.nol",  "a2.nol", "A10.nol", "a.nol",
                                   "\xff.nol", "_x.nol", "Z.ngg",  "a.ngg"};
    sortNames(names);
    // '_' is below the letters in ASCII, and '.' below the digits.
    const std::vector<std::string> expected{"_x.nol", "a.ngg", "a.nol", "A10.nol", "a2.nol",
                                            "B.nol",  "b.nol", "Z.ngg", "\xff.nol"};
    EXPECT_EQ(names, expected);
    for (const auto &a : names)
        EXPECT_FALSE(nameLess(a, a)) << a;
}

// Folders whose names share long starts, end inside one another or differ
// only in case are where a quick sort of a folder is most easily wrong.
TEST(NameOrder, SortingAFolderGivesThePairwiseOrder)
{
    const std::vector<std::vector<std::string>> folders{
        {},
        {"only.nol"},
        {"IMG_20240101_0002.nol", "img_20240101_0001.NOL", "IMG_20240101_0001.nol",
         "IMG_20240101_00010.nol", "IMG_20240101_000.nol"},
        {"file", "FILE0", "file00000000", "file0000000", "File", "file000000000000", "file0"},
        {"abc", "ABC", "Abc", "aBc", "abC", "ab", "AB", "abcd"},
        {"x\xc3\x89", "x\xc3\xa9", "X\xc3\x89", "x~", "x_", "xZ", "xz", "x"},
        {"", "a", "A", ""},
    };
    for (const std::vector<std::string> &folder : folders) {
        std::vector<std::string> names = folder;
        sortNames(names);
        EXPECT_EQ(names, sortedByNameLess(folder)) << "a folder of " << folder.size();
    }
}

TEST(NameOrder, SortingManyGeneratedFoldersGivesThePairwiseOrder)
{
    // Few letters, so that starts are shared and names collide in case.
    const std::string letters = "aAbBcC0.\x7f\x80\xff";
    std::mt19937 random(20261222);
    for (int folder = 0; folder < 300; ++folder) {
        const std::size_t sharedLength = random() % 12;
        std::string shared;
        for (std::size_t i = 0; i < sharedLength; ++i)
            shared += letters[random() % letters.size()];
        std::vector<std::string> names(1 + random() % 60, shared);
        for (std::string &name : names)
            for (std::size_t i = random() % 14; i > 0; --i)
                name += letters[random() % letters.size()];
        const std::vector<std::string> expected = sortedByNameLess(names);
        sortNames(names);
        ASSERT_EQ(names, expected) << "folder " << folder;
    }
}
