#include "DirectoryList.h"

#include "BatchedLayout.h"
#include "DirectoryDelegate.h"
#include "DirectoryModel.h"
#include "NameFeeder.h"
#include "Pictures.h"
#include "ScanRunner.h"

#include <QKeyEvent>
#include <QScrollBar>

DirectoryList::DirectoryList(QWidget *parent)
    : QListView(parent), rows(new DirectoryModel(openFolderIcon(), closedFolderIcon(), this)),
      delegate(new DirectoryDelegate(this)), scan(new ScanRunner(this)),
      feeder(new NameFeeder(this))
{
    // Before the model and the shared row size: after them, this measures an
    // empty row, in a style the list does not keep.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setModel(rows);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The shared size is the widest row's.
    layOutInBatches(*this);
    // A name measured a pixel short is cut, not shortened to "...".
    setTextElideMode(Qt::ElideNone);
    connect(this, &QAbstractItemView::doubleClicked, this, &DirectoryList::open);
    connect(scan, &ScanRunner::opened, this, &DirectoryList::opened);
    connect(scan, &ScanRunner::finished, this, &DirectoryList::scanFinished);
    connect(feeder, &NameFeeder::done, this, &DirectoryList::fedAll);
}

void DirectoryList::setPath(const std::string &newDirectory)
{
    if (newDirectory == directory && !isFilling())
        return;
    mark.reset();
    read(newDirectory);
}

void DirectoryList::relist(const std::string &name)
{
    read(directory);
    mark = name;
}

void DirectoryList::read(const std::string &target)
{
    requested = target;
    feeder->cancel();
    scan->start(target, lumetta::DirectoryScan::Select::Subdirectories);
    showReading();
}

bool DirectoryList::isFilling() const
{
    return scan->isRunning() || feeder->isFeeding();
}

void DirectoryList::showReading()
{
    if (isFilling())
        viewport()->setCursor(Qt::WaitCursor);
    else
        viewport()->unsetCursor();
}

void DirectoryList::opened(bool ok)
{
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit openFailed(problem);
        return;
    }
    const bool moved = requested != directory;
    directory = requested;
    rows->setPath(directory);
    widest = 0;
    measureFrom(0);
    const QModelIndex current = pathIndex();
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    placing = true;
    scrollTo(current);
    // The path's own name in sight, however deep it lies.
    horizontalScrollBar()->setValue(rows->depth(rows->pathRow()) * DirectoryDelegate::kIndentation -
                                    DirectoryDelegate::kIndentation);
    placing = false;
    if (moved)
        emit pathChanged();
}

void DirectoryList::scanFinished(bool ok)
{
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit failed(problem);
        return;
    }
    feeder->start(scan->takeNames(), [this](std::span<std::string> slice) {
        const int first = rows->rowCount();
        rows->appendSubdirectories(slice);
        measureFrom(first);
    });
}

void DirectoryList::fedAll()
{
    showReading();
    if (mark) {
        selectionModel()->setCurrentIndex(rows->index(rows->rowFrom(*mark)),
                                          QItemSelectionModel::ClearAndSelect);
        mark.reset();
    }
    emit filled();
}

void DirectoryList::measureFrom(int row)
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int before = widest;
    for (; row < rows->rowCount(); ++row)
        widest = std::max(widest, delegate->rowWidth(option, rows->index(row)));
    if (widest == before)
        return;
    delegate->setWidest(widest);
    // The rows' shared size is measured again at the next layout.
    scheduleDelayedItemsLayout();
}

std::string DirectoryList::entryPath(const QModelIndex &index) const
{
    return rows->entryPath(index.row());
}

QModelIndex DirectoryList::pathIndex() const
{
    return rows->index(rows->pathRow());
}

void DirectoryList::open(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const std::string target = rows->entryPath(index.row());
    if (target == directory && !isFilling())
        return;
    mark.reset();
    read(target);
}

// A scroll looks for the row under the pointer, asking the X server where the
// pointer is: a round trip that can hold the event loop for milliseconds. When
// the list places itself after a move, the pointer's row waits for the
// pointer to move.
void DirectoryList::horizontalScrollbarValueChanged(int value)
{
    if (!placing)
        QListView::horizontalScrollbarValueChanged(value);
}

void DirectoryList::verticalScrollbarValueChanged(int value)
{
    if (!placing)
        QListView::verticalScrollbarValueChanged(value);
}

void DirectoryList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentIndex());
        return;
    }
    QListView::keyPressEvent(event);
}
