// The board camera: the top left corner of the view in world pixels (22.10),
// moving halfway toward its target each frame, kept on the map.
#include "board/board.h"

#include "engine/actor.h"

#include <algorithm>

namespace {

// Moves the view each frame: brdUpdateCamera keeps the target on the map, moves the camera and has
// brdScrollBuffer follow. The actor and pan methods set the target and the focus, the world point
// to centre on; brdCentreCameraOn also moves the camera at once. While bScrollValid_ is 0, the
// limits and the target are worked out afresh from the focus.
constexpr i32 kMaxStepX = 0x80000; // 512 pixels
constexpr i32 kPixelMask = ~0x3FF;

i32 fx(i32 pixels) { return i32(u32(pixels) << 10); }

} // namespace

void BOARD::brdUpdateCamera() {
    BOARDCAMERA& c = aBoardCam_;
    const bool fresh = !c.bScrollValid_;
    if (fresh) {
        // A map smaller than the screen keeps the camera at 0.
        c.fxCamMaxX_ = fx(std::max(c.sCamMapWidth_ * TILE_SIZE - game_.iScreenW_, 0));
        c.fxCamMaxY_ = fx(std::max(c.sCamMapHeight_ * TILE_SIZE - game_.iScreenH_, 0));
        c.fxCamTargetX_ = c.fxCamFocusX_ - fx(game_.iScreenW_ / 2);
        c.fxCamTargetY_ = c.fxCamFocusY_ - fx(game_.iScreenH_ / 2);
        c.fxCamX_ = c.fxCamTargetX_;
        c.fxCamY_ = c.fxCamTargetY_;
    }
    c.fxCamPrevX_ = c.fxCamX_;
    c.fxCamPrevY_ = c.fxCamY_;
    i32 tx = std::min(std::max(c.fxCamTargetX_, 0), c.fxCamMaxX_);
    const i32 ty = std::min(std::max(c.fxCamTargetY_, 0), c.fxCamMaxY_);
    // With the camera at 0 and the target at 2000 pixels, tx becomes 512 and a gliding camera
    // moves 256. The differences are taken in 64 bits so that they cannot overflow.
    if (i64(tx) - c.fxCamX_ > kMaxStepX) tx = c.fxCamX_ + kMaxStepX;
    else if (i64(c.fxCamX_) - tx > kMaxStepX) tx = c.fxCamX_ - kMaxStepX;
    if (fresh) {
        c.fxCamX_ = tx;
        c.fxCamY_ = ty;
    } else {
        c.fxCamX_ = i32((i64(tx) + c.fxCamX_) >> 1);
        c.fxCamY_ = i32((i64(ty) + c.fxCamY_) >> 1);
    }
    // Cutting to whole pixels lets the glide end: at 9 with the target at 10, the mean 9.5 falls
    // back to 9 and the camera counts as still.
    c.fxCamX_ = std::min(std::max(c.fxCamX_ & kPixelMask, 0), c.fxCamMaxX_);
    c.fxCamY_ = std::min(std::max(c.fxCamY_ & kPixelMask, 0), c.fxCamMaxY_);
    c.iCamPixelX_ = c.fxCamX_ >> 10;
    c.iCamPixelY_ = c.fxCamY_ >> 10;
    brdScrollBuffer();
    fxCamShownX_ = c.fxCamX_;
    fxCamShownY_ = c.fxCamY_;
    if (fresh) {
        brdCullActors(true);
        c.bScrollValid_ = 1;
    }
}

void BOARD::brdCentreCameraOn(const ACTOR* actor) {
    if (!actor) return;
    BOARDCAMERA& c = aBoardCam_;
    c.fxCamX_ = c.fxCamTargetX_ = actor->fxX_ - fx(game_.iScreenW_ / 2);
    c.fxCamY_ = c.fxCamTargetY_ = actor->fxY_ - fx(game_.iScreenH_ / 2);
    c.fxCamFocusX_ = actor->fxX_;
    c.fxCamFocusY_ = actor->fxY_;
    // Makes brdIsCameraMoving answer true until the next brdUpdateCamera stores a real position
    // here.
    c.fxCamPrevX_ = c.fxCamPrevY_ = -1;
}

void BOARD::brdCameraFollow(const ACTOR* actor) {
    if (!actor) return;
    BOARDCAMERA& c = aBoardCam_;
    c.fxCamTargetX_ = actor->fxX_ - fx(game_.iScreenW_ / 2);
    c.fxCamTargetY_ = actor->fxY_ - fx(game_.iScreenH_ / 2);
    c.fxCamFocusX_ = actor->fxX_;
    c.fxCamFocusY_ = actor->fxY_;
    c.fxCamPrevX_ = c.fxCamPrevY_ = -1;
}

bool BOARD::brdIsCameraMoving() const {
    const BOARDCAMERA& c = aBoardCam_;
    return c.fxCamX_ != c.fxCamPrevX_ || c.fxCamY_ != c.fxCamPrevY_;
}

void BOARD::brdPanCameraX(i32 delta) {
    BOARDCAMERA& c = aBoardCam_;
    // Counted from the camera, not from the old target, so calls within one frame do not add up.
    c.fxCamTargetX_ = c.fxCamX_ + delta;
    c.fxCamFocusX_ = c.fxCamTargetX_ + fx(game_.iScreenW_ / 2);
}

void BOARD::brdPanCameraY(i32 delta) {
    BOARDCAMERA& c = aBoardCam_;
    c.fxCamTargetY_ = c.fxCamY_ + delta;
    c.fxCamFocusY_ = c.fxCamTargetY_ + fx(game_.iScreenH_ / 2);
}
