// PALIMAGE: loading the two picture kinds, bank selection and drawing.
#include "engine/palimage.h"

#include "engine/artcache.h"
#include "engine/bytereader.h"
#include "engine/owned_delete.h"
#include "engine/png.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Turns a pack entry into an indexed image with RGB565 banks, then selects banks and draws from
// it. sprPalDecode hands decodeEntry to the art cache; decodeEntry reads the first byte and passes
// the work to decodeRaw or decodePng, which both end in imgCreateIndexed. The result is moved into
// the object, whose palette pointer looks into the image it owns, so both are set and dropped
// together.
template struct OWNEDDELETE<PALIMAGE>;

// The counts and sizes keep their old values; drawing and colour lookup test the pointers before
// using them.
void PALIMAGE::sprPalRelease() {
    pImage_.reset();
    pPalettes_ = nullptr;
}

namespace {

// Raw pictures: the banks in front of the size and the indexes.
std::unique_ptr<IMAGE> decodeRaw(BYTEREADER& r, i32 banks, i32* colours, i32* w, i32* h) {
    r.seek(1);
    i32 k = r.u8v();
    if (k == 0) k = 256;
    *colours = k;
    std::vector<u16> pal(size_t(banks) * size_t(k));
    for (u16& c : pal) {
        u8 b = r.u8v(), g = r.u8v(), red = r.u8v();
        r.skip(1);
        c = gfxRGB565(red, g, b);
    }
    *w = r.u16le();
    *h = r.u16le();
    const u8* idx = r.take(size_t(*w) * size_t(*h));
    // One check covers all the reads above, and it must come before idx is used.
    if (!r.ok()) return nullptr;
    std::vector<u8> pixels(idx, idx + size_t(*w) * size_t(*h));
    return imgCreateIndexed(*w, *h, std::move(pixels), std::move(pal), k, banks, true);
}

// Wrapped PNGs: the colours from the PLTE chunk, the pixels mapped back to
// indexes of bank 0.
std::unique_ptr<IMAGE> decodePng(const u8* data, size_t size, i32 banks, i32* colours, i32* w, i32* h) {
    BYTEREADER r(data, size);
    r.seek(1);
    const u32 len = r.u32le();
    // The PNG starts at byte 7, so the low half of its IHDR height ends at byte 31. size < 7 is
    // tested before size - 7 can wrap.
    if (!r.ok() || size < 7 || len > size - 7 || 7 + size_t(len) < 31) return nullptr;
    r.seek(25);
    *w = r.u16be();
    r.seek(29);
    *h = r.u16be();
    if (u64(*w) * u64(*h) > PNG_MAX_PIXELS) return nullptr;

    i32 k = 0;
    size_t triples = 0;
    for (size_t p = 7; p < len; ++p) {
        if (std::memcmp(data + p, "PLTE", 4) == 0) {
            BYTEREADER at(data, size);
            at.seek(p - 4);
            const u32 chunk = at.u32be();
            if (chunk / 3 > 256) return nullptr;
            k = i32(chunk / 3);
            triples = p + 4;
            break;
        }
    }
    *colours = k;
    if (k == 0) return nullptr;
    std::vector<u16> pal(size_t(banks) * size_t(k), COLOR_KEY);
    for (size_t i = 0; i < pal.size(); ++i) {
        // i runs on through the banks: with k = 16, colour 0 of bank 1 is i = 16, read 48 bytes
        // after the first triple. Entries past the end of the data stay COLOR_KEY.
        const size_t at = triples + 3 * i;
        if (at + 3 > size) break;
        pal[i] = gfxRGB565(data[at], data[at + 1], data[at + 2]);
    }

    std::vector<u8> indexes(size_t(*w) * size_t(*h), 0);
    PNGSTATE png;
    png.pngConstruct();
    u32 pw = 0, ph = 0;
    bool trns = false;
    std::vector<u8> rgba;
    const bool decoded = png.pngDecode(&pw, &ph, &trns, data + 7, len, &rgba);
    png.pngDestroy();
    // A PNG that fails to decode still makes a picture, with every index 0.
    if (decoded) {
        if (pw != u32(*w) || ph != u32(*h)) return nullptr;
        // The last colour of bank 0 equal to a pixel gives its index.
        std::vector<s16> last(65536, -1);
        // Going upwards lets a later duplicate win: if colours 3 and 9 give the same RGB565 value,
        // its pixels get 9. Pixels that match no colour keep index 0.
        for (i32 n = 0; n < k; ++n) last[pal[size_t(n)]] = s16(n);
        for (size_t i = 0; i < indexes.size(); ++i) {
            const s16 n = last[gfxRGB565(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2])];
            if (n >= 0) indexes[i] = u8(n);
        }
    }
    return imgCreateIndexed(*w, *h, std::move(indexes), std::move(pal), k, banks, true);
}

