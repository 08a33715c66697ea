#include "DriveList.h"

#include "DisplayName.h"

DriveList::DriveList(QWidget *parent)
    : QComboBox(parent), source([] { return lumetta::inspectDrives(lumetta::listDrives()); })
{
    refresh();
    connect(this, &QComboBox::activated, this, &DriveList::picked);
}

void DriveList::setSource(Source newSource)
{
    source = std::move(newSource);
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

void DriveList::showPopup()
{
    refresh();
    QComboBox::showPopup();
}

void DriveList::refresh()
{
    const std::string current = drive();
    known = source();
    clear();
    for (const lumetta::Drive &d : known)
        addItem(displayName(lumetta::driveCaption(d)));
    shown = -1;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (known[i].root == current)
            shown = static_cast<int>(i);
    setCurrentIndex(shown);
}

void DriveList::picked(int index)
{
    if (index == shown)
        return;
    shown = index;
    emit driveChanged();
}
