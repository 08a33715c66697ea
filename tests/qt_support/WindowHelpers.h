#pragma once

#include "DirectoryList.h"
#include "FileList.h"
#include "Form1.h"
#include "OpenMessages.h"
#include "RasterPictureBox.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

inline void closeMessages()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(w))
            delete w;
}

// Form1 made as a program started in folder makes it, and shown.
inline std::unique_ptr<Form1> shownFormStartedIn(const std::filesystem::path &folder)
{
    const std::filesystem::path current = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    auto form = std::make_unique<Form1>();
    std::filesystem::current_path(current);
    form->show();
    return form;
}

// Lets the event loop run until both lists hold all of their directory and
// whatever else the window was doing (a load, a move of the lists) is done.
inline bool waitForLists(Form1 &form)
{
    return QTest::qWaitFor([&] { return !form.isBusy(); }, 10000);
}

// The load action run to its end: true when it drew the logo, false when it
// reported a failure (or never ended).
inline bool loadAndWait(Form1 &form, const std::string &directory, const std::string &fileName)
{
    QSignalSpy finished(&form, &Form1::loadFinished);
    form.loadLogo(directory, fileName);
    return QTest::qWaitFor([&] { return !finished.isEmpty(); }, 10000) &&
           finished.front().front().toBool();
}

// Waits until the lists and the load have settled after an open by name or by
// a drop: false when they did not.
inline bool settled(Form1 &form)
{
    if (!QTest::qWaitFor(
            [&] { return !form.isBusy() && form.dir1()->path() == form.file1()->path(); }, 10000))
        return false;
    QApplication::processEvents();
    return waitForLists(form);
}

enum class Drag
{
    RefusedOnEntering,
    RefusedOnTheDrop,
    Taken
};

// A drag entering the window and dropped there, as a file manager sends it: a
// drag refused on entering is never dropped.
inline Drag dragAndDrop(QWidget *window, const QByteArray &uriList)
{
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return Drag::RefusedOnEntering;
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropped);
    return dropped.isAccepted() ? Drag::Taken : Drag::RefusedOnTheDrop;
}

// A local path as a file manager's one-line URI list.
inline QByteArray fileUri(const std::string &path)
{
    return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
}

// Dir1 and File1 on directory, as opening it in Dir1 puts them; false when
// they did not get there.
inline bool showFolder(Form1 &form, const std::string &directory)
{
    if (form.dir1()->path() != directory)
        form.dir1()->setPath(directory);
    else
        form.file1()->setPath(directory);
    return waitForLists(form) && form.dir1()->path() == directory &&
           form.file1()->path() == directory;
}

// The row of name in File1, or -1.
inline int rowOf(const FileList *list, const std::string &name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->name(row) == name)
            return row;
    return -1;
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
