// Writer of ".bar" data packs: one little-endian u32 size per entry, then the
// entries back to back. An empty entry is written with size 0.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

std::vector<u8> packWrite(const std::vector<std::vector<u8>>& entries);
// Writes the pack to a file; false when it cannot be written.
bool packWriteFile(const std::string& path, const std::vector<std::vector<u8>>& entries);
