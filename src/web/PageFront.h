#pragma once

#include "OperatingPointWindow.h"
#include "PageLook.h"

// The window as the page shows it: German number texts, and the chart on the
// page's button face in the byte order of a browser's ImageData. The page
// measures its read-outs itself and asks where the caption goes.
inline OperatingPointWindow::Front pageFront(double deviceRatio) {
    return {RasterCanvas::PixelOrder::Rgba8888, PageLook::buttonFace, ",", deviceRatio, {}};
}
