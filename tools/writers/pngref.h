// libpng's decoding of a PNG into 8-bit R, G, B, A (16-bit samples cut to
// their high byte, low depths scaled to 0-255, palettes and colour keys turned
// into alpha): the reference that tests and benchmarks compare with. Only
// programs that link libpng may call it.
#pragma once

#include "engine/types.h"

#include <cstddef>
#include <vector>

bool pngRefDecode(const u8* data, size_t size, u32* width, u32* height, std::vector<u8>* rgba);
