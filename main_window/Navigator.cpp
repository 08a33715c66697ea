#include "Navigator.h"

#include "DirectoryPath.h"
#include "NavigatedList.h"

#include <utility>

Navigator::Navigator(NavigatedList &dir1, NavigatedList &file1, QObject *parent)
    : QObject(parent), dir1(dir1), file1(file1)
{
}

void Navigator::start(const std::string &directory)
{
    lastGood = directory;
    openFolder(directory);
}

void Navigator::openFolder(const std::string &folder)
{
    opening.reset();
    settleOn(folder, {}, true);
}

void Navigator::openFile(const std::string &folder, const std::string &name)
{
    // File1 reads the folder again even when it shows it: the file may be
    // newer than the list.
    opening = Opening{folder, name};
    settleOn(folder, {}, true);
}

bool Navigator::isBusy() const
{
    return settling || opening || dir1.isFilling() || file1.isFilling();
}

void Navigator::pickDrive(const std::string &root)
{
    dir1.setPath(root, ListRequest::Drive);
}

void Navigator::dir1Opened(const std::string &path, ListRequest request)
{
    if (request == ListRequest::Relist || answersMove(&Settling::dir1, request, {}))
        return;
    // Dir1 has moved, by the user or a drive: File1 follows, and that wins
    // over a move under way.
    settling.reset();
    file1.setPath(path, ListRequest::Follow);
}

void Navigator::dir1Refused(const lumetta::Failure &failure, ListRequest request)
{
    if (refusedAlike(&Settling::dir1, failure, request))
        return;
    const bool drive = request == ListRequest::Drive;
    emit report(drive ? lumetta::Action::OpenDrive : lumetta::Action::OpenFolder, failure);
    if (drive)
        emit showDrive(dir1.path());
    if (awaits(&Settling::dir1)) {
        // What the user opened took the place of the move's own request: the
        // move asks for its directory again.
        dir1.setPath(settling->candidate, ListRequest::Settle);
        return;
    }
    if (!drive && lumetta::isGone(failure))
        dir1.relist(std::string(lumetta::lastName(failure.path)));
}

void Navigator::file1Opened(const std::string &path, ListRequest request)
{
    if (answersMove(&Settling::file1, request, {}))
        return;
    if (path == dir1.path())
        emit showDrive(path);
}

void Navigator::file1Refused(const lumetta::Failure &failure, ListRequest request)
{
    if (refusedAlike(&Settling::file1, failure, request))
        return;
    readFailed(failure);
}

bool Navigator::refusedAlike(Answer Settling::*list, const lumetta::Failure &failure,
                             ListRequest request)
{
    if (answersMove(list, request, failure))
        return true;
    if (request != ListRequest::Relist)
        return false;
    // The directory shown has gone: what found a name in it gone has said so
    // already.
    settleOn(failure.path, failure.path);
    return true;
}

bool Navigator::answersMove(Answer Settling::*list, ListRequest request,
                            std::optional<lumetta::Failure> refusal)
{
    if (request != ListRequest::Settle || !awaits(list))
        return false;
    // Kept until both lists have answered or Dir1 is refused: File1's refusal
    // of a directory Dir1 is still opening counts only once Dir1 has opened
    // it, so that a directory neither list can open is told as Dir1's.
    (*settling).*list = {true, std::move(refusal)};
    settleAnswered();
    return true;
}

void Navigator::readFailed(const lumetta::Failure &failure)
{
    emit report(lumetta::Action::ReadFolder, failure);
    settleOn(lastGood, failure.path);
}

void Navigator::listFilled()
{
    if (settling || dir1.isFilling() || file1.isFilling() || dir1.path() != file1.path())
        return;
    lastGood = dir1.path();
    finishOpening();
}

void Navigator::logoRefused(const std::string &folder, const std::string &name,
                            const lumetta::Failure &failure)
{
    // A name that is still there keeps the list as it is, so the keys go on
    // from it; one that has gone leaves the list, or its folder the lists.
    // Once the lists are on their way elsewhere, the user has moved on.
    if (lumetta::isGone(failure) && !settling && !dir1.isOpening() && !file1.isOpening() &&
        dir1.path() == folder && file1.path() == folder)
        file1.relist(name);
}

void Navigator::settleOn(const std::string &preferred, const std::string &failed,
                         bool reportRefusal)
{
    Settling next;
    const std::vector<std::string> chain = lumetta::pathChain(preferred);
    for (auto candidate = chain.rbegin(); candidate != chain.rend(); ++candidate)
        if (*candidate != failed)
            next.candidates.push_back(*candidate);
    next.reportRefusal = reportRefusal;
    settling = std::move(next);
    settleNext();
}

void Navigator::settleNext()
{
    if (settling->next == settling->candidates.size()) {
        // Nothing could be read: the lists stay where they are, File1 back
        // where Dir1 is should it have opened what Dir1 could not.
        settling.reset();
        opening.reset();
        if (!dir1.path().empty() && (file1.path() != dir1.path() || file1.isFilling()))
            file1.setPath(dir1.path(), ListRequest::Follow);
        emit showDrive(dir1.path());
        return;
    }
    settling->candidate = settling->candidates[settling->next++];
    settling->dir1 = {};
    settling->file1 = {};
    // Listing File1 is also what tells that a directory both lists show can
    // still be read; it reads while Dir1 does rather than after.
    file1.setPath(settling->candidate, ListRequest::Settle);
    // Dir1 there already is not read again, unless an older request of it
    // could still move it elsewhere.
    if (dir1.path() == settling->candidate && !dir1.isFilling())
        settling->dir1.given = true;
    else
        dir1.setPath(settling->candidate, ListRequest::Settle);
}

void Navigator::settleAnswered()
{
    const Answer &dir1Answer = settling->dir1;
    const Answer &file1Answer = settling->file1;
    if (dir1Answer.refusal || (dir1Answer.given && file1Answer.refusal)) {
        if (settling->reportRefusal) {
            settling->reportRefusal = false;
            emit report(lumetta::Action::OpenFolder,
                        dir1Answer.refusal ? *dir1Answer.refusal : *file1Answer.refusal);
        }
        settleNext();
        return;
    }
    if (!dir1Answer.given || !file1Answer.given)
        return;
    const std::string reached = settling->candidate;
    settling.reset();
    emit showDrive(reached);
}

void Navigator::finishOpening()
{
    if (!opening)
        return;
    const Opening opened = std::move(*opening);
    opening.reset();
    // Unless the user took the lists elsewhere meanwhile.
    if (file1.path() == opened.folder)
        emit fileReached(opened.folder, opened.name);
}
