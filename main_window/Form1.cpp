#include "Form1.h"

#include "DesignFont.h"
#include "DirectoryList.h"
#include "DirectoryPath.h"
#include "DriveList.h"
#include "FailureText.h"
#include "FileList.h"
#include "FilePattern.h"
#include "FilePrefix.h"
#include "Form1Layout.h"
#include "LogoContainer.h"
#include "MessageBox.h"
#include "OwnPicturesStyle.h"
#include "PathKind.h"
#include "Pictures.h"
#include "PixelRect.h"
#include "RasterPictureBox.h"
#include "RequestRunner.h"
#include "Taskbar.h"
#include "UriList.h"
#include "frmAbout.h"

#include <QActionGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QStyleFactory>
#include <filesystem>

namespace {

constexpr const char *kLogoPatterns = "*.nol;*.ngg";

bool startsAsContainer(const std::string &path)
{
    const lumetta::Result<std::string> start = lumetta::readFilePrefix(path, 6);
    return start.ok() && lumetta::containerOf(start.value()) != nullptr;
}

std::string startDirectory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return lumetta::listDrives().front().root;
    return current.string();
}

} // namespace

Form1::Form1(QWidget *parent)
    : QMainWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Picture1(new RasterPictureBox), state(*Picture1)
{
    using namespace lumetta::layout;
    setWindowTitle(QStringLiteral("LumettaBeta1 by Orvanto"));
    setWindowIcon(eyeIcon());
    // Small enough that the lists show several entries.
    setFont(designFont(kControlFontPoints));

    auto *client = new QWidget;
    client->setFixedSize(lumetta::toPixels(kForm1Client.width),
                         lumetta::toPixels(kForm1Client.height));
    setCentralWidget(client);

    Frame1 = new QGroupBox(QStringLiteral("Frame1"), client);
    Frame1->setGeometry(pixelRect(kFrame1));
    Drive1 = new DriveList(Frame1);
    Drive1->setGeometry(pixelRect(kDrive1));
    Dir1 = new DirectoryList(Frame1);
    Dir1->setGeometry(pixelRect(kDir1));

    Frame3 = new QGroupBox(client);
    Frame3->setGeometry(pixelRect(kFrame3));
    Picture1->setParent(Frame3);
    Picture1->setGeometry(pixelRect(kPicture1));

    // File1 lies over the right part of Frame1, in front of it.
    File1 = new FileList(client);
    File1->setGeometry(pixelRect(kFile1));
    File1->setPattern(kLogoPatterns);
    File1->raise();

    buildMenus();
    applyClassicLook();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    loads = new RequestRunner(this);
    inspections = new RequestRunner(this);
    setAcceptDrops(true);
    connect(Drive1, &DriveList::driveChanged, this, &Form1::driveChanged);
    connect(Dir1, &DirectoryList::pathChanged, this, &Form1::dir1Moved);
    connect(Dir1, &DirectoryList::openFailed, this, &Form1::dir1Refused);
    connect(File1, &FileList::pathChanged, this, &Form1::file1Moved);
    connect(File1, &FileList::openFailed, this, &Form1::file1Refused);
    connect(Dir1, &DirectoryList::failed, this, &Form1::listFailed);
    connect(File1, &FileList::failed, this, &Form1::listFailed);
    connect(Dir1, &DirectoryList::filled, this, [this] {
        drivePicked.clear();
        dir1Relisting.clear();
        listFilled();
    });
    connect(File1, &FileList::filled, this, &Form1::listFilled);
    connect(File1, &FileList::fileSelected, this, &Form1::fileSelected);
    connect(Picture1, &RasterPictureBox::clicked, this, [this] { state.draw(); });

    state.startUp();
    lastGood = startDirectory();
    // A start directory that cannot be read is said, as any other is.
    settleOn(lastGood, {}, true);
}

