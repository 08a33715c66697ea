#include "ScreenTools.h"

#include <QProcess>
#include <chrono>
#include <thread>

namespace {

constexpr auto kPatience = std::chrono::seconds(60);
constexpr int kToolMs = 60000;

} // namespace

bool pollFor(const std::function<bool()> &done)
{
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

bool run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(tool, arguments);
    if (!process.waitForFinished(kToolMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QImage screenshot(const QString &name)
{
    if (!run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), name}))
        return {};
    return QImage(name).convertToFormat(QImage::Format_RGB32);
}

xcb_window_t windowTitled(X11Connection &x11, qint64 processId, const std::string &title)
{
    xcb_window_t found = XCB_WINDOW_NONE;
    pollFor([&] {
        for (xcb_window_t w : x11.clientWindows()) {
            const std::vector<std::uint32_t> pid = x11.values(w, "_NET_WM_PID");
            if (!pid.empty() && pid.front() == processId && x11.text(w, "_NET_WM_NAME") == title)
                found = w;
        }
        return found != XCB_WINDOW_NONE;
    });
    return found;
}

QImage ink(const QImage &image)
{
    QImage mask(image.size(), QImage::Format_Mono);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qGray(image.pixel(x, y)) < 96 ? 1 : 0);
    return mask;
}

QProcessEnvironment languageEnvironment(const char *lang, const char *language, bool testLocales)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG", "LOCPATH"})
        environment.remove(QLatin1String(name));
    if (*language)
        environment.insert(QStringLiteral("LANGUAGE"), QLatin1String(language));
    environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
    if (testLocales)
        environment.insert(QStringLiteral("LOCPATH"), QStringLiteral(LUMETTA_TEST_LOCALES));
    return environment;
}
