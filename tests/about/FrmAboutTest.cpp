#include "frmAbout.h"

#include "GraphicalButton.h"
#include "OpenMessages.h"
#include "Pictures.h"
#include "ResourcePictures.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>

namespace {

// A family as the font database names it, without the foundry it adds when
// two foundries have the family ("Nimbus Sans [urw]").
std::string familyOf(const QFontInfo &shown)
{
    const QString family = shown.family();
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return (foundry < 0 ? family : family.left(foundry)).toStdString();
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A main window with the dialog opened from it, as the menu opens it.
struct FrmAboutTest : ::testing::Test
{
    FrmAboutTest() : about(new frmAbout(&main))
    {
        main.show();
        about->show();
    }
    ~FrmAboutTest() override
    {
        for (QMessageBox *box : openMessages())
            delete box;
        delete about;
    }

    template <typename T> T *control(const char *name)
    {
        T *found = about->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QMainWindow main;
    QPointer<frmAbout> about;
};

} // namespace

TEST_F(FrmAboutTest, TheCaptionIsComposedFromTheApplicationTitle)
{
    EXPECT_EQ(about->windowTitle(), QStringLiteral("Informazioni su Lumetta by QUARO"));

    QApplication::setApplicationName(QStringLiteral("Altro"));
    frmAbout other;
    QApplication::setApplicationName(QStringLiteral("Lumetta"));
    EXPECT_EQ(other.windowTitle(), QStringLiteral("Informazioni su Altro by QUARO"));
}

TEST_F(FrmAboutTest, IsAModelessFixedDialogWithACloseBoxOnly)
{
    EXPECT_FALSE(about->isModal());
    EXPECT_TRUE(main.isEnabled());
    const Qt::WindowFlags flags = about->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    // The grey mouse, at both of its sizes.
    for (const auto &[size, file] : {std::pair{16, "mouse-16.xpm"}, std::pair{32, "mouse-32.xpm"}})
        EXPECT_EQ(iconImage(about->windowIcon(), size), pictureFile(file)) << file;
}

TEST_F(FrmAboutTest, EnterAndEscCloseAndDestroyIt)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        QPointer<frmAbout> dialog = new frmAbout(&main);
        dialog->show();
        QTest::keyClick(dialog, key);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_FALSE(dialog->isVisible());
        flushDeletes();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_TRUE(openMessages().isEmpty());
    }
    EXPECT_TRUE(about->isVisible());
}

TEST_F(FrmAboutTest, OKClosesIt)
{
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(about.isNull());
}

TEST_F(FrmAboutTest, SystemInfoShowsTheMessageOncePerClickAndTheDialogStays)
{
    auto *cmdSysInfo = control<QPushButton>("cmdSysInfo");
    for (int click = 0; click < 2; ++click) {
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
        const auto boxes = openMessages();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes.front()->text(),
                  QStringLiteral("Le informazioni sul sistema non sono attualmente disponibili."));
        EXPECT_EQ(boxes.front()->windowTitle(), QStringLiteral("Lumetta"));
        EXPECT_EQ(boxes.front()->buttons().size(), 1);
        EXPECT_EQ(boxes.front()->standardButtons(), QMessageBox::Ok);
        ASSERT_FALSE(about.isNull());
        EXPECT_TRUE(about->isVisible());
        boxes.front()->button(QMessageBox::Ok)->click();
        flushDeletes();
        EXPECT_TRUE(openMessages().isEmpty());
    }
}

TEST_F(FrmAboutTest, AltSIsTheSystemInfoShortcut)
{
    about->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about->windowHandle(), Qt::Key_S, Qt::AltModifier);
    // A mnemonic presses the button visibly, so the click comes a moment later.
    EXPECT_TRUE(QTest::qWaitFor([] { return !openMessages().isEmpty(); }));
    EXPECT_EQ(openMessages().size(), 1);
    EXPECT_TRUE(about->isVisible());
}

TEST_F(FrmAboutTest, SitsWithEveryControlAtItsPlace)
{
    // 15 twips to the pixel, rounded half away from zero.
    EXPECT_EQ(about->geometry(), QRect(156, 129, 382, 237));
    struct Case
    {
        const char *name;
        QRect pixels;
    };
    for (const Case &c : {
             Case{"picIcon", {8, 8, 34, 34}},
             Case{"lblTitle", {112, 8, 259, 32}},
             Case{"lblDisclaimer", {8, 152, 258, 71}},
             Case{"cmdOK", {283, 175, 84, 23}},
             Case{"cmdSysInfo", {284, 205, 83, 23}},
         }) {
        SCOPED_TRACE(c.name);
        const QWidget *widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.pixels);
        EXPECT_TRUE(widget->isVisible());
    }
}

