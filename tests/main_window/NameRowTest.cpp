// Both list models find a name's row by its place in the name order: ASCII
// case ignored, ties broken byte by byte ("B.nol" before "b.nol").

#include "DirectoryModel.h"
#include "FileNameModel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct NameRow
{
    const char *name;
    // The row marked after a relist: the name's own or the one after it.
    int from;
    // The row selectName() takes; -1 when it is not listed.
    int of;
};

TEST(NameRow, FileNamesAreFoundByTheNameOrder)
{
    FileNameModel model;
    std::vector<std::string> names = {"a.nol", "B.nol", "b.nol", "c.ngg"};
    model.append(names);
    for (const NameRow &row : {
             NameRow{"a.nol", 0, 0},
             NameRow{"B.nol", 1, 1},
             NameRow{"b.nol", 2, 2},
             // Between two names: marked is the next, selected none.
             NameRow{"A.nol", 0, -1},
             NameRow{"bb.nol", 3, -1},
             NameRow{"b.nom", 3, -1},
             NameRow{"", 0, -1},
             // After every name: the last is marked.
             NameRow{"zz.nol", 3, -1},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(model.rowFrom(row.name), row.from);
        EXPECT_EQ(model.rowOf(row.name), row.of);
    }

    model.clear();
    EXPECT_EQ(model.rowFrom("a.nol"), -1);
    EXPECT_EQ(model.rowOf("a.nol"), -1);
}

TEST(NameRow, SubdirectoriesAreFoundAfterThePathsOwnRows)
{
    DirectoryModel model({}, {});
    model.setPath("/x/y");
    // "/", "/x", "/x/y": the path's own row is 2.
    EXPECT_EQ(model.rowFrom("alfa"), 2) << "with no subdirectories, the path itself";

    std::vector<std::string> names = {"alfa", "Beta"};
    model.append(names);
    for (const NameRow &row : {
             NameRow{"alfa", 3, 3},
             NameRow{"a", 3, -1},
             NameRow{"Beta", 4, 4},
             NameRow{"beta", 4, -1},
             NameRow{"y", 4, -1},
         }) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(model.rowFrom(row.name), row.from);
        EXPECT_EQ(model.rowOf(row.name), row.of);
    }
}

} // namespace
