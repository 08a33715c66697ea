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
