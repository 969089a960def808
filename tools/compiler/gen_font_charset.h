// The character map of the sample font: every character that the sample
// texts, the language names, the text variables' defaults and the game's own
// strings may show.
#pragma once

#include <string>
#include <vector>

// Glyph 0 is the space and glyph 1 the no-break space (both always as wide
// as a space; only glyph 0 breaks lines); then the printable ASCII and
// Latin-1 characters, then whatever else the texts of assets/texts/ use.
// The pilcrow 182 is left out: it is the font's extra glyph after the map.
bool genSampleCharMap(const std::string& assetsDir, std::vector<uint16_t>* codes, std::string* err);
