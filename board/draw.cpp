// The board screen: the world (tile map, cookies, actors, effects, path
// object, taunt), the player panels, and the overlay of the phase.
#include "frontend/frontend.types.h"
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/image.h"
#include "engine/spritebank.h"

namespace {

constexpr i32 kEffectsBank = 4;
constexpr i32 kCookieAnim = 4;
constexpr i32 kTauntRise = 64;
constexpr i32 kHeadBankHuman = BANK_BOARD_CHARS;
constexpr i32 kHeadBankOthers = BANK_BOARD_CHARS_OTHERS;
constexpr i32 kHeadAnim = 17;
constexpr i32 kSpeakerText = 196;
constexpr u32 kBoxColour = 0xB4814B0A;

// The speaker box stands where it is placed as long as it fits on a screen
// w wide; a long label would push it past an edge, so it is moved back just
// enough (the head and the label stay where they are, inside the box).
i32 speakerBoxX(i32 x, i32 width, i32 w) {
    if (x + width > w) x = w - width;
    // A start left of the screen, or a box wider than w, gives a negative x here. It is pinned to
    // 0, so whatever does not fit runs off the right edge.
    return x < 0 ? 0 : x;
}

} // namespace

// Draws the world first and then one overlay chosen by the phase, so the overlay lies on top. The
// cases that test moving hold their popup or message back until the camera has come to rest.
void BOARD::brdRender(CANVAS* canvas) {
    game_.txtSelectFont(0);
    // Read before brdDrawWorld, which may itself update the camera, so the overlay goes by the
    // state at the start of the frame.
    const bool moving = brdIsCameraMoving();
    brdDrawWorld(canvas);
    // An open achievement popup takes the place of the phase's overlay, except in the dice phase,
    // where brdDrawWorld has drawn no more than the map and diceDraw still has to run.
    if (iBoardPhase_ != BOARD_PHASE_DICE && game_.achIsPopupOpen()) {
        game_.achDrawPopup(canvas);
        return;
    }
    switch (iBoardPhase_) {
    case BOARD_PHASE_ROUND_START: game_.menuDrawSoftkey(canvas, 1, 8); break;
    case BOARD_PHASE_DICE: diceDraw(canvas); break;
    case BOARD_PHASE_MOVE: {
        // The index is checked before the lookup. With no valid player or token, t is null and the
        // key for the move speed is shown.
        const ACTOR* t = iCurrentPlayer_ >= 0 && iCurrentPlayer_ < 3 ? game_.apTokens_[iCurrentPlayer_].get() : nullptr;
        if (t && t->actGetState() == TOKEN_STATE_AT_START) {
            brdDrawSpeakerTag(canvas, false);
            game_.menuDrawSoftkey(canvas, 1, 9);
        } else {
            game_.menuDrawSoftkey(canvas, 1, bFastMove_ ? 11 : 10);
        }
        break;
    }
    case BOARD_PHASE_PROPERTY_ACTION:
        if (!moving) brdDrawPopup(canvas);
        break;
    case BOARD_PHASE_WHEEL_SPIN: brdDrawWheel(canvas); break;
    case BOARD_PHASE_MATCHUPS: brdDrawMatchups(canvas); break;
    case BOARD_PHASE_EVENT:
        if (!moving) brdDrawPopup(canvas);
        // The message and its key wait for the same test that brdEventHandler makes before it
        // accepts the confirm key, so the key is not offered while it would be ignored.
        if (!brdEventShown()) break;
        brdDrawMessage(canvas);
        game_.menuDrawSoftkey(canvas, 1, 7);
        break;
    case BOARD_PHASE_BOARD_END:
        brdDrawSpeakerTag(canvas, false);
        game_.menuDrawSoftkey(canvas, 0, 3);
        break;
    case BOARD_PHASE_BOSS:
        if (moving) break;
        brdDrawMessage(canvas);
        game_.menuDrawSoftkey(canvas, 1, 7);
        break;
    case BOARD_PHASE_INTRO:
        // The two speakers take turns: even steps put the tag on the left with player 0's
        // character, odd steps on the right with the rival.
        brdDrawSpeakerTag(canvas, (iBoardStep_ & 1) == 0);
        game_.menuDrawSoftkey(canvas, 1, 9);
        break;
    case BOARD_PHASE_TUTORIAL:
        if (moving) break;
        brdDrawMessage(canvas);
        game_.menuDrawSoftkey(canvas, 1, 9);
        break;
    case BOARD_PHASE_WHEEL_RESULT:
    case BOARD_PHASE_TIP:
    case BOARD_PHASE_MATCHUP_TIP:
        brdDrawMessage(canvas);
        game_.menuDrawSoftkey(canvas, 1, 9);
        break;
    case BOARD_PHASE_CONFIRM:
        if (!moving) brdDrawYesNo(canvas);
        break;
    case BOARD_PHASE_RESULTS: game_.sessionService().mgDrawResults(canvas); break;
    default: break; // match-ups, properties, wheels and the event draw in their own files
    }
}

