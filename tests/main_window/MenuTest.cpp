/*
 * Triggers the menu actions by object name and checks what reaches the tick marks, the viewer and
 * the painted picture. The fixture loads a logo with one set cell, one clear cell and the rest
 * without a value, so cells (1, 1), (2, 1) and (3, 1) show foreground, background and bare canvas.
 * Zoom items redraw at once, while colour items only store a value that the next click on the
 * picture paints. The image plug-in test stands apart from the fixture, because it depends on what
 * the whole process has loaded so far.
 */
#include "Form1.h"
#include "LogoText.h"
#include "RasterPictureBox.h"
#include "TempDirectory.h"
#include "WindowHelpers.h"
#include "frmAbout.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

using lumetta::Colour;
using lumetta::rgb;

namespace {

struct MenuTest : ::testing::Test
{
    MenuTest()
    {
        form.show();
        // Cell (1, 1) set, (2, 1) clear, the rest without a value.
        dir.write("a.nol", withCell(withCell(logoLine(' '), 1, 1, '1'), 2, 1, '0'));
        EXPECT_TRUE(loadAndWait(form, dir.native(), "a.nol"));
    }
    // The about dialogs are top-level widgets and are deleted here, hidden ones included, so that
    // none is found by the next test. The loop runs over a list Qt returns by value, which
    // deleting a widget does not alter.
    ~MenuTest() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout *>(w))
                delete w;
    }

    // The name must be the object name of an action below the form; findChild() gives null for
    // anything else, and the tests use the result directly.
    QAction *item(const char *name) { return form.findChild<QAction *>(QLatin1String(name)); }
    QMenu *menu(const char *name) { return form.findChild<QMenu *>(QLatin1String(name)); }

    QStringList captions(const QList<QAction *> &actions)
    {
        QStringList texts;
        for (const QAction *a : actions)
            texts << a->text();
        return texts;
    }

    // Returns every ticked item, so comparing with a list of one name proves both that it is
    // ticked and that the other three are not.
    QStringList zoomTicks()
    {
        QStringList ticked;
        for (const char *name : {"mnu_XL", "mnu_L", "mnu_M", "mnu_S"})
            if (item(name)->isChecked())
                ticked << QLatin1String(name);
        return ticked;
    }

    // Only visible dialogs count, as a closed one can still exist as an object.
    QList<frmAbout *> openAbouts()
    {
        QList<frmAbout *> open;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *about = qobject_cast<frmAbout *>(w); about && about->isVisible())
                open << about;
        return open;
    }

    TempDirectory dir;
    Form1 form;
};

} // namespace

