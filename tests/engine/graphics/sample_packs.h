// The sample art of the build's RES folder, read for the data tests.
#pragma once

#include "engine/spritebank.h"

#include <memory>
#include <string>
#include <vector>

// The entries of RES/s0.bar (44) and RES/i0.bar (43).
std::vector<std::vector<u8>> sampleBanks();
std::vector<std::vector<u8>> samplePictures();
// Sprite bank n of the sample data with its sheet; null when either does
// not load.
std::unique_ptr<SPRITEBANK> sampleBank(int bank, int picture);
