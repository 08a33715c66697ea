#include "Form1.h"

#include "DesignFont.h"
#include "DirectoryList.h"
#include "DirectoryPath.h"
#include "DirectoryReader.h"
#include "DriveList.h"
#include "FailureText.h"
#include "FileList.h"
#include "Form1Layout.h"
#include "MessageBox.h"
#include "Pictures.h"
#include "PixelRect.h"
#include "RasterPictureBox.h"
#include "Taskbar.h"
#include "frmAbout.h"

#include <QActionGroup>
#include <QGroupBox>
#include <QLayout>
#include <QMenuBar>
#include <QStyleFactory>
#include <filesystem>

namespace {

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
    File1->setPattern("*.nol;*.ngg");
    File1->raise();

    buildMenus();
    applyClassicLook();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(Drive1, &DriveList::driveChanged, this, &Form1::driveChanged);
    connect(Dir1, &DirectoryList::pathChanged, this, &Form1::directoryChanged);
    connect(Dir1, &DirectoryList::openFailed, this, [this](const lumetta::Failure &failure) {
        report(lumetta::Action::OpenFolder, failure);
        // Nothing changes, unless the directory shown has gone as well.
        settleOn(Dir1->path(), {});
    });
    connect(Dir1, &DirectoryList::failed, this, &Form1::listFailed);
    connect(File1, &FileList::failed, this, &Form1::listFailed);
    connect(Dir1, &DirectoryList::filled, this, &Form1::listFilled);
    connect(File1, &FileList::filled, this, &Form1::listFilled);
    connect(File1, &FileList::fileSelected, this, &Form1::fileSelected);
    connect(Picture1, &RasterPictureBox::clicked, this, [this] { state.draw(); });

    state.startUp();
    lastGood = startDirectory();
    settleOn(lastGood, {});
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
    QStyle *classic = QStyleFactory::create(QStringLiteral("Windows"));
    if (!classic)
        return;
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

bool Form1::loadLogo(const std::string &directory, const std::string &fileName)
{
    const lumetta::Result<void> loaded = state.load(directory, fileName);
    if (!loaded.ok())
        report(lumetta::Action::ReadLogo, loaded.failure());
    return loaded.ok();
}

void Form1::fileSelected()
{
    const std::string directory = Dir1->path();
    const std::string name = File1->fileName();
    const lumetta::Result<void> loaded = state.load(directory, name);
    if (loaded.ok())
        return;
    report(lumetta::Action::ReadLogo, loaded.failure());
    // A name that is still there keeps the list as it is, so the keys go on
    // from it; one that has gone leaves the list, or its folder the lists.
    if (lumetta::isGone(loaded.failure()) && !File1->relistWithout(name))
        settleOn(directory, directory);
}

void Form1::driveChanged()
{
    const std::string drive = Drive1->drive();
    if (Dir1->setPath(drive))
        return;
    report(lumetta::Action::OpenDrive, Dir1->failure());
    Drive1->showDriveOf(Dir1->path());
}

void Form1::directoryChanged()
{
    if (settling)
        return;
    if (!File1->setPath(Dir1->path())) {
        listFailed(File1->failure());
        return;
    }
    Drive1->showDriveOf(Dir1->path());
}

void Form1::listFailed(const lumetta::Failure &failure)
{
    const std::string failed = Dir1->path();
    report(lumetta::Action::ReadFolder, failure);
    settleOn(lastGood, failed);
}

void Form1::listFilled()
{
    if (!Dir1->isFilling() && !File1->isFilling() && Dir1->path() == File1->path())
        lastGood = Dir1->path();
}

void Form1::settleOn(const std::string &preferred, const std::string &failed)
{
    settling = true;
    const std::vector<std::string> chain = lumetta::pathChain(preferred);
    for (auto candidate = chain.rbegin(); candidate != chain.rend(); ++candidate) {
        if (*candidate == failed)
            continue;
        // The lists stay on a folder they show while it can still be read.
        const bool shown = Dir1->path() == *candidate && File1->path() == *candidate;
        if (shown && lumetta::DirectoryReader(*candidate).ok())
            break;
        if (!shown && Dir1->setPath(*candidate) && File1->setPath(*candidate))
            break;
    }
    settling = false;
    Drive1->showDriveOf(Dir1->path());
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
