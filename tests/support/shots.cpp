/*
 * Widens 16-bit pixels to RGBA, encodes them as a PNG and writes that to disk.
 */
#include "tests/support/shots.h"

#include "tools/writers/pngfile.h"

#include <filesystem>
#include <fstream>

std::string shotSave(const std::string& name, const std::vector<u16>& pixels, i32 w, i32 h) {
    std::vector<u8> rgba;
    rgba.reserve(pixels.size() * 4);
    for (u16 p : pixels) {
        // RGB565 to 8 bits a channel, the top bits repeated below.
        const u8 r = u8((p >> 11) & 0x1F), g = u8((p >> 5) & 0x3F), b = u8(p & 0x1F);
        // Repeating the top bits makes full intensity reach 255: a red of 31 gives 248 | 7 = 255,
        // and 16 gives 128 | 4 = 132. Alpha is always opaque.
        rgba.insert(rgba.end(), {u8((r << 3) | (r >> 2)), u8((g << 2) | (g >> 4)), u8((b << 3) | (b >> 2)), 255});
    }
    const std::vector<u8> png = pngWriteRgba(u32(w), u32(h), rgba);
    const std::filesystem::path dir = std::filesystem::path(GLIMBO_GAME_DIR).parent_path() / "shots";
    std::error_code ec;
    // An error here is not looked at: without the folder the stream fails to open, and the empty
    // path is returned.
    std::filesystem::create_directories(dir, ec);
    const std::string path = (dir / (name + ".png")).string();
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return out ? path : std::string();
}