// Returns what the text panel reports as its top, which brdDrawSpeakerTag builds on. The tutorial
// panel is a third of the screen high and stands at the height brdTutorialCamera chose; the others
// are half the screen high and centred, so h = 320 gives top 80 and height 160.
i32 BOARD::brdDrawMessage(CANVAS* canvas) {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    if (iBoardPhase_ == BOARD_PHASE_TUTORIAL) return game_.hudDrawTextPanel(canvas, 5, iTutorialTextY_, w - 10, h / 3, DRAW_VCENTER);
    return game_.hudDrawTextPanel(canvas, 5, h / 2 - (h / 2) / 2, w - 10, h / 2, DRAW_VCENTER);
}

void BOARD::brdDrawHead(CANVAS* canvas, i32 x, i32 y, i32 character) {
    SPRITEBANK* bank = game_.gameGetBank(character == 0 ? kHeadBankHuman : kHeadBankOthers);
    if (!bank) return;
    // The skin is a field of the shared bank and not an argument of the draw, so it has to be set
    // before the step is drawn. Nothing here puts the old value back.
    if (character != 0) bank->sSkin_ = s16(game_.gameCharacterRow(character)[CHAR_SKIN]);
    bank->sprDrawStep(canvas, kHeadAnim, 0, x, y, 0);
}

void BOARD::brdDrawSpeakerTag(CANVAS* canvas, bool left) {
    // While the panel pops in it reports -1 for its top, and the tag stands
    // on that.
    const i32 py = brdDrawMessage(canvas);
    const i32 w = game_.iScreenW_;
    i32 cw = 0, ch = 0;
    game_.hudGetCornerSize(&cw, &ch);
    const SPRITEBANK* heads = game_.gameGetBank(kHeadBankOthers);
    // Without the bank or the step, f0 is -1 and the head counts as 0 by 0, which leaves a box
    // sized by its corners and the label. Both speakers' boxes are measured from this one bank.
    const i32 f0 = heads && heads->sprHasStep(kHeadAnim, 0) ? heads->sprGetStepFrame(kHeadAnim, 0) : -1;
    const i32 hw = f0 >= 0 ? heads->sprGetFrameWidth(f0) : 0, hh = f0 >= 0 ? heads->sprGetFrameHeight(f0) : 0;
    const i32 tw = game_.txtGetTextWidth(kSpeakerText);
    const i32 f = hw + 2 * cw, e = hh + 2 * ch;
    const i32 hy = py - e / 2;
    // With hw = 30, cw = 5 and tw = 50, f is 40 and bw is 240. On a screen 480 wide the left box
    // runs from 50 to 290, with the head centred at 120 and the label from 140 to 190. The right
    // box would start at 270 and end at 510, so speakerBoxX moves it to 240.
    const i32 bw = f + 4 * tw;
    if (left) {
        game_.hudDrawBox(canvas, speakerBoxX(w / 4 - f / 2 - tw, bw, w), py - e, bw, e, kBoxColour);
        brdDrawHead(canvas, w / 4, hy, game_.g_aCharacters[0]);
        game_.txtDrawText(canvas, kSpeakerText, w / 4 + f / 2, hy - 2, DRAW_LEFT);
    } else {
        game_.hudDrawBox(canvas, speakerBoxX(w - w / 4 - f - tw, bw, w), py - e, bw, e, kBoxColour);
        brdDrawHead(canvas, w - w / 4, hy, iRivalCharacter_);
        game_.txtDrawText(canvas, kSpeakerText, w - w / 4 - f / 2, hy - 2, DRAW_RIGHT);
    }
}

