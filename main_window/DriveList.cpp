#include "DriveList.h"

#include "DisplayName.h"
#include "RequestRunner.h"

#include <QAbstractItemView>
#include <QShowEvent>
#include <QTimer>

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent), source(lumetta::listDrives), inspection(lumetta::inspectDrives),
      inspections(new RequestRunner(this))
{
    refresh();
    connect(this, &QComboBox::activated, this, &DriveList::picked);
}

void DriveList::setSource(Source newSource, Inspection newInspection)
{
    source = std::move(newSource);
    inspection = std::move(newInspection);
    inspections->cancel();
    inspecting = false;
    askAgain = false;
    answers.clear();
    refresh();
}

std::string DriveList::drive() const
{
    return shown < 0 ? std::string() : known[static_cast<std::size_t>(shown)].root;
}

void DriveList::showDriveOf(const std::string &path)
{
    shown = lumetta::driveIndexFor(known, path);
    setCurrentIndex(shown);
}

void DriveList::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    if (!event->spontaneous() && answers.empty())
        askWhenPainted = true;
}

void DriveList::paintEvent(QPaintEvent *event)
{
    QComboBox::paintEvent(event);
    // After the window's first picture, which starting a thread would hold up.
    if (askWhenPainted) {
        askWhenPainted = false;
        QTimer::singleShot(0, this, &DriveList::inspect);
    }
}

void DriveList::changeEvent(QEvent *event)
{
    // QComboBox meets a new style by making its drop-down list there and
    // then (a window of its own, with a view and scroll bars), and the main
    // window gives this list its style at every start: the drop-down list
    // is left for the first drop, which then catches up.
    if (event->type() == QEvent::StyleChange && !droppedDown) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

void DriveList::showPopup()
{
    refresh();
    inspect();
    if (!droppedDown) {
        droppedDown = true;
        // What QComboBox left undone when the style came; and the style on
        // the drop-down list's parts, which no style reaches by itself.
        QEvent styleChange(QEvent::StyleChange);
        QComboBox::changeEvent(&styleChange);
        QWidget *dropDown = view()->window();
        dropDown->setStyle(style());
        for (QWidget *part : dropDown->findChildren<QWidget *>())
            part->setStyle(style());
    }
    QComboBox::showPopup();
}

void DriveList::refresh()
{
    listed = source();
    applyAnswers();
}

void DriveList::applyAnswers()
{
    const std::string current = drive();
    std::vector<lumetta::Drive> drives;
    // The last answers hold until newer ones come.
    for (const lumetta::Drive &d : listed) {
        const auto answer = answers.find(d.root);
        if (answer == answers.end())
            drives.push_back(d);
        else
            drives.insert(drives.end(), answer->second.begin(), answer->second.end());
    }
    if (drives != known) {
        known = std::move(drives);
        clear();
        for (const lumetta::Drive &d : known)
            addItem(displayName(lumetta::driveCaption(d)));
    }
    shown = -1;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (known[i].root == current)
            shown = static_cast<int>(i);
    setCurrentIndex(shown);
}

void DriveList::inspect()
{
    if (!inspection)
        return;
    // One at a time: a drive that hangs holds one thread, not one per drop.
    if (inspecting) {
        askAgain = true;
        return;
    }
    inspecting = true;
    // The drives as last read: when the list was made, or just now for a drop.
    std::vector<lumetta::Drive> asked = listed;
    // `this` only rides along to the post, which runs here.
    inspections->start([this, asked, ask = inspection](const RequestRunner::Reply &reply) {
        std::vector<lumetta::Drive> answer = ask(asked);
        reply.post([this, asked, answer] { inspected(asked, answer); });
    });
}

void DriveList::inspected(const std::vector<lumetta::Drive> &asked,
                          const std::vector<lumetta::Drive> &answer)
{
    inspecting = false;
    answers.clear();
    for (const lumetta::Drive &d : asked)
        answers[d.root];
    for (const lumetta::Drive &d : answer)
        answers[d.root].push_back(d);
    // What the drives told, on the drives as last read: each drop reads them
    // again.
    applyAnswers();
    if (askAgain) {
        askAgain = false;
        inspect();
    }
}

void DriveList::picked(int index)
{
    if (index == shown)
        return;
    shown = index;
    emit driveChanged(drive());
}
