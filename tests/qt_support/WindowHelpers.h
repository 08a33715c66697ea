#pragma once

#include "DirectoryList.h"
#include "FileList.h"
#include "Form1.h"
#include "OpenMessages.h"
#include "RasterPictureBox.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <string>

inline void closeMessages()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w))
            delete w;
}

// Lets the event loop run until both lists hold all of their directory.
inline bool waitForLists(Form1 &form)
{
    return QTest::qWaitFor([&] { return !form.dir1()->isFilling() && !form.file1()->isFilling(); },
                           10000);
}

// What File1 shows, row by row.
inline QStringList shownFiles(const FileList *list)
{
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// The pixel at the centre of cell (c, r) as Picture1 shows it on screen.
inline QRgb shownCell(Form1 &form, int c, int r)
{
    const int z = form.viewer().zoomFactor();
    return form.picture1()->grab().toImage().pixel(z * c - 1, z * r - 1) & 0xFFFFFF;
}

inline QRgb qtColour(lumetta::Colour c)
{
    return qRgb(lumetta::redOf(c), lumetta::greenOf(c), lumetta::blueOf(c)) & 0xFFFFFF;
}

// A double-click as the system delivers it: the double-click event comes
// after a first press and release (QTest's own sends it alone).
inline void doubleClick(QWidget *widget, QPoint pos)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}
