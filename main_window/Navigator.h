#pragma once

#include "Failure.h"
#include "FailureMessage.h"
#include "ListRequest.h"

#include <QObject>
#include <optional>
#include <string>
#include <vector>

class NavigatedList;

// What Dir1 and File1 show. File1 follows Dir1; after a failure, or when a
// path is opened by its name, both lists move to the deepest directory of a
// chain that both can read, and stay where they were when none can. The
// lists' answers come in here in whatever order they arrive, each with the
// request it answers; what the user is to be told and what Drive1 is to show
// go out by the signals.
class Navigator : public QObject
{
    Q_OBJECT

public:
    Navigator(NavigatedList &dir1, NavigatedList &file1, QObject *parent = nullptr);

    // Puts the lists on directory, the start directory, as openFolder() does.
    void start(const std::string &directory);
    // Puts the lists on folder, or on its deepest ancestor that can be read;
    // the first directory that cannot be opened is told.
    void openFolder(const std::string &folder);
    // As openFolder(), and once both lists show all of folder, fileReached().
    void openFile(const std::string &folder, const std::string &name);
    // A file opened by its path is no longer waited for.
    void cancelOpening() { opening.reset(); }

    // A request, a move of the lists or an opening is under way.
    bool isBusy() const;

    void pickDrive(const std::string &root);
    void dir1Opened(const std::string &path, ListRequest request);
    void dir1Refused(const lumetta::Failure &failure, ListRequest request);
    void file1Opened(const std::string &path, ListRequest request);
    void file1Refused(const lumetta::Failure &failure, ListRequest request);
    // A list could not read all of a directory that had opened.
    void readFailed(const lumetta::Failure &failure);
    // A list holds all of its directory.
    void listFilled();
    // A load of File1's name in folder failed, and has been told; it may
    // come after the lists have moved on.
    void logoRefused(const std::string &folder, const std::string &name,
                     const lumetta::Failure &failure);

signals:
    void report(lumetta::Action action, const lumetta::Failure &failure);
    // Drive1 is to show the drive that holds path.
    void showDrive(const std::string &path);
    // The lists show the folder of a file opened by its path.
    void fileReached(const std::string &folder, const std::string &name);

private:
    // One list's answer for a candidate of a move.
    struct Answer
    {
        bool given = false;
        std::optional<lumetta::Failure> refusal;
    };
    // Moving the lists to the deepest directory of a chain that can be read,
    // one candidate at a time; both lists read a candidate at once.
    struct Settling
    {
        // Deepest first.
        std::vector<std::string> candidates;
        std::size_t next = 0;
        std::string candidate;
        // The first directory that cannot be opened is told.
        bool reportRefusal = false;
        Answer dir1;
        Answer file1;
    };
    struct Opening
    {
        std::string folder;
        std::string name;
    };

    // Puts the lists on the deepest directory of preferred's chain that can
    // be read, leaving out failed.
    void settleOn(const std::string &preferred, const std::string &failed,
                  bool reportRefusal = false);
    void settleNext();
    // A refusal that means the same from either list: for the move under
    // way, or of a relisting.
    bool refusedAlike(Answer Settling::*list, const lumetta::Failure &failure, ListRequest request);
    // Takes a list's answer when it is for the move under way.
    bool answersMove(Answer Settling::*list, ListRequest request,
                     std::optional<lumetta::Failure> refusal);
    void settleAnswered();
    bool awaits(Answer Settling::*list) const { return settling && !((*settling).*list).given; }
    void finishOpening();

    NavigatedList &dir1;
    NavigatedList &file1;
    // The last directory that both lists showed in full.
    std::string lastGood;
    std::optional<Settling> settling;
    std::optional<Opening> opening;
};
