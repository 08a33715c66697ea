#pragma once

#include "Drive.h"

#include <QComboBox>
#include <functional>
#include <map>
#include <string>
#include <vector>

class RequestRunner;

// Drive1: the drives to browse from, as a drop-down list. Picking another
// one raises driveChanged() with its root. The list comes from what the
// system lists without asking any drive; what only the drives tell (which
// mounts are single files, the labels on Windows) is asked away from the
// event loop once the list is shown and each time it drops down, and the
// list follows when the answer comes.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    using Source = std::function<std::vector<lumetta::Drive>()>;
    using Inspection = std::function<std::vector<lumetta::Drive>(std::vector<lumetta::Drive>)>;

    explicit DriveList(QWidget *parent = nullptr);

    // Where the drives come from (the system's by default): source is asked
    // again each time the list drops down and must not wait on any drive;
    // inspection, when given, asks the drives themselves.
    void setSource(Source source, Inspection inspection = {});

    // The root of the drive shown.
    std::string drive() const;
    const std::vector<lumetta::Drive> &drives() const { return known; }
    // Shows the drive that holds path, raising nothing.
    void showDriveOf(const std::string &path);
    // The drives are being asked.
    bool isInspecting() const { return inspecting; }

    // Drops the list down, made again from the source.
    void showPopup() override;

signals:
    void driveChanged(const std::string &root);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void applyAnswers();
    void inspect();
    void inspected(const std::vector<lumetta::Drive> &asked,
                   const std::vector<lumetta::Drive> &answer);
    void picked(int index);

    Source source;
    Inspection inspection;
    RequestRunner *inspections;
    // The drives as the source last listed them, and as shown.
    std::vector<lumetta::Drive> listed;
    std::vector<lumetta::Drive> known;
    // What the last inspection found, by root: the drive as it answered, or
    // nothing for one it left out.
    std::map<std::string, std::vector<lumetta::Drive>> answers;
    int shown = -1;
    bool inspecting = false;
    // The list dropped down while the drives were being asked.
    bool askAgain = false;
    // Shown without answers: the drives are asked once the list is painted.
    bool askWhenPainted = false;
};
