#pragma once

#include "FailureMessage.h"
#include "Viewer.h"

#include <QMainWindow>
#include <QPointer>
#include <string>

class DirectoryList;
class DriveList;
class FileList;
class QGroupBox;
class RasterPictureBox;
class frmAbout;

// The main window: a drive, directory and file list over the logo picture,
// and the menus. It owns the viewer state and the logo picture.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    lumetta::Viewer &viewer() { return state; }
    RasterPictureBox *picture1() const { return Picture1; }
    DriveList *drive1() const { return Drive1; }
    DirectoryList *dir1() const { return Dir1; }
    FileList *file1() const { return File1; }
    QGroupBox *frame1() const { return Frame1; }
    QGroupBox *frame3() const { return Frame3; }

    // The load action for directory/fileName; a failure is reported to the
    // user and changes nothing else.
    bool loadLogo(const std::string &directory, const std::string &fileName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildMenus();
    void applyClassicLook();
    void driveChanged();
    void directoryChanged();
    void fileSelected();
    void listFailed(const lumetta::Failure &failure);
    void listFilled();
    void report(lumetta::Action action, const lumetta::Failure &failure);
    // Puts the three lists on the deepest directory of preferred's chain
    // that can be read, leaving out failed; the lists keep what they show
    // when that is still readable.
    void settleOn(const std::string &preferred, const std::string &failed);
    void showAbout();

    RasterPictureBox *Picture1;
    lumetta::Viewer state;
    QGroupBox *Frame1;
    DriveList *Drive1;
    DirectoryList *Dir1;
    FileList *File1;
    QGroupBox *Frame3;
    QPointer<frmAbout> about;
    // The last directory that all three lists showed in full.
    std::string lastGood;
    bool settling = false;
};
