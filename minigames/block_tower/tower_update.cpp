// Minigame 1's tick: the pusher, the tower, the players (the human's keys
// and the computer players' policy), knock-offs, floats and the end.
#include "minigames/session/session.h"
#include "minigames/block_tower/block_tower.h"

#include "engine/sysmath.h"

namespace {

// Sharing one speed makes the knocked players travel along with the block they stood on.
constexpr i32 kTopSpeed = -33; // px a tick of the struck block and the knocked players
// Eight of these steps make one block pitch of 40, so a rise ends exactly on the grid.
constexpr i32 kRiseStep = 5;
constexpr i32 kFallStep = 14;
constexpr i32 kFloatStep = 5;
constexpr i32 kFloatTicks = 150;

constexpr i32 kSoundStrike = 0x400B;
constexpr i32 kSoundKnocked = SOUND_KNOCKED_OUT;

i32 state(const ACTOR* a) { return a->actGetProperty(MG1_PROP_STATE); }
void setState(ACTOR* a, i32 s) { a->actSetProperty(MG1_PROP_STATE, s); }
// A floating player is not counted here, so a float does not hold up the tower's rise.
bool inAir(i32 s) { return s == MG1_PLAYER_JUMP || s == MG1_PLAYER_FALL || s == MG1_PLAYER_KNOCKED; }

} // namespace

void BLOCKTOWER::update(i32) {
    if (session_.mgIsResultsPhase()) return;
    // The pusher goes first, so a jump begun in the tick of the strike comes too late: the player
    // still counted as standing when it hit.
    mg1UpdatePusher();
    mg1UpdateTower();
    mg1UpdatePlayers();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) avatar(p)->actUpdate();
    pMg1Pusher_->actUpdate();
    // In the demo the count stays at 0, so the game does not end from here.
    if (iMg1OutCount_ == 3) session_.mgFinish();
}

// --- the pusher -------------------------------------------------------------------------

void BLOCKTOWER::mg1UpdatePusher() {
    ACTOR* pusher = pMg1Pusher_.get();
    const i32 strikeX = pMg1TopBlock_->actGetX() + iMg1BlockW_ / 2;
    const i32 x = pusher->actGetX();
    switch (iMg1PusherState_) {
    case MG1_PUSHER_IDLE:
        // A wind-up starts only on a settled tower, with a chance of about one in nine a tick.
        if (iMg1TowerState_ == MG1_TOWER_IDLE && sysRandom(1, 9) < 2) {
            iMg1PusherState_ = MG1_PUSHER_WINDUP;
            pusher->actSetAnimation(MG1_ANIM_PUSHER_WINDUP);
        }
        break;
    case MG1_PUSHER_WINDUP:
        if (pusher->actIsAnimationFinished()) {
            const i32 r = sysRandom(1, 8);
            pusher->actSetAnimation(MG1_ANIM_PUSHER_RUN);
            // Five rolls out of eight charge and three feint. Both begin with the same run, so the
            // player cannot tell them apart at first.
            iMg1PusherState_ = r < 6 ? MG1_PUSHER_CHARGE : MG1_PUSHER_FEINT;
        }
        break;
    case MG1_PUSHER_FEINT:
        // The feint turns back about three steps short: with speed 25 and strikeX 100 it turns
        // once x is below 175.
        if (x - 3 * iMg1PusherSpeed_ < strikeX) {
            iMg1PusherState_ = MG1_PUSHER_RETURN;
            pusher->actSetAnimation(MG1_ANIM_PUSHER_RUN);
        } else {
            pusher->actMoveX(-iMg1PusherSpeed_);
        }
        break;
    case MG1_PUSHER_CHARGE:
        if (x - iMg1PusherSpeed_ < strikeX) {
            // The last step is cut short so that the pusher stops exactly at the block's edge.
            pusher->actSetX(strikeX);
            iMg1PusherState_ = MG1_PUSHER_STRIKE;
            pusher->actSetAnimation(MG1_ANIM_PUSHER_STRIKE);
            mg1KnockOff();
            game_.sndPlay(kSoundStrike, SOUND_ONCE);
            session_.mgVibrate(0, 300);
        } else {
            pusher->actMoveX(-iMg1PusherSpeed_);
        }
        break;
    case MG1_PUSHER_STRIKE:
        if (pusher->actIsAnimationFinished()) {
            iMg1PusherState_ = MG1_PUSHER_RETURN;
            pusher->actSetAnimation(MG1_ANIM_PUSHER_RUN);
        }
        break;
    case MG1_PUSHER_RETURN:
        pusher->actMoveX(iMg1PusherSpeed_);
        if (pusher->actGetX() > iMg1TowerX_ + MG1_PUSHER_REACH) {
            pusher->actSetX(iMg1TowerX_ + MG1_PUSHER_REACH);
            iMg1PusherState_ = MG1_PUSHER_IDLE;
        }
        break;
    default: break;
    }
}

