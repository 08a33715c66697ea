// The real program's tooltip on the picture, read back from the X server: the
// pointer rests on the logo, and the tooltip window the program maps is
// compared against a rendering of the lines expected, with the installed
// network database and with it hidden by a private mount.

#include "ScreenTools.h"
#include "X11Connection.h"

#include <QApplication>
#include <QProcess>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Case
{
    const char *name;
    bool databaseHidden;
    QStringList lines;
};

const QStringList kFaro{QStringLiteral("faro.nol"), QStringLiteral("formato: NOL"),
                        QStringLiteral("tipo: logo di operatore"),
                        QStringLiteral("dimensione: 72\u00A0×\u00A014"),
                        QStringLiteral("immagini: 1")};

const Case kCases[]{
    {"WithTheDatabase", false,
     kFaro + QStringList{QStringLiteral("rete: 222 01, TIM (anche CoopVoce, Tiscali)"),
                         QStringLiteral("paese: Italia")}},
    {"DatabaseHidden", true, kFaro + QStringList{QStringLiteral("rete: 222 01")}},
};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.name;
}

const QString kProvidersFolder = QString::fromStdString(
    std::filesystem::path(LUMETTA_SERVICE_PROVIDERS_FILE).parent_path().string());

// In Italian, the language whose country names iso-codes' catalogue gives.
QProcessEnvironment italian()
{
    return languageEnvironment("it_IT.UTF-8");
}

// A tooltip of these lines as Qt shows one, in this process on the same
// screen: the same style, font and palette as the program's.
QImage tooltipOf(const QStringList &lines)
{
    QStringList escaped;
    for (const QString &line : lines)
        escaped.append(line.toHtmlEscaped());
    QToolTip::showText(QPoint(0, 0), QStringLiteral("<p style=\"white-space:pre\">") +
                                         escaped.join(QStringLiteral("<br>")) +
                                         QStringLiteral("</p>"));
    QImage shown;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            shown = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QToolTip::hideText();
    return ink(shown);
}

class ProgramTooltip : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x11.ok()) << "no X server at $DISPLAY";
        QProcess charmap;
        charmap.setProcessEnvironment(italian());
        charmap.start(QStringLiteral("locale"), {QStringLiteral("charmap")});
        ASSERT_TRUE(charmap.waitForFinished(60000));
        ASSERT_EQ(charmap.readAllStandardOutput().trimmed().toStdString(), "UTF-8");
        ASSERT_EQ(charmap.readAllStandardError().toStdString(), "");

        program.setProcessEnvironment(italian());
        program.setWorkingDirectory(QStringLiteral(LUMETTA_SAMPLES_DIR));
        program.setProcessChannelMode(QProcess::SeparateChannels);
        if (GetParam().databaseHidden) {
            // A user namespace where the system allows one, else as root.
            const QStringList mount{QStringLiteral("-rm"), QStringLiteral("sh"),
                                    QStringLiteral("-c"),
                                    QStringLiteral("mount -t tmpfs none \"$0\"")};
            if (!run(QStringLiteral("/usr/bin/unshare"), mount + QStringList{kProvidersFolder}))
                GTEST_SKIP() << "no private mount namespace here";
            // unshare and sh hand their process to the program.
            program.start(QStringLiteral("/usr/bin/unshare"),
                          {QStringLiteral("-rm"), QStringLiteral("sh"), QStringLiteral("-c"),
                           QStringLiteral("mount -t tmpfs none \"$1\" && exec \"$0\" faro.nol"),
                           QStringLiteral(LUMETTA_PROGRAM), kProvidersFolder});
        } else {
            program.start(QStringLiteral(LUMETTA_PROGRAM), {QStringLiteral("faro.nol")});
        }
        ASSERT_TRUE(program.waitForStarted());
    }

    void TearDown() override
    {
        program.kill();
        program.waitForFinished();
    }

    bool ours(xcb_window_t window)
    {
        const std::vector<std::uint32_t> pid = x11.values(window, "_NET_WM_PID");
        return !pid.empty() && pid.front() == program.processId();
    }

    std::vector<xcb_window_t> clientWindows()
    {
        std::vector<xcb_window_t> windows;
        for (xcb_window_t w : x11.clientWindows())
            if (ours(w))
                windows.push_back(w);
        return windows;
    }

    // Where the program's tooltip lies; an empty rectangle while it shows none.
    QRect tooltipPlace()
    {
        for (const auto &[window, place] : x11.viewableTopLevels()) {
            const std::vector<std::string> types = x11.atomNames(window, "_NET_WM_WINDOW_TYPE");
            if (ours(window) &&
                std::count(types.begin(), types.end(), "_NET_WM_WINDOW_TYPE_TOOLTIP"))
                return place;
        }
        return {};
    }

    X11Connection x11;
    QProcess program;
};

} // namespace

