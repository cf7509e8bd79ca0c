/*
 * Reads the canvas insets and the pixel ratio from the page through small JavaScript functions; an
 * inset that is no number counts as 0, a missing ratio as 1.
 */
#include "engine/platform/BrowserInsets.h"

#include <emscripten.h>

EM_JS(void, quorvel_page_insets, (float* out), {
    var loader = Module['quorvelLoader'];
    var insets = loader ? loader.insets() : [0, 0, 0, 0];
    for (var i = 0; i < 4; ++i) HEAPF32[(out >> 2) + i] = Number(insets[i]) || 0;
});

EM_JS(float, quorvel_page_pixel_ratio, (), { return window.devicePixelRatio || 1; });

namespace engine {

float PagePixelRatio() { return quorvel_page_pixel_ratio(); }

ScreenInsets ReadPageInsets() {
    float sides[4] = {0, 0, 0, 0};
    quorvel_page_insets(sides);
    return {sides[0], sides[1], sides[2], sides[3]};
}

}  // namespace engine
