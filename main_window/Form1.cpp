#include "Form1.h"

#include "DesignFont.h"
#include "DirectoryList.h"
#include "DirectoryPath.h"
#include "DriveList.h"
#include "FailureText.h"
#include "FileList.h"
#include "FilePattern.h"
#include "Form1Layout.h"
#include "MessageBox.h"
#include "Navigator.h"
#include "NetworkLookup.h"
#include "OwnPicturesStyle.h"
#include "PathKind.h"
#include "PictureFormats.h"
#include "PictureTooltip.h"
#include "Pictures.h"
#include "PixelRect.h"
#include "RasterPictureBox.h"
#include "RequestRunner.h"
#include "Taskbar.h"
#include "Translation.h"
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

// "*.nol;*.ngg": the suffixes of the formats `taken` takes.
std::string suffixPatterns(bool (*taken)(const lumetta::FormatRow &))
{
    std::string patterns;
    for (const lumetta::FormatRow &row : lumetta::pictureFormats())
        if (taken(row))
            patterns += (patterns.empty() ? "*." : ";*.") + std::string(row.key);
    return patterns;
}

const std::string &logoPatterns()
{
    static const std::string patterns =
        suffixPatterns([](const lumetta::FormatRow &row) { return row.listed; });
    return patterns;
}

