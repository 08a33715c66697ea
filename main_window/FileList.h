#pragma once

#include "Failure.h"

#include <QListView>
#include <optional>
#include <string>

class FileNameModel;
class ScanRunner;

// File1: the files of one directory whose names match a wildcard pattern.
// Selecting a name, with the mouse or the arrow keys, raises fileSelected().
class FileList : public QListView
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    // ";"-separated wildcards such as "*.nol;*.ngg"; applies from the next
    // setPath().
    void setPattern(std::string patterns) { pattern = std::move(patterns); }

    // Lists directory. When it cannot be read this returns false, tells why
    // in failure() and changes nothing. A large directory fills from the
    // event loop; filled() says when the list is complete.
    bool setPath(const std::string &directory);
    const std::string &path() const { return directory; }
    // Why the last setPath() or reading failed.
    const lumetta::Failure &failure() const;
    bool isFilling() const;

    // Lists the folder again after name has gone from it, and then marks the
    // name that follows it, or the last one, without loading it. False, with
    // nothing changed, when the folder cannot be read any more.
    bool relistWithout(const std::string &name);

    int count() const;
    // The name's bytes as the system gives them.
    const std::string &name(int row) const;
    // The selected name, empty when none is.
    std::string fileName() const;

signals:
    void fileSelected();
    void filled();
    // Reading the directory failed after it had opened.
    void failed(const lumetta::Failure &failure);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    void scanFinished(bool ok);
    void markAfter(const std::string &gone);

    FileNameModel *names;
    ScanRunner *scan;
    std::string pattern = "*";
    std::string directory;
    // The name that left the list while it is read again.
    std::optional<std::string> goneName;
    // Set while the list marks a name itself: nothing is loaded.
    bool quiet = false;
};
