// Minigame 1: create, load, reset and free, the tower's layout and the
// drawing.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"

#include "engine/canvas.h"
#include "engine/spritebank.h"

namespace {

constexpr i32 kBank = 23, kPicture = 22;
constexpr u32 kSky = 0x00CAC1;
constexpr i32 kSceneW = 448;

i32 characterBank(const GAME& game, i32 p) { return game.gamePlayerCharacterRow(p)[CHAR_BANK]; }

} // namespace

SPRITEBANK* BLOCKTOWER::bank() const { return game_.gameGetBank(kBank); }

i32 BLOCKTOWER::mg1PlayerState(i32 p) const {
    const ACTOR* a = avatar(p);
    return a ? a->actGetProperty(MG1_PROP_STATE) : MG1_PLAYER_OUT;
}

// --- the contract ---------------------------------------------------------------------

void BLOCKTOWER::create() {
    session_.iMgBankCount_ = 0;
    session_.mgRegisterBank(kBank, kPicture);
}

bool BLOCKTOWER::mg1CheckData() {
    const SPRITEBANK* b = bank();
    // The blocks of every type (animation and frame 2t the top block, frame
    // 2t + 1 a block inside the tower) and the pusher.
    for (i32 f = 0; f < 2 * MG1_BLOCK_TYPES; ++f) {
        // Even frames also need an animation because the top block is an actor playing animation
        // 2t, while blocks inside the tower are drawn as plain frames.
        if (!b->sprHasFrame(f) || (f % 2 == 0 && !b->sprHasStep(f, 0))) {
            session_.mgDataError("block tower bank without the blocks of every type");
            return false;
        }
    }
    if (!b->sprHasStep(MG1_ANIM_PUSHER_RUN, 0)) {
        session_.mgDataError("block tower bank without the pusher");
        return false;
    }
    // The pusher waits for its wind-up and its strike to end.
    if (!b->sprAnimEnds(MG1_ANIM_PUSHER_STRIKE) || !b->sprAnimEnds(MG1_ANIM_PUSHER_WINDUP)) {
        session_.mgDataError("the pusher's wind-up or strike does not end");
        return false;
    }
    // The pusher's speed (240 - w / 2) / 8 must move it.
    const i32 w = b->sprGetFrameWidth(0);
    // The division drops the remainder, so w / 2 may be 232 at most: a width of 466 gives (240 -
    // 233) / 8 = 0, and a charging pusher would never arrive.
    if (w < 0 || (MG1_PUSHER_REACH - w / 2) / 8 < 1) {
        session_.mgDataError("the top block is too wide for the pusher to move");
        return false;
    }
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        const SPRITEBANK* c = game_.gameGetBank(characterBank(game_, p));
        // Step 0 of animation 0 gives the width by which mg1PlaceAvatars spaces the players.
        bool ok = c && c->sprHasStep(0, 0);
        for (i32 a : {MG1_ANIM_STAND, MG1_ANIM_KNOCKED, MG1_ANIM_FLOAT, MG1_ANIM_FALL}) ok = ok && c->sprHasStep(a, 0);
        // A jump and a landing are waited for.
        ok = ok && c->sprAnimEnds(MG1_ANIM_JUMP) && c->sprAnimEnds(MG1_ANIM_LAND);
        if (!ok) {
            session_.mgDataError("character bank without the tower's jumps, falls and landings, or they do not end");
            return false;
        }
    }
    return true;
}

void BLOCKTOWER::load() {
    // After a data error no actors are created.
    if (!mg1CheckData()) return;
    paMg1BlockType_ = {};
    paMg1BlockY_ = {};
    paMg1BlockX_ = {};
    pMg1TopBlock_ = gameNew<ACTOR>(ACTOR_KIND_MG1_TOP_BLOCK, kBank);
    // The session holds the avatars, while the top block and the pusher belong to this game, which
    // is why free() releases only those two.
    session_.papMgAvatars_[0] = gameNew<ACTOR>(ACTOR_KIND_MG1_HUMAN, characterBank(game_, 0));
    for (i32 p = 1; p < 3; ++p) session_.papMgAvatars_[p] = gameNew<ACTOR>(ACTOR_KIND_MG1_CPU, characterBank(game_, p));
    pMg1Pusher_ = gameNew<ACTOR>(ACTOR_KIND_MG1_PUSHER, kBank);
}

void BLOCKTOWER::reset() {
    iMg1TowerState_ = MG1_TOWER_IDLE;
    iMg1TowerX_ = game_.iScreenW_ / 2;
    iMg1TopType_ = iMg1TopDx_ = iMg1BlockW_ = iMg1BlockH0_ = iMg1BlockH1_ = 0;
    iMg1PusherState_ = MG1_PUSHER_IDLE;
    iMg1OutCount_ = 0;
    session_.iMgTimeLeft_ = 60000;
    // The order matters: the layout sets the block sizes, the tower's x and the top block, the
    // avatars are placed by the top block's y, and the pusher below needs all of these.
    mg1LayoutTower();
    mg1PlaceAvatars();
    const SPRITEBANK* b = bank();
    pMg1Pusher_->actSetAnimation(MG1_ANIM_PUSHER_RUN);
    pMg1Pusher_->actRestartAnimation();
    pMg1Pusher_->actSetPos(iMg1TowerX_ + MG1_PUSHER_REACH,
                           pMg1TopBlock_->actGetY() + (iMg1BlockH0_ - b->sprGetStepHeight(MG1_ANIM_PUSHER_RUN, 0)) / 2);
    // The rest position is 240 - w / 2 from the edge of an unshifted top block, so a charge takes
    // about eight ticks: a width of 80 gives 200 / 8 = 25 px a tick.
    iMg1PusherSpeed_ = (MG1_PUSHER_REACH - iMg1BlockW_ / 2) / 8;
}