TEST_F(FrmAboutTest, ShowsItsTextsAndButtonsAsDesigned)
{
    auto *title = control<QLabel>("lblTitle");
    EXPECT_EQ(title->text(), QStringLiteral("Lumetta 1.0 beta"));
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_TRUE(title->font().bold());

    auto *disclaimer = control<QLabel>("lblDisclaimer");
    EXPECT_EQ(disclaimer->text(),
              QStringLiteral("Per contattarmi scrivete a: autore@example.invalid          "
                             "Quaro ringrazia per aver usato un prodotto della linea Verdamo"));
    EXPECT_TRUE(disclaimer->wordWrap());
    EXPECT_EQ(disclaimer->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
    EXPECT_TRUE(disclaimer->font().bold());

    auto *ok = control<GraphicalButton>("cmdOK");
    auto *sysInfo = control<GraphicalButton>("cmdSysInfo");
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(sysInfo->text(), QStringLiteral("&System Info..."));
    EXPECT_FALSE(sysInfo->isDefault());
    for (const GraphicalButton *button : {ok, sysInfo})
        EXPECT_EQ(button->picture().size(), QSize(86, 26));

    // The maker's logo at 32 pixels, on the desktop colour (&H80000001&,
    // the classic teal where the system has none to ask).
    auto *picIcon = control<QLabel>("picIcon");
    EXPECT_EQ(picIcon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              pictureFile("maker-logo-32.xpm"));
    EXPECT_TRUE(picIcon->autoFillBackground());
    EXPECT_EQ(picIcon->palette().color(picIcon->backgroundRole()), QColor(0x00, 0x80, 0x80));
}

TEST_F(FrmAboutTest, TheTextsShowInTheirDesignedFonts)
{
    // Wine's look-alike of MS Sans Serif has one size, 13 pixels, and no bold
    // (the label overstrikes it); the title's 18 points come from a scalable
    // sans serif. What is asked for is checked too: at 96 dots per inch the
    // look-alike shows 8 and 9.75 points alike.
    struct Case
    {
        const char *name;
        qreal points;
        const char *family;
        int pixels;
        bool shownBold;
    };
    for (const Case &c : {
             Case{"lblTitle", 18, "Nimbus Sans", 24, true},
             Case{"lblDisclaimer", 9.75, "MS Sans Serif", 13, false},
             Case{"cmdOK", 8, "MS Sans Serif", 13, false},
             Case{"cmdSysInfo", 8, "MS Sans Serif", 13, false},
         }) {
        SCOPED_TRACE(c.name);
        const QWidget *widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->font().pointSizeF(), c.points);
        const QFontInfo shown(widget->font());
        EXPECT_EQ(familyOf(shown), c.family);
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        EXPECT_EQ(shown.bold(), c.shownBold);
    }
}

TEST_F(FrmAboutTest, PaintsTheBackgroundUnscaledAndTheTwoSeparators)
{
    const QImage shown = about->grab().toImage();
    const QImage picture = aboutBackground().toImage();
    ASSERT_EQ(shown.size(), QSize(382, 237));
    auto at = [&](int x, int y) { return shown.pixel(x, y) & 0xFFFFFF; };

    // Away from the controls and the lines, the picture pixel for pixel.
    for (const QPoint &p : {QPoint(0, 0), QPoint(60, 20), QPoint(200, 120), QPoint(381, 236),
                            QPoint(300, 60), QPoint(20, 236)})
        EXPECT_EQ(at(p.x(), p.y()), picture.pixel(p) & 0xFFFFFF) << p.x() << "," << p.y();

    const QRgb white = 0xFFFFFF, grey = 0x808080;
    // Line1(1), grey, one pixel at row 80 from x 16 on, over Line1(0).
    EXPECT_EQ(at(16, 80), grey);
    EXPECT_EQ(at(200, 80), grey);
    EXPECT_EQ(at(381, 80), grey);
    EXPECT_EQ(at(15, 80), white);
    // Line1(0), white, two pixels from x 7 to 376.
    EXPECT_EQ(at(7, 80), white);
    EXPECT_EQ(at(7, 81), white);
    EXPECT_EQ(at(200, 81), white);
    EXPECT_EQ(at(376, 81), white);
    EXPECT_EQ(at(377, 81), picture.pixel(377, 81) & 0xFFFFFF);
    EXPECT_EQ(at(6, 80), picture.pixel(6, 80) & 0xFFFFFF);
    EXPECT_EQ(at(200, 82), picture.pixel(200, 82) & 0xFFFFFF);
}