// Paints from back to front, so the order of the calls decides what covers what; the player panels
// come last and lie over the world.
void BOARD::brdDrawWorld(CANVAS* canvas) {
    brdFitScreen();
    const bool moving = brdIsCameraMoving();
    if (!aBoardCam_.bScrollValid_) brdUpdateCamera();
    brdDrawMap(canvas);
    if (iBoardPhase_ == BOARD_PHASE_DICE) return;
    game_.mgClipFullScreen(canvas);
    // Counts down so that mark 0 is drawn last, on top of the other two.
    if (iBoardPhase_ == BOARD_PHASE_TUTORIAL && !moving)
        for (i32 i = 2; i >= 0; --i) brdDrawActorAt(canvas, apTutorialMarks_[i].get());
    if (iBoardPhase_ != BOARD_PHASE_INTRO && iBoardPhase_ != BOARD_PHASE_TUTORIAL)
        for (const auto& token : game_.apTokens_)
            if (token && token->actGetAnimation() != ACTOR_ANIM_NONE) token->actDrawHook(canvas);
    brdDrawCookies(canvas);
    ACTOR* path = pPathObject_.get();
    // An underlay is drawn before the scene's actors so that they appear on it; the other kinds
    // are drawn after them and cover them.
    const bool pathActive = path && path->actGetState() > 0;
    if (pathActive && path->actGetKind() == ACTOR_KIND_BOARD_PATH_UNDERLAY) brdDrawActorAt(canvas, path);
    if (iBoardPhase_ == BOARD_PHASE_RESULTS) {
        BOARDSCENE& s = aBoardScene_;
        for (i32 i = 0; i < PLAYER_COUNT; ++i) {
            // The tokens' scene actors sit in consecutive slots. A negative first slot means there
            // are none to hide, and the size test keeps the index inside the list. The hidden flag
            // is not cleared here, so it outlasts this draw.
            const i32 slot = s.iFirstTokenSlot_ + i;
            if (s.iFirstTokenSlot_ >= 0 && slot < i32(s.apBoardActors_.size()) && s.apBoardActors_[size_t(slot)])
                s.apBoardActors_[size_t(slot)]->bHidden_ = 1;
        }
    }
    brdDrawActors(canvas);
    if (!moving) brdDrawActorAt(canvas, pEventFx_.get());
    brdDrawActorAt(canvas, pJumpFx_.get());
    if (iCookieFxSquare_ >= 0) brdDrawActorAt(canvas, pCookieFx_.get());
    if (pathActive && path->actGetKind() != ACTOR_KIND_BOARD_PATH_UNDERLAY) brdDrawActorAt(canvas, path);
    if (iTauntText_ != -1 && iTauntPlayer_ >= 0 && iTauntPlayer_ < 3 && game_.apTokens_[iTauntPlayer_]) {
        const ACTOR* t = game_.apTokens_[iTauntPlayer_].get();
        // Actor positions are in map pixels and the shown camera has 10 fraction bits: a token at
        // x = 500 with fxCamShownX_ = 307200 (300 pixels) has its text centred at 200.
        game_.txtDrawText(canvas, iTauntText_, t->actGetX() - (fxCamShownX_ >> 10),
                    t->actGetY() - (fxCamShownY_ >> 10) - kTauntRise, DRAW_BOTTOM | DRAW_HCENTER);
    }
    brdDrawHud(canvas);
}

