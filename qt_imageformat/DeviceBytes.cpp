#include "DeviceBytes.h"

#include <QIODevice>
#include <algorithm>

namespace {

// Read in pieces, so that what is held never outgrows what the device has,
// whatever a header declares.
constexpr qint64 kPiece = 64 * 1024;
// Peeked at least: every format's header, and a whole operator logo, in one
// peek rather than one a step.
constexpr qint64 kPeekAhead = 1024;
// As long as Qt's own sockets wait by default.
constexpr int kWaitMs = 30000;

} // namespace

void DeviceBytes::fill(std::size_t count)
{
    const auto wanted = static_cast<qint64>(count);
    if (end || taken.size() >= wanted)
        return;
    if (take == Take::Read) {
        readUpTo(wanted);
    } else if (!device->isSequential()) {
        // A peek always starts at the device's position: take it all again.
        // What was not asked for does not make the input whole.
        taken = device->peek(std::max(wanted, kPeekAhead));
        end = taken.size() < wanted;
    } else if (device->isTransactionStarted()) {
        peekUpTo(wanted);
    } else {
        // Read from the start in a transaction, which gives the bytes back:
        // there atEnd() sees past the bytes already taken, as a peek's does
        // not.
        taken.clear();
        device->startTransaction();
        readUpTo(wanted);
        device->rollbackTransaction();
    }
}

void DeviceBytes::readUpTo(qint64 wanted)
{
    while (taken.size() < wanted) {
        const qint64 had = taken.size();
        const qint64 piece = std::min(wanted - had, kPiece);
        taken.resize(static_cast<qsizetype>(had + piece));
        const qint64 got = device->read(taken.data() + had, piece);
        taken.resize(static_cast<qsizetype>(had + std::max<qint64>(got, 0)));
        if (got <= 0 && !mayGiveMore()) {
            end = true;
            return;
        }
    }
}

void DeviceBytes::peekUpTo(qint64 wanted)
{
    // A sequential device's peek asks it for one more piece at most.
    for (;;) {
        const qsizetype had = taken.size();
        taken = device->peek(wanted);
        if (taken.size() >= wanted)
            return;
        if (taken.size() == had && !mayGiveMore()) {
            end = true;
            return;
        }
    }
}

bool DeviceBytes::mayGiveMore() const
{
    // A sequential device (a socket, a pipe, a decompressor) may give a few
    // bytes a read, or none for now without having ended; as Qt's own
    // readers do, one that has nothing and says it is at its end has ended.
    return device->isSequential() && !device->atEnd() && device->waitForReadyRead(kWaitMs);
}
