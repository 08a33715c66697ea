#include "DirectoryList.h"

#include "DirectoryPath.h"
#include "DisplayName.h"
#include "Pictures.h"
#include "ScanRunner.h"

#include <QKeyEvent>

namespace {

constexpr int kPathRole = Qt::UserRole;

QTreeWidgetItem *entry(const std::string &path, const QIcon &icon)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, displayName(lumetta::lastName(path)));
    item->setIcon(0, icon);
    item->setData(0, kPathRole, QByteArray::fromStdString(path));
    return item;
}

} // namespace

DirectoryList::DirectoryList(QWidget *parent) : QTreeWidget(parent), scan(new ScanRunner(this))
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setIndentation(8);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &DirectoryList::open);
    connect(scan, &ScanRunner::finished, this, &DirectoryList::scanFinished);
}

bool DirectoryList::setPath(const std::string &newDirectory)
{
    if (newDirectory == directory)
        return true;
    if (!scan->open(newDirectory, lumetta::DirectoryScan::Select::Subdirectories))
        return false;
    directory = newDirectory;

    clear();
    const QIcon opened = openFolderIcon();
    QTreeWidgetItem *parent = nullptr;
    for (const std::string &ancestor : lumetta::pathChain(directory)) {
        QTreeWidgetItem *item = entry(ancestor, opened);
        if (parent)
            parent->addChild(item);
        else
            addTopLevelItem(item);
        item->setExpanded(true);
        parent = item;
    }
    current = parent;
    setCurrentItem(current);

    emit pathChanged();
    scan->run();
    return true;
}

bool DirectoryList::isFilling() const
{
    return scan->isRunning();
}

const lumetta::Failure &DirectoryList::failure() const
{
    return scan->failure();
}

std::string DirectoryList::entryPath(const QTreeWidgetItem *item)
{
    return item->data(0, kPathRole).toByteArray().toStdString();
}

void DirectoryList::scanFinished(bool ok)
{
    if (!ok) {
        emit failed(scan->failure());
        return;
    }
    const QIcon closed = closedFolderIcon();
    QList<QTreeWidgetItem *> children;
    for (const std::string &name : scan->takeNames())
        children << entry(lumetta::joinPath(directory, name), closed);
    current->addChildren(children);
    emit filled();
}

void DirectoryList::open(QTreeWidgetItem *item)
{
    if (!item)
        return;
    const std::string target = entryPath(item);
    if (!setPath(target))
        emit openFailed(scan->failure());
}

void DirectoryList::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        open(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}
