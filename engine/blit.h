// The row blitters behind CANVAS::gfxDrawImage.
//
// All take the same arguments: dst is the first destination pixel to write
// (for the mirrored blitters the rightmost pixel of the first row); src the
// first source pixel, always read left to right; rowBytes the bytes of one
// destination row (2 x the pixel count); rows the row count; dstSkip the
// bytes added to the destination after a row, once the row has moved it by
// its own length (forwards, or backwards for the mirrored ones); srcSkip the
// bytes added to the source after a row. The indexed blitters read 8-bit
// indexes and store the value of the palette bank; the keyed ones leave
// pixels whose (palette) value is COLOR_KEY undrawn.
//
// The pointers move only between rows that are drawn: no pointer is ever
// formed outside the pixel rows, not even one past the first or last.
#pragma once

#include "engine/types.h"

#include <cstddef>

void gfxCopy(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxCopy32(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxCopy16(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxCopy8(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxCopyMirror(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                   ptrdiff_t srcSkip);
void gfxBlitKey(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxBlitKeyMirror(u16* dst, const u16* src, i32 rowBytes, i32 rows, ptrdiff_t dstSkip,
                      ptrdiff_t srcSkip);
void gfxBlitIndexed(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                    ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxBlitIndexedMirror(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                          ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxBlitIndexedKey(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                       ptrdiff_t dstSkip, ptrdiff_t srcSkip);
void gfxBlitIndexedKeyMirror(u16* dst, const u8* src, const u16* palette, i32 rowBytes, i32 rows,
                             ptrdiff_t dstSkip, ptrdiff_t srcSkip);
