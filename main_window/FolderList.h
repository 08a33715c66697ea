#pragma once

#include "DirectoryScan.h"
#include "Failure.h"
#include "ListRequest.h"
#include "NavigatedList.h"

#include <QListView>
#include <optional>
#include <span>
#include <string>
#include <utility>

class NameFeeder;
class ScanRunner;

// What Dir1 and File1 share: the entries of one directory, read away from the
// event loop and taken a slice of rows at a time, so that neither a hung file
// system nor a huge folder holds the window up. While a directory is read the
// list shows a wait cursor and keeps answering. Each list supplies its rows.
class FolderList : public QListView, public NavigatedList
{
    Q_OBJECT

public:
    // Reads directory. Once it has opened, the list takes it as its path
    // (pathChanged(), also for the path it had) and fills its rows until
    // filled(); when it cannot be opened, openFailed() tells why and nothing
    // changes. A newer request drops what an older one would bring.
    void setPath(const std::string &directory, ListRequest request) override;
    void setPath(const std::string &directory) { setPath(directory, ListRequest::Open); }
    const std::string &path() const override { return directory; }
    // Why the last request or reading failed.
    const lumetta::Failure &failure() const { return problem; }
    bool isFilling() const override;
    bool isOpening() const override { return opening; }
    void relist(const std::string &name) override;
    // Something else of the list is under way (a load of one of its names):
    // shown by the same wait cursor.
    void setWaiting(bool waiting);

signals:
    void pathChanged(const std::string &path, ListRequest request);
    void openFailed(const lumetta::Failure &failure, ListRequest request);
    void filled();
    // Reading the entries failed after the directory had opened.
    void failed(const lumetta::Failure &failure);

protected:
    FolderList(lumetta::DirectoryScan::Select select, QWidget *parent);

    // ";"-separated wildcards the names must match, from the next request.
    void setPattern(std::string patterns) { pattern = std::move(patterns); }

    // The path has opened: the rows of the one before go.
    virtual void resetRows() = 0;
    // Names of the path, sorted, after those already added; they may be
    // moved from.
    virtual void appendRows(std::span<std::string> names) = 0;
    // Marks the row of name, or of the one after it, without acting on it.
    virtual void markRow(const std::string &name) = 0;

private:
    void read(const std::string &target, ListRequest why);
    void opened(bool ok);
    void scanFinished(bool ok);
    void fedAll();
    void showReading();

    ScanRunner *scan;
    NameFeeder *feeder;
    lumetta::DirectoryScan::Select select;
    std::string pattern = "*";
    std::string directory;
    // The directory of the request under way, and what it is for.
    std::string requested;
    ListRequest request = ListRequest::Open;
    lumetta::Failure problem;
    // The name to mark once the path has been read again.
    std::optional<std::string> mark;
    bool opening = false;
    bool waiting = false;
};
