// IMAGE: pixel storage, palette banks and the image's own canvas.
#include "engine/image.h"

#include "engine/artcache.h"
#include "engine/owned_delete.h"
#include "engine/png.h"
#include "engine/tryalloc.h"

#include <algorithm>
#include <utility>

// Builds images in two formats, RGB565 pixels or 8-bit indexes with palette banks, and aims their
// raw pointers at vectors the image itself owns. The factories fill the vectors first and take
// their addresses afterwards, through imgInit and imgRestorePalettes. They do so inside
// sysTryAlloc, which is given a null image as its fallback. PNG data passes through
// artCacheDecode, with decodePngFile turning the bytes into an RGB565 image.
template struct OWNEDDELETE<IMAGE>;

IMAGE::~IMAGE() = default;

void IMAGE::imgInit(i32 w, i32 h, u8* pixels, bool indexed, i32 bits) {
    wWidth_ = static_cast<u16>(w);
    wHeight_ = static_cast<u16>(h);
    pPixels_ = pixels;
    bIndexed_ = indexed ? 1 : 0;
    wPitch_ = bits == 8 ? w : 2 * w;
    wPixelShift_ = bits == 8 ? 0 : 1;
}

void IMAGE::imgSetRGBA(const u8* rgba, size_t size) {
    if (bIndexed_ || !rgba) return;
    // The smaller count bounds the loop: 10 bytes fill 2 pixels, and the pixels after them keep
    // their old values.
    const size_t n = std::min(aPixels16_.size(), size / 4);
    for (size_t i = 0; i < n; ++i)
        aPixels16_[i] = gfxRGB565(rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]);
}

void IMAGE::imgSelectPalette(i32 bank) {
    if (bank < 0 || bank >= iPaletteCount_ || !pPalettes_) return;
    iBank_ = bank;
    // Counts from pPalettes_, so a swapped-in array is honoured here. Bank 2 of 16-colour banks
    // starts at entry 32.
    pPalette_ = pPalettes_ + size_t(bank) * wPaletteSize_;
}

void IMAGE::imgRestorePalettes() {
    pPalettes_ = aPaletteStore_.empty() ? nullptr : aPaletteStore_.data();
    pPalette_ = pPalettes_ ? pPalettes_ + size_t(iBank_) * wPaletteSize_ : nullptr;
}

const u16* IMAGE::imgRgbRows(i32 col, i32 cols, i32 row, i32 rows) const {
    if (!bIndexed_ || !pPalette_) return nullptr;
    return aRgbCache_.rgbRows(pPixels_, wWidth_, wHeight_, pPalette_, col, cols, row, rows);
}

CANVAS* IMAGE::imgGetCanvas() {
    if (!pCanvas_) {
        pCanvas_ = std::make_unique<CANVAS>();
        // The canvas is bound to this object's address. That holds because the image owns the
        // canvas and can be neither copied nor moved.
        pCanvas_->gfxBindImage(this);
    }
    return pCanvas_.get();
}

static bool sizeOk(i32 w, i32 h) { return w >= 0 && h >= 0 && w <= IMAGE_MAX_SIDE && h <= IMAGE_MAX_SIDE; }

std::unique_ptr<IMAGE> imgCreate(i32 w, i32 h) { return imgCreate(w, h, {}); }

std::unique_ptr<IMAGE> imgCreate(i32 w, i32 h, std::vector<u16> store) {
    if (!sizeOk(w, h)) return nullptr;
    return sysTryAlloc(std::unique_ptr<IMAGE>(), [&] {
        auto img = std::make_unique<IMAGE>();
        img->aPixels16_ = std::move(store);
        // Reuses the store's memory when its capacity suffices and zeroes every pixel. It may also
        // reallocate, so the pixel pointer is taken only after it.
        img->aPixels16_.assign(size_t(w) * size_t(h), 0);
        img->imgInit(w, h, reinterpret_cast<u8*>(img->aPixels16_.data()), false, 16);
        return img;
    });
}

