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

bool DeviceBytes::mayGiveMore() const
{
    // A random-access device gives all it has at once; a sequential one
    // (a socket, a pipe, a decompressor) may give a few bytes a read, or
    // none for now, without having ended.
    return device->isSequential() && !device->atEnd() && device->waitForReadyRead(kWaitMs);
}

void DeviceBytes::fill(std::size_t count)
{
    const auto wanted = static_cast<qint64>(count);
    if (end || taken.size() >= wanted)
        return;
    if (take == Take::Peek) {
        // A peek always starts at the device's position, and a sequential
        // device's peek asks it for one more piece at most: take it all again
        // until it holds enough or no more comes. Bytes that were not asked
        // for do not make the input whole.
        for (;;) {
            const qsizetype had = taken.size();
            taken = device->peek(std::max(wanted, kPeekAhead));
            if (taken.size() >= wanted)
                return;
            if (taken.size() == had && !mayGiveMore()) {
                end = true;
                return;
            }
        }
    }
    while (taken.size() < wanted) {
        const qint64 had = taken.size();
        const qint64 piece = std::min(wanted - had, kPiece);
        taken.resize(static_cast<qsizetype>(had + piece));
        const qint64 got = device->read(taken.data() + had, piece);
        taken.resize(static_cast<qsizetype>(had + std::max<qint64>(got, 0)));
        // Nothing read is the end only once the device says so.
        if (got <= 0 && !mayGiveMore()) {
            end = true;
            return;
        }
    }
}