TEST_P(ProgramTooltip, ThePictureTellsTheShownFile)
{
    const Case &c = GetParam();
    const QImage expected = tooltipOf(c.lines);
    ASSERT_FALSE(expected.isNull());
    ASSERT_NE(expected, tooltipOf(c.databaseHidden ? kCases[0].lines : kCases[1].lines))
        << "the renderings cannot tell the cases";

    xcb_window_t form1 = XCB_WINDOW_NONE;
    ASSERT_TRUE(pollFor([&] {
        const std::vector<xcb_window_t> windows = clientWindows();
        form1 = windows.empty() ? xcb_window_t{XCB_WINDOW_NONE} : windows.front();
        return form1 != XCB_WINDOW_NONE;
    })) << "Form1 never came";
    // WM_SIZE_HINTS: flags, four unused, then the minimum size; the client
    // area below the menu bar is 240 pixels high.
    const std::vector<std::uint32_t> hints = x11.values(form1, "WM_NORMAL_HINTS");
    ASSERT_GE(hints.size(), 7U);
    const int menuBar = int(hints[6]) - 240;
    // Picture1, 219 x 45 at 47, 9 in Frame3, which is 160 pixels down.
    const QPoint origin = x11.origin(form1);
    const QRect picture(origin + QPoint(47, menuBar + 169), QSize(219, 45));

    // The logo is drawn (green and black at zoom 3) once the load is done.
    ASSERT_TRUE(pollFor([&] {
        const QImage screen = screenshot(QStringLiteral("tooltip-load.png"));
        if (screen.isNull())
            return false;
        const QImage shownPicture = screen.copy(picture);
        for (int y = 0; y < shownPicture.height(); ++y)
            for (int x = 0; x < shownPicture.width(); ++x)
                if (shownPicture.pixel(x, y) == qRgb(0, 255, 0))
                    return true;
        return false;
    })) << "the logo was never drawn";

    // The pointer comes onto the picture and rests there.
    ASSERT_TRUE(run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("1000"), QStringLiteral("700")}));
    ASSERT_TRUE(run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(picture.center().x()),
                     QString::number(picture.center().y())}));
    QRect place;
    ASSERT_TRUE(pollFor([&] {
        place = tooltipPlace();
        return !place.isEmpty();
    })) << "no tooltip came";

    const QString shot = QStringLiteral("tooltip-%1.png").arg(QLatin1String(c.name));
    QImage shown;
    pollFor([&] {
        const QImage screen = screenshot(shot);
        if (screen.isNull())
            return false;
        shown = ink(screen.copy(tooltipPlace()));
        return shown == expected;
    });
    EXPECT_EQ(shown, expected) << "the tooltip does not show "
                               << c.lines.join(QStringLiteral(" | ")).toStdString();

    // Nothing else is said: no message box, nothing on the standard error.
    EXPECT_EQ(clientWindows().size(), 1U);
    program.kill();
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.readAllStandardError().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Databases, ProgramTooltip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return std::string(info.param.name);
                         });
