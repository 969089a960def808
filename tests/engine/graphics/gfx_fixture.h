// A small canvas with its own pixels, read back as text masks, for the
// graphics tests.
#pragma once

#include "engine/canvas.h"

#include <string>
#include <vector>

struct TestCanvas {
    CANVAS c;
    i32 w, h;
    explicit TestCanvas(i32 width = 32, i32 height = 32, u16 fill = 0) : w(width), h(height) {
        c.gfxAttachPixels(std::vector<u16>(size_t(w) * size_t(h), fill), w, h);
    }
    u16 at(i32 x, i32 y) const { return c.pPixels_[size_t(y) * size_t(w) + size_t(x)]; }
    std::vector<u16> pixels() const { return std::vector<u16>(c.pPixels_, c.pPixels_ + size_t(w) * h); }
    // Rows y0..y1 (inclusive) as strings: '#' where the pixel differs from
    // 'background', '.' elsewhere.
    std::vector<std::string> mask(i32 y0, i32 y1, i32 x1 = -1, u16 background = 0) const {
        if (x1 < 0) x1 = w - 1;
        std::vector<std::string> rows;
        for (i32 y = y0; y <= y1; ++y) {
            std::string r;
            for (i32 x = 0; x <= x1; ++x) r += at(x, y) != background ? '#' : '.';
            rows.push_back(r);
        }
        return rows;
    }
    // Columns [first, last] of the drawn pixels in row y; (-1, -1) when none.
    std::pair<i32, i32> span(i32 y, u16 background = 0) const {
        i32 first = -1, last = -1;
        for (i32 x = 0; x < w; ++x)
            if (at(x, y) != background) {
                if (first < 0) first = x;
                last = x;
            }
        return {first, last};
    }
    size_t drawn(u16 background = 0) const {
        size_t n = 0;
        for (i32 y = 0; y < h; ++y)
            for (i32 x = 0; x < w; ++x) n += at(x, y) != background;
        return n;
    }
};
