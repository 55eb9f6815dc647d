// The one rule the page needs before the compiled window is there: the
// choice between the window's arrangement and the hand's for its first
// layout. Built into a module of its own, a few hundred bytes without
// imports, which the page instantiates at once from its script while the
// window's module is still on its way.
#include "PhoneLayout.h"

#include <emscripten/emscripten.h>

extern "C" {

// The scale the window's design is shown at in a viewport of `width` ×
// `height` CSS pixels, by a finger where `touch` is not 0; 0 where the hand's
// arrangement takes over.
EMSCRIPTEN_KEEPALIVE double tessaro_window_scale(double width, double height, int touch) {
    return PhoneLayout::windowScale(width, height, touch != 0).value_or(0);
}
}
