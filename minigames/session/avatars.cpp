// The avatars' draw order, drawing an avatar with its boost glow, stepping
// the glows, and the rectangle overlap test.
#include "minigames/session/minigame.h"

#include "engine/spritebank.h"

void SESSION::mgSortAvatarsByY() {
    for (u8& mark : pbyMgSortMarks_) mark = 0;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        // The unmarked avatar with the smallest y (of equal ones the higher
        // index); missing avatars come last, in index order.
        i32 best = -1;
        i32 bestY = 0;
        for (i32 j = 0; j < PLAYER_COUNT; ++j) {
            if (pbyMgSortMarks_[j]) continue;
            const ACTOR* a = papMgAvatars_[j].get();
            if (!a) continue;
            if (best == -1 || a->actGetY() <= bestY) {
                best = j;
                bestY = a->actGetY();
            }
        }
        for (i32 j = 0; j < 3 && best == -1; ++j)
            if (!pbyMgSortMarks_[j]) best = j;
        paMgDrawOrder_[i] = best;
        pbyMgSortMarks_[best] = 1;
    }
}

void SESSION::mgDrawAvatar(CANVAS* canvas, i32 player) {
    if (player < 0 || player > 2) return;
    ACTOR* avatar = papMgAvatars_[player].get();
    if (!avatar || avatar->actGetAnimation() == -1) return;
    avatar->actDraw(canvas);
    ACTOR* glow = papMgBoostGlows_[player].get();
    if (!mgIsBoosted(player) || !glow) return;
    // The glow sits on the last piece of the frame the avatar shows, in its
    // character's bank; a frame without pieces puts it on the avatar itself.
    i32 dx = 0, dy = 0;
    if (const SPRITEBANK* bank = game_.gameGetBank(game_.gamePlayerCharacterRow(player)[CHAR_BANK])) {
        const i32 frame = bank->sprGetStepFrame(avatar->actGetAnimation(), avatar->actGetStep());
        const i32 pieces = bank->sprGetPieceCount(frame);
        if (pieces > 0) {
            dx = bank->sprGetPieceX(frame, pieces - 1) - bank->sprGetFrameAnchorX(frame);
            dy = bank->sprGetPieceY(frame, pieces - 1) - bank->sprGetFrameAnchorY(frame);
        }
    }
    glow->actSetPos(avatar->actGetX() + dx, avatar->actGetY() + dy);
    glow->actDraw(canvas);
}

void SESSION::hudUpdateBoostGlows() {
    for (GAMEPTR<ACTOR>& glow : papMgBoostGlows_)
        if (glow) glow->actUpdate();
}

bool mgRectsOverlap(i32 x1, i32 y1, i32 w1, i32 h1, i32 x2, i32 y2, i32 w2, i32 h2) {
    const i64 l1 = x1, t1 = y1, l2 = x2, t2 = y2;
    return !(l2 > l1 + w1 || l2 + w2 < l1 || t2 > t1 + h1 || t2 + h2 < t1);
}