// The picture and the numbers of one entry; a kind that makes no picture
// still gives its bank count.
ARTDECODE decodeEntry(const u8* data, size_t size) {
    ARTDECODE made;
    BYTEREADER r(data, size);
    const u8 e = r.u8v();
    if (!r.ok()) return made;
    const i32 banks = e & 0x0F;
    const u8 kind = e & PAL_KIND_MASK;
    // 0x13 has kind 0x10, so it makes no picture but reports 3 banks; 0x23 goes on to decodeRaw
    // with 3 banks.
    if (kind != PAL_KIND_RAW && kind != PAL_KIND_PNG) {
        made.iPaletteCount_ = banks;
        return made;
    }
    if (banks == 0) return made;
    i32 k = 0, w = 0, h = 0;
    made.pImage_ = kind == PAL_KIND_RAW ? decodeRaw(r, banks, &k, &w, &h) : decodePng(data, size, banks, &k, &w, &h);
    if (!made.pImage_) return made;
    made.iPaletteCount_ = banks;
    made.iPaletteSize_ = k;
    made.iWidth_ = w;
    made.iHeight_ = h;
    return made;
}

} // namespace

bool PALIMAGE::sprPalDecode(const u8* data, size_t size) {
    sprPalRelease();
    ARTDECODE made = artCacheDecode<ARTDECODE>(ARTKIND::PALETTED, data, size, decodeEntry);
    pImage_ = std::move(made.pImage_);
    iPaletteCount_ = made.iPaletteCount_;
    iPaletteSize_ = made.iPaletteSize_;
    iWidth_ = made.iWidth_;
    iHeight_ = made.iHeight_;
    if (!pImage_) return false;
    pPalettes_ = pImage_->imgOwnPalettes();
    return true;
}

void PALIMAGE::sprPalSelectPalette(i32 n) {
    if (n < 0 || n >= iPaletteCount_) return;
    if (pImage_) pImage_->imgSelectPalette(n);
    iPalette_ = n;
}

void PALIMAGE::sprPalDraw(CANVAS* canvas, i32 x, i32 y, i32 flags) const {
    sprPalDrawRegion(canvas, 0, 0, iWidth_, iHeight_, 0, x, y, flags);
}

void PALIMAGE::sprPalDrawRegion(CANVAS* canvas, i32 sx, i32 sy, i32 w, i32 h, i32 transform, i32 x, i32 y,
                                i32 flags) const {
    if (!pImage_ || !canvas) return;
    // 64 bits keep sx + w from overflowing. With sx = -4 and w = 10, X becomes 0 and W 6, while x
    // stays as given.
    i64 X = sx, Y = sy, W = w, H = h;
    if (X >= iWidth_ || Y >= iHeight_ || X + W <= 0 || Y + H <= 0) return;
    if (X < 0) {
        W += X;
        X = 0;
    }
    if (Y < 0) {
        H += Y;
        Y = 0;
    }
    if (X + W >= iWidth_) W = iWidth_ - X;
    if (Y + H >= iHeight_) H = iHeight_ - Y;
    canvas->gfxDrawImageRegion(pImage_.get(), i32(X), i32(Y), i32(W), i32(H), transform, x, y, flags);
}

u32 PALIMAGE::sprPalGetColor(i32 bank, i32 index) const {
    if (!pPalettes_ || bank < 0 || bank >= iPaletteCount_ || index < 0 || index >= iPaletteSize_) return 0;
    const u32 v = pPalettes_[size_t(bank) * size_t(iPaletteSize_) + size_t(index)];
    // 0xF81F gives 0xFF1FF800. The top byte is set for every real entry, so a result of 0 can only
    // mean a refused lookup.
    return 0xFF000000u | (v & 0xFF) << 16 | (v >> 8) << 8;
}
