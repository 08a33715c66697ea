#pragma once

#include <QByteArray>
#include <QIODevice>
#include <algorithm>

// A device read once from start to end, like a pipe or a socket, that hands
// over one to three bytes a read however many are asked for: what a reader
// takes from it is gone, and a short read is no end.
class TrickleDevice : public QIODevice
{
public:
    explicit TrickleDevice(const QByteArray &bytes) : bytes(bytes) { open(ReadOnly); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return bytes.size() - given + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        reads = reads % 3 + 1;
        const qint64 count = std::min({maxSize, qint64{reads}, bytes.size() - given});
        std::copy_n(bytes.constData() + given, count, data);
        given += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray bytes;
    qint64 given = 0;
    int reads = 0;
};