void Form1::buildMenus()
{
    struct Item
    {
        const char *name;
        const char *caption;
        int value;
    };
    const auto addMenu = [this](QMenu *parent, const char *name, const QString &caption) {
        QMenu *menu = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu *mnuZoom = addMenu(nullptr, "mnuZoom", QStringLiteral("Zoom"));
    auto *zoomGroup = new QActionGroup(mnuZoom);
    for (const Item &item : {Item{"mnu_XL", "XLarge", 4}, Item{"mnu_L", "Large", 3},
                             Item{"mnu_M", "Medium", 2}, Item{"mnu_S", "Small", 1}}) {
        QAction *action = mnuZoom->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.value == 3);
        zoomGroup->addAction(action);
        const int factor = item.value;
        // Choosing the factor already set runs nothing: setZoomFactor only
        // acts on a change.
        connect(action, &QAction::triggered, this, [this, factor] { state.setZoomFactor(factor); });
    }

    QMenu *mnuColor = addMenu(nullptr, "mnuColor", QStringLiteral("Colori"));
    const auto addColours = [&](const char *name, const QString &caption,
                                std::initializer_list<Item> items, auto store) {
        QMenu *menu = addMenu(mnuColor, name, caption);
        for (const Item &item : items) {
            QAction *action = menu->addAction(QString::fromUtf8(item.caption));
            action->setObjectName(QLatin1String(item.name));
            const auto colour = static_cast<lumetta::Colour>(item.value);
            connect(action, &QAction::triggered, this, [this, store, colour] {
                // Only stored: the next draw uses it.
                (state.*store)(colour);
            });
        }
    };
    // Giallo, Blu and Magenta set the background as their foreground twins
    // set the foreground.
    addColours("mnuSfondo", QStringLiteral("sfondo"),
               {{"Swhite", "Bianco", 0xFFFFFF},
                {"Sblack", "Nero", 0x000000},
                {"Sgreen", "verde", 0x00FF00},
                {"Sred", "Rosso", 0x0000FF},
                {"Syellow", "Giallo", 0x00FFFF},
                {"Sblue", "Blu", 0xFF0000},
                {"Smagenta", "Magenta", 0xFF00FF},
                {"Scyan", "Celeste", 0xFFFF00}},
               &lumetta::Viewer::setColoreSfondo);
    addColours("mnuPiano", QStringLiteral("1°Piano"),
               {{"Cwhite", "Bianco", 0xFFFFFF},
                {"Cblack", "Nero", 0x000000},
                {"Cgreen", "Verde", 0x00FF00},
                {"Cred", "Rosso", 0x0000FF},
                {"Cyellow", "Giallo", 0x00FFFF},
                {"Cblue", "blu", 0xFF0000},
                {"Cmagenta", "Magenta", 0xFF00FF},
                {"Ccyan", "Celeste", 0xFFFF00}},
               &lumetta::Viewer::setColore1piano);

    QAction *info = menuBar()->addAction(QStringLiteral("???"));
    info->setObjectName(QStringLiteral("info"));
    connect(info, &QAction::triggered, this, &Form1::showAbout);
}

void Form1::applyClassicLook()
{
    // The classic look in this window whatever the desktop's style; a widget's
    // style does not pass to its children, so each gets it.
    QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"));
    if (!windows)
        return;
    QStyle *classic = new OwnPicturesStyle(windows);
    classic->setParent(this);
    QPalette palette = classic->standardPalette();
    // Selections in the classic dark blue.
    palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    setStyle(classic);
    setPalette(palette);
    for (QWidget *widget : findChildren<QWidget *>()) {
        widget->setStyle(classic);
        // Menus are windows of their own: font and palette do not reach them.
        if (widget->isWindow()) {
            widget->setPalette(palette);
            widget->setFont(font());
        }
    }
}

void Form1::showEvent(QShowEvent *event)
{
    keepOutOfTaskbar(this);
    QMainWindow::showEvent(event);
}

void Form1::report(lumetta::Action action, const lumetta::Failure &failure)
{
    showMessage(this, failureText(action, failure), QMessageBox::Warning);
}

bool Form1::isBusy() const
{
    return loading || inspecting || opening || settling || Dir1->isFilling() || File1->isFilling();
}

void Form1::loadLogo(const std::string &directory, const std::string &fileName)
{
    startLoad(directory, fileName, false);
}

void Form1::fileSelected()
{
    // File1's own directory: Dir1 shows the same one, except while File1 is
    // still reading the one Dir1 has just moved to, and the name is File1's.
    startLoad(File1->path(), File1->fileName(), true);
}

void Form1::startLoad(const std::string &directory, const std::string &fileName, bool fromFile1)
{
    loading = true;
    showLoading();
    // The read touches nothing of the window; `this` only rides along to the
    // post, which runs here.
    const auto finish = [this, directory, fileName, fromFile1](lumetta::Result<std::string> read) {
        loading = false;
        showLoading();
        if (read.ok()) {
            state.showLogo(std::move(read).value());
            emit loadFinished(true);
            return;
        }
        report(lumetta::Action::ReadLogo, read.failure());
        // A name that is still there keeps the list as it is, so the keys
        // go on from it; one that has gone leaves the list, or its folder
        // the lists.
        if (fromFile1 && lumetta::isGone(read.failure()) && !settling &&
            File1->path() == directory) {
            file1Relisting = directory;
            File1->relistWithout(fileName);
        }
        emit loadFinished(false);
    };
    const auto work = [directory, fileName, finish](const RequestRunner::Reply &reply) {
        lumetta::Result<std::string> read = lumetta::Viewer::readLogo(directory, fileName);
        reply.post([finish, read = std::move(read)]() mutable { finish(std::move(read)); });
    };
    loads->start(lumetta::joinPath(directory, fileName), lumetta::Subject::File, work, finish);
}