void BLOCKTOWER::mg1KnockOff() {
    iMg1TopDx_ = kTopSpeed;
    iMg1TowerState_ = MG1_TOWER_STRUCK;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        // Only standing players are hit. A landing still playing counts as falling, so it protects
        // as well.
        if (state(a) != MG1_PLAYER_STAND) continue; // in the air: untouched
        setState(a, MG1_PLAYER_KNOCKED);
        a->actSetAnimation(MG1_ANIM_KNOCKED);
        game_.sndPlay(kSoundKnocked, SOUND_ONCE);
        session_.mgVibrate(p, 600);
        if (p == 0) session_.bMgDecided_ = 1;
    }
}

// --- the tower --------------------------------------------------------------------------

void BLOCKTOWER::mg1UpdateTower() {
    if (iMg1TowerState_ == MG1_TOWER_STRUCK) {
        pMg1TopBlock_->actMoveX(iMg1TopDx_);
        // Nothing else changes until the whole block has left the screen at the left.
        if (pMg1TopBlock_->actGetX() >= -iMg1BlockW_) return;
        iMg1TopDx_ = 0;
        // The old block 3 becomes the top block, standing on block 2; the
        // tower moves up an index and a new bottom block waits below.
        iMg1TopType_ = paMg1BlockType_[3];
        // This must come before the shift below, because it places the block by the old height of
        // block 2.
        mg1PlaceTopBlock(3);
        // Copying from the top down moves each entry before it is overwritten.
        for (size_t i = MG1_TOWER_BLOCKS - 1; i > 0; --i) {
            paMg1BlockType_[i] = paMg1BlockType_[i - 1];
            paMg1BlockY_[i] = paMg1BlockY_[i - 1];
            paMg1BlockX_[i] = paMg1BlockX_[i - 1];
        }
        // The types keep running in a circle: 0, 1, 2, 3 under a top block of type 4 become 5, 0,
        // 1, 2 under type 3.
        const i32 type = mg1TypeBelow(paMg1BlockType_[1]);
        paMg1BlockType_[0] = type;
        paMg1BlockY_[0] = paMg1BlockY_[1] + MG1_BLOCK_PITCH;
        paMg1BlockX_[0] = mg1BlockX(type);
        iMg1TowerState_ = MG1_TOWER_RISE;
    } else if (iMg1TowerState_ == MG1_TOWER_RISE) {
        // The tower waits until nobody is jumping, falling or being knocked away, so the landing
        // height does not move under a falling player.
        for (i32 p = 0; p < PLAYER_COUNT; ++p)
            if (inAir(mg1PlayerState(p))) return;
        if (game_.iScreenH_ < paMg1BlockY_[0] + MG1_BLOCK_PITCH) {
            // Top block, blocks and avatars move by the same step, which keeps the players on
            // their block.
            pMg1TopBlock_->actMoveY(-kRiseStep);
            for (i32& y : paMg1BlockY_) y -= kRiseStep;
            for (i32 p = 0; p < PLAYER_COUNT; ++p) avatar(p)->actMoveY(-kRiseStep);
        }
        // Testing again after the step lets the tower settle in the same tick. At screen height
        // 320 the new bottom block goes from 320 to 280 in eight ticks.
        if (game_.iScreenH_ >= paMg1BlockY_[0] + MG1_BLOCK_PITCH) iMg1TowerState_ = MG1_TOWER_IDLE;
    }
}

// --- the players ------------------------------------------------------------------------

void BLOCKTOWER::mg1UpdatePlayers() {
    // A false result ends the pass, so the players after p skip their state step for this tick.
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (!mg1UpdatePlayer(p)) return;
}

void BLOCKTOWER::mg1Jump(ACTOR* a) {
    a->actSetAnimation(MG1_ANIM_JUMP);
    setState(a, MG1_PLAYER_JUMP);
}

