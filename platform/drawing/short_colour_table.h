#pragma once
// A colour table shorter than its header declares: an 8-bit BMP that says it
// has 256 colours, holds 4 and puts its pixels (bfOffBits) right after them.
// Paint programs and other readers take the pixels from bfOffBits; Qt's
// reader takes as many colours as the header declares and so reads the first
// pixels as colours and the picture shifted. Qt is shown the file with the
// table padded to its declared length, the missing colours black.
#include <QIODevice>
#include <memory>

#include "platform/drawing/bitmap_header.h"

namespace platform {

// The file as Qt's reader can read it, or nothing when its colour table is
// whole. file must stay open while the result is used.
std::unique_ptr<QIODevice> PadShortColourTable(QIODevice& file, const DibHeader& header);

}  // namespace platform
