#pragma once

#include "DirectoryScan.h"
#include "RequestRunner.h"

#include <QObject>
#include <optional>
#include <string>
#include <vector>

// Reads a directory away from the event loop, so that a slow or hung file
// system never holds up the window. It tells first whether the directory
// opened, then, once all of it has been read and the directory closed again,
// hands over its names: nothing of a directory stays open after its listing.
class ScanRunner : public QObject
{
    Q_OBJECT

public:
    explicit ScanRunner(QObject *parent = nullptr);

    // Starts reading directory; whatever a scan under way finds is dropped.
    void start(const std::string &directory, lumetta::DirectoryScan::Select select,
               const std::string &patterns = "*");
    // Drops whatever the scan under way finds.
    void cancel();

    // From start() until opened(false) or finished().
    bool isRunning() const { return running; }
    // Why the last scan failed.
    const lumetta::Failure &failure() const { return *problem; }
    // The names of the last scan that finished well, sorted.
    std::vector<std::string> takeNames() { return std::move(names); }

signals:
    // Whether the directory could be opened; when it could, finished() follows.
    void opened(bool ok);
    void finished(bool ok);

private:
    void openFailed(const lumetta::Failure &failure);

    std::optional<lumetta::Failure> problem;
    std::vector<std::string> names;
    bool running = false;
    // Last, so that it goes first: nothing it hands over runs after the rest.
    RequestRunner runner;
};
