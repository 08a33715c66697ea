#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>

// The message boxes on screen now.
inline QList<QMessageBox *> openMessages()
{
    QList<QMessageBox *> boxes;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}