// Draws the cookie of each flagged square in view, leaving out square skip; a negative skip
// matches no square.
void BOARD::brdDrawCookies(CANVAS* canvas, i32 skip) {
    SPRITEBANK* bank = game_.gameGetBank(kEffectsBank);
    if (!bank || !bank->sprHasStep(kCookieAnim, 0)) return;
    const i32 f = bank->sprGetStepFrame(kCookieAnim, 0);
    const i32 ax = bank->sprGetFrameAnchorX(f), ay = bank->sprGetFrameAnchorY(f);
    const i32 w = bank->sprGetFrameWidth(f), h = bank->sprGetFrameHeight(f);
    const BOARDPATH& path = aBoardPath_;
    const BOARDCAMERA& c = aBoardCam_;
    const i32 ox = -(fxCamShownX_ >> 10), oy = -(fxCamShownY_ >> 10);
    for (i32 j = 0; j < path.iSquareCount_; ++j) {
        if (!(path.paSquareFlags_[size_t(j)] & SQUARE_COOKIE) || j == skip) continue;
        const i32 x = path.paSquareX_[size_t(j)], y = path.paSquareY_[size_t(j)];
        // The anchor offsets turn the square's point into the edges of the frame. With w = 20, ax
        // = 10, the camera at 300 and a screen 240 wide, squares from x = 290 to 550 pass the
        // horizontal test.
        if (x + w - ax < c.iCamPixelX_ || c.iCamPixelX_ + game_.iScreenW_ < x - ax || y + h - ay < c.iCamPixelY_ ||
            c.iCamPixelY_ + game_.iScreenH_ < y - ay)
            continue;
        bank->sprDrawStep(canvas, kCookieAnim, 0, x + ox, y + oy, 0);
    }
}

void BOARD::brdDrawHud(CANVAS* canvas) {
    i32 cookies[3];
    for (i32 i = 0; i < PLAYER_COUNT; ++i) cookies[i] = brdTokenGetCookies(game_.apTokens_[i].get());
    game_.hudDrawPlayerPanels(canvas, cookies);
}

// Lays the question out in font lines: a panel seven lines high, with the answers three and five
// lines below its top. For h = 320 and fh = 12 the top is 118 and the rows are at 154 and 178.
void BOARD::brdDrawYesNo(CANVAS* canvas) {
    game_.txtSelectFont(0);
    const i32 w = game_.iScreenW_, h = game_.iScreenH_, fh = game_.iFontHeight_;
    const i32 y0 = h / 2 - (7 * fh) / 2;
    game_.hudDrawTextPanelEx(canvas, 69, y0, w - 138, 7 * fh, DRAW_TOP, false);
    iYesRowY_ = y0 + 3 * fh;
    iNoRowY_ = y0 + 5 * fh;
    const i32 x = 69 + (w - 138) / 2;
    game_.txtDrawText(canvas, 123, x, iYesRowY_, DRAW_HCENTER | DRAW_VCENTER);
    game_.txtDrawText(canvas, 124, x, iNoRowY_, DRAW_HCENTER | DRAW_VCENTER);
    if (ACTOR* cursor = game_.pMenuCursor_.get()) {
        const i32 tw = game_.txtGetTextWidth(iConfirmChoice_ == 1 ? 123 : 124);
        // Puts the cursor 8 pixels left of the chosen label, which is centred on the screen: w =
        // 240 and tw = 40 give x = 92. Choice 1 is yes, as in brdConfirmUpdate, which also
        // advances the cursor's animation.
        cursor->actSetPos((w - 10) / 2 + 5 - tw / 2 - 8, iConfirmChoice_ == 1 ? iYesRowY_ : iNoRowY_);
        cursor->actDraw(canvas);
    }
}

