#pragma once

#include "Failure.h"

#include <QTreeWidget>
#include <string>

class ScanRunner;

// Dir1: the directory list. It shows the ancestors of its path, the path
// itself and, one step in, its subdirectories. Selecting an entry (a click,
// the arrow keys) changes nothing; opening one (a double-click, Enter) makes
// it the path and raises pathChanged().
class DirectoryList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit DirectoryList(QWidget *parent = nullptr);

    // Moves to directory and raises pathChanged(). The path it already has
    // raises nothing. When directory cannot be read this returns false, tells
    // why in failure() and changes nothing.
    bool setPath(const std::string &directory);
    const std::string &path() const { return directory; }
    // Why the last setPath() or reading failed.
    const lumetta::Failure &failure() const;
    bool isFilling() const;

    // The directory an entry stands for.
    static std::string entryPath(const QTreeWidgetItem *item);
    // The entry of the path itself.
    QTreeWidgetItem *pathItem() const { return current; }

signals:
    void pathChanged();
    // Opening an entry failed; the list is as it was.
    void openFailed(const lumetta::Failure &failure);
    void filled();
    // Reading the subdirectories failed after the directory had opened.
    void failed(const lumetta::Failure &failure);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The entries are indented only: no tree lines or expand boxes.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void open(QTreeWidgetItem *item);
    void scanFinished(bool ok);

    ScanRunner *scan;
    std::string directory;
    QTreeWidgetItem *current = nullptr;
};