void Form1::showLoading()
{
    if (loading)
        Picture1->setCursor(Qt::WaitCursor);
    else
        Picture1->unsetCursor();
    File1->setWaiting(loading);
}

void Form1::driveChanged()
{
    settling.reset();
    drivePicked = Drive1->drive();
    Dir1->setPath(drivePicked);
}

void Form1::dir1Moved()
{
    drivePicked.clear();
    dir1Relisting.clear();
    if (settling && settling->stage == Settling::Stage::Dir1 &&
        Dir1->path() == settling->candidate) {
        settling->stage = Settling::Stage::File1;
        if (settling->file1Refusal) {
            const lumetta::Failure refusal = *settling->file1Refusal;
            file1Refused(refusal);
        } else if (settling->file1Opened) {
            file1Moved();
        }
        return;
    }
    // The user moved Dir1 elsewhere: that wins over a move under way.
    settling.reset();
    File1->setPath(Dir1->path());
}

void Form1::dir1Refused(const lumetta::Failure &failure)
{
    const bool pickedDrive = !drivePicked.empty() && failure.path == drivePicked;
    const bool relisting = !dir1Relisting.empty() && failure.path == dir1Relisting;
    drivePicked.clear();
    dir1Relisting.clear();
    if (settling && settling->stage == Settling::Stage::Dir1) {
        if (failure.path == settling->candidate) {
            if (settling->reportRefusal) {
                report(lumetta::Action::OpenFolder, failure);
                settling->reportRefusal = false;
            }
            settleNext();
            return;
        }
        // What the user opened took the place of the move's own request, and
        // failed: after saying why, the move asks for its directory again.
        report(lumetta::Action::OpenFolder, failure);
        Dir1->setPath(settling->candidate);
        return;
    }
    if (pickedDrive) {
        report(lumetta::Action::OpenDrive, failure);
        Drive1->showDriveOf(Dir1->path());
        return;
    }
    if (relisting) {
        // The directory shown has gone as well.
        settleOn(failure.path, failure.path);
        return;
    }
    // An entry the user opened.
    report(lumetta::Action::OpenFolder, failure);
    if (lumetta::isGone(failure)) {
        dir1Relisting = Dir1->path();
        Dir1->relist(std::string(lumetta::lastName(failure.path)));
    }
}

void Form1::file1Moved()
{
    file1Relisting.clear();
    if (settling && File1->path() == settling->candidate) {
        if (settling->stage == Settling::Stage::Dir1) {
            settling->file1Opened = true;
            return;
        }
        settling.reset();
    }
    if (File1->path() == Dir1->path())
        Drive1->showDriveOf(Dir1->path());
}

void Form1::file1Refused(const lumetta::Failure &failure)
{
    const bool relisting = !file1Relisting.empty() && failure.path == file1Relisting;
    file1Relisting.clear();
    if (settling && failure.path == settling->candidate) {
        // Said, if at all, once Dir1 has opened the directory: a directory
        // that neither list can open is reported as Dir1's refusal.
        if (settling->stage == Settling::Stage::Dir1) {
            settling->file1Refusal = failure;
            return;
        }
        if (settling->reportRefusal) {
            report(lumetta::Action::OpenFolder, failure);
            settling->reportRefusal = false;
        }
        settleNext();
        return;
    }
    if (relisting) {
        // The load that found its name gone has said so already.
        settleOn(failure.path, failure.path);
        return;
    }
    listFailed(failure);
}

void Form1::listFailed(const lumetta::Failure &failure)
{
    // File1 may fail on a directory Dir1 is still opening.
    const std::string failed = failure.path;
    report(lumetta::Action::ReadFolder, failure);
    settleOn(lastGood, failed);
}

void Form1::listFilled()
{
    if (!settling && !Dir1->isFilling() && !File1->isFilling() && Dir1->path() == File1->path()) {
        lastGood = Dir1->path();
        finishOpening();
    }
}

void Form1::openPath(const std::string &path)
{
    open(path, false);
}

