#pragma once

#include "OwnPicturesStyle.h"

// Form1's classic look: the Windows style, with the sunken frames of the lists
// and the group boxes filled in as rectangles. The Windows style strokes
// them a pixel at a time through the clip, a fifth of painting the window,
// for the same pixels.
class ClassicStyle : public OwnPicturesStyle
{
public:
    // Takes windows, Qt's "Windows" style, over.
    explicit ClassicStyle(QStyle *windows);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
