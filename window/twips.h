#pragma once

#include "design_size.h"

#include <QRect>

namespace zavrelo {

// A control's place and size, given in twips, in logical pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height));
}

} // namespace zavrelo
