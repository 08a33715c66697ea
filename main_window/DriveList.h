#pragma once

#include "Drive.h"

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

// Drive1: the drives to browse from, as a drop-down list. Picking another
// one raises driveChanged().
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    using Source = std::function<std::vector<lumetta::Drive>()>;

    explicit DriveList(QWidget *parent = nullptr);

    // Where the drives come from (the system's by default); the list is
    // made again from it each time it drops down.
    void setSource(Source source);

    // The root of the drive shown.
    std::string drive() const;
    const std::vector<lumetta::Drive> &drives() const { return known; }
    // Shows the drive that holds path, raising nothing.
    void showDriveOf(const std::string &path);

signals:
    void driveChanged();

protected:
    void showPopup() override;

private:
    void refresh();
    void picked(int index);

    Source source;
    std::vector<lumetta::Drive> known;
    int shown = -1;
};
