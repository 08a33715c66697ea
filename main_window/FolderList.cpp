#include "FolderList.h"

#include "NameFeeder.h"
#include "ScanRunner.h"

FolderList::FolderList(lumetta::DirectoryScan::Select select, QWidget *parent)
    : QListView(parent), scan(new ScanRunner(this)), feeder(new NameFeeder(this)), select(select)
{
    connect(scan, &ScanRunner::opened, this, &FolderList::opened);
    connect(scan, &ScanRunner::finished, this, &FolderList::scanFinished);
    connect(feeder, &NameFeeder::done, this, &FolderList::fedAll);
}

void FolderList::setPath(const std::string &target, ListRequest why)
{
    mark.reset();
    read(target, why);
}

void FolderList::relist(const std::string &name)
{
    read(directory, ListRequest::Relist);
    mark = name;
}

void FolderList::read(const std::string &target, ListRequest why)
{
    requested = target;
    request = why;
    opening = true;
    feeder->cancel();
    scan->start(target, select, pattern);
    showReading();
}

bool FolderList::isFilling() const
{
    return scan->isRunning() || feeder->isFeeding();
}

void FolderList::setWaiting(bool value)
{
    waiting = value;
    showReading();
}

void FolderList::showReading()
{
    if (waiting || isFilling())
        viewport()->setCursor(Qt::WaitCursor);
    else
        viewport()->unsetCursor();
}

void FolderList::opened(bool ok)
{
    opening = false;
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit openFailed(problem, request);
        return;
    }
    directory = requested;
    resetRows();
    emit pathChanged(directory, request);
}

void FolderList::scanFinished(bool ok)
{
    if (!ok) {
        problem = scan->failure();
        showReading();
        emit failed(problem);
        return;
    }
    feeder->start(scan->takeNames(), [this](std::span<std::string> slice) { appendRows(slice); });
}

void FolderList::fedAll()
{
    showReading();
    if (mark) {
        markRow(*mark);
        mark.reset();
    }
    emit filled();
}
