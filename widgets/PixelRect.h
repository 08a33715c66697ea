#pragma once

#include "Twips.h"

#include <QRect>

// A rectangle of the twip table in the pixels the widgets are placed in.
inline QRect pixelRect(const lumetta::TwipRect &r)
{
    return {lumetta::toPixels(r.left), lumetta::toPixels(r.top), lumetta::toPixels(r.width),
            lumetta::toPixels(r.height)};
}
