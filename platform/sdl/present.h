// Showing the RGB565 back buffer in a window: scaled to fit with its aspect
// kept, centred, black around it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

// The rectangle that a picture of innerW x innerH takes in an area of
// outerW x outerH: as large as fits with the aspect kept, centred, at least
// one pixel each way.
SDL_Rect sdlFitRect(int32_t outerW, int32_t outerH, int32_t innerW, int32_t innerH);

// The picture pixel under a window point, for a picture of screenW x
// screenH shown in fit. Points beside the picture give pixels beside the
// screen (negative, or the size and beyond); the caller clamps.
void sdlWindowToScreen(const SDL_Rect& fit, int32_t screenW, int32_t screenH, int32_t wx,
                       int32_t wy, int32_t* x, int32_t* y);

// What scaling a picture keeps between frames: for each column and row of
// the rectangle, the picture's column or row before it and the weight of
// the one after, made again when a size changes; the rows in between; and,
// for the formats scaled by SDL, the converted picture.
struct SDLSCALE {
    int32_t srcW = 0, srcH = 0, dstW = 0, dstH = 0;
    std::vector<int32_t> col, row;      // the column or row before
    std::vector<uint32_t> colF, rowF;   // the weight of the one after, 0 to 255
    std::vector<int32_t> colOffset;     // col less that of the first of its eight, or empty
    std::vector<uint32_t> widened;      // one picture row, 32-bit
    std::vector<uint32_t> left, right;  // the pixels either side of each column
    std::vector<uint32_t> across[2];    // two picture rows scaled across
    int32_t acrossRow[2] = {-1, -1};    // which rows they are
    SDL_Surface* scratch = nullptr;
    SDLSCALE() = default;
    SDLSCALE(const SDLSCALE&) = delete;
    SDLSCALE& operator=(const SDLSCALE&) = delete;
    ~SDLSCALE() { SDL_FreeSurface(scratch); }
};

// Draws a picture of w x h RGB565 pixels, rows pitchBytes apart, into fit
// of dst (any format SDL converts to): one conversion when fit has the
// picture's size; else, into the common 32-bit formats, scaled with linear
// filtering in one pass (each picture row converted and scaled across once,
// each rectangle row mixed from two of them), and into other formats by a
// conversion and SDL's stretch. Reads the picture only within its bounds;
// false when SDL refuses.
bool sdlDrawPicture(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes,
                    SDL_Surface* dst, const SDL_Rect& fit, SDLSCALE* scale);
