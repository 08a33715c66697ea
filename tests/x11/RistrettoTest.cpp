// A real image program on gdk-pixbuf, Ristretto, shows a logo through the
// staged loaders (the install's, with the system's own beside them, as a
// desktop has them once the package is installed) at 1:1, cell for cell on
// the screen.

#include "ScreenTools.h"
#include "TempDirectory.h"
#include "X11Connection.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace {

constexpr QRgb kBlack = 0x000000;
constexpr QRgb kGreen = 0x00FF00;

// Ristretto's settings as xfconf keeps them: the picture at its real size
// whatever the window, no thumbnail bar (whose missing thumbnailer daemon
// would put a dialog over the picture).
const char kSettings[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="ristretto" version="1.0">
  <property name="image" type="empty">
    <property name="default-zoom" type="int" value="1"/>
  </property>
  <property name="window" type="empty">
    <property name="thumbnails" type="empty">
      <property name="show" type="bool" value="false"/>
    </property>
  </property>
  <property name="errors" type="empty">
    <property name="missing-thumbnailer" type="bool" value="false"/>
  </property>
</channel>
)";

// Where the screen has pure green, the colour of a clear cell.
QRect greenArea(const QImage &screen)
{
    QRect area;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x)
            if ((screen.pixel(x, y) & 0xFFFFFF) == kGreen)
                area |= QRect(x, y, 1, 1);
    return area;
}

// Pixels at origin that are not the logo's cells, a pixel a cell: "1" set
// and black, "0" clear and green.
int wrongPixels(const QImage &screen, QPoint origin, const std::string &cells)
{
    int wrong = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 72; ++x)
            wrong += (screen.pixel(origin + QPoint(x, y)) & 0xFFFFFF) !=
                     (cells[static_cast<std::size_t>(72 * y + x)] == '1' ? kBlack : kGreen);
    return wrong;
}

// The processes a process has started, from /proc.
std::vector<pid_t> childrenOf(pid_t pid)
{
    std::ifstream list("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                       "/children");
    std::vector<pid_t> children;
    for (pid_t child = 0; list >> child;)
        children.push_back(child);
    return children;
}

} // namespace

TEST(Ristretto, ShowsALogoThroughTheStagedLoadersCellForCellAtItsRealSize)
{
    // With the sanitizer runtime preloaded, Ristretto (built without it)
    // hangs in glibc's gettext lock before its first window.
    if (!std::string_view(LUMETTA_SANITIZER_PRELOAD).empty())
        GTEST_SKIP() << "Ristretto does not start beside the sanitizer runtime; "
                        "the default build's stage runs this case";
    X11Connection x11;
    ASSERT_TRUE(x11.ok()) << "no X server at $DISPLAY";
    // faro.nol, a phone suite's container: 20 bytes of header, then a "0" or
    // "1" a cell, row by row; its first and last rows and columns all hold
    // clear cells, so that the green spans the whole logo.
    std::ifstream file(LUMETTA_SAMPLES_DIR "/faro.nol", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size(), 20u + 72 * 14);
    ASSERT_EQ(bytes.compare(0, 4, std::string("NOL\0", 4)), 0) << "not the container";
    const std::string cells = bytes.substr(20);

    const TempDirectory dir;
    const std::string logo = dir.write("logo.nol", bytes).string();
    dir.makeDirectory("config/xfce4/xfconf/xfce-perchannel-xml");
    dir.write("config/xfce4/xfconf/xfce-perchannel-xml/ristretto.xml", kSettings);
    const QString home = QString::fromStdString(dir.native());
    const QString stage = QStringLiteral(LUMETTA_PIXBUF_STAGE);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GDK_PIXBUF_MODULE_FILE"), stage + "/desktop.cache");
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), stage + "/usr/share:/usr/share");
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + "/data");
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + "/config");
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + "/cache");
    // Ristretto asks libmagic for a file's type before shared-mime-info, and
    // libmagic knows no logo: with no magic database it asks only the MIME
    // database, as other GTK programs do.
    environment.insert(QStringLiteral("MAGIC"), home + "/no-magic");
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("x11"));
    environment.insert(QStringLiteral("GDK_SCALE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("GDK_DPI_SCALE"), QStringLiteral("1"));

    // A session bus of its own for xfconf, which holds the settings; it ends
    // with Ristretto.
    QProcess ristretto;
    ristretto.setProcessEnvironment(environment);
    ristretto.setProcessChannelMode(QProcess::ForwardedChannels);
    ristretto.start(
        QStringLiteral("dbus-run-session"),
        {QStringLiteral("--"), QStringLiteral("ristretto"), QString::fromStdString(logo)});
    ASSERT_TRUE(ristretto.waitForStarted()) << "no dbus-run-session";

    xcb_window_t window = XCB_WINDOW_NONE;
    pollFor([&] {
        for (xcb_window_t w : x11.clientWindows())
            if (x11.text(w, "_NET_WM_NAME").rfind("logo.nol - ", 0) == 0)
                window = w;
        return window != XCB_WINDOW_NONE;
    });
    QRect area;
    int wrong = -1;
    if (window != XCB_WINDOW_NONE)
        pollFor([&] {
            const QImage screen = screenshot(QStringLiteral("ristretto.png"));
            if (screen.isNull())
                return false;
            area = greenArea(screen);
            wrong = area.size() == QSize(72, 14) ? wrongPixels(screen, area.topLeft(), cells) : -1;
            return wrong == 0;
        });

    // Closed as a user closes it; else Ristretto, the bus's one child, is
    // ended by its process id, and the bus ends with it.
    if (window != XCB_WINDOW_NONE)
        x11.requestClose(window);
    if (!ristretto.waitForFinished(window != XCB_WINDOW_NONE ? 60000 : 0)) {
        for (const pid_t child : childrenOf(static_cast<pid_t>(ristretto.processId())))
            kill(child, SIGTERM);
        if (!ristretto.waitForFinished(60000))
            ristretto.kill();
    }
    ristretto.waitForFinished();

    ASSERT_NE(window, XCB_WINDOW_NONE) << "Ristretto showed no window for logo.nol";
    EXPECT_EQ(area.size(), QSize(72, 14))
        << "green at " << area.x() << ", " << area.y() << ", " << area.width() << " x "
        << area.height() << " (ristretto.png)";
    EXPECT_EQ(wrong, 0) << "pixels not as the logo's cells (ristretto.png)";
}
