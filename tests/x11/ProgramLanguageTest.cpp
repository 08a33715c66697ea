// The real program in the language its environment asks for, read back from
// the X server: the windows' titles the window manager shows, and the menu
// bar on the screen against a rendering of the titles expected.

#include "DesignFont.h"
#include "ScreenTools.h"
#include "X11Connection.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct Language
{
    const char *name;
    // Set as given, "" unset; LC_ALL and LC_MESSAGES are always unset.
    const char *language;
    const char *lang;
    bool testLocales;
    // Started where no catalogue lies beside it.
    bool withoutCatalogue;
    const char *aboutTitle;
    QStringList menuTitles;
};

const QStringList kItalianMenus{QStringLiteral("Zoom"), QStringLiteral("Colori"),
                                QStringLiteral("???")};
const QStringList kEnglishMenus{QStringLiteral("Zoom"), QStringLiteral("Colours"),
                                QStringLiteral("???")};
const char *const kItalianAbout = "Informazioni su Lumetta by QUARO";

const Language kLanguages[]{
    {"English", "en", "en_US.UTF-8", true, false, "About Lumetta by QUARO", kEnglishMenus},
    {"CUtf8", "", "C.UTF-8", false, false, kItalianAbout, kItalianMenus},
    {"Italian", "", "it_IT.UTF-8", true, false, kItalianAbout, kItalianMenus},
    {"EnglishWithoutCatalogue", "en", "en_US.UTF-8", true, true, kItalianAbout, kItalianMenus},
};

void PrintTo(const Language &language, std::ostream *out)
{
    *out << language.name;
}

QProcessEnvironment environmentOf(const Language &language)
{
    return languageEnvironment(language.lang, language.language, language.testLocales);
}

// A menu bar of these titles as the window draws its own: Qt's Windows style
// and the controls' font, 306 pixels wide.
QImage menuBarOf(const QStringList &titles, int height)
{
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QMenuBar bar;
    bar.setStyle(windows.get());
    bar.setPalette(windows->standardPalette());
    bar.setFont(designFont(kControlFontPoints));
    for (const QString &title : titles)
        bar.addAction(title);
    bar.resize(306, height);
    return ink(bar.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

class ProgramLanguage : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x11.ok()) << "no X server at $DISPLAY";
        const Language &language = GetParam();
        program.setProcessEnvironment(environmentOf(language));

        // A locale that did not load would show the Italian texts for any
        // language asked.
        QProcess charmap;
        charmap.setProcessEnvironment(environmentOf(language));
        charmap.start(QStringLiteral("locale"), {QStringLiteral("charmap")});
        ASSERT_TRUE(charmap.waitForFinished(60000));
        ASSERT_EQ(charmap.readAllStandardOutput().trimmed().toStdString(), "UTF-8");
        ASSERT_EQ(charmap.readAllStandardError().toStdString(), "") << language.lang;

        QString path = QStringLiteral(LUMETTA_PROGRAM);
        if (language.withoutCatalogue) {
            ASSERT_TRUE(copy.isValid());
            ASSERT_TRUE(QDir(copy.path()).mkpath(QStringLiteral("bin")));
            path = copy.filePath(QStringLiteral("bin/lumetta"));
            ASSERT_TRUE(QFile::copy(QStringLiteral(LUMETTA_PROGRAM), path));
            ASSERT_FALSE(QDir(copy.filePath(QStringLiteral("share"))).exists());
        }
        program.setWorkingDirectory(QStringLiteral(LUMETTA_SAMPLES_DIR));
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(path, {});
        ASSERT_TRUE(program.waitForStarted()) << path.toStdString();
    }

    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }

    xcb_window_t windowTitled(const std::string &title)
    {
        return ::windowTitled(x11, program.processId(), title);
    }

    int menuBarHeight(xcb_window_t window)
    {
        // WM_SIZE_HINTS: flags, four unused, then the minimum size; the
        // client area below the menu bar is 240 pixels high.
        const std::vector<std::uint32_t> hints = x11.values(window, "WM_NORMAL_HINTS");
        return hints.size() < 7 ? 0 : int(hints[6]) - 240;
    }

    X11Connection x11;
    QProcess program;
    QTemporaryDir copy;
};

} // namespace

TEST_P(ProgramLanguage, ShowsTheMenusAndTheAboutCaptionOfItsLanguage)
{
    const Language &language = GetParam();
    const xcb_window_t form1 = windowTitled("LumettaBeta1 by Orvanto");
    ASSERT_NE(form1, XCB_WINDOW_NONE) << "Form1 never came";
    const int height = menuBarHeight(form1);
    ASSERT_GT(height, 0);

    const QImage expected = menuBarOf(language.menuTitles, height);
    const QStringList &other = language.menuTitles == kEnglishMenus ? kItalianMenus : kEnglishMenus;
    ASSERT_NE(expected, menuBarOf(other, height)) << "the renderings cannot tell the languages";
    // Nothing of the menu bar under the pointer, which would raise a title.
    ASSERT_TRUE(run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("700")}));
    const QPoint origin = x11.origin(form1);
    const QString shot = QStringLiteral("language-%1.png").arg(QLatin1String(language.name));
    QImage shown;
    pollFor([&] {
        const QImage screen = screenshot(shot);
        if (screen.isNull())
            return false;
        shown = ink(screen.copy(QRect(origin, expected.size())));
        return shown == expected;
    });
    EXPECT_EQ(shown, expected) << "the menu bar does not show "
                               << language.menuTitles.join(u' ').toStdString();

    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                QStringLiteral("--sync"), QString::number(form1)}));
    // Alt puts the keyboard on the first title; "???" is the third.
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt")}));
    ASSERT_TRUE(
        run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Right"),
                                        QStringLiteral("Right"), QStringLiteral("Return")}));
    EXPECT_NE(windowTitled(language.aboutTitle), XCB_WINDOW_NONE)
        << "no frmAbout titled \"" << language.aboutTitle << "\"";

    program.kill();
    ASSERT_TRUE(program.waitForFinished(60000));
    // Nothing is said of the language set-up, of a catalogue missing either.
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgramLanguage, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             return std::string(info.param.name);
                         });
