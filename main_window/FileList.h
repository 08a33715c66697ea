#pragma once

#include "Failure.h"

#include <QListView>
#include <optional>
#include <string>

class FileNameModel;
class NameFeeder;
class ScanRunner;

// File1: the files of one directory whose names match a wildcard pattern.
// Selecting a name, with the mouse or the arrow keys, raises fileSelected().
// Directories are read away from the event loop; while one is read the list
// shows a wait cursor and keeps answering.
class FileList : public QListView
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    // ";"-separated wildcards such as "*.nol;*.ngg"; applies from the next
    // setPath().
    void setPattern(std::string patterns) { pattern = std::move(patterns); }

    // Lists directory. The list keeps what it shows until the directory has
    // opened; then it takes the path (pathChanged()) and fills, a slice of
    // rows at a time, until filled(). When the directory cannot be opened,
    // openFailed() tells why and nothing changes. A newer setPath() drops
    // what an older one would bring.
    void setPath(const std::string &directory);
    const std::string &path() const { return directory; }
    // Why the last setPath() or reading failed.
    const lumetta::Failure &failure() const { return problem; }
    // A directory is being read or its rows added.
    bool isFilling() const;
    // A load of one of its names is under way: shown by the same wait cursor.
    void setWaiting(bool waiting);

    // Lists the folder again after name has gone from it, and then marks the
    // name that follows it, or the last one, without loading it. When the
    // folder cannot be opened any more, openFailed() tells why and nothing
    // changes.
    void relistWithout(const std::string &name);
    // Selects name, which loads it as a click does; false when it is not
    // listed.
    bool selectName(const std::string &name);

    int count() const;
    // The name's bytes as the system gives them.
    const std::string &name(int row) const;
    // The selected name, empty when none is.
    std::string fileName() const;

signals:
    void fileSelected();
    // The list has moved to the directory of the last setPath().
    void pathChanged();
    void openFailed(const lumetta::Failure &failure);
    void filled();
    // Reading the directory failed after it had opened.
    void failed(const lumetta::Failure &failure);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    void opened(bool ok);
    void scanFinished(bool ok);
    void fedAll();
    void markAfter(const std::string &gone);
    void showReading();

    FileNameModel *names;
    ScanRunner *scan;
    NameFeeder *feeder;
    std::string pattern = "*";
    std::string directory;
    // The directory of the setPath() under way.
    std::string requested;
    lumetta::Failure problem;
    // The name that left the list while it is read again.
    std::optional<std::string> goneName;
    // Set while the list marks a name itself: nothing is loaded.
    bool quiet = false;
    bool waiting = false;
};
