#include "ListCompletion.h"

#include "DirectoryList.h"
#include "FileList.h"
#include "Form1.h"

#include <QEventLoop>
#include <QTimer>

namespace lumetta::bench {

bool fillAndWait(FileList &file1, const std::string &directory)
{
    QEventLoop loop;
    bool done = false;
    bool ok = false;
    const auto finish = [&](bool filled) {
        done = true;
        ok = filled;
        loop.quit();
    };
    // Connected first: a small folder may be complete before setPath returns.
    const QMetaObject::Connection filled =
        QObject::connect(&file1, &FileList::filled, &loop, [&] { finish(true); });
    const QMetaObject::Connection failed =
        QObject::connect(&file1, &FileList::failed, &loop, [&] { finish(false); });
    const QMetaObject::Connection refused =
        QObject::connect(&file1, &FileList::openFailed, &loop, [&] { finish(false); });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    file1.setPath(directory);
    if (!done)
        loop.exec();
    QObject::disconnect(filled);
    QObject::disconnect(failed);
    QObject::disconnect(refused);
    return done && ok && !file1.isFilling();
}

bool listsFilled(const Form1 &form)
{
    return !form.file1()->path().empty() && !form.dir1()->isFilling() &&
           !form.file1()->isFilling() && form.dir1()->path() == form.file1()->path();
}

void whenListsChange(const Form1 &form, QObject *context, const std::function<void()> &changed)
{
    QObject::connect(form.file1(), &FileList::filled, context, changed);
    QObject::connect(form.file1(), &FileList::pathChanged, context, changed);
    QObject::connect(form.dir1(), &DirectoryList::filled, context, changed);
    QObject::connect(form.dir1(), &DirectoryList::pathChanged, context, changed);
}

} // namespace lumetta::bench