#ifdef __linux__
namespace {

// Linux lists each library mapped into the process with its path, and Qt keeps its image plug-ins
// in a folder named imageformats. If the map cannot be opened, the answer is false.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// Qt reads a PNG for the menu bar's button for menus that do not fit, and the
// first PNG loads its image plug-ins; the window's start does without.
TEST(MenuBar, AShownWindowWithItsMenusLoadsNoImagePlugin)
{
    // The map covers the whole process, so once an earlier test has loaded a plug-in this one can
    // no longer tell what the window does.
    if (imagePluginLoaded())
        GTEST_SKIP() << "an earlier test in this process has read a picture through Qt";
    Form1 form;
    form.show();
    ASSERT_TRUE(waitForLists(form));
    // Lets pending layout and paint events run, so a picture read only while painting is noticed
    // too.
    QApplication::processEvents();
    EXPECT_FALSE(imagePluginLoaded());
}
#endif

TEST_F(MenuTest, TheMenusAndTheirCaptionsAreThoseOfTheWindow)
{
    EXPECT_EQ(captions(form.menuBar()->actions()), (QStringList{"Zoom", "Colori", "???"}));
    EXPECT_EQ(form.menuBar()->actions()[0], menu("mnuZoom")->menuAction());
    EXPECT_EQ(form.menuBar()->actions()[1], menu("mnuColor")->menuAction());
    EXPECT_EQ(form.menuBar()->actions()[2], item("info"));
    EXPECT_EQ(item("info")->menu(), nullptr) << "\"???\" is a command, not a menu";

    EXPECT_EQ(captions(menu("mnuZoom")->actions()),
              (QStringList{"XLarge", "Large", "Medium", "Small"}));
    EXPECT_EQ(captions(menu("mnuColor")->actions()), (QStringList{"sfondo", "1°Piano"}));
    EXPECT_EQ(menu("mnuColor")->actions()[0], menu("mnuSfondo")->menuAction());
    EXPECT_EQ(menu("mnuColor")->actions()[1], menu("mnuPiano")->menuAction());
    // The two colour menus differ in capitals, "verde" and "Blu" here against "Verde" and "blu"
    // below, and the comparison is exact.
    EXPECT_EQ(
        captions(menu("mnuSfondo")->actions()),
        (QStringList{"Bianco", "Nero", "verde", "Rosso", "Giallo", "Blu", "Magenta", "Celeste"}));
    EXPECT_EQ(
        captions(menu("mnuPiano")->actions()),
        (QStringList{"Bianco", "Nero", "Verde", "Rosso", "Giallo", "blu", "Magenta", "Celeste"}));
    for (const QAction *colour : menu("mnuSfondo")->actions() + menu("mnuPiano")->actions())
        EXPECT_FALSE(colour->isCheckable()) << colour->objectName().toStdString();
}

TEST_F(MenuTest, EachZoomItemTicksOnlyItselfAndRedrawsAtItsFactor)
{
    EXPECT_EQ(zoomTicks(), QStringList{"mnu_L"});
    EXPECT_EQ(form.viewer().zoomFactor(), 3);

    const QRgb black = qtColour(rgb(0, 0, 0)), green = qtColour(rgb(0, 255, 0));
    struct Case
    {
        const char *name;
        int factor;
    };
    // The order makes every trigger a real change, 3 to 1 to 4 to 2 to 3. Starting with mnu_L
    // would trigger the factor already set, which runs nothing.
    for (const Case &c :
         {Case{"mnu_S", 1}, Case{"mnu_XL", 4}, Case{"mnu_M", 2}, Case{"mnu_L", 3}}) {
        item(c.name)->trigger();
        EXPECT_EQ(zoomTicks(), QStringList{c.name});
        EXPECT_EQ(form.viewer().zoomFactor(), c.factor) << c.name;
        // For mnu_XL this is 292 by 60.
        EXPECT_EQ(form.picture1()->size(), QSize(73 * c.factor, 15 * c.factor)) << c.name;
        EXPECT_EQ(shownCell(form, 1, 1), black) << c.name;
        EXPECT_EQ(shownCell(form, 2, 1), green) << c.name;
        // Cleared before the redraw: a cell without a value shows the canvas.
        EXPECT_EQ(shownCell(form, 3, 1), form.picture1()->backgroundColour().rgb() & 0xFFFFFF)
            << c.name;
    }
}

TEST_F(MenuTest, ChoosingTheFactorAlreadySetRunsNothing)
{
    // Paint something a clear or a redraw would change: the picture in the
    // colours of a click, then new colours that only a redraw would show.
    item("Cred")->trigger();
    // Paints cell (1, 1) red. The blue and white chosen next are stored only, so a redraw would
    // turn the cell blue and a clear would remove it.
    QTest::mouseClick(form.picture1(), Qt::LeftButton);
    item("Cblue")->trigger();
    item("Swhite")->trigger();
    const QImage before = form.picture1()->grab().toImage();
    const QRect geometry = form.picture1()->geometry();

    item("mnu_L")->trigger();

    // The item was already ticked, and triggering it again must not untick it.
    EXPECT_EQ(zoomTicks(), QStringList{"mnu_L"});
    EXPECT_EQ(form.picture1()->geometry(), geometry);
    EXPECT_EQ(form.picture1()->grab().toImage(), before);
    EXPECT_EQ(shownCell(form, 1, 1), qtColour(rgb(255, 0, 0)));
}

namespace {

struct ColourCase
{
    const char *name;
    // True for the items of mnuSfondo, which set coloreSfondo; false for those of mnuPiano, which
    // set colore1piano.
    bool background;
    // Red is in the low byte, so 0x0000FF is red and 0xFF0000 is blue. qtColour() turns the value
    // into Qt's order before pixels are compared.
    Colour value;
};

class ColourItems : public MenuTest, public ::testing::WithParamInterface<ColourCase>
{
};

} // namespace

TEST_P(ColourItems, StoreTheirColourWhichTheNextClickPaints)
{
    const ColourCase &c = GetParam();
    // Start from colours that none of the items sets.
    form.viewer().setColoreSfondo(rgb(1, 2, 3));
    form.viewer().setColore1piano(rgb(4, 5, 6));
    // Paints the starting colours, so that the picture taken next would differ if the menu item
    // redrew anything.
    QTest::mouseClick(form.picture1(), Qt::LeftButton);
    const QImage before = form.picture1()->grab().toImage();

    item(c.name)->trigger();

    EXPECT_EQ(c.background ? form.viewer().coloreSfondo() : form.viewer().colore1piano(), c.value);
    EXPECT_EQ(c.background ? form.viewer().colore1piano() : form.viewer().coloreSfondo(),
              c.background ? rgb(4, 5, 6) : rgb(1, 2, 3))
        << "the other colour stays";
    EXPECT_EQ(form.picture1()->grab().toImage(), before) << "only stored";

    QTest::mouseClick(form.picture1(), Qt::LeftButton);
    // The clear cell (2, 1) shows the background and the set cell (1, 1) the foreground, so each
    // case reads the cell its colour paints.
    EXPECT_EQ(shownCell(form, c.background ? 2 : 1, 1), qtColour(c.value));
}

// Eight colours for each of the two menus. The item's name becomes the test's suffix, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Menus, ColourItems,
    ::testing::Values(ColourCase{"Swhite", true, 0xFFFFFF}, ColourCase{"Sblack", true, 0x000000},
                      ColourCase{"Sgreen", true, 0x00FF00}, ColourCase{"Sred", true, 0x0000FF},
                      ColourCase{"Syellow", true, 0x00FFFF}, ColourCase{"Sblue", true, 0xFF0000},
                      ColourCase{"Smagenta", true, 0xFF00FF}, ColourCase{"Scyan", true, 0xFFFF00},
                      ColourCase{"Cwhite", false, 0xFFFFFF}, ColourCase{"Cblack", false, 0x000000},
                      ColourCase{"Cgreen", false, 0x00FF00}, ColourCase{"Cred", false, 0x0000FF},
                      ColourCase{"Cyellow", false, 0x00FFFF}, ColourCase{"Cblue", false, 0xFF0000},
                      ColourCase{"Cmagenta", false, 0xFF00FF},
                      ColourCase{"Ccyan", false, 0xFFFF00}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(MenuTest, InfoOpensOneAboutDialogWithoutBlockingTheWindow)
{
    item("info")->trigger();
    const auto first = openAbouts();
    ASSERT_EQ(first.size(), 1);
    EXPECT_FALSE(first.front()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The window goes on working while the dialog is open.
    item("mnu_S")->trigger();
    EXPECT_EQ(form.viewer().zoomFactor(), 1);

    item("info")->trigger();
    // The lists hold pointers, so equality means the very same dialog and not just the same number
    // of them.
    EXPECT_EQ(openAbouts(), first) << "the open one is brought back, not a second";
    EXPECT_TRUE(QTest::qWaitForWindowActive(first.front()));

    first.front()->close();
    // Waits with the event loop running until no dialog is visible; otherwise the next trigger
    // could still meet the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return openAbouts().isEmpty(); }));
    item("info")->trigger();
    EXPECT_EQ(openAbouts().size(), 1) << "closed, it opens anew";
}
