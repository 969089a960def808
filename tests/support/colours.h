// The colours an indexed picture's pixels use.
#pragma once

#include "engine/image.h"

#include <vector>

// The entries of the current bank that the index bytes of an indexed picture
// use, in order, those that hold the colour key left out.
inline std::vector<i32> usedColours(const IMAGE& image) {
    std::vector<bool> seen(256, false);
    const size_t count = size_t(image.wPitch_) * image.wHeight_;
    for (size_t i = 0; i < count; ++i) seen[image.pPixels_[i]] = true;
    std::vector<i32> out;
    for (i32 n = 0; n < 256; ++n)
        if (seen[size_t(n)] && image.pPalette_[n] != COLOR_KEY) out.push_back(n);
    return out;
}
