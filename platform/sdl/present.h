// Showing the RGB565 back buffer in a window: scaled to fit with its aspect
// kept, centred, black around it.
#pragma once

#include <SDL.h>

#include <cstdint>

// The rectangle that a picture of innerW x innerH takes in an area of
// outerW x outerH: as large as fits with the aspect kept, centred, at least
// one pixel each way.
SDL_Rect sdlFitRect(int32_t outerW, int32_t outerH, int32_t innerW, int32_t innerH);

// The picture pixel under a window point, for a picture of screenW x
// screenH shown in fit. Points beside the picture give pixels beside the
// screen (negative, or the size and beyond); the caller clamps.
void sdlWindowToScreen(const SDL_Rect& fit, int32_t screenW, int32_t screenH, int32_t wx,
                       int32_t wy, int32_t* x, int32_t* y);

// Draws a picture of w x h RGB565 pixels, rows pitchBytes apart, into fit
// of dst (any format SDL converts to): one conversion when fit has the
// picture's size, else a conversion into *scratch (kept between calls, made
// again when the size or format changes) and a linear stretch. Reads the
// picture only within its bounds; false when SDL refuses.
bool sdlDrawPicture(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes,
                    SDL_Surface* dst, const SDL_Rect& fit, SDL_Surface** scratch);
