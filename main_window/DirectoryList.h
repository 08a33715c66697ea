#pragma once

#include "Failure.h"

#include <QListView>
#include <optional>
#include <string>

class DirectoryDelegate;
class DirectoryModel;
class NameFeeder;
class ScanRunner;

// Dir1: the directory list. It shows the ancestors of its path, the path
// itself and, one step in, its subdirectories, every row indented by its
// depth and the list scrolling sideways where rows are wider than it.
// Selecting an entry (a click, the arrow keys) changes nothing; opening one
// (a double-click, Enter) makes it the path and raises pathChanged().
// Directories are read away from the event loop; while one is read the list
// shows a wait cursor and keeps answering.
class DirectoryList : public QListView
{
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // Moves to directory once it has opened, raising pathChanged(), then
    // fills in its subdirectories a slice of rows at a time until filled().
    // When directory cannot be opened, openFailed() tells why and nothing
    // changes. The path it already has, with nothing else under way, raises
    // nothing. A newer setPath() or opening drops what an older one would
    // bring.
    void setPath(const std::string &directory);
    const std::string &path() const { return directory; }
    // Why the last setPath() or reading failed.
    const lumetta::Failure &failure() const { return problem; }
    // A directory is being read or its rows added.
    bool isFilling() const;

    // Reads the path again and then marks the subdirectory named mark, or,
    // when it has gone, the one after it. When the path cannot be opened any
    // more, openFailed() tells why and nothing changes.
    void relist(const std::string &mark);

    // The directory an entry stands for.
    std::string entryPath(const QModelIndex &index) const;
    // The entry of the path itself.
    QModelIndex pathIndex() const;

signals:
    void pathChanged();
    // Opening a directory failed; the list is as it was.
    void openFailed(const lumetta::Failure &failure);
    void filled();
    // Reading the subdirectories failed after the directory had opened.
    void failed(const lumetta::Failure &failure);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void horizontalScrollbarValueChanged(int value) override;
    void verticalScrollbarValueChanged(int value) override;

private:
    void open(const QModelIndex &index);
    void read(const std::string &target);
    void opened(bool ok);
    void scanFinished(bool ok);
    void fedAll();
    void measureFrom(int row);
    void showReading();

    DirectoryModel *rows;
    DirectoryDelegate *delegate;
    ScanRunner *scan;
    NameFeeder *feeder;
    std::string directory;
    // The directory being read.
    std::string requested;
    lumetta::Failure problem;
    // The subdirectory to mark once the path has been read again.
    std::optional<std::string> mark;
    // The width of the widest row.
    int widest = 0;
    // The list scrolls itself to its path, not under the user's pointer.
    bool placing = false;
};
