// The rules of what Dir1 and File1 show, without a window: the lists are
// stand-ins whose requests wait until the table says which list answers.

#include "Navigator.h"

#include "DirectoryPath.h"
#include "Failure.h"
#include "NavigatedList.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using lumetta::Action;
using enum lumetta::Action;
using lumetta::Failure;
using lumetta::FailureKind;
using lumetta::Subject;

// What the lists can do with a folder; a folder the table does not name opens
// for both and reads to its end.
enum class Access
{
    Both,
    // One list is refused: a folder that changed between the two reads.
    Dir1Only,
    File1Only,
    Neither,
    // Opens, and its reading then fails.
    BreaksWhileRead,
};

// A list whose newest request waits for its answer; a newer one drops it.
class StandInList : public NavigatedList
{
public:
    struct Request
    {
        std::string path;
        ListRequest why;
    };

    const std::string &path() const override { return shown; }
    bool isFilling() const override { return waiting.has_value(); }
    bool isOpening() const override { return waiting.has_value(); }
    void setPath(const std::string &directory, ListRequest request) override
    {
        waiting = Request{directory, request};
    }
    void relist(const std::string &name) override
    {
        waiting = Request{shown, ListRequest::Relist};
        marks.push_back(name);
    }

    std::string shown;
    std::optional<Request> waiting;
    std::vector<std::string> marks;
};

struct Step
{
    enum Kind
    {
        // The list answers its request as the folders are.
        Dir1,
        File1,
        // Both answer all they are asked, Dir1 first.
        Rest,
        // The user opens a folder in Dir1.
        UserOpens,
        PickDrive,
        // A path from the command line or a drop.
        OpenFolder,
        OpenFile,
        // A load of this name of File1 found it gone, or unreadable.
        LogoGone,
        LogoUnreadable,
        // A load of this path, started in its folder, found it gone.
        LogoGoneFrom,
        // The folder goes, for both lists, or for Dir1.
        Remove,
        RemoveForDir1,
        // The folder still opens, and its reading fails from now on.
        Break,
    } kind;
    std::string path = {};
};

const Step dir1{Step::Dir1};
const Step file1{Step::File1};
const Step rest{Step::Rest};

Step userOpens(std::string path)
{
    return {Step::UserOpens, std::move(path)};
}
Step pickDrive(std::string path)
{
    return {Step::PickDrive, std::move(path)};
}
Step openFolder(std::string path)
{
    return {Step::OpenFolder, std::move(path)};
}
Step openFile(std::string path)
{
    return {Step::OpenFile, std::move(path)};
}
Step removeFolder(std::string path)
{
    return {Step::Remove, std::move(path)};
}
Step breakFolder(std::string path)
{
    return {Step::Break, std::move(path)};
}
Step logoGoneFrom(std::string path)
{
    return {Step::LogoGoneFrom, std::move(path)};
}

// What the user is told: the action and the path that failed.
using Told = std::pair<Action, std::string>;

struct Order
{
    const char *name;
    std::string start;
    std::vector<Step> steps;
    // Where both lists end, and Drive1 with them.
    std::string shown;
    // What the user is told, in order.
    std::vector<Told> told = {};
    // A file opened by its path, once its folder is shown: "folder|name".
    std::string reached = {};
    // The names the lists mark after reading their path again.
    std::vector<std::string> dir1Marks = {};
    std::vector<std::string> file1Marks = {};
};

void PrintTo(const Order &order, std::ostream *out)
{
    *out << order.name;
}

class Navigation : public ::testing::TestWithParam<Order>
{
protected:
    Navigation()
    {
        folders["/r/gone"] = Access::Neither;
        folders["/r/half"] = Access::Dir1Only;
        folders["/r/broken"] = Access::BreaksWhileRead;
        folders["/r/a/broken"] = Access::BreaksWhileRead;
        folders["/nomedia"] = Access::Neither;
        QObject::connect(&navigator, &Navigator::report,
                         [this](Action action, const Failure &failure) {
                             told.push_back({action, failure.path});
                         });
        QObject::connect(&navigator, &Navigator::showDrive,
                         [this](const std::string &path) { drive = path; });
        QObject::connect(&navigator, &Navigator::fileReached,
                         [this](const std::string &folder, const std::string &name) {
                             reached.push_back(folder + "|" + name);
                         });
    }

