// The path on the loaded board: the squares built from the layout's
// waypoints, the tokens put on their squares, and the board's effects.
#include "board/board.h"

#include "board/save_record.h"
#include "board/tokens.h"
#include "engine/actor.h"

// The game on a board must fit its save record.
static_assert(BOARD_MAX_PROPERTY_SQUARES <= BOARD_RECORD_MAX_PROPERTIES);

namespace {

// Turns the waypoints into squares and puts the three players' tokens on them. The squares come
// first, since markers, positions and the camera read them; a refused path ends the load before
// any token exists. Placing sets each token on its square's own point, and spreading then moves
// apart those that share a square, using the offsets here. Both read the square from the token, so
// they can be called again whenever tokens have moved.
constexpr i32 kSpreadX[3] = {-16, 16, 0};
constexpr i32 kSpreadY[3] = {0, 0, 32};

} // namespace

bool BOARD::brdBuildPath() {
    BOARDPATH& path = aBoardPath_;
    std::string why;
    if (!path.brdBuildSquares(&why)) {
        brdRefuse("path", why);
        return false;
    }
    for (i32 s = 0; s < path.iSquareCount_; ++s) brdMarkerInit(brdPropertyMarker(s));
    brdCreateTokens();
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* token = game_.apTokens_[i].get();
        if (!token) continue;
        token->actSetAnimation(1);
        const i32 slot = brdInsertActor(token);
        if (i == 0) aBoardScene_.iFirstTokenSlot_ = slot;
        game_.abMgBoost_[i] = 0;
    }
    brdPlaceTokens();
    brdCameraFollow(game_.apTokens_[0].get());
    iEventCount_ = 0;
    pEventFx_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 4);
    pJumpFx_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 4);
    pCookieFx_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, 4);
    pCookieFx_->actSetAnimation(11);
    iCookieFxSquare_ = -1;
    bFastMove_ = 0;
    iMoveStep_ = 16;
    iTauntText_ = -1;
    return true;
}

void BOARD::brdPlaceTokens() {
    const BOARDPATH& path = aBoardPath_;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* token = game_.apTokens_[i].get();
        if (!token || path.iSquareCount_ < 1) continue;
        i32 square = brdTokenGetSquare(token);
        // A token whose square number does not fit this path stands on square 0, which exists
        // because the count was checked above.
        if (square < 0 || square >= path.iSquareCount_) square = 0;
        token->actSetPos(path.paSquareX_[size_t(square)], path.paSquareY_[size_t(square)]);
    }
}

// Players below `first` are neither moved nor counted, so brdSpreadTokens(1) arranges players 1
// and 2 as if player 0 were elsewhere.
void BOARD::brdSpreadTokens(i32 first) {
    const BOARDPATH& path = aBoardPath_;
    if (path.iSquareCount_ < 1 || first < 0) return;
    auto squareOf = [&](i32 player) {
        const i32 square = brdTokenGetSquare(game_.apTokens_[player].get());
        return square >= 0 && square < path.iSquareCount_ ? square : 0;
    };
    for (i32 i = first; i < 3; ++i) {
        aSharedSquareCount_[i] = 0;
        for (i32 j = first; j < 3; ++j)
            if (j != i && squareOf(j) == squareOf(i)) ++aSharedSquareCount_[i];
    }
    i32 k = 0;
    // Offsets go out from player 2 down: with all three on one square, player 2 stands 16 left,
    // player 1 16 right and player 0 32 below.
    for (i32 j = 2; j >= first; --j) {
        ACTOR* token = game_.apTokens_[j].get();
        if (!token) continue;
        const i32 square = squareOf(j);
        i32 x = path.paSquareX_[size_t(square)], y = path.paSquareY_[size_t(square)];
        if (aSharedSquareCount_[j] != 0 && k < 3) {
            x += kSpreadX[k];
            y += kSpreadY[k];
            ++k;
        }
        token->actSetPos(x, y);
    }
}

void BOARD::brdSpreadAllTokens() { brdSpreadTokens(0); }
