// Preloaded into the real program by ProgramArgumentTest: while the program
// runs, it prints what the window shows each time that changes, on one line:
// the names File1 lists, the one selected, the text of an open message, and
// the cells of Picture1 at the start-up zoom. It knows the window only as Qt
// does, by its widgets' classes, so that nothing of the program's own code is
// taken on trust.

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <string>

namespace {

QWidget *widgetOfClass(const char *className)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->inherits(className))
                return w;
    return nullptr;
}

// "B" for a black cell, "G" for a green one, "." for any other, row by row;
// at zoom 3 cell (c, r), counted from 1, is the dot centred at 3c - 1, 3r - 1.
std::string cellsOf(QWidget *picture)
{
    if (!picture)
        return "none";
    const QImage image = picture->grab().toImage();
    std::string cells;
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c) {
            const QPoint at(3 * c - 1, 3 * r - 1);
            const QRgb pixel = image.valid(at) ? image.pixel(at) & 0xFFFFFF : 0x123456;
            cells += pixel == 0x000000 ? 'B' : pixel == 0x00FF00 ? 'G' : '.';
        }
    return cells;
}

std::string stateLine()
{
    std::string names, selected;
    if (auto *file1 = qobject_cast<QListView *>(widgetOfClass("FileList"))) {
        const QAbstractItemModel *model = file1->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names += (row ? "|" : "") + model->index(row, 0).data().toString().toStdString();
        const QModelIndexList chosen = file1->selectionModel()->selectedIndexes();
        if (!chosen.isEmpty())
            selected = chosen.front().data().toString().toStdString();
    }
    std::string message;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible())
            message += box->text().toStdString();
    return "state: file1=" + names + " selected=" + selected + " message=" + message +
           " picture=" + cellsOf(widgetOfClass("RasterPictureBox")) + "\n";
}

void reportWhileRunning()
{
    qunsetenv("LD_PRELOAD");
    auto *timer = new QTimer(qApp);
    auto *last = new std::string;
    QObject::connect(qApp, &QObject::destroyed, [last] { delete last; });
    QObject::connect(timer, &QTimer::timeout, [last] {
        const std::string line = stateLine();
        if (line == *last)
            return;
        *last = line;
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    });
    timer->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(reportWhileRunning)
