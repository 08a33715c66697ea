#pragma once

#include "PictureParse.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstddef>
#include <string_view>
#include <variant>

class QIODevice;

// The leading bytes of a device, taken only as far as the core's reading
// steps ask for them: peeked, which leaves the device as it was, or read. A
// sequential device has ended only once it gives nothing and says it is at
// its end, or, where it does not, gives nothing after a wait.
class DeviceBytes
{
public:
    enum class Take
    {
        Peek,
        Read,
    };

    DeviceBytes(QIODevice *device, Take take) : device(device), take(take) {}

    std::string_view bytes() const
    {
        return {taken.constData(), static_cast<std::size_t>(taken.size())};
    }
    // The device has given all it will.
    bool ended() const { return end; }

    // At least count leading bytes, or all the device has (a peek may take
    // a few more).
    void fill(std::size_t count);

    // A step's answer or failure, given more bytes for as long as it asks.
    // With the input ended no step asks again, so this ends.
    template <typename T, typename Step> lumetta::PictureParse<T> settle(Step step)
    {
        for (;;) {
            lumetta::PictureParse<T> parsed = step(bytes(), end);
            const lumetta::MoreBytes *more = std::get_if<lumetta::MoreBytes>(&parsed);
            if (!more)
                return parsed;
            fill(more->count);
        }
    }

private:
    // Until `taken` holds wanted bytes or the device has ended.
    void readUpTo(qint64 wanted);
    // The same, leaving the device as it was, for a sequential device in
    // another's transaction.
    void peekUpTo(qint64 wanted);
    // After a read or peek that gave nothing: whether the device has more
    // to give, waited for where it has not ended.
    bool mayGiveMore() const;

    QIODevice *device;
    Take take;
    QByteArray taken;
    bool end = false;
};
