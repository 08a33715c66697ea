#include "FileList.h"

#include "BatchedLayout.h"
#include "FileNameModel.h"
#include "NameFeeder.h"
#include "NameOrder.h"
#include "ScanRunner.h"

#include <QMouseEvent>
#include <algorithm>

FileList::FileList(QWidget *parent)
    : QListView(parent), names(new FileNameModel(this)), scan(new ScanRunner(this)),
      feeder(new NameFeeder(this))
{
    setModel(names);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    layOutInBatches(*this);
    connect(scan, &ScanRunner::opened, this, &FileList::opened);
    connect(scan, &ScanRunner::finished, this, &FileList::scanFinished);
    connect(feeder, &NameFeeder::done, this, &FileList::fedAll);
}

void FileList::setPath(const std::string &newDirectory)
{
    requested = newDirectory;
    goneName.reset();
    feeder->cancel();
    scan->start(newDirectory, lumetta::DirectoryScan::Select::Files, pattern);
    showReading();
}

bool FileList::isFilling() const
{
    return scan->isRunning() || feeder->isFeeding();
}

void FileList::setWaiting(bool value)
{
    waiting = value;
    showReading();
}

void FileList::showReading()
{
    if (waiting || isFilling())
        viewport()->setCursor(Qt::WaitCursor);
    else
        viewport()->unsetCursor();
}

void FileList::opened(bool ok)
{
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit openFailed(problem);
        return;
    }
    directory = requested;
    names->clear();
    emit pathChanged();
}

void FileList::scanFinished(bool ok)
{
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit failed(problem);
        return;
    }
    feeder->start(scan->takeNames(),
                  [this](std::span<std::string> slice) { names->append(slice); });
}

void FileList::fedAll()
{
    showReading();
    if (goneName) {
        markAfter(*goneName);
        goneName.reset();
    }
    emit filled();
}

void FileList::relistWithout(const std::string &name)
{
    setPath(directory);
    goneName = name;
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

bool FileList::selectName(const std::string &name)
{
    for (int row = 0; row < count(); ++row) {
        if (this->name(row) != name)
            continue;
        const QModelIndex index = names->index(row);
        scrollTo(index);
        if (selectionModel()->isSelected(index))
            emit fileSelected();
        else
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return true;
    }
    return false;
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