    Access accessOf(const std::string &path) const
    {
        for (const std::string &folder : lumetta::pathChain(path)) {
            const auto found = folders.find(folder);
            if (found == folders.end())
                continue;
            if (folder == path || found->second == Access::Neither)
                return found->second;
        }
        return Access::Both;
    }

    void answer(StandInList &list)
    {
        ASSERT_TRUE(list.waiting) << "nothing was asked of that list";
        const StandInList::Request asked = *list.waiting;
        list.waiting.reset();
        const bool isDir1 = &list == &lists[0];
        const Access access = accessOf(asked.path);
        if (access == Access::Neither || (access == Access::Dir1Only && !isDir1) ||
            (access == Access::File1Only && isDir1)) {
            const Failure refusal{FailureKind::NotFound, Subject::Folder, ENOENT, asked.path};
            if (isDir1)
                navigator.dir1Refused(refusal, asked.why);
            else
                navigator.file1Refused(refusal, asked.why);
            return;
        }
        list.shown = asked.path;
        if (isDir1)
            navigator.dir1Opened(list.shown, asked.why);
        else
            navigator.file1Opened(list.shown, asked.why);
        // A newer request drops the rows of this one.
        if (list.waiting)
            return;
        if (access == Access::BreaksWhileRead)
            navigator.readFailed({FailureKind::System, Subject::Folder, EIO, asked.path});
        else
            navigator.listFilled();
    }

    void run(const Step &step)
    {
        const Failure logoFailure{step.kind == Step::LogoGone ? FailureKind::NotFound
                                                              : FailureKind::System,
                                  Subject::File, step.kind == Step::LogoGone ? ENOENT : EACCES,
                                  lumetta::joinPath(lists[1].shown, step.path)};
        switch (step.kind) {
        case Step::Dir1:
            answer(lists[0]);
            break;
        case Step::File1:
            answer(lists[1]);
            break;
        case Step::Rest:
            // Bounded: a rule that asks forever is a failure too.
            for (int turn = 0; turn < 100 && (lists[0].waiting || lists[1].waiting); ++turn)
                answer(lists[0].waiting ? lists[0] : lists[1]);
            EXPECT_FALSE(lists[0].waiting || lists[1].waiting) << "the lists never came to rest";
            break;
        case Step::UserOpens:
            lists[0].setPath(step.path, ListRequest::Open);
            break;
        case Step::PickDrive:
            // Drive1 shows what was picked until told otherwise.
            drive = step.path;
            navigator.pickDrive(step.path);
            break;
        case Step::OpenFolder:
            navigator.openFolder(step.path);
            break;
        case Step::OpenFile:
            navigator.openFile(lumetta::parentPath(step.path),
                               std::string(lumetta::lastName(step.path)));
            break;
        case Step::LogoGone:
        case Step::LogoUnreadable:
            navigator.logoRefused(lists[1].shown, step.path, logoFailure);
            break;
        case Step::LogoGoneFrom:
            navigator.logoRefused(lumetta::parentPath(step.path),
                                  std::string(lumetta::lastName(step.path)),
                                  {FailureKind::NotFound, Subject::File, ENOENT, step.path});
            break;
        case Step::Remove:
            folders[step.path] = Access::Neither;
            break;
        case Step::RemoveForDir1:
            folders[step.path] = Access::File1Only;
            break;
        case Step::Break:
            folders[step.path] = Access::BreaksWhileRead;
            break;
        }
    }

    std::map<std::string, Access> folders;
    StandInList lists[2];
    Navigator navigator{lists[0], lists[1]};
    std::vector<Told> told;
    std::string drive;
    std::vector<std::string> reached;
};