// A text logo or an over-the-air bitmap has no signature: its name is all
// that tells it.
const std::string &droppedPatterns()
{
    static const std::string patterns =
        suffixPatterns([](const lumetta::FormatRow &row) { return row.listed || row.toldByName; });
    return patterns;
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

Form1::Form1(QWidget *parent) : Form1(lumetta::NetworkLookup::installed(), parent) {}

Form1::Form1(const lumetta::NetworkLookup &lookup, QWidget *parent)
    : QMainWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      Picture1(new RasterPictureBox), state(*Picture1),
      tooltip(new PictureTooltip(*Picture1, lookup))
{
    using namespace lumetta::layout;
    // TRANSLATORS: the main window's title: the program's name, its release
    // and its author's name, kept as they are in every language.
    setWindowTitle(QString::fromUtf8(lumetta::translated("LumettaBeta1 by Orvanto")));
    setWindowIcon(eyeIcon());
    // Small enough that the lists show several entries.
    setFont(designFont(kControlFontPoints));

    auto *client = new QWidget;
    client->setFixedSize(lumetta::toPixels(kForm1Client.width),
                         lumetta::toPixels(kForm1Client.height));
    setCentralWidget(client);

    // TRANSLATORS: the title of the box around the drive and folder lists,
    // as the window was designed; the file list covers the box's right half:
    // keep it short.
    Frame1 = new QGroupBox(QString::fromUtf8(lumetta::translated("Frame1")), client);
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
    File1->setPattern(logoPatterns());
    File1->raise();

    buildMenus();
    applyClassicLook();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    loads = new RequestRunner(this);
    inspections = new RequestRunner(this);
    navigation = new Navigator(*Dir1, *File1, this);
    connectLists();
    connect(Picture1, &RasterPictureBox::clicked, this, [this] { state.draw(); });
    setAcceptDrops(true);

    state.startUp();
    navigation->start(startDirectory());
}

void Form1::connectLists()
{
    connect(Drive1, &DriveList::driveChanged, navigation, &Navigator::pickDrive);
    connect(Dir1, &DirectoryList::pathChanged, navigation, &Navigator::dir1Opened);
    connect(Dir1, &DirectoryList::openFailed, navigation, &Navigator::dir1Refused);
    connect(File1, &FileList::pathChanged, navigation, &Navigator::file1Opened);
    connect(File1, &FileList::openFailed, navigation, &Navigator::file1Refused);
    connect(Dir1, &DirectoryList::failed, navigation, &Navigator::readFailed);
    connect(File1, &FileList::failed, navigation, &Navigator::readFailed);
    connect(Dir1, &DirectoryList::filled, navigation, &Navigator::listFilled);
    connect(File1, &FileList::filled, navigation, &Navigator::listFilled);
    connect(navigation, &Navigator::report, this, &Form1::report);
    connect(navigation, &Navigator::showDrive, Drive1, &DriveList::showDriveOf);
    connect(navigation, &Navigator::fileReached, this, &Form1::showOpenedFile);
    connect(File1, &FileList::fileSelected, this,
            [this](const std::string &folder, const std::string &name) {
                startLoad(folder, name, true);
            });
}

void Form1::buildMenus()
{
    using lumetta::translated;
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

    // The three menu titles share the window's width in one row: each must
    // stay short.
    // TRANSLATORS: a menu title; its items are the picture's sizes.
    QMenu *mnuZoom = addMenu(nullptr, "mnuZoom", QString::fromUtf8(translated("Zoom")));
    auto *zoomGroup = new QActionGroup(mnuZoom);
    const Item sizes[]{
        // TRANSLATORS: the picture's sizes, from the largest to the smallest.
        {"mnu_XL", translated("XLarge"), 4},
        {"mnu_L", translated("Large"), 3},
        {"mnu_M", translated("Medium"), 2},
        {"mnu_S", translated("Small"), 1},
    };
    for (const Item &item : sizes) {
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

    // TRANSLATORS: a menu title; its items choose the picture's colours.
    QMenu *mnuColor = addMenu(nullptr, "mnuColor", QString::fromUtf8(translated("Colori")));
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
    // TRANSLATORS: the submenu of the picture's background colour.
    addColours("mnuSfondo", QString::fromUtf8(translated("sfondo")),
               {{"Swhite", translated("Bianco"), 0xFFFFFF},
                {"Sblack", translated("Nero"), 0x000000},
                {"Sgreen", translated("verde"), 0x00FF00},
                {"Sred", translated("Rosso"), 0x0000FF},
                {"Syellow", translated("Giallo"), 0x00FFFF},
                {"Sblue", translated("Blu"), 0xFF0000},
                {"Smagenta", translated("Magenta"), 0xFF00FF},
                {"Scyan", translated("Celeste"), 0xFFFF00}},
               &lumetta::Viewer::setColoreSfondo);
    // TRANSLATORS: the submenu of the colour of the logo's dots.
    addColours("mnuPiano", QString::fromUtf8(translated("1°Piano")),
               {{"Cwhite", translated("Bianco"), 0xFFFFFF},
                {"Cblack", translated("Nero"), 0x000000},
                {"Cgreen", translated("Verde"), 0x00FF00},
                {"Cred", translated("Rosso"), 0x0000FF},
                {"Cyellow", translated("Giallo"), 0x00FFFF},
                {"Cblue", translated("blu"), 0xFF0000},
                {"Cmagenta", translated("Magenta"), 0xFF00FF},
                {"Ccyan", translated("Celeste"), 0xFFFF00}},
               &lumetta::Viewer::setColore1piano);

    // TRANSLATORS: the menu title that opens the About dialog, as designed.
    QAction *info = menuBar()->addAction(QString::fromUtf8(translated("???")));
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
    return loading || inspecting || navigation->isBusy();
}

void Form1::loadLogo(const std::string &directory, const std::string &fileName)
{
    startLoad(directory, fileName, false);
}

void Form1::startLoad(const std::string &directory, const std::string &fileName, bool fromFile1)
{
    loading = true;
    showLoading();
    // The read touches nothing of the window; `this` only rides along to the
    // post, which runs here.
    const auto finish = [this, directory, fileName,
                         fromFile1](lumetta::Result<lumetta::ShownLogo> read) {
        loading = false;
        showLoading();
        if (read.ok()) {
            lumetta::ShownLogo &shown = read.value();
            state.showLogo(std::move(shown.line));
            tooltip->show(fileName, std::move(shown.header));
            emit loadFinished(true);
            return;
        }
        report(lumetta::Action::ReadLogo, read.failure());
        if (fromFile1)
            navigation->logoRefused(directory, fileName, read.failure());
        emit loadFinished(false);
    };
    const auto work = [directory, fileName, finish](const RequestRunner::Reply &reply) {
        lumetta::Result<lumetta::ShownLogo> read =
            lumetta::Viewer::readShownLogo(directory, fileName);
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
    navigation->cancelOpening();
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
        if (inspected.value().kind == lumetta::PathKind::Folder)
            navigation->openFolder(path);
        else
            navigation->openFile(lumetta::parentPath(path), std::string(lumetta::lastName(path)));
    };
    // What the path names is asked away from the event loop, as any file is.
    const auto work = [path, logosOnly, finish](const RequestRunner::Reply &reply) {
        // The system resolves the path, links and ".." included; a path that
        // is not there is told as it was given.
        lumetta::Result<lumetta::InspectedPath> inspected = lumetta::inspectPath(path);
        // A drop takes a picture file only: one File1 would list, an
        // over-the-air bitmap, or one that starts as a picture format does
        // under any name.
        bool logo = true;
        if (logosOnly && inspected.ok() && inspected.value().kind != lumetta::PathKind::Folder) {
            const std::string &resolved = inspected.value().path;
            const std::string name(lumetta::lastName(resolved));
            logo = inspected.value().kind == lumetta::PathKind::RegularFile &&
                   (lumetta::matchesPattern(name, droppedPatterns()) ||
                    lumetta::Viewer::isPictureFile(resolved));
        }
        reply.post([finish, inspected = std::move(inspected), logo] { finish(inspected, logo); });
    };
    const auto refused = [finish](const lumetta::Failure &failure) { finish(failure, true); };
    inspections->start(path, lumetta::Subject::File, work, refused);
}

void Form1::showOpenedFile(const std::string &folder, const std::string &name)
{
    File1->setFocus();
    if (File1->selectName(name))
        return;
    // A logo File1 does not list, such as a phone suite's logo under another
    // name, is drawn with nothing selected.
    File1->clearSelection();
    loadLogo(folder, name);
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
