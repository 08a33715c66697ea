#pragma once

#include "DirectoryScan.h"

#include <QObject>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Reads a directory in short slices from the event loop, so that a directory
// of any size lists without freezing the window.
class ScanRunner : public QObject
{
    Q_OBJECT

public:
    explicit ScanRunner(QObject *parent = nullptr);

    // Opens the directory without reading it yet. On failure failure() tells
    // why, and a scan that is under way goes on.
    bool open(const std::string &directory, lumetta::DirectoryScan::Select select,
              const std::string &patterns = "*");
    // Reads a first slice at once (a small directory is then complete) and
    // the rest from the event loop; finished() follows in either case.
    void run();

    bool isRunning() const { return timer.isActive(); }
    // Why the last open or scan failed.
    const lumetta::Failure &failure() const { return *problem; }
    std::vector<std::string> takeNames();

signals:
    void finished(bool ok);

private:
    void step();

    std::unique_ptr<lumetta::DirectoryScan> scan;
    QTimer timer;
    std::optional<lumetta::Failure> problem;
};
