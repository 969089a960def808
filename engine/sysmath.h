// Memory, random numbers and integer maths shared by the whole game.
//
// sysAlloc is the zero-filling allocation; sysRandom takes one 32-bit value
// from the platform's random source per call (none when both bounds are
// equal); sine and cosine are thousandths from a table of cosines in 2-degree
// steps; sysSqrt is the integer square root. No floating point.
#pragma once

#include "engine/types.h"

#include <cstddef>

// A new block whose bytes are all zero; null for size 0 or when memory is
// exhausted.
void* sysAlloc(size_t size);
// Releases a block from sysAlloc; null does nothing.
void sysFree(void* block);

// An integer from the smaller to the larger bound, both included.
i32 sysRandom(i32 a, i32 b);
// Cosine and sine of an angle in whole degrees, in thousandths.
i32 sysCos(i32 degrees);
i32 sysSin(i32 degrees);
// Floor of the square root; -1 above 2^30, 0 for a negative argument.
i32 sysSqrt(i32 x);
