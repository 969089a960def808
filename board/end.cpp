// Closing a board and the small operations around the turn: the end of a
// board in the story and single-board progress, the tutorial's camera and
// text place, and the human's answer to the board's yes/no question.
#include "frontend/frontend.types.h"
#include "board/board.h"

#include "engine/actor.h"

namespace {

constexpr i32 kStoryBoards = 3;

} // namespace

void BOARD::brdEndBoard() {
    bStoryNextBoard_ = 0;
    if (game_.bStoryMode_ && game_.iBoardWinner_ == 0) {
        game_.byStoryBoard_ = u8(game_.byStoryBoard_ + 1);
        game_.byBoardsUnlocked_ = u8(game_.byBoardsUnlocked_ | (1u << (game_.byStoryBoard_ & 7)));
        if (game_.byStoryBoard_ >= kStoryBoards) {
            game_.byStoryBoard_ = 0;
            game_.bStorySaved_ = 0;
            game_.achCountStoryComplete();
            game_.achEvaluate();
        } else {
            bStoryNextBoard_ = 1;
            game_.bNewStoryBoard_ = 1;
        }
    } else if (game_.bStoryMode_) {
        if (game_.byStoryBoard_ == 0) game_.bStorySaved_ = 0;
        else game_.bNewStoryBoard_ = 1;
    } else {
        game_.bySingleBoard_ = 0;
        game_.bSingleSaved_ = 0;
    }
    brdResetPlayers();
    game_.savWriteAllRecords();
}

void BOARD::brdTutorialCamera() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    const BOARDPATH& path = aBoardPath_;
    if (iTutorialSquare_ < 0) {
        iTutorialTextY_ = h / 2 - (h / 3) / 2;
        return;
    }
    BOARDCAMERA& c = aBoardCam_;
    const i32 x = path.paSquareX_[size_t(iTutorialSquare_)], y = path.paSquareY_[size_t(iTutorialSquare_)];
    c.fxCamTargetX_ = i32(u32(x - w / 2) << 10);
    i32 top;
    if (y < c.sCamMapHeight_ * 32 / 2) {
        top = y + 96;
        c.fxCamTargetY_ = i32(u32(y - 128) << 10);
    } else {
        top = y - h / 3 - 96;
        c.fxCamTargetY_ = i32(u32(y - h + 128) << 10);
    }
    iTutorialTextY_ = top - (c.fxCamTargetY_ >> 10);
    c.fxCamFocusX_ = c.fxCamTargetX_ + i32(u32(w / 2) << 10);
    c.fxCamFocusY_ = c.fxCamTargetY_ + i32(u32(h / 2) << 10);
    c.fxCamPrevX_ = c.fxCamPrevY_ = -1;
}

void BOARD::brdConfirmUpdate() {
    if (game_.inpIsPressed(KEY_CONFIRM)) {
        if (iConfirmChoice_ == 1) {
            // The camera follows the property while its popup shows.
            brdCameraFollow(brdActionFocus(iActionCount_ - 1));
            brdShowActionPopup();
        } else {
            if (iActionCount_ > 0) --iActionCount_;
            brdSetPhase(BOARD_PHASE_PROPERTY_NEXT);
        }
    } else {
        // Both arrows in one frame: up, then down.
        if (game_.inpIsPressed(KEY_UP)) iConfirmChoice_ = iConfirmChoice_ <= 1 ? 2 : iConfirmChoice_ - 1;
        if (game_.inpIsPressed(KEY_DOWN)) iConfirmChoice_ = iConfirmChoice_ >= 2 ? 1 : iConfirmChoice_ + 1;
    }
    if (game_.pMenuCursor_) game_.pMenuCursor_->actUpdate();
}
