#include "FileList.h"

#include "BatchedLayout.h"
#include "FileNameModel.h"

#include <QMouseEvent>

FileList::FileList(QWidget *parent)
    : FolderList(lumetta::DirectoryScan::Select::Files, parent), names(new FileNameModel(this))
{
    setModel(names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    layOutInBatches(*this);
}

void FileList::resetRows()
{
    names->clear();
}

void FileList::appendRows(std::span<std::string> slice)
{
    names->append(slice);
}

void FileList::markRow(const std::string &name)
{
    const int row = names->rowFrom(name);
    if (row < 0)
        return;
    quiet = true;
    selectionModel()->setCurrentIndex(names->index(row), QItemSelectionModel::ClearAndSelect);
    quiet = false;
}

bool FileList::selectName(const std::string &name)
{
    const int row = names->rowOf(name);
    if (row < 0)
        return false;
    const QModelIndex index = names->index(row);
    scrollTo(index);
    if (selectionModel()->isSelected(index))
        emit fileSelected(path(), name);
    else
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    return true;
}

int FileList::count() const
{
    return names->rowCount();
}

const std::string &FileList::name(int row) const
{
    return names->name(row);
}

std::string FileList::fileName() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? std::string() : names->name(selected.front().row());
}

void FileList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListView::selectionChanged(selected, deselected);
    if (!selected.isEmpty() && !quiet)
        emit fileSelected(path(), names->name(selected.indexes().front().row()));
}

void FileList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // Focus marks a first name without selecting it, so the first arrow key
    // would select the second: with no mark it selects the first.
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void FileList::mousePressEvent(QMouseEvent *event)
{
    // A click on the name already selected loads it again, as a click does.
    const QModelIndex hit = indexAt(event->position().toPoint());
    const bool again = hit.isValid() && selectionModel()->isSelected(hit);
    QListView::mousePressEvent(event);
    if (again && event->button() == Qt::LeftButton)
        emit fileSelected(path(), names->name(hit.row()));
}
