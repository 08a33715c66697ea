#include "DirectoryList.h"

#include "BatchedLayout.h"
#include "DirectoryDelegate.h"
#include "DirectoryModel.h"
#include "Pictures.h"

#include <QKeyEvent>
#include <QScrollBar>

DirectoryList::DirectoryList(QWidget *parent)
    : FolderList(lumetta::DirectoryScan::Select::Subdirectories, parent),
      rows(new DirectoryModel(openFolderIcon(), closedFolderIcon(), this)),
      delegate(new DirectoryDelegate(this))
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
}

void DirectoryList::setPath(const std::string &target, ListRequest request)
{
    if (target == path() && !isFilling())
        return;
    FolderList::setPath(target, request);
}

void DirectoryList::resetRows()
{
    rows->setPath(path());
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
}

void DirectoryList::appendRows(std::span<std::string> names)
{
    const int first = rows->rowCount();
    rows->append(names);
    measureFrom(first);
}

void DirectoryList::markRow(const std::string &name)
{
    selectionModel()->setCurrentIndex(rows->index(rows->rowFrom(name)),
                                      QItemSelectionModel::ClearAndSelect);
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
    if (index.isValid())
        setPath(rows->entryPath(index.row()), ListRequest::Open);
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
