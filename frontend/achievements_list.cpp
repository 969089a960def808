// The achievements list: all 29 achievements in one scrolling column, each
// row its medal above its name and, while it counts toward a goal and has
// not been shown, a second line with its progress. The invisible scroll
// actor's y is the top of the first row; its animation drives the medals.
#include "frontend/frontend.h"

#include "engine/actor.h"

namespace {

constexpr i32 kMedalBank = ACH_MEDAL_BANK;
// The medal of an achievement not shown yet.
constexpr i32 kMedalUnknown = 3;
constexpr i32 kProgressText = 205;
// Pixels the list moves a frame while up or down is held.
constexpr i32 kScrollStep = 32;

std::u16string decimal(i32 v) {
    std::u16string out;
    const bool negative = v < 0;
    u32 m = negative ? 0u - u32(v) : u32(v);
    do {
        out.insert(out.begin(), char16_t(u'0' + m % 10));
        m /= 10;
    } while (m);
    if (negative) out.insert(out.begin(), u'-');
    return out;
}

} // namespace

i32 FRONTEND::menuAchMedal(i32 achievement) const {
    return game_.pbyAchievements_[achievement] == ACH_SHOWN ? aAchMedals[achievement] : kMedalUnknown;
}

i32 FRONTEND::menuAchRowPitch(i32 achievement) const {
    return aAchIconH_[menuAchMedal(achievement)] + aAchRowH_[achievement] + game_.iMenuRowGap_;
}

std::u16string FRONTEND::menuAchRowText(i32 achievement) {
    std::u16string text = game_.txtGetWideText(achievement);
    if (aAchShowsProgress[achievement] && game_.pbyAchievements_[achievement] != ACH_SHOWN) {
        text += u'\n';
        text += game_.txtGetWideText(kProgressText);
        text += u' ';
        text += decimal(game_.achGetProgress(achievement));
    }
    return text;
}

void FRONTEND::menuLayoutAchievements() {
    if (game_.pAchListScroll_) {
        game_.pAchListScroll_->actSetPos(0, 0);
        game_.pAchListScroll_->actSetAnimation(0);
    }
    for (i32 a = 0; a < 4; ++a) aAchIconH_[a] = menuStepHeight(kMedalBank, a);
    game_.txtSelectFont(0);
    const i32 pitch = game_.iFontHeight_ + game_.txtGetLineGap();
    for (i32 i = 0; i < ACH_COUNT; ++i) {
        const i32 lines = game_.txtCountLines(i, game_.iScreenW_ - 2 * iMenuMargin_);
        const i32 extra = aAchShowsProgress[i] && game_.pbyAchievements_[i] != ACH_SHOWN ? 1 : 0;
        aAchRowH_[i] = (lines + extra) * pitch;
    }
    menuAchievementsBounds();
}

void FRONTEND::menuAchievementsBounds() {
    const i32 m = iMenuTitleBoxH_ / 2 + 2;
    iAchListY_ = (game_.iScreenH_ - iMenuFrameH_) / 2 + m + game_.iArrowH_;
    iAchListH_ = iMenuTextH_ - m - 2 * game_.iArrowH_;
    i32 total = 0;
    for (i32 i = 0; i < ACH_COUNT; ++i) total += menuAchRowPitch(i);
    iAchScrollMin_ = iAchListY_ - total + iAchListH_;
    iAchScrollMax_ = iAchListY_;
    // The list starts at its first row.
    if (game_.pAchListScroll_) game_.pAchListScroll_->actSetY(iAchScrollMax_);
}

void FRONTEND::menuScrollAchievements() {
    if (!game_.pAchListScroll_) return;
    game_.pAchListScroll_->actUpdate();
    if (game_.inpIsPressed(KEY_UP) || game_.inpIsHeld(KEY_UP)) game_.pAchListScroll_->actMoveY(kScrollStep);
    else if (game_.inpIsPressed(KEY_DOWN) || game_.inpIsHeld(KEY_DOWN)) game_.pAchListScroll_->actMoveY(-kScrollStep);
    // The top limit first: a list shorter than its area rests at the lower
    // limit, below the area's top.
    if (game_.pAchListScroll_->actGetY() > iAchScrollMax_) game_.pAchListScroll_->actSetY(iAchScrollMax_);
    if (game_.pAchListScroll_->actGetY() < iAchScrollMin_) game_.pAchListScroll_->actSetY(iAchScrollMin_);
}

void FRONTEND::menuDrawAchievements(CANVAS* canvas) {
    const i32 y0 = game_.pAchListScroll_ ? game_.pAchListScroll_->actGetY() : iAchScrollMax_;
    i32 y = y0;
    i32 i = 0;
    // Rows above the visible area are passed over unformatted.
    const i32 skipTo = iAchListY_ - menuAchRowPitch(0);
    while (i < ACH_COUNT && y < skipTo) {
        y += menuAchRowPitch(i);
        ++i;
    }
    game_.txtSelectFont(0);
    canvas->gfxSetClip(0, iAchListY_, game_.iScreenW_, iAchListH_);
    const i32 boxW = game_.iScreenW_ - 2 * iMenuMargin_;
    // Shown medals all follow the scroll actor's step, so they animate
    // together.
    const i32 step = game_.pAchListScroll_ ? game_.pAchListScroll_->actGetStep() : 0;
    for (; y < iAchListY_ + iAchListH_ && i < ACH_COUNT; ++i) {
        const i32 medal = menuAchMedal(i);
        // The medal stands on the bottom of its area, centred.
        y += aAchIconH_[medal];
        menuDrawStepIn(canvas, kMedalBank, medal, medal == kMedalUnknown ? 0 : step, iMenuMargin_ + boxW / 2, y);
        // A row whose text the font cannot show keeps its medal and its room.
        const std::u16string text = menuAchRowText(i);
        if (GLYPHSTRINGPTR glyphs = game_.txtConvertToFontFormat(text.c_str(), -1))
            game_.txtDrawGlyphStringWrapped(canvas, glyphs.get(), iMenuMargin_, y, boxW, aAchRowH_[i], 0,
                                      TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_TOP);
        y += aAchRowH_[i] + game_.iMenuRowGap_;
    }
    canvas->gfxSetClip(0, 0, game_.iScreenW_, game_.iScreenH_);
    // Each arrow only where the list can move that way.
    game_.iArrowUpY_ = iAchListY_ - 1;
    if (y0 < iAchScrollMax_ && game_.pArrowUp_) {
        game_.pArrowUp_->actSetPos(game_.iScreenW_ / 2, game_.iArrowUpY_);
        game_.pArrowUp_->actDraw(canvas);
        game_.pArrowUp_->actUpdate();
    }
    game_.iArrowDownY_ = iAchListY_ + iAchListH_ + 1;
    if (y0 > iAchScrollMin_ && game_.pArrowDown_) {
        game_.pArrowDown_->actSetPos(game_.iScreenW_ / 2, game_.iArrowDownY_);
        game_.pArrowDown_->actDraw(canvas);
        game_.pArrowDown_->actUpdate();
    }
}

// The list owns nothing of its own to release when it is left.
void FRONTEND::menuFreeAchievements() {}
