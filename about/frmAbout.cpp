#include "frmAbout.h"

#include "AboutLayout.h"
#include "Colour.h"
#include "DesignFont.h"
#include "DesktopColour.h"
#include "GraphicalButton.h"
#include "Pictures.h"
#include "PixelRect.h"
#include "SyntheticBoldLabel.h"
#include "Taskbar.h"
#include "Translation.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace {

QColor toQColor(lumetta::Colour c)
{
    return QColor(lumetta::redOf(c), lumetta::greenOf(c), lumetta::blueOf(c));
}

void setTextColour(QWidget *widget, lumetta::Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget->setPalette(palette);
}

constexpr lumetta::Colour kTitleColour = 0x00000000;
constexpr lumetta::Colour kDisclaimerColour = 0x00C00000;
constexpr lumetta::Colour kLine1Colour[2]{0x00FFFFFF, 0x00808080};
constexpr int kLine1Width[2]{2, 1};

QString fromCatalogue(const char *text)
{
    return QString::fromUtf8(text);
}

QString disclaimer()
{
    const std::string contact =
        // TRANSLATORS: %1$s is the author's e-mail address. The text wraps
        // in a small box of the About dialog: keep it short.
        lumetta::sentence("Per contattarmi scrivete a: %1$s", {LUMETTA_CONTACT_EMAIL});
    const char *thanks =
        // TRANSLATORS: Quaro is the author's company, Verdamo its line of
        // products: names, kept as they are.
        lumetta::translated("Quaro ringrazia per aver usato un prodotto della linea Verdamo");
    // Ten spaces between the two sentences, as designed: in the wrapped
    // label they set the thanks apart.
    return QString::fromStdString(contact) + QString(10, QLatin1Char(' ')) + fromCatalogue(thanks);
}

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      background(aboutBackground()), picIcon(new QLabel(this)),
      // TRANSLATORS: the program's name and release, in the About dialog.
      lblTitle(new QLabel(fromCatalogue(lumetta::translated("Lumetta 1.0 beta")), this)),
      lblDisclaimer(new SyntheticBoldLabel(disclaimer(), this)),
      // TRANSLATORS: the button that closes the About dialog.
      cmdOK(new GraphicalButton(fromCatalogue(lumetta::translated("OK")), buttonPicture(), this)),
      // TRANSLATORS: the button that starts the system's information tool;
      // "&" marks the letter that chooses it with Alt. The button is small.
      cmdSysInfo(new GraphicalButton(fromCatalogue(lumetta::translated("&System Info...")),
                                     buttonPicture(), this)),
      messages(this), launcher(registry, starter, probe, messages)
{
    using namespace lumetta::layout;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmAbout"));
    // Load: the caption is always composed from the application's title.
    const std::string title = QGuiApplication::applicationName().toStdString();
    const std::string caption =
        // TRANSLATORS: the About dialog's title; %1$s is the program's name
        // and QUARO its author's company.
        lumetta::sentence("Informazioni su %1$s by QUARO", {title});
    setWindowTitle(QString::fromStdString(caption));
    setWindowIcon(mouseIcon());
    setFont(designFont(kControlFontPoints));

    const QSize client(lumetta::toPixels(kAboutClient.width),
                       lumetta::toPixels(kAboutClient.height));
    setFixedSize(client);
    const QPoint origin = (screen() ? screen()->geometry().topLeft() : QPoint());
    setGeometry(QRect(
        origin + QPoint(lumetta::toPixels(kAboutPosition.x), lumetta::toPixels(kAboutPosition.y)),
        client));

    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(pixelRect(kPicIcon));
    picIcon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon->setLineWidth(1);
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIcon->setPixmap(makerLogoPicture(devicePixelRatioF()));
    picIcon->setAutoFillBackground(true);
    QPalette desktop = picIcon->palette();
    desktop.setColor(QPalette::Window, desktopColour());
    picIcon->setPalette(desktop);

    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(pixelRect(kLblTitle));
    lblTitle->setTextFormat(Qt::PlainText);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTitle->setFont(designFont(18, true));
    setTextColour(lblTitle, kTitleColour);

    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setGeometry(pixelRect(kLblDisclaimer));
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setFont(designFont(9.75, true));
    setTextColour(lblDisclaimer, kDisclaimerColour);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(pixelRect(kCmdOK));
    // Default (Enter); Esc reaches QDialog::reject, which closes as well.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    cmdSysInfo->setGeometry(pixelRect(kCmdSysInfo));
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    cmdOK->setFocus();
}

void frmAbout::StartSysInfo()
{
    launcher.StartSysInfo();
}

void frmAbout::paintEvent(QPaintEvent *)
{
    using namespace lumetta::layout;
    QPainter painter(this);
    // Unscaled from the top-left corner, cut off where it is larger; on a
    // high-DPI screen each of its pixels is a block of the screen's.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, background);
    for (int i = 0; i < 2; ++i) {
        const int left = lumetta::toPixels(kLine1From[i].x);
        const int right = lumetta::toPixels(kLine1To[i].x);
        const int top = lumetta::toPixels(kLine1From[i].y);
        painter.fillRect(QRect(left, top, right - left, kLine1Width[i]), toQColor(kLine1Colour[i]));
    }
}

void frmAbout::showEvent(QShowEvent *event)
{
    // Being owned by Form1 keeps it out of the taskbar on Windows only; some
    // X11 taskbars still list a dialog.
    keepOutOfTaskbar(this);
    QDialog::showEvent(event);
}
