// The fonts the controls get from the X server's font set-up, as the
// program's own windows ask for them.

#include "DirectoryList.h"
#include "DriveList.h"
#include "FileList.h"
#include "Form1.h"
#include "frmAbout.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// A family without the foundry the font database adds when two foundries
// have it ("Nimbus Sans [urw]").
std::string familyOf(const QFontInfo &shown)
{
    const QString family = shown.family();
    const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
    return (foundry < 0 ? family : family.left(foundry)).toStdString();
}

} // namespace

TEST(ControlFonts, AreTheDesignedOnesOnTheXServer)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    Form1 form;
    form.show();
    auto *about = new frmAbout(&form);
    about->show();

    // MS Sans Serif asked for at 8 points shows Wine's look-alike, whose one
    // size is 13 pixels, as at 9.75; the title's 18 points bold come from a
    // scalable sans serif, 24 pixels at 96 dots per inch.
    struct Case
    {
        const char *what;
        const QWidget *control;
        const char *family;
        int pixels;
        bool bold;
    };
    const QWidget *zoomMenu = form.findChild<QMenu *>(QStringLiteral("mnuZoom"));
    for (const Case &c : {
             Case{"Drive1", form.drive1(), "MS Sans Serif", 13, false},
             Case{"Dir1", form.dir1(), "MS Sans Serif", 13, false},
             Case{"File1", form.file1(), "MS Sans Serif", 13, false},
             Case{"menu bar", form.menuBar(), "MS Sans Serif", 13, false},
             Case{"mnuZoom", zoomMenu, "MS Sans Serif", 13, false},
             Case{"lblTitle", about->findChild<QWidget *>(QStringLiteral("lblTitle")),
                  "Nimbus Sans", 24, true},
             Case{"lblDisclaimer", about->findChild<QWidget *>(QStringLiteral("lblDisclaimer")),
                  "MS Sans Serif", 13, false},
             Case{"cmdOK", about->findChild<QWidget *>(QStringLiteral("cmdOK")), "MS Sans Serif",
                  13, false},
         }) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.control, nullptr);
        const QFontInfo shown(c.control->font());
        EXPECT_EQ(familyOf(shown), c.family);
        EXPECT_EQ(shown.pixelSize(), c.pixels);
        EXPECT_EQ(shown.bold(), c.bold);
    }
    delete about;
}
