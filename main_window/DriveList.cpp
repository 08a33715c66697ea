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
    QComboBox::changeEvent(event);
    // The drop-down list, which Qt has made by now, is a window of its own:
    // a style given to this list reaches neither it nor its parts.
    if (event->type() == QEvent::StyleChange) {
        QWidget *dropDown = view()->window();
        dropDown->setStyle(style());
        for (QWidget *part : dropDown->findChildren<QWidget *>())
            part->setStyle(style());
    }
}

void DriveList::showPopup()
{
    refresh();
    inspect();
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
    const auto work = [this, asked, ask = inspection](const RequestRunner::Reply &reply) {
        std::vector<lumetta::Drive> answer = ask(asked);
        reply.post([this, asked, answer] { inspected(asked, answer); });
    };
    // Drives that could not be asked stay as listed.
    const auto refused = [this, asked](const lumetta::Failure &) { inspected(asked, asked); };
    // Every drive in turn: on no one mount.
    inspections->start({}, lumetta::Subject::Folder, work, refused);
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
