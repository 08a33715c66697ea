#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <span>
#include <string>
#include <vector>

// Hands a long list of names to a view a slice at a time from the event loop,
// so that no turn of the loop waits on all of them: a view takes its rows in
// insertions of a slice each.
class NameFeeder : public QObject
{
    Q_OBJECT

public:
    // Takes the names of one slice; they may be moved from.
    using Sink = std::function<void(std::span<std::string>)>;

    explicit NameFeeder(QObject *parent = nullptr);

    // Hands over a first slice at once (a short list is then complete, and
    // done() comes before this returns) and the rest from the event loop.
    // A feed under way is dropped.
    void start(std::vector<std::string> names, Sink sink);
    void cancel();
    bool isFeeding() const { return timer.isActive(); }

signals:
    void done();

private:
    void step();

    std::vector<std::string> names;
    std::size_t next = 0;
    Sink sink;
    QTimer timer;
};