std::unique_ptr<IMAGE> imgCreateIndexed(i32 w, i32 h, std::vector<u8> pixels, std::vector<u16> palettes,
                                        i32 paletteSize, i32 paletteCount, bool colorKey) {
    if (!sizeOk(w, h) || paletteSize <= 0 || paletteSize > 256 || paletteCount <= 0) return nullptr;
    const size_t banks = size_t(paletteSize) * size_t(paletteCount);
    if (pixels.size() < size_t(w) * size_t(h) || palettes.size() < banks) return nullptr;
    return sysTryAlloc(std::unique_ptr<IMAGE>(), [&] {
        auto img = std::make_unique<IMAGE>();
        img->aPixels8_ = std::move(pixels);
        // Indexes at or above the bank size read on into the next bank, as the
        // banks lie back to back; past the last bank they find COLOR_KEY.
        palettes.resize(banks + size_t(256 - paletteSize), COLOR_KEY);
        // With 2 banks of 16 colours the array holds 32 + 240 = 272 entries: bank 1 starts at 16,
        // and its index 255 reads entry 271, the last.
        img->aPaletteStore_ = std::move(palettes);
        img->imgInit(w, h, img->aPixels8_.data(), true, 8);
        img->wPaletteSize_ = static_cast<u16>(paletteSize);
        img->iPaletteCount_ = paletteCount;
        img->bColorKey_ = colorKey ? 1 : 0;
        // Needs the bank array and wPaletteSize_ in place, as it derives both palette pointers
        // from them.
        img->imgRestorePalettes();
        return img;
    });
}

std::unique_ptr<IMAGE> imgCopy(const IMAGE& image) {
    return sysTryAlloc(std::unique_ptr<IMAGE>(), [&] {
        auto img = std::make_unique<IMAGE>();
        img->aPixels16_ = image.aPixels16_;
        img->aPixels8_ = image.aPixels8_;
        img->aPaletteStore_ = image.aPaletteStore_;
        // Points into the new image's vectors; the source's pointer would dangle once the source
        // is deleted.
        u8* pixels = image.bIndexed_ ? img->aPixels8_.data() : reinterpret_cast<u8*>(img->aPixels16_.data());
        img->imgInit(image.wWidth_, image.wHeight_, pixels, image.bIndexed_ != 0, image.bIndexed_ ? 8 : 16);
        img->bColorKey_ = image.bColorKey_;
        img->wPaletteSize_ = image.wPaletteSize_;
        img->iPaletteCount_ = image.iPaletteCount_;
        img->iBank_ = image.iBank_;
        img->imgRestorePalettes();
        if (image.bIndexed_)
            img->aRgbCache_.rgbKnowUsedEntries(
                image.aRgbCache_.rgbUsedEntries(image.pPixels_, image.wWidth_, image.wHeight_));
        return img;
    });
}

namespace {

ARTDECODE decodePngFile(const u8* data, size_t size) {
    PNGSTATE png;
    png.pngConstruct();
    u32 w = 0, h = 0;
    bool trns = false;
    std::vector<u8> rgba;
    const bool ok = png.pngDecode(&w, &h, &trns, data, size, &rgba);
    png.pngDestroy();
    // Compared as unsigned, before the casts to i32, so a huge size cannot turn negative and slip
    // under the limit.
    if (!ok || w > u32(IMAGE_MAX_SIDE) || h > u32(IMAGE_MAX_SIDE)) return {};
    auto img = imgCreate(i32(w), i32(h));
    if (!img) return {};
    img->imgSetRGBA(rgba.data(), rgba.size());
    img->bColorKey_ = trns ? 1 : 0;
    ARTDECODE made;
    made.pImage_ = std::move(img);
    return made;
}

} // namespace

std::unique_ptr<IMAGE> imgCreateFromPng(const u8* data, size_t size) {
    return artCacheDecode<ARTDECODE>(ARTKIND::PNG, data, size, decodePngFile).pImage_;
}
