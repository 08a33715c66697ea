#pragma once

#include "FailureMessage.h"
#include "Viewer.h"

#include <QMainWindow>
#include <QPointer>
#include <string>

class DirectoryList;
class DriveList;
class FileList;
class Navigator;
class PictureTooltip;
class QGroupBox;
class RasterPictureBox;
class RequestRunner;
class frmAbout;

namespace lumetta {
class NetworkLookup;
}

// The main window: a drive, directory and file list over the logo picture,
// and the menus. It owns the viewer state and the logo picture; what the
// lists show is the Navigator's to decide. Whatever may wait on a file system
// (a logo read, a listing, the drives' inspection) runs away from the event
// loop, and its result is applied when it comes; a newer action wins over an
// older one still waiting.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    // Picture1's tooltip names the networks of operator logos from lookup,
    // which must outlive the window; the installed databases otherwise.
    explicit Form1(const lumetta::NetworkLookup &lookup, QWidget *parent = nullptr);

    lumetta::Viewer &viewer() { return state; }
    RasterPictureBox *picture1() const { return Picture1; }
    DriveList *drive1() const { return Drive1; }
    DirectoryList *dir1() const { return Dir1; }
    FileList *file1() const { return File1; }
    QGroupBox *frame1() const { return Frame1; }
    QGroupBox *frame3() const { return Frame3; }

    // The load action for directory/fileName. The file is read away from the
    // event loop; then its logo is drawn with the zoom and colours set at
    // that moment, or the failure is reported to the user and changes
    // nothing else, and loadFinished() follows. A load started while another
    // still waits drops the older one's picture and message.
    void loadLogo(const std::string &directory, const std::string &fileName);

    // A load, a listing or a move of the lists is under way.
    bool isBusy() const;

    // Opens what the command line names (absolute, the system's bytes): a
    // folder in the lists, or a file with its folder shown, its name selected
    // where File1 lists it, and its logo drawn; a path that cannot be opened
    // is reported and the lists stay where they are.
    void openPath(const std::string &path);

signals:
    // The newest load has been drawn (ok) or reported.
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent *event) override;
    // A logo file or a folder dropped opens as openPath(); anything else is
    // refused.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildMenus();
    void applyClassicLook();
    void connectLists();
    void startLoad(const std::string &directory, const std::string &fileName, bool fromFile1);
    void showLoading();
    void report(lumetta::Action action, const lumetta::Failure &failure);
    void open(const std::string &path, bool logosOnly);
    void showOpenedFile(const std::string &folder, const std::string &name);
    void showAbout();

    RasterPictureBox *Picture1;
    lumetta::Viewer state;
    PictureTooltip *tooltip;
    QGroupBox *Frame1;
    DriveList *Drive1;
    DirectoryList *Dir1;
    FileList *File1;
    QGroupBox *Frame3;
    RequestRunner *loads;
    RequestRunner *inspections;
    Navigator *navigation;
    QPointer<frmAbout> about;
    bool loading = false;
    bool inspecting = false;
};
