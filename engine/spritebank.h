// SPRITEBANK: the animation data of one family of sprites, over one paletted
// sheet: modules (rectangles of the sheet), frames (modules or other frames
// placed around an anchor), animations (timed steps showing frames) and skins
// (module remap tables; skin 0 is the identity).
//
// Entry (little-endian, no padding): u16 format flags, then module count M,
// module x, y, width, height; frame count F, [frame widths, heights],
// anchors x, y, u16 piece count per frame, [piece flags], piece modules
// (s16), piece x, y; u8 animation count A, u8 step count per animation, step
// frames, step durations (255 is held, like 0), [step x, y offsets], [step
// flags]; s8 skin count R and R tables of M module numbers. A set flag
// selects the 16-bit form of the values it names; bracketed sections are
// present only with their flag. Trailing bytes are ignored.
//
// Loading checks the entry: a short entry, a negative count, a module, frame
// or skin number out of range, a frame that contains itself, or nesting too
// deep or too large to draw is refused, and leaves the bank empty. The
// accessors and the draws take any numbers: one out of range gives 0 or
// draws nothing.
#pragma once

#include "engine/canvas.h"
#include "engine/palimage.h"
#include "engine/types.h"

#include <memory>
#include <vector>

enum : u16 {
    SPR_FLAG_MODULE_X16 = 0x0001,
    SPR_FLAG_MODULE_Y16 = 0x0002,
    SPR_FLAG_MODULE_INDEX16 = 0x0004,
    SPR_FLAG_FRAME_INDEX16 = 0x0008,
    SPR_FLAG_STEP_OFFSETS = 0x0020,
    SPR_FLAG_PIECE_FLAGS = 0x0040,
    SPR_FLAG_FRAME_SIZES = 0x0080,
    SPR_FLAG_MODULE_W16 = 0x0100,
    SPR_FLAG_MODULE_H16 = 0x0200,
    SPR_FLAG_FRAME_W16 = 0x0400,
    SPR_FLAG_FRAME_H16 = 0x0800,
    SPR_FLAG_ANCHOR_X16 = 0x1000,
    SPR_FLAG_ANCHOR_Y16 = 0x2000,
    SPR_FLAG_PIECE_X16 = 0x4000,
    SPR_FLAG_PIECE_Y16 = 0x8000,
};

// Piece flag: the piece is a frame, drawn with its anchor at the piece's place.
constexpr u8 SPR_PIECE_SUBFRAME = 0x04;

// Limits of frame nesting that a bank may ask of a draw.
constexpr i32 SPR_MAX_NESTING = 32;
constexpr i32 SPR_MAX_FRAME_PIECES = 1 << 16; // pieces of one frame, nested ones counted

// The tables of a bank, as its entry gives them.
struct SPRITETABLES {
    u16 wFlags_ = 0;
    s16 sModuleCount_ = 0;
    std::vector<s16> pModuleX_, pModuleY_, pModuleW_, pModuleH_;
    s16 sFrameCount_ = 0;
    std::vector<s16> pAnchorX_; // with SPR_FLAG_ANCHOR_X16, else empty
    std::vector<s8> pAnchorX8_; // without it, else empty
    std::vector<s16> pAnchorY_;
    std::vector<s8> pAnchorY8_;
    std::vector<s16> pFrameW_, pFrameH_; // 0 without SPR_FLAG_FRAME_SIZES
    std::vector<s16> pPieceCount_;
    std::vector<std::vector<s16>> pPieceModule_;
    std::vector<std::vector<s16>> pPieceX_; // with SPR_FLAG_PIECE_X16
    std::vector<std::vector<s8>> pPieceX8_; // without it
    std::vector<std::vector<s16>> pPieceY_;
    std::vector<std::vector<s8>> pPieceY8_;
    std::vector<std::vector<u8>> pPieceFlags_;
    s16 sAnimCount_ = 0;
    std::vector<s16> pStepCount_;
    std::vector<std::vector<s16>> pStepFrame_, pStepX_, pStepY_, pStepTime_;
    std::vector<std::vector<u8>> pStepFlags_;
    s16 sSkinCount_ = 0;
    std::vector<std::vector<s16>> pSkins_; // R + 1 tables; table 0 is the identity

    bool operator==(const SPRITETABLES&) const = default;
};

class SPRITEBANK : public SPRITETABLES {
public:
    u8 bOwnsImage_ = 0;
    s16 sSkin_ = 0;                         // skin to draw with, set by the caller
    i32 iPalette_ = 0;                      // sheet bank to draw with, set by the caller
    PALIMAGE* pSheet_ = nullptr;            // the sheet; shared unless bOwnsImage_

