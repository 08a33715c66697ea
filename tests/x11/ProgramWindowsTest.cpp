// The real program under an X server with a window manager: what it sets on
// its windows, read back from the server, and what the screen shows.

#include "ScreenTools.h"
#include "X11Connection.h"

#include <QImage>
#include <QProcess>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

bool contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

struct SizeHints
{
    bool fixed;
    QSize minimum;
    QSize maximum;
};

// The program, started in the samples folder as the set-up script starts it.
struct TheProgram : ::testing::Test
{
    TheProgram()
    {
        program.setWorkingDirectory(QStringLiteral(LUMETTA_SAMPLES_DIR));
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(LUMETTA_PROGRAM), {});
    }
    ~TheProgram() override
    {
        program.kill();
        program.waitForFinished();
    }

    void SetUp() override
    {
        ASSERT_TRUE(x11.ok()) << "no X server at $DISPLAY";
        ASSERT_TRUE(program.waitForStarted()) << LUMETTA_PROGRAM;
    }

    // The program's window of that title, once the window manager has it.
    xcb_window_t windowTitled(const std::string &title)
    {
        return ::windowTitled(x11, program.processId(), title);
    }

    // Gives the window the keyboard, as a click on its frame would.
    bool activate(xcb_window_t window)
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                               QStringLiteral("--sync"), QString::number(window)});
    }

    bool keys(const QStringList &names)
    {
        return run(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + names);
    }

    SizeHints sizeHints(xcb_window_t window)
    {
        // WM_SIZE_HINTS: flags, four unused, minimum, maximum, ...
        const std::vector<std::uint32_t> hints = x11.values(window, "WM_NORMAL_HINTS");
        if (hints.size() < 9)
            return {false, {}, {}};
        const std::uint32_t minSize = 1u << 4, maxSize = 1u << 5;
        return {(hints[0] & minSize) && (hints[0] & maxSize), QSize(int(hints[5]), int(hints[6])),
                QSize(int(hints[7]), int(hints[8]))};
    }

    // A fixed dialog frame with a close box only, out of the taskbar.
    void expectFixedDialogFrameOutOfTheTaskbar(xcb_window_t window)
    {
        // Functions and decorations both given; with the "all" bit set the
        // ones listed are those taken away.
        const std::vector<std::uint32_t> motif = x11.values(window, "_MOTIF_WM_HINTS");
        ASSERT_GE(motif.size(), 3u) << "no _MOTIF_WM_HINTS";
        const std::uint32_t functionsGiven = 1, decorationsGiven = 2, all = 1;
        const std::uint32_t funcMinimize = 8, funcMaximize = 16, funcClose = 32;
        const std::uint32_t decorMinimize = 32, decorMaximize = 64;
        ASSERT_TRUE(motif[0] & functionsGiven);
        ASSERT_TRUE(motif[0] & decorationsGiven);
        const std::uint32_t functions = (motif[1] & all) ? ~motif[1] : motif[1];
        const std::uint32_t decorations = (motif[2] & all) ? ~motif[2] : motif[2];
        EXPECT_FALSE(functions & funcMinimize) << std::hex << motif[1];
        EXPECT_FALSE(functions & funcMaximize) << std::hex << motif[1];
        EXPECT_TRUE(functions & funcClose) << std::hex << motif[1];
        EXPECT_FALSE(decorations & decorMinimize) << std::hex << motif[2];
        EXPECT_FALSE(decorations & decorMaximize) << std::hex << motif[2];

        const SizeHints hints = sizeHints(window);
        EXPECT_TRUE(hints.fixed) << "no minimum and maximum size";
        EXPECT_EQ(hints.minimum, hints.maximum) << "resizable";

        EXPECT_TRUE(contains(x11.atomNames(window, "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
    }

    X11Connection x11;
    QProcess program;
};

const std::string kForm1 = "LumettaBeta1 by Orvanto";
const std::string kAbout = "Informazioni su Lumetta by QUARO";

} // namespace

TEST_F(TheProgram, Form1IsAFixedDialogOutOfTheTaskbar)
{
    const xcb_window_t form1 = windowTitled(kForm1);
    ASSERT_NE(form1, XCB_WINDOW_NONE) << "Form1 never came";
    expectFixedDialogFrameOutOfTheTaskbar(form1);
    // 4590 twips wide; 3600 high below the menu bar.
    EXPECT_EQ(sizeHints(form1).minimum.width(), 306);
    EXPECT_GT(sizeHints(form1).minimum.height(), 240);
}

TEST_F(TheProgram, FrmAboutOpenedFromTheMenuIsAFixedDialogOfForm1OutOfTheTaskbar)
{
    const xcb_window_t form1 = windowTitled(kForm1);
    ASSERT_NE(form1, XCB_WINDOW_NONE) << "Form1 never came";
    ASSERT_TRUE(activate(form1));
    // Alt alone puts the keyboard in the menu bar, on "Zoom"; "???" is two
    // to the right, and Enter chooses it.
    ASSERT_TRUE(keys({QStringLiteral("alt")}));
    ASSERT_TRUE(keys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Return")}));
    const xcb_window_t about = windowTitled(kAbout);
    ASSERT_NE(about, XCB_WINDOW_NONE) << "frmAbout never came";

    expectFixedDialogFrameOutOfTheTaskbar(about);
    // 5730 x 3555 twips.
    EXPECT_EQ(sizeHints(about).minimum, QSize(382, 237));
    EXPECT_TRUE(
        contains(x11.atomNames(about, "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_DIALOG"));
    const std::vector<std::uint32_t> owner = x11.values(about, "WM_TRANSIENT_FOR");
    ASSERT_EQ(owner.size(), 1u);
    EXPECT_EQ(owner.front(), form1) << "not owned by Form1";
    screenshot(QStringLiteral("about.png"));
}

TEST_F(TheProgram, ALogoChosenInFile1WithTheKeyboardIsDrawnOnScreen)
{
    // onde.nol in the text layout: cells from the 12th character of its
    // first line, "1" in the foreground colour, "0" in the background.
    std::ifstream file(LUMETTA_SAMPLES_DIR "/onde.nol", std::ios::binary);
    std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    line = line.substr(0, line.find('\r'));
    ASSERT_GE(line.size(), 1019u);
    ASSERT_EQ(line.compare(0, 6, "OPLOGO"), 0) << "not the text layout";

    const xcb_window_t form1 = windowTitled(kForm1);
    ASSERT_NE(form1, XCB_WINDOW_NONE) << "Form1 never came";
    const int menuBar = sizeHints(form1).minimum.height() - 240;
    ASSERT_GT(menuBar, 0);
    ASSERT_TRUE(activate(form1));
    // A click below the six names gives File1 the keyboard without choosing
    // one; typing a name's first letters chooses it.
    ASSERT_TRUE(run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QStringLiteral("--window"),
                     QString::number(form1), QStringLiteral("216"), QString::number(menuBar + 143),
                     QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                QStringLiteral("50"), QStringLiteral("onde")}));

    // Picture1 at zoom 3, 219 x 45 pixels: 47, 9 inside Frame3, which lies at
    // 0, 160 in the client area below the menu bar. Cell (c, r) is a 3-pixel
    // dot centred at 3c - 1, 3r - 1; the start-up colours are a green
    // background and a black foreground, on the white of the cleared picture.
    QImage expected(219, 45, QImage::Format_RGB32);
    expected.fill(0xFFFFFF);
    for (int r = 1; r <= 14; ++r)
        for (int c = 1; c <= 72; ++c) {
            const char cell = line[static_cast<std::size_t>(11 + 72 * (r - 1) + c - 1)];
            if (cell == '1' || cell == '0')
                for (int y = 3 * r - 2; y <= 3 * r; ++y)
                    for (int x = 3 * c - 2; x <= 3 * c; ++x)
                        expected.setPixel(x, y, cell == '1' ? 0x000000 : 0x00FF00);
        }
    const QPoint picture1 = x11.origin(form1) + QPoint(47, menuBar + 160 + 9);
    int wrong = -1;
    pollFor([&] {
        const QImage screen = screenshot(QStringLiteral("form1.png"));
        if (screen.isNull())
            return false;
        wrong = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                wrong += (screen.pixel(picture1 + QPoint(x, y)) & 0xFFFFFF) !=
                         (expected.pixel(x, y) & 0xFFFFFF);
        return wrong == 0;
    });
    EXPECT_EQ(wrong, 0) << "pixels of Picture1 not as the file has them";
}

TEST_F(TheProgram, ClosingForm1EndsTheProgramWell)
{
    const xcb_window_t form1 = windowTitled(kForm1);
    ASSERT_NE(form1, XCB_WINDOW_NONE) << "Form1 never came";
    x11.requestClose(form1);
    // Under the sanitizers a leak or an error at exit shows in the status.
    ASSERT_TRUE(program.waitForFinished(60000)) << "still running after its window closed";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}
