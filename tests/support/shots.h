// Screenshots of the tests: pictures written to shots/ beside the build's
// game folder, to be looked at.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

// Writes w x h RGB565 pixels, row by row, as shots/<name>.png; returns its
// path ("" when it cannot be written).
std::string shotSave(const std::string& name, const std::vector<u16>& pixels, i32 w, i32 h);