    SPRITEBANK() = default;
    SPRITEBANK(const SPRITEBANK&) = delete;
    SPRITEBANK& operator=(const SPRITEBANK&) = delete;
    ~SPRITEBANK();

    void sprSetOwnsImage(bool owns) { bOwnsImage_ = owns ? 1 : 0; }
    // Reads the entry in (data, size) after freeing the old tables; true when
    // it was accepted. A refused entry leaves the bank empty. The skin, the
    // palette and the sheet survive.
    bool sprLoad(const u8* data, size_t size);
    // A new sheet loaded from a picture entry, owned by the bank; true when
    // the entry made a picture.
    bool sprLoadImage(const u8* data, size_t size, i32 unused = 0);
    void sprFreeTables();
    // Deletes the sheet when the bank owns it; a shared sheet is left alone.
    void sprReleaseSheet();
    void sprDestroy() {
        sprFreeTables();
        sprReleaseSheet();
    }

    // --- accessors (0 for numbers out of range) ------------------------------
    i32 sprGetStepCount(i32 a) const;
    i32 sprGetAnimDuration(i32 a) const;
    i32 sprGetAnimOffsetY(i32 a) const;
    i32 sprGetStepFrame(i32 a, i32 s) const;
    i32 sprGetStepOffsetX(i32 a, i32 s) const;
    i32 sprGetStepOffsetY(i32 a, i32 s) const;
    i32 sprGetStepTime(i32 a, i32 s) const;
    i32 sprGetStepWidth(i32 a, i32 s) const;
    i32 sprGetStepHeight(i32 a, i32 s) const;
    i32 sprGetFrameAnchorX(i32 f) const;
    i32 sprGetFrameAnchorY(i32 f) const;
    i32 sprGetFrameWidth(i32 f) const;
    i32 sprGetFrameHeight(i32 f) const;
    i32 sprGetPieceCount(i32 f) const;
    i32 sprGetPieceModule(i32 f, i32 p) const;
    i32 sprGetPieceX(i32 f, i32 p) const;
    i32 sprGetPieceY(i32 f, i32 p) const;
    i32 sprGetModuleWidth(i32 m) const;
    i32 sprGetModuleHeight(i32 m) const;

    bool sprHasAnim(i32 a) const { return a >= 0 && a < sAnimCount_; }
    // The animation ends: it has steps and its last one is held, so an actor
    // showing it finishes (one whose last step lasts loops for ever).
    bool sprAnimEnds(i32 a) const {
        const i32 n = sprGetStepCount(a);
        return n > 0 && sprGetStepTime(a, n - 1) == 0;
    }
    bool sprHasStep(i32 a, i32 s) const { return sprHasAnim(a) && s >= 0 && s < pStepCount_[size_t(a)]; }
    bool sprHasFrame(i32 f) const { return f >= 0 && f < sFrameCount_; }
    bool sprHasModule(i32 m) const { return m >= 0 && m < sModuleCount_; }

    // --- drawing (engine/spritedraw.cpp) ---------------------------------------
    // Step s of animation a at (x, y): its frame moved by the step's offsets,
    // with the step's flags XORed into the flags.
    void sprDrawStep(CANVAS* canvas, i32 a, i32 s, i32 x, i32 y, i32 flags);
    // Frame f with its anchor at (x, y).
    void sprDrawFrame(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags);
    // With anchored false, (x, y) is the frame's origin instead.
    void sprDrawFrameEx(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags, bool anchored);
    void sprDrawFrameImpl(CANVAS* canvas, i32 f, i32 x, i32 y, i32 flags, bool anchored);
    // Module m, through the current skin and palette bank, top-left at (x, y).
    void sprDrawModule(CANVAS* canvas, i32 m, i32 x, i32 y, i32 flags);
    // The rectangle [x0, x1) x [y0, y1) that sprDrawStep with these numbers
    // can draw into: the modules' rectangles through the current skin. False,
    // the rectangle untouched, when the step draws no module.
    bool sprStepBounds(i32 a, i32 s, i32 x, i32 y, i32 flags, i64* x0, i64* y0, i64* x1, i64* y1) const;

private:
    void drawFrame(CANVAS* canvas, i32 f, i64 x, i64 y, i32 flags, bool anchored, i32 depth);
    template <typename Visit>
    void walkStep(i32 a, i32 s, i32 x, i32 y, i32 flags, const Visit& visit) const;
    template <typename Visit>
    void walkFrame(i32 f, i64 x, i64 y, i32 flags, bool anchored, i32 depth, const Visit& visit) const;
    void drawModule(CANVAS* canvas, i32 m, i64 x, i64 y, i32 flags);
    std::unique_ptr<PALIMAGE> pOwnedSheet_;
};
