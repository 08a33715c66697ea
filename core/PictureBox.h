#pragma once

#include "Canvas.h"

namespace lumetta {

// A canvas that can also be moved and resized inside its container.
class PictureBox : public Canvas
{
public:
    // Twips, relative to the container; left may have a fraction.
    virtual void setBounds(float left, float top, float width, float height) = 0;
};

} // namespace lumetta