void Form1::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(QStringLiteral("text/uri-list")) &&
        lumetta::localPathOfUriList(data->data(QStringLiteral("text/uri-list")).toStdString()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Form1::dropEvent(QDropEvent *event)
{
    const std::optional<std::string> path = lumetta::localPathOfUriList(
        event->mimeData()->data(QStringLiteral("text/uri-list")).toStdString());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    open(lumetta::absolutePath(*path, "/"), true);
}

void Form1::open(const std::string &path, bool logosOnly)
{
    opening.reset();
    inspecting = true;
    const auto finish = [this, logosOnly](const lumetta::Result<lumetta::InspectedPath> &inspected,
                                          bool logo) {
        inspecting = false;
        if (!logo)
            return;
        if (!inspected.ok()) {
            // What cannot be opened is said when asked for by name; a
            // drop of it is refused as anything else that is no logo.
            if (!logosOnly)
                report(lumetta::Action::ReadLogo, inspected.failure());
            return;
        }
        const std::string &path = inspected.value().path;
        if (inspected.value().kind == lumetta::PathKind::Folder) {
            settleOn(path, {}, true);
            return;
        }
        opening = Opening{lumetta::parentPath(path), std::string(lumetta::lastName(path))};
        if (!isBusy() && Dir1->path() == opening->folder && File1->path() == opening->folder)
            finishOpening();
        else
            settleOn(opening->folder, {}, true);
    };
    // What the path names is asked away from the event loop, as any file is.
    const auto work = [path, logosOnly, finish](const RequestRunner::Reply &reply) {
        // The system resolves the path, links and ".." included; a path that
        // is not there is told as it was given.
        lumetta::Result<lumetta::InspectedPath> inspected = lumetta::inspectPath(path);
        // A drop takes a logo file only: one File1 would list, or one that
        // starts as a phone suite's logo does under any name.
        bool logo = true;
        if (logosOnly && inspected.ok() && inspected.value().kind != lumetta::PathKind::Folder) {
            const std::string &resolved = inspected.value().path;
            const std::string name(lumetta::lastName(resolved));
            logo = inspected.value().kind == lumetta::PathKind::RegularFile &&
                   (lumetta::matchesPattern(name, kLogoPatterns) || startsAsContainer(resolved));
        }
        reply.post([finish, inspected = std::move(inspected), logo] { finish(inspected, logo); });
    };
    const auto refused = [finish](const lumetta::Failure &failure) { finish(failure, true); };
    inspections->start(path, lumetta::Subject::File, work, refused);
}

void Form1::finishOpening()
{
    if (!opening)
        return;
    const Opening opened = *opening;
    opening.reset();
    // The lists did not get to the file's folder.
    if (File1->path() != opened.folder)
        return;
    File1->setFocus();
    if (File1->selectName(opened.name))
        return;
    // A logo File1 does not list, such as a phone suite's logo under another
    // name, is drawn with nothing selected.
    File1->clearSelection();
    loadLogo(opened.folder, opened.name);
}

void Form1::settleOn(const std::string &preferred, const std::string &failed, bool reportRefusal)
{
    Settling next;
    const std::vector<std::string> chain = lumetta::pathChain(preferred);
    for (auto candidate = chain.rbegin(); candidate != chain.rend(); ++candidate)
        if (*candidate != failed)
            next.candidates.push_back(*candidate);
    next.reportRefusal = reportRefusal;
    settling = std::move(next);
    settleNext();
}

void Form1::settleNext()
{
    if (settling->next == settling->candidates.size()) {
        // Nothing could be read: the lists stay where they are, File1 back
        // where Dir1 is should it have opened what Dir1 could not.
        settling.reset();
        opening.reset();
        if (!Dir1->path().empty() && (File1->path() != Dir1->path() || File1->isFilling()))
            File1->setPath(Dir1->path());
        Drive1->showDriveOf(Dir1->path());
        return;
    }
    settling->candidate = settling->candidates[settling->next++];
    settling->file1Opened = false;
    settling->file1Refusal.reset();
    // Listing File1 is also what tells that a directory both lists show can
    // still be read; it reads while Dir1 does rather than after.
    File1->setPath(settling->candidate);
    // Dir1 there already is not read again.
    if (Dir1->path() == settling->candidate) {
        settling->stage = Settling::Stage::File1;
        return;
    }
    settling->stage = Settling::Stage::Dir1;
    Dir1->setPath(settling->candidate);
}

void Form1::showAbout()
{
    // One at a time; a second "???" brings the open one to the front. A closed
    // one may still wait for its deletion: it is not opened again.
    if (!about || about->isHidden()) {
        if (about)
            about->deleteLater();
        about = new frmAbout(this);
        about->show();
    }
    about->raise();
    about->activateWindow();
}
