// Writer of indexed-picture entries: raw (banks in front of the indexes) and
// a PNG wrapped in the small header.
#pragma once

#include "engine/types.h"

#include <vector>

// Colours are 0xRRGGBB; banks[b][n] is colour n of bank b, every bank of the
// same size (1-256, at most 15 banks). Indexes are width x height bytes.
// Empty when the banks or the sizes do not fit the format.
std::vector<u8> palWriteRaw(const std::vector<std::vector<u32>>& banks, u16 width, u16 height,
                            const std::vector<u8>& indexes);
// A palette PNG (colour type 3, 8 bits) of the first bank, wrapped; the
// header announces 'bankCount' banks (the further banks are the bytes after
// the PNG's palette). Empty when the sizes do not fit.
std::vector<u8> palWritePng(const std::vector<u32>& palette, u16 width, u16 height,
                            const std::vector<u8>& indexes, int bankCount = 1);
// The wrapper alone, around any PNG file.
std::vector<u8> palWrapPng(const std::vector<u8>& png, int bankCount = 1);
