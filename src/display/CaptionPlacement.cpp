/*
 * Takes the larger left edge: designed at 120, a read-out ending at 115 moves it to 123.
 */
#include "CaptionPlacement.h"

#include <algorithm>

int captionLeft(int readoutRight, int designCaptionLeft) {
    return std::max(designCaptionLeft, readoutRight + captionGap);
}