void BOARD::brdShowCookieFx(i32 square) {
    // A square off the path leaves an effect that is already showing untouched.
    if (!pCookieFx_ || square < 0 || square >= aBoardPath_.iSquareCount_) return;
    // A square of 0 or more is what makes brdDrawWorld draw the effect.
    iCookieFxSquare_ = square;
    pCookieFx_->actRestartAnimation();
    pCookieFx_->actSetPos(aBoardPath_.paSquareX_[size_t(square)], aBoardPath_.paSquareY_[size_t(square)]);
}

CANVAS* BOARD::brdFrozenCanvas() {
    BOARDCAMERA& c = aBoardCam_;
    // As wide as the scroll buffer, so that the view comes out of it in whole
    // blocks of rows; only the screen's part of each row is ever shown.
    const i32 w = c.pScrollImage_ ? c.pScrollImage_->imgGetWidth() : game_.iScreenW_;
    const IMAGE* image = c.pFrozenImage_.get();
    if (!image || image->imgGetWidth() != w || image->imgGetHeight() != game_.iScreenH_) {
        // The canvas pointer belongs to the old image, so it is cleared before that image is
        // replaced. The row count goes back to 0 because the new image holds no picture yet. If
        // the image cannot be created the result stays null, and the next call tries again.
        c.pFrozenCanvas_ = nullptr;
        c.iFrozenRows_ = 0;
        c.pFrozenImage_.reset(imgCreate(w, game_.iScreenH_).release());
        if (c.pFrozenImage_) c.pFrozenCanvas_ = c.pFrozenImage_->imgGetCanvas();
    }
    return c.pFrozenCanvas_;
}

// Paints rows from (inclusive) to to (exclusive) of the still board, in the same order as
// brdDrawWorld: map, cookies, underlay, actors, then any other path object.
void BOARD::brdCacheBoard(CANVAS* canvas, i32 from, i32 to, i32 skipFrom, i32 skipTo) {
    const BOARDCAMERA& c = aBoardCam_;
    if (!c.pScrollCanvas_ || from >= to) return;
    // Cookies are placed by the shown camera, so it has to match the camera before they are drawn,
    // or they would be shifted against the map.
    fxCamShownX_ = c.fxCamX_;
    fxCamShownY_ = c.fxCamY_;
    brdBlitBuffer(canvas, from, to, skipFrom, skipTo);
    // Keeps sprites that reach past the strip from painting over rows outside it.
    brdClipRect(0, from, game_.iScreenW_, to - from, canvas);
    brdDrawCookies(canvas, c.iFrozenCookieFx_);
    ACTOR* path = pPathObject_.get();
    const bool pathActive = path && path->actGetState() > 0;
    if (pathActive && path->actGetKind() == ACTOR_KIND_BOARD_PATH_UNDERLAY) brdDrawActorAt(canvas, path);
    brdDrawActors(canvas);
    if (pathActive && path->actGetKind() != ACTOR_KIND_BOARD_PATH_UNDERLAY) brdDrawActorAt(canvas, path);
}

void BOARD::brdFreezeBoard() {
    BOARDCAMERA& c = aBoardCam_;
    // A cleared flag marks the scroll buffer as out of date, as brdDrawWorld also reads it, so it
    // is cleared before the camera update.
    c.bScrollValid_ = 0;
    brdUpdateCamera();
    // Nothing moves on the board until the event ends: its picture is drawn
    // from this camera, these actors and these cookies.
    c.iFrozenRows_ = 0;
    // Remembered for brdCacheBoard, which leaves this square's cookie out of each strip even if
    // iCookieFxSquare_ changes in the meantime.
    c.iFrozenCookieFx_ = iCookieFxSquare_;
}

