// The three loading-screen pictures: the start-up bar of segments, the
// running character of the other loading states, and the loading text.
#include "game/game.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"

#include <algorithm>
#include <string>

namespace {

// Draws loading progress as iLoadStep_ out of iLoadSteps_, repainting the whole screen on each
// call. Start-up shows a bar that grows to the right; the other states show a character that
// climbs the screen, with a text whose dots change by frame. Bar and text share one segment size,
// which puts them at the same height above the bottom edge.
constexpr u32 kLoadingBackground = 0x006BE9;
constexpr u32 kSegmentShadow = 0x67220E;
constexpr u32 kSegment = 0xFFF68C;
constexpr i32 kLoadingText = 152;

// The segment size of the screens: 1/80 of the longer side, 3 below 4.
i32 segmentSize(i32 w, i32 h) {
    // 320 / 80 gives 4, while 300 / 80 gives 3. The minimum of 3 also keeps s / 2 at 1 or more,
    // which the bar divides by.
    const i32 s = std::max(w, h) / 80;
    return s < 4 ? 3 : s;
}

} // namespace

void GAME::gameRenderStartupLoading(CANVAS* canvas) {
    const i32 w = iScreenW_, h = iScreenH_;
    canvas->gfxSetClip(0, 0, w, h);
    hudFillScreen(canvas, kLoadingBackground, 0);
    const i32 s = segmentSize(w, h);
    const i32 half = s / 2;
    const i32 n = (w - s) / half;
    const i32 span = n * half;
    i32 x = (w - span) / 2;
    // For 240 x 320 at step 5 of 10: s is 4, x starts at 2, span is 236 and end is 119, so 20
    // segments stand 6 apart. At step 0 end is 0, left of the first segment.
    const i32 end = iLoadSteps_ > 0 ? i32((i64(x + span) * iLoadStep_) / iLoadSteps_) : 0;
    const i32 j = std::max(s / 4, 1);
    const i32 y = h - (3 * s) / 2;
    while (x <= end) {
        // The shadow goes first so that the segment covers part of it.
        hudFillRect(canvas, kSegmentShadow, 0, x + j, y + j, s, s);
        hudFillRect(canvas, kSegment, 0, x, y, s, s);
        x += s + half;
    }
}

void GAME::gameRenderLoading(CANVAS* canvas) {
    const i32 w = iScreenW_, h = iScreenH_;
    canvas->gfxSetClip(0, 0, w, h);
    hudFillScreen(canvas, kLoadingBackground, 0);
    const i32 slot = bBoardCharacters_ ? 12 : 9;
    const i32 anim = bBoardCharacters_ ? 10 : 46;
    const SPRITEBANK* bank = gameGetBank(slot);
    if (bank && pLoadActor_) {
        const i32 fw = bank->sprGetStepWidth(anim, 0);
        const i32 fh = bank->sprGetStepHeight(anim, 0);
        const i32 q = (-fh) / 4;
        // The runner goes from fh below the screen to a quarter of its height above the top. With
        // fh 40 and h 320, y goes from 360 to -10.
        const i32 f = iLoadSteps_ > 0 ? i32((i64(fh) + h - q) * iLoadStep_ / iLoadSteps_) : 0;
        pLoadActor_->iBank_ = slot;
        pLoadActor_->actSetAnimation(anim);
        pLoadActor_->actSetPos(fw + w / 10, fh + h - f);
        pLoadActor_->actUpdate();
        pLoadActor_->actDraw(canvas);
    }
    // In STATE_TEXT_RELOAD the text packs are themselves being loaded, so no text is drawn.
    if (iGameState_ != STATE_TEXT_RELOAD) gameRenderLoadingText(canvas);
}

void GAME::gameRenderLoadingText(CANVAS* canvas) {
    txtSelectFont(0);
    // Zero to three dots, one more each frame, padded with spaces to four characters.
    const i32 k = i32(u32(iFrameCounter_) % 4);
    std::u16string suffix(size_t(k), u'.');
    suffix.append(size_t(4 - k), u' ');
    // Placed by the width with three dots, so the text stays put.
    const i32 width = txtGetTextWidth(kLoadingText) + txtMeasureString(u"...");
    const std::u16string line = txtGetWideText(kLoadingText) + suffix;
    const i32 s = segmentSize(iScreenW_, iScreenH_);
    txtDrawString(canvas, line.c_str(), iScreenW_ - width - 32, iScreenH_ - (3 * s) / 2, DRAW_LEFT | DRAW_BOTTOM);
}