void BLOCKTOWER::free() {
    pMg1Pusher_.reset();
    pMg1TopBlock_.reset();
    paMg1BlockType_ = {};
    paMg1BlockY_ = {};
    paMg1BlockX_ = {};
}

// --- layout -----------------------------------------------------------------------------

void BLOCKTOWER::mg1LayoutTower() {
    const SPRITEBANK* b = bank();
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    iMg1BlockW_ = b->sprGetFrameWidth(0);
    // The scene of 448 px is centred: a screen 480 wide leaves a margin of 16.
    const i32 margin = (w - kSceneW) / 2;
    iMg1TowerX_ = margin + iMg1BlockW_ / 2;
    // In landscape the tower keeps clear of the player panels at the left.
    if (!game_.gameIsPortrait() && margin < game_.iCharWidth_) iMg1TowerX_ = game_.iCharWidth_ + iMg1BlockW_ / 2;
    iMg1BlockH0_ = b->sprGetFrameHeight(0);
    iMg1BlockH1_ = b->sprGetFrameHeight(1);
    for (i32 i = 0; i < MG1_TOWER_BLOCKS; ++i) {
        paMg1BlockType_[size_t(i)] = i;
        // With a screen height of 320 the blocks stand at 280, 240, 200 and 160, from the bottom
        // up.
        paMg1BlockY_[size_t(i)] = h - MG1_BLOCK_PITCH * (i + 1);
        paMg1BlockX_[size_t(i)] = mg1BlockX(i);
    }
    // The four blocks have types 0 to 3, so the top block starts as type 4.
    iMg1TopType_ = mg1TypeAbove(paMg1BlockType_[3]);
    mg1PlaceTopBlock(4);
}

void BLOCKTOWER::mg1PlaceTopBlock(i32 index) {
    // One block above block index - 1.
    const i32 below = paMg1BlockY_[size_t(index - 1)];
    pMg1TopBlock_->actSetAnimation(2 * iMg1TopType_);
    // The top frame and the inner frame differ in height, so they are aligned at their lower
    // edges. With below 160, H1 50 and H0 60, y is 110 and the edge 170, the same as for an inner
    // block at 120.
    pMg1TopBlock_->actSetPos(mg1BlockX(iMg1TopType_), below + iMg1BlockH1_ - iMg1BlockH0_ - MG1_BLOCK_PITCH);
}

void BLOCKTOWER::mg1PlaceAvatars() {
    const SPRITEBANK* human = game_.gameGetBank(characterBank(game_, 0));
    const i32 w = human->sprGetStepWidth(0, 0);
    // Blocks sit at an offset of 0 or 32, so 16 is the middle of the zigzag and the avatars need
    // no sideways move when the top block changes.
    const i32 x = iMg1TowerX_ + 16;
    const i32 y = pMg1TopBlock_->actGetY() + iMg1BlockH0_ / 2;
    // The human stands in the middle, with players 1 and 2 one human width to the left and right.
    const i32 xs[3] = {x, x - w, x + w};
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        a->actSetAnimation(MG1_ANIM_STAND);
        a->actRestartAnimation();
        if (p > 0) a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        a->actSetPos(xs[p], y);
        a->actAllocProperties(MG1_PROP_COUNT);
    }
    iMg1JumpRise_ = human->sprGetAnimOffsetY(MG1_ANIM_JUMP);
    // A float rises as high as a jump. The human's jump sets the height for all three players.
    iMg1FloatTopY_ = avatar(0)->actGetY() + iMg1JumpRise_;
}

// With blocks at 240, 200 and 160 in slots 1 to 3, a fall during the strike ends at 200. When the
// block is gone, mg1UpdateTower shifts that 200 into slot 3, so the landing height stays the same
// across the change.
i32 BLOCKTOWER::mg1LandingY() const { return paMg1BlockY_[iMg1TowerState_ == MG1_TOWER_STRUCK ? 2 : 3]; }

// --- drawing ----------------------------------------------------------------------------

void BLOCKTOWER::mg1DrawTower(CANVAS* canvas) {
    SPRITEBANK* b = bank();
    b->iPalette_ = 0;
    b->sSkin_ = 0;
    // Drawing runs from the bottom up, so a higher block covers the one below it where their
    // frames overlap.
    for (i32 i = 0; i < MG1_TOWER_BLOCKS; ++i) {
        const i32 type = paMg1BlockType_[size_t(i)];
        // While the top block flies off, block 3 is the topmost.
        if (i == 3 && iMg1TowerState_ == MG1_TOWER_STRUCK)
            b->sprDrawFrame(canvas, 2 * type, paMg1BlockX_[3], paMg1BlockY_[3] - (iMg1BlockH0_ - iMg1BlockH1_), 0);
        else
            b->sprDrawFrame(canvas, 2 * type + 1, paMg1BlockX_[size_t(i)], paMg1BlockY_[size_t(i)], 0);
    }
}

void BLOCKTOWER::render(CANVAS* canvas) {
    canvas->gfxSetColor(kSky);
    canvas->gfxFillRect(0, 0, game_.iScreenW_, game_.iScreenH_);
    mg1DrawTower(canvas);
    pMg1TopBlock_->actDraw(canvas);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) session_.mgDrawAvatar(canvas, p);
    pMg1Pusher_->actDraw(canvas);
    const i32 none[3] = {-1, -1, -1};
    game_.hudDrawPlayerPanels(canvas, none);
}
