#include "FileList.h"

#include "FileNameModel.h"
#include "FilePattern.h"
#include "ScanRunner.h"

#include <QMouseEvent>
#include <algorithm>

FileList::FileList(QWidget *parent)
    : QListView(parent), names(new FileNameModel(this)), scan(new ScanRunner(this))
{
    setModel(names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row has the same height; without this a long list measures
    // every name.
    setUniformItemSizes(true);
    connect(scan, &ScanRunner::finished, this, &FileList::scanFinished);
}

bool FileList::setPath(const std::string &newDirectory)
{
    if (!scan->open(newDirectory, lumetta::DirectoryScan::Select::Files, pattern))
        return false;
    directory = newDirectory;
    goneName.reset();
    names->setNames({});
    scan->run();
    return true;
}

bool FileList::isFilling() const
{
    return scan->isRunning();
}

void FileList::scanFinished(bool ok)
{
    if (!ok) {
        emit failed(scan->failure());
        return;
    }
    names->setNames(scan->takeNames());
    if (goneName) {
        markAfter(*goneName);
        goneName.reset();
    }
    emit filled();
}

bool FileList::relistWithout(const std::string &name)
{
    if (!setPath(directory))
        return false;
    // A small folder is read at once; a larger one marks when it is read.
    if (isFilling())
        goneName = name;
    else
        markAfter(name);
    return true;
}

void FileList::markAfter(const std::string &gone)
{
    const int rows = count();
    if (rows == 0)
        return;
    int row = 0;
    while (row < rows && !lumetta::nameLess(gone, name(row)))
        ++row;
    quiet = true;
    selectionModel()->setCurrentIndex(names->index(std::min(row, rows - 1)),
                                      QItemSelectionModel::ClearAndSelect);
    quiet = false;
}

const lumetta::Failure &FileList::failure() const
{
    return scan->failure();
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
        emit fileSelected();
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
        emit fileSelected();
}