TEST_P(Navigation, EndsWithBothListsOnOneFolderHavingToldWhatFailedOnce)
{
    const Order &order = GetParam();
    navigator.start(order.start);
    for (const Step &step : order.steps)
        run(step);
    run(rest);

    EXPECT_FALSE(navigator.isBusy());
    EXPECT_EQ(lists[0].shown, order.shown) << "Dir1";
    EXPECT_EQ(lists[1].shown, order.shown) << "File1";
    EXPECT_EQ(drive, order.shown) << "Drive1";
    EXPECT_EQ(told, order.told);
    EXPECT_EQ(reached,
              order.reached.empty() ? std::vector<std::string>{} : std::vector{order.reached});
    EXPECT_EQ(lists[0].marks, order.dir1Marks);
    EXPECT_EQ(lists[1].marks, order.file1Marks);
}

INSTANTIATE_TEST_SUITE_P(
    AnswerOrders, Navigation,
    ::testing::Values(
        // Start-up: both lists read the start folder at once.
        Order{"StartDir1First", "/r/a", {dir1, file1}, "/r/a"},
        Order{"StartFile1First", "/r/a", {file1, dir1}, "/r/a"},
        Order{"StartRefusedDir1First", "/r/gone", {dir1, file1}, "/r", {{OpenFolder, "/r/gone"}}},
        Order{"StartRefusedFile1First", "/r/gone", {file1, dir1}, "/r", {{OpenFolder, "/r/gone"}}},
        Order{"OnlyTheFirstRefusalIsTold",
              "/r/gone/deeper",
              {file1, dir1, dir1, file1},
              "/r",
              {{OpenFolder, "/r/gone/deeper"}}},
        // File1 refused a folder Dir1 opens: kept until Dir1 has answered.
        Order{"File1RefusedBeforeDir1Opens",
              "/r/half",
              {file1, dir1},
              "/r",
              {{OpenFolder, "/r/half"}}},
        Order{"File1RefusedAfterDir1Opened",
              "/r/half",
              {dir1, file1},
              "/r",
              {{OpenFolder, "/r/half"}}},
        Order{"ReadingFailsWhileDir1StillOpens",
              "/r",
              {rest, openFolder("/r/broken"), file1},
              "/r",
              {{ReadFolder, "/r/broken"}}},
        // A newer request overtaking a move's own.
        Order{"UserFolderOvertakesAMoveAndOpens",
              "/r",
              {rest, openFolder("/r/a"), userOpens("/r/b")},
              "/r/b"},
        Order{"UserFolderOvertakesAMoveAndIsRefused",
              "/r",
              {rest, openFolder("/r/a"), userOpens("/r/gone")},
              "/r/a",
              {{OpenFolder, "/r/gone"}}},
        Order{"UserFolderOvertakesAMoveFile1HasAnswered",
              "/r",
              {rest, openFolder("/r/a"), file1, userOpens("/r/gone")},
              "/r/a",
              {{OpenFolder, "/r/gone"}}},
        Order{
            "DriveOvertakesAMoveAndOpens", "/r", {rest, openFolder("/r/a"), pickDrive("/d")}, "/d"},
        Order{"DriveNotReadyOvertakesAMove",
              "/r",
              {rest, openFolder("/r/a"), pickDrive("/nomedia")},
              "/r/a",
              {{OpenDrive, "/nomedia"}}},
        Order{"NewerMoveOvertakesAnOlder",
              "/r",
              {rest, openFolder("/r/a"), file1, openFolder("/r/b")},
              "/r/b"},
        Order{"NothingDir1CanReadFile1GoesBackToDir1",
              "/r",
              {rest,
               {Step::RemoveForDir1, "/"},
               {Step::RemoveForDir1, "/q"},
               openFolder("/q"),
               file1,
               dir1,
               file1,
               dir1},
              "/r",
              {{OpenFolder, "/q"}}},
        // Failures with nothing else under way.
        Order{
            "DriveNotReady", "/r", {rest, pickDrive("/nomedia")}, "/r", {{OpenDrive, "/nomedia"}}},
        Order{"UserFolderGone",
              "/r",
              {rest, userOpens("/r/gone")},
              "/r",
              {{OpenFolder, "/r/gone"}},
              {},
              {"gone"}},
        Order{"UserFolderGoneAndTheFolderShownToo",
              "/r/a",
              {rest, removeFolder("/r/a"), userOpens("/r/a/x")},
              "/r",
              {{OpenFolder, "/r/a/x"}},
              {},
              {"x"}},
        Order{"ReadingFails",
              "/r",
              {rest, userOpens("/r/broken")},
              "/r",
              {{ReadFolder, "/r/broken"}}},
        Order{"ReadingFailsBackToTheLastFolderShownInFull",
              "/r",
              {rest, userOpens("/r/a"), rest, userOpens("/r/a/broken")},
              "/r/a",
              {{ReadFolder, "/r/a/broken"}}},
        // The last folder shown in full breaks when it is read again: the
        // lists go to its parent, or stay where they are at the root.
        Order{"TheLastFolderShownBreaksWhenFile1ReadsItAgain",
              "/r/a",
              {rest, breakFolder("/r/a"), {Step::LogoGone, "x.nol"}},
              "/r",
              {{ReadFolder, "/r/a"}},
              {},
              {},
              {"x.nol"}},
        Order{"TheLastFolderShownBreaksWhenOpenedAgain",
              "/r/a",
              {rest, breakFolder("/r/a"), openFolder("/r/a")},
              "/r",
              {{ReadFolder, "/r/a"}}},
        Order{"TheLastFolderShownBreaksWhenAFileInItIsOpened",
              "/r/a",
              {rest, breakFolder("/r/a"), openFile("/r/a/x.nol")},
              "/r",
              {{ReadFolder, "/r/a"}}},
        Order{"TheRootBreaksWhenOpenedAgain",
              "/",
              {rest, breakFolder("/"), openFolder("/")},
              "/",
              {{ReadFolder, "/"}}},
        // A logo's load told its failure itself.
        Order{"LogoGone", "/r", {rest, {Step::LogoGone, "x.nol"}}, "/r", {}, {}, {}, {"x.nol"}},
        Order{"LogoGoneWithItsFolder",
              "/r/a",
              {rest, removeFolder("/r/a"), {Step::LogoGone, "x.nol"}},
              "/r",
              {},
              {},
              {},
              {"x.nol"}},
        Order{"LogoUnreadableKeepsTheList", "/r", {rest, {Step::LogoUnreadable, "x.nol"}}, "/r"},
        // A load's answer that comes once the user has opened another folder
        // changes nothing: however far the lists have got there.
        Order{"LogoGoneAfterTheUserOpenedAnotherFolder",
              "/r/a",
              {rest, userOpens("/r/b"), rest, logoGoneFrom("/r/a/x.nol")},
              "/r/b"},
        Order{"LogoGoneWhileDir1OpensAnotherFolder",
              "/r/a",
              {rest, userOpens("/r/b"), logoGoneFrom("/r/a/x.nol")},
              "/r/b"},
        Order{"LogoGoneWhileFile1FollowsDir1ToAnotherFolder",
              "/r/a",
              {rest, userOpens("/r/b"), dir1, logoGoneFrom("/r/a/x.nol")},
              "/r/b"},
        Order{"LogoGoneWhileAFolderOpenedByItsPathIsReached",
              "/r/a",
              {rest, openFolder("/r/b"), logoGoneFrom("/r/a/x.nol")},
              "/r/b"},
        // A file opened by its path.
        Order{"FileOpened", "/r", {rest, openFile("/r/a/x.nol")}, "/r/a", {}, "/r/a|x.nol"},
        Order{"FileOpenedInTheFolderShown",
              "/r",
              {rest, openFile("/r/x.nol"), file1},
              "/r",
              {},
              "/r|x.nol"},
        Order{"FileInAFolderThatCannotBeOpened",
              "/r",
              {rest, openFile("/r/gone/x.nol")},
              "/r",
              {{OpenFolder, "/r/gone"}}},
        Order{"UserMovesAwayBeforeTheFileIsShown",
              "/r",
              {rest, openFile("/r/a/x.nol"), userOpens("/r/b")},
              "/r/b"}),
    [](const ::testing::TestParamInfo<Order> &info) { return std::string(info.param.name); });

} // namespace