TEST_F(FrmAboutTest, TheTitleIsTransparentOverTheBackgroundPicture)
{
    // lblTitle spans 112 to 370 across and 8 to 39 down; its text ends well
    // before x 340, so from there on the label shows what lies behind it.
    auto *title = control<QLabel>("lblTitle");
    ASSERT_LT(112 + QFontMetrics(title->font()).horizontalAdvance(title->text()), 340);
    const QImage shown = about->grab().toImage();
    const QImage picture = pictureFile("about-background.png");
    int differing = 0;
    for (int y = 8; y < 40; ++y)
        for (int x = 340; x < 371; ++x)
            differing += (shown.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(differing, 0);
}

namespace {

// Pixels of area in the widget drawn at a ratio of 2 that differ from the
// pixel of the widget drawn at 1 that they double. Only the widget itself is
// drawn, not its children: their text would be the bitmap face, which is not
// used at a ratio of 2 (and whose glyphs Qt leaks when it draws them scaled).
int differencesAtTwo(QWidget *widget, const QRect &area)
{
    const QImage one = widget->grab().toImage();
    QImage two(widget->size() * 2, QImage::Format_RGB32);
    two.setDevicePixelRatio(2);
    widget->render(&two, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    int differences = 0;
    for (int y = 2 * area.top(); y <= 2 * area.bottom() + 1; ++y)
        for (int x = 2 * area.left(); x <= 2 * area.right() + 1; ++x)
            differences += two.pixel(x, y) != one.pixel(x / 2, y / 2);
    return differences;
}

} // namespace

TEST_F(FrmAboutTest, AtARatioOfTwoItsPicturesAreThoseOfOneScaledPixelByPixel)
{
    // Where only a picture shows: the background between the title and the
    // lines and below them, and the maker's logo inside its frame.
    for (const QRect &area : {QRect(50, 45, 320, 30), QRect(10, 85, 260, 60)})
        EXPECT_EQ(differencesAtTwo(about, area), 0) << area.x() << "," << area.y();
    EXPECT_EQ(differencesAtTwo(control<QLabel>("picIcon"), QRect(1, 1, 32, 32)), 0);

    // A button's picture, inside its edge, where no caption covers it.
    QWidget parent;
    auto *button = new GraphicalButton(QString(), buttonPicture(), &parent);
    button->setGeometry(0, 0, 84, 23);
    EXPECT_EQ(differencesAtTwo(button, QRect(2, 2, 80, 19)), 0);
}

TEST_F(FrmAboutTest, OpenedAgainAndAgainItSharesTheSamePictures)
{
    // What a dialog shows, by the cache keys of its pictures: a key that
    // changes is a picture made anew, and one more entry in Qt's pixmap cache.
    const auto keysOf = [this](frmAbout *dialog) {
        about = dialog;
        return std::vector<qint64>{
            dialog->windowIcon().cacheKey(),
            control<QLabel>("picIcon")->pixmap().cacheKey(),
            control<GraphicalButton>("cmdOK")->picture().cacheKey(),
            control<GraphicalButton>("cmdSysInfo")->picture().cacheKey(),
            aboutBackground().cacheKey(),
        };
    };
    const std::vector<qint64> first = keysOf(about);
    QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
    flushDeletes();
    for (int opened = 0; opened < 20; ++opened) {
        auto *dialog = new frmAbout(&main);
        dialog->show();
        EXPECT_EQ(keysOf(dialog), first) << "opened " << opened + 2 << " times";
        QTest::mouseClick(control<QPushButton>("cmdOK"), Qt::LeftButton);
        flushDeletes();
        ASSERT_TRUE(about.isNull());
    }
}

TEST(FrmAboutLifetime, TheProgramRunsUntilTheLastOfTheTwoWindowsCloses)
{
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    for (bool mainFirst : {true, false}) {
        SCOPED_TRACE(mainFirst ? "main window closed first" : "dialog closed first");
        QMainWindow main;
        main.show();
        QPointer<frmAbout> about = new frmAbout(&main);
        about->show();
        QWidget *first = mainFirst ? static_cast<QWidget *>(&main) : about.data();

        bool ranAfterFirstClosed = false;
        bool otherStillShown = false;
        QTimer::singleShot(0, &main, [&] {
            first->close();
            QTimer::singleShot(100, &main, [&] {
                ranAfterFirstClosed = true;
                QWidget *other = mainFirst ? static_cast<QWidget *>(about.data()) : &main;
                otherStillShown = other && other->isVisible();
                if (other)
                    other->close();
            });
        });
        // Only so that a program that never ends fails, not hangs.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        guard.start(20000);

        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_TRUE(ranAfterFirstClosed);
        EXPECT_TRUE(otherStillShown);
        flushDeletes();
    }
}
