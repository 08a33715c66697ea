#pragma once

#include "FolderList.h"

#include <string>

class FileNameModel;

// File1: the files of one directory whose names match a wildcard pattern.
// Selecting a name, with the mouse or the arrow keys, raises fileSelected().
// The list keeps what it shows until a directory asked for has opened; every
// request reads the directory, the one it shows too.
class FileList : public FolderList
{
    Q_OBJECT

public:
    explicit FileList(QWidget *parent = nullptr);

    // ";"-separated wildcards such as "*.nol;*.ngg"; applies from the next
    // request.
    using FolderList::setPattern;

    // Selects name, which loads it as a click does; false when it is not
    // listed.
    bool selectName(const std::string &name);

    int count() const;
    // The name's bytes as the system gives them.
    const std::string &name(int row) const;
    // The selected name, empty when none is.
    std::string fileName() const;

signals:
    // The name of folder selected, by the user or selectName().
    void fileSelected(const std::string &folder, const std::string &name);

protected:
    void resetRows() override;
    void appendRows(std::span<std::string> names) override;
    // Marked without being loaded.
    void markRow(const std::string &name) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    FileNameModel *names;
    // Set while the list marks a name itself: nothing is loaded.
    bool quiet = false;
};