bool BLOCKTOWER::mg1UpdatePlayer(i32 p) {
    ACTOR* a = avatar(p);
    // The human's own keys, outside the demo; in the demo he plays as the
    // computer does.
    const bool keys = p == 0 && !session_.mgIsDemo();
    // This is false for the computer players, so the boost checks in the air apply to the human
    // alone.
    const bool boostKey = keys && game_.inpIsPressed(KEY_0);
    switch (state(a)) {
    case MG1_PLAYER_STAND:
        if (iMg1TowerState_ != MG1_TOWER_IDLE) break;
        if (keys) {
            if (game_.inpIsPressed(KEY_CONFIRM)) mg1Jump(a);
            else if (boostKey) mg1TryBoost(0);
            break;
        }
        // The chance of trying a boost is about 15 in 900 a tick, and 15 in 225 once 30000 or less
        // is left. The pass ends even if the boost is refused.
        if (sysRandom(0, session_.iMgTimeLeft_ > 30000 ? 900 : 225) < 15) {
            mg1TryBoost(p);
            return false;
        }
        if (mg1CpuWantsJump(p)) mg1Jump(a);
        break;
    case MG1_PLAYER_JUMP:
        if (boostKey) {
            mg1TryBoost(0);
            return false;
        }
        if (a->actIsAnimationFinished()) {
            // The jump's last step is drawn at its rise: the avatar now
            // stands at the top.
            setState(a, MG1_PLAYER_FALL);
            a->actSetAnimation(MG1_ANIM_FALL);
            a->actMoveY(iMg1JumpRise_);
        }
        break;
    case MG1_PLAYER_FALL: {
        if (boostKey) {
            mg1TryBoost(0);
            return false;
        }
        // The height is read anew each tick because the tower's state can change during the fall.
        const i32 landY = mg1LandingY();
        // The landing plays within the fall state, so the player can neither jump again nor be
        // knocked off until it ends.
        if (a->actGetAnimation() == MG1_ANIM_LAND) {
            if (a->actIsAnimationFinished()) {
                a->actSetY(landY);
                a->actSetAnimation(MG1_ANIM_STAND);
                setState(a, MG1_PLAYER_STAND);
            }
        } else if (a->actGetY() < landY) {
            a->actMoveY(kFallStep);
        } else {
            // Steps of 14 can overshoot: from 190 the player reaches 204 and is set back to a
            // landing height of 200 one tick later.
            a->actSetY(landY);
            a->actSetAnimation(MG1_ANIM_LAND);
        }
        break;
    }
    case MG1_PLAYER_KNOCKED:
        // The player stays in the knocked state, and so holds back the tower's rise, until he is
        // two frame widths past the left edge.
        if (a->actGetX() + 2 * a->actGetFrameWidth() < 0) {
            setState(a, MG1_PLAYER_OUT);
            a->actSetAnimation(-1);
            session_.mgPlaceLast(p);
            if (!session_.mgIsDemo()) ++iMg1OutCount_;
        } else {
            a->actMoveX(kTopSpeed);
        }
        break;
    case MG1_PLAYER_FLOAT:
        a->actAddProperty(MG1_PROP_FLOAT_TICKS, 1);
        if (a->actGetProperty(MG1_PROP_FLOAT_TICKS) <= kFloatTicks) {
            // The float climbs 5 px a tick, stops at its highest y and stays there until the 150
            // ticks are used up.
            if (a->actGetY() - kFloatStep >= iMg1FloatTopY_) a->actMoveY(-kFloatStep);
            else a->actSetY(iMg1FloatTopY_);
        } else {
            // The counter is cleared for the next float, and the player comes down through the
            // normal fall and landing.
            a->actSetProperty(MG1_PROP_FLOAT_TICKS, 0);
            setState(a, MG1_PLAYER_FALL);
            a->actSetAnimation(MG1_ANIM_FALL);
            session_.mgClearBoost(p);
        }
        break;
    default: break; // MG1_PLAYER_OUT
    }
    return true;
}

bool BLOCKTOWER::mg1TryBoost(i32 p) {
    ACTOR* a = avatar(p);
    if (session_.mgIsDemo()) return false;
    const i32 most = p == 0 ? 1000 : 1;
    if (a->actGetProperty(MG1_PROP_BOOSTS) >= most || state(a) == MG1_PLAYER_FLOAT) return false;
    // The cookie is asked for last, so a player who is at his limit or already floating does not
    // spend one.
    if (!session_.mgUsePCookie(p)) return false;
    a->actAddProperty(MG1_PROP_BOOSTS, 1);
    setState(a, MG1_PLAYER_FLOAT);
    a->actSetAnimation(MG1_ANIM_FLOAT);
    return true;
}

bool BLOCKTOWER::mg1CpuWantsJump(i32 p) {
    // In the demo player 0 answers every charge and ignores feints.
    if (session_.mgIsDemo() && p == 0) return iMg1PusherState_ == MG1_PUSHER_CHARGE;
    // The roll is repeated each tick while the player stands on a settled tower, so the chances
    // add up. Of 11 values, idle jumps on 1, a feint on 4 and a charge on 5, or on 3 once the time
    // is below 0.
    const i32 r = sysRandom(0, 10);
    switch (iMg1PusherState_) {
    case MG1_PUSHER_IDLE: return r > 9;
    case MG1_PUSHER_FEINT: return r > 6;
    case MG1_PUSHER_CHARGE: return session_.iMgTimeLeft_ >= 0 ? r > 5 : r > 7;
    default: return false;
    }
}
