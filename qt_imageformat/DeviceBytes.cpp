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

} // namespace

void DeviceBytes::fill(std::size_t count)
{
    const auto wanted = static_cast<qint64>(count);
    if (end || taken.size() >= wanted)
        return;
    if (take == Take::Peek) {
        // A peek always starts at the device's position: take it all again.
        // What was not asked for does not make the input whole.
        taken = device->peek(std::max(wanted, kPeekAhead));
        end = taken.size() < wanted;
        return;
    }
    while (taken.size() < wanted) {
        const qint64 had = taken.size();
        const qint64 piece = std::min(wanted - had, kPiece);
        taken.resize(static_cast<qsizetype>(had + piece));
        const qint64 got = device->read(taken.data() + had, piece);
        taken.resize(static_cast<qsizetype>(had + std::max<qint64>(got, 0)));
        // As Qt's own readers do, a device with nothing more to give now has ended.
        if (got <= 0) {
            end = true;
            return;
        }
    }
}
