#pragma once

#include "FolderList.h"

#include <string>

class DirectoryDelegate;
class DirectoryModel;

// Dir1: the directory list. It shows the ancestors of its path, the path
// itself and, one step in, its subdirectories, every row indented by its
// depth and the list scrolling sideways where rows are wider than it.
// Selecting an entry (a click, the arrow keys) changes nothing; opening one
// (a double-click, Enter) asks for it as a ListRequest::Open.
class DirectoryList : public FolderList
{
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // As FolderList's, except that the path it already has, with nothing
    // else under way, is no change and raises nothing.
    void setPath(const std::string &directory, ListRequest request) override;
    using FolderList::setPath;

    // The directory an entry stands for.
    std::string entryPath(const QModelIndex &index) const;
    // The entry of the path itself.
    QModelIndex pathIndex() const;

protected:
    void resetRows() override;
    void appendRows(std::span<std::string> names) override;
    void markRow(const std::string &name) override;
    void keyPressEvent(QKeyEvent *event) override;
    void horizontalScrollbarValueChanged(int value) override;
    void verticalScrollbarValueChanged(int value) override;

private:
    void open(const QModelIndex &index);
    void measureFrom(int row);

    DirectoryModel *rows;
    DirectoryDelegate *delegate;
    // The width of the widest row.
    int widest = 0;
    // The list scrolls itself to its path, not under the user's pointer.
    bool placing = false;
};
