// Minigame 5, pump burst: the turns, the pumps, the pass walk, the burst and
// the places, and the drawing.
#include "minigames/session/session.h"
#include "minigames/pump_burst/pump_burst.h"

#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <cstdlib>

namespace {

constexpr i32 kBank = 22;        // balloon, hose, pump, floor
constexpr i32 kPicture = 21;
constexpr i32 kHumanBank = BANK_MG_CHARS;
constexpr i32 kCpuBank = BANK_MG_CHARS_OTHERS;
constexpr i32 kDigitBank = HUD_DIGIT_BANK;   // the turn counter's digits

// Animations of bank 22.
constexpr i32 kAnimBurst = 10;
constexpr i32 kAnimStrokeRest = 11;
constexpr i32 kAnimPumpRest = 13;
constexpr i32 kAnimPumping = 14;
constexpr i32 kAnimTile = 15;
constexpr i32 kAnimLargest = 8;  // the balloon at size 4

// Animations of the avatars.
constexpr i32 kAnimRest = 3;
constexpr i32 kAnimWalkUp = 4;
constexpr i32 kAnimWalkDown = 5;
constexpr i32 kAnimWalkLeft = 6;
constexpr i32 kAnimWalkRight = 7;
constexpr i32 kAnimPumpingPlayer = 17;
constexpr i32 kAnimPassHigh = 18;
constexpr i32 kAnimRestHigh = 19;
constexpr i32 kAnimQueueWidth = 0; // of bank 10: the spacing of the queue

// The turn counter: the pumps of this turn, a slash, the three allowed.
constexpr i32 kAnimSlash = 9;
constexpr i32 kTurnMaxPumps = 3;

constexpr i32 kSoundPump = 0x400C;
constexpr i32 kSoundPumpHigh = 0x4020;
constexpr i32 kSoundBurst = SOUND_POP;

constexpr i32 kWalkStep = 10 * 1024; // raw units a tick
constexpr i32 kHighLevel = 3;        // poses change from this level on

// The +3 keeps a negative input in range, because C++ keeps the sign in a remainder: for the place
// before player 0, -1 % 3 is -1, then 2, and the second % 3 leaves 2. Plain inputs are unchanged
// and 3 becomes 0.
i32 wrap3(i32 p) { return (p % 3 + 3) % 3; }

// Moves v toward t by at most step.
i32 stepToward(i32 v, i32 t, i32 step) {
    // The remaining distance caps the step, so a walker lands exactly on its target instead of
    // swinging around it: from 0 to 7 with a step of 10 gives 7.
    if (v < t) return v + (t - v < step ? t - v : step);
    return v - (v - t < step ? v - t : step);
}

} // namespace

// Takes off one band of 200 at a time, and a band's upper edge still belongs to it: 200 gives 0,
// 201 gives 1, 801 and above give 4. That differs from mg5Level, where 200 is already level 1, so
// the two must not be swapped for each other.
i32 PUMPBURST::mg5MeterSize(i32 meter) {
    i32 size = 0;
    while (meter > 200 && size < 4) {
        meter -= 200;
        ++size;
    }
    return size;
}

// --- the contract ------------------------------------------------------------------

void PUMPBURST::create() { session_.mgRegisterBank(kBank, kPicture); }

// Creates the actors only; their poses, positions and the game's counters come from reset, which
// has to run before the first update. Player 0 is the human and gets a different kind and bank
// from the others, and update later picks the decision method by that kind.
void PUMPBURST::load() {
    mg5CheckData();
    session_.mgMakeBackImage(game_.iScreenW_, game_.iScreenH_);
    pMg5Stroke_ = gameNew<ACTOR>(ACTOR_KIND_MG5_METER, kBank);
    pMg5Pump_ = gameNew<ACTOR>(ACTOR_KIND_MG5_METER, kBank);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        session_.papMgAvatars_[p] = p == 0 ? gameNew<ACTOR>(ACTOR_KIND_MG5_HUMAN, kHumanBank)
                                        : gameNew<ACTOR>(ACTOR_KIND_MG5_CPU, kCpuBank);
        avatar(p)->actAllocProperties(MG5_PROP_COUNT);
    }
    pMg5Meter_ = gameNew<ACTOR>(ACTOR_KIND_MG5_METER, kBank);
}

void PUMPBURST::mg5CheckData() const {
    struct WAIT {
        i32 bank, anim;
    };
    // Lists the animations that are passed to mg5WaitOver: the balloon's five growing clips, the
    // burst, the hose's stroke and the high pass pose of both avatar banks. A new wait on another
    // animation needs an entry here to be reported.
    static constexpr WAIT kWaits[] = {{kBank, 1},  {kBank, 3},  {kBank, 5},        {kBank, 7},          {kBank, 9},
                                      {kBank, 10}, {kBank, 12}, {kHumanBank, 18}, {kCpuBank, kAnimPassHigh}};
    for (const WAIT& w : kWaits) {
        const SPRITEBANK* bank = game_.gameGetBank(w.bank);
        if (!bank || !bank->sprAnimEnds(w.anim))
            sysDebugPrint("Pump burst: animation %d of bank %d never ends; it is not waited for", w.anim, w.bank);
    }
}

// A looping animation never reports that it finished, so waiting on it would stall the turn. A
// missing bank counts as over for the same reason.
bool PUMPBURST::mg5WaitOver(const ACTOR* a) {
    if (a->actIsAnimationFinished()) return true;
    const SPRITEBANK* bank = a->actGetBank();
    return !bank || !bank->sprAnimEnds(a->actGetAnimation());
}

void PUMPBURST::reset() {
    pMg5Stroke_->actSetAnimation(kAnimStrokeRest);
    pMg5Pump_->actSetAnimation(kAnimPumpRest);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        if (p > 0) a->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
        a->actAllocProperties(MG5_PROP_COUNT);
        a->actSetAnimation(kAnimRest);
    }
    pMg5Meter_->actSetAnimation(0);
    // Must come before mg5Layout, which places the queue starting from iMgTurnPlayer_; otherwise
    // the avatars would line up behind whoever was in turn when the last game stopped.
    mg5StartGame();
    mg5Layout();
}

void PUMPBURST::mg5StartGame() {
    // The random divisor decides how many pumps the balloon takes. With 27 the step is 37: 27
    // pumps reach 999, just short of full, and the 28th bursts it at 1036. The integer division
    // rounds down, so the count can be one more than the divisor.
    iMgPumpStep_ = MG5_METER_FULL / (27 + sysRandom(0, 8));
    iMg5Meter_ = 0;
    iMgTurnPlayer_ = 0;
    iMg5TurnPumps_ = 0;
    iMg5State_ = MG5_STATE_DECIDE;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) avatar(p)->actSetProperty(MG5_PROP_PUMPS, 0);
}

// Works out every position from the screen size and the sprite sizes, so nothing here is fixed to
// one resolution. It also puts the avatars back in their queue places and clears their walk
// progress.
void PUMPBURST::mg5Layout() {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    const SPRITEBANK* bank = game_.gameGetBank(kBank);
    i32 hmax = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (const SPRITEBANK* b = avatar(p)->actGetBank()) {
            const i32 ah = b->sprGetStepHeight(kAnimRest, 0);
            if (ah > hmax) hmax = ah;
        }
    iMg5MeterMaxH_ = bank->sprGetStepHeight(kAnimLargest, bank->sprGetStepCount(kAnimLargest) - 1);
    const i32 sw = bank->sprGetStepWidth(kAnimStrokeRest, 0), sh = bank->sprGetStepHeight(kAnimStrokeRest, 0);
    // Centres the hose together with the upper half of the largest balloon, then moves down by
    // that half to reach the shared anchor. For a height of 320, a hose of 40 and a balloon of
    // 120: (320 - 40 - 60) / 2 + 60 = 170.
    const i32 mx = w / 2, my = (h - sh - iMg5MeterMaxH_ / 2) / 2 + iMg5MeterMaxH_ / 2;
    pMg5Meter_->actSetPos(mx, my);
    pMg5Stroke_->actSetPos(mx, my);
    const i32 px = mx + sw / 2, py = my + sh;
    pMg5Pump_->actSetPos(px, py);

    const SPRITEBANK* cpu = game_.gameGetBank(kCpuBank);
    const i32 a = cpu ? cpu->sprGetStepWidth(kAnimQueueWidth, 0) : 0;
    const i32 m = a / 2 + bank->sprGetStepWidth(kAnimPumpRest, 0) / 2 - 3;
    // The gap behind the pumping player is two queue widths, the next gap one. With px - m = 100
    // and a = 20 the places are 100, 60 and 40.
    const i32 placeX[3] = {px - m, px - m - 2 * a, px - m - 3 * a};
    for (i32 k = 0; k < PLAYER_COUNT; ++k) {
        ACTOR* av = avatar(wrap3(iMgTurnPlayer_ + k));
        av->actSetPos(placeX[k], py);
        av->actSetProperty(MG5_PROP_WALKED, 0);
    }
    // The passing player steps down by a quarter of the tallest avatar, walks left below the
    // queue, then steps up into the last place. Each leg changes one axis only, which suits
    // mg5StepWalk, as it moves along one axis at a time.
    paMg5PathX_ = {placeX[0], placeX[2], placeX[2]};
    paMg5PathY_ = {py + hmax / 4, py + hmax / 4, py};
    mg5DrawBackground();
}

void PUMPBURST::mg5DrawBackground() {
    CANVAS* canvas = session_.pMgBackCanvas_;
    SPRITEBANK* tiles = game_.gameGetBank(kBank);
    if (!canvas || !tiles) return;
    const i32 tw = tiles->sprGetStepWidth(kAnimTile, 0), th = tiles->sprGetStepHeight(kAnimTile, 0);
    // A zero size would also keep the loops below from ever advancing.
    if (tw <= 0 || th <= 0) {
        // A tile without a size cannot be tiled: it is drawn once.
        sysDebugPrint("Pump burst: the floor tile is %dx%d, drawn once", tw, th);
        tiles->sprDrawStep(canvas, kAnimTile, 0, 0, 0, 0);
        return;
    }
    for (i32 x = 0; x < game_.iScreenW_; x += tw)
        for (i32 y = 0; y < game_.iScreenH_; y += th) tiles->sprDrawStep(canvas, kAnimTile, 0, x, y, 0);
}

// --- one tick ----------------------------------------------------------------------

void PUMPBURST::update(i32) {
    if (session_.mgIsResultsPhase()) return;
    pMg5Stroke_->actUpdate();
    pMg5Pump_->actUpdate();
    pMg5Meter_->actUpdate();
    for (i32 p = 0; p < PLAYER_COUNT; ++p) avatar(p)->actUpdate();
    // Runs before the state switch, so a finished pumping or passing pose is already replaced when
    // the states look at the avatar's animation.
    if (turnAvatar()->actIsAnimationFinished()) mg5IdlePose(iMgTurnPlayer_);
    switch (iMg5State_) {
    case MG5_STATE_DECIDE: {
        const i32 kind = turnAvatar()->actGetKind();
        // A result of -1 means no order this tick. mg5HumanDecide may have changed the state to
        // the pass itself, so the state is only set here for a positive order.
        const i32 n = kind == ACTOR_KIND_MG5_HUMAN ? mg5HumanDecide() : kind == ACTOR_KIND_MG5_CPU ? mg5CpuDecide() : -1;
        if (n > 0) {
            iMg5PumpsLeft_ = n;
            mg5SetState(MG5_STATE_PUMP);
            iMg5PumpStage_ = 0;
            mg5PumpSound();
        }
        break;
    }
    case MG5_STATE_PUMP: mg5UpdatePump(); break;
    case MG5_STATE_PASS:
        // The walk waits until the pass pose is gone, since the first step would overwrite it. A
        // clip that ended was already replaced above, so this wait mainly lets a looping one
        // through.
        if (turnAvatar()->actGetAnimation() == kAnimPassHigh) {
            if (mg5WaitOver(turnAvatar())) mg5IdlePose(iMgTurnPlayer_);
        } else if (mg5StepWalk()) {
            mg5SetState(MG5_STATE_DECIDE);
        }
        break;
    case MG5_STATE_BURST:
        if (mg5WaitOver(pMg5Meter_.get())) mg5FinishBurst();
        break;
    default: break;
    }
}

// One pump takes two stages. In stage 0 the hose runs its stroke; when that ends, the balloon's
// growing clip starts and mg5CountPump moves on to stage 1. The meter itself changes only after
// the growing clip, so the shown size and the level stay old until then.
void PUMPBURST::mg5UpdatePump() {
    if (iMg5PumpStage_ == 0) {
        if (!mg5IsStrokeAnim(pMg5Stroke_->actGetAnimation())) {
            pMg5Stroke_->actSetAnimation(pMg5Stroke_->actGetAnimation() + 1);
            pMg5Pump_->actSetAnimation(kAnimPumping);
            turnAvatar()->actSetAnimation(kAnimPumpingPlayer);
        }
        if (pMg5Pump_->actIsAnimationFinished()) pMg5Pump_->actSetAnimation(kAnimPumpRest);
        if (mg5IsStrokeAnim(pMg5Stroke_->actGetAnimation()) && mg5WaitOver(pMg5Stroke_.get())) {
            pMg5Stroke_->actSetAnimation(pMg5Stroke_->actGetAnimation() - 1);
            // The balloon rests on an even animation, and the odd one after it is its growth: size
            // 2 rests on 4 and grows on 5.
            pMg5Meter_->actSetAnimation(pMg5Meter_->actGetAnimation() + 1);
            mg5CountPump();
        }
        return;
    }
    if (!mg5WaitOver(pMg5Meter_.get())) return;
    mg5ApplyPump();
    pMg5Meter_->actSetAnimation(2 * mg5MeterSize(iMg5Meter_));
    --iMg5PumpsLeft_;
    // A burst cuts the order short: with two pumps left and the meter full, the remaining pumps
    // are dropped.
    if (iMg5PumpsLeft_ > 0 && iMg5Meter_ < MG5_METER_FULL) {
        iMg5PumpStage_ = 0;
        mg5PumpSound();
    } else if (iMg5Meter_ >= MG5_METER_FULL) {
        pMg5Meter_->actSetAnimation(kAnimBurst);
        mg5SetState(MG5_STATE_BURST);
        session_.bMgDecided_ = 1;
        game_.sndPlayAndVibrate(kSoundBurst, SOUND_ONCE, 600);
    } else {
        const bool cpu = turnAvatar()->actGetKind() == ACTOR_KIND_MG5_CPU;
        const bool humanDone =
            turnAvatar()->actGetKind() == ACTOR_KIND_MG5_HUMAN && iMg5TurnPumps_ == kTurnMaxPumps;
        // A computer player's turn ends with its single order. The human orders one pump at a time
        // and returns to deciding until the third pump, which passes by itself; in the demo the
        // order of two ends the turn.
        mg5SetState(cpu || humanDone || session_.mgIsDemo() ? MG5_STATE_PASS : MG5_STATE_DECIDE);
    }
}

void PUMPBURST::mg5CountPump() {
    iMg5PumpStage_ = 1;
    turnAvatar()->actAddProperty(MG5_PROP_PUMPS, 1);
    ++iMg5TurnPumps_;
}

// The pump was counted earlier by mg5CountPump, so one taken back still counts for the player's
// total and for the turn. With a step of 37, a boosted pump at 999 goes to 1036 and back to 999.
void PUMPBURST::mg5ApplyPump() {
    iMg5Meter_ += iMgPumpStep_;
    // A boost takes back the pump that would burst the balloon.
    if (iMg5Meter_ >= MG5_METER_FULL && session_.mgIsBoosted(iMgTurnPlayer_)) iMg5Meter_ -= iMgPumpStep_;
}

void PUMPBURST::mg5PumpSound() {
    // The meter does not yet include the pump being started, so the higher sound begins with the
    // first pump made from 800 on.
    const bool high = mg5Level() == 4;
    game_.sndPlay(high ? kSoundPumpHigh : kSoundPump, SOUND_ONCE);
    session_.mgVibrate(iMgTurnPlayer_, high ? 450 : 300);
}

// --- orders ------------------------------------------------------------------------

i32 PUMPBURST::mg5HumanDecide() {
    if (session_.mgIsDemo()) return 2;
    if (game_.inpIsPressed(KEY_CONFIRM)) return 1;
    // A turn needs at least one pump before it can be passed. Confirm is tested first and wins if
    // both keys are pressed in the same tick.
    if (game_.inpIsPressed(KEY_DOWN) && iMg5TurnPumps_ > 0) {
        mg5SetState(MG5_STATE_PASS);
        return -1;
    }
    if (game_.inpIsPressed(KEY_0)) mg5TryBoost(0);
    return -1;
}

i32 PUMPBURST::mg5CpuDecide() {
    switch (mg5Level()) {
    case 4:
        // At level 4, from 800 on, a boost is tried half the time. If it is granted, three pumps
        // cannot burst the balloon, so the full order is given; if not, the order is only one or
        // two.
        if (sysRandom(0, 1) == 0 && mg5TryBoost(iMgTurnPlayer_)) return 3;
        return sysRandom(1, 2);
    case 3: return sysRandom(2, 3);
    default: return 3;
    }
}

bool PUMPBURST::mg5TryBoost(i32 p) {
    if (!session_.mgUsePCookie(p)) return false;
    mg5IdlePose(p);
    return true;
}

// --- poses and the pass walk -------------------------------------------------------

void PUMPBURST::mg5PassPose(i32 p) { avatar(p)->actSetAnimation(mg5Level() >= kHighLevel ? kAnimPassHigh : kAnimRest); }

// From level 3, a meter of 600, a player rests in the high pose, unless a boost protects it.
void PUMPBURST::mg5IdlePose(i32 p) {
    avatar(p)->actSetAnimation(mg5Level() >= kHighLevel && !session_.mgIsBoosted(p) ? kAnimRestHigh : kAnimRest);
}

void PUMPBURST::mg5SetState(i32 state) {
    iMg5State_ = state;
    if (state != MG5_STATE_PASS) return;
    // A boosted player skips the pass pose and walks at once. This relies on the boost still being
    // set here; mg5StepWalk clears it only when the walk is over.
    if (!session_.mgIsBoosted(iMgTurnPlayer_)) mg5PassPose(iMgTurnPlayer_);
    mg5StartWalk();
}

void PUMPBURST::mg5StartWalk() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        a->actSetProperty(MG5_PROP_WALKED, 0);
        const bool inTurn = p == iMgTurnPlayer_;
        // Each waiting player takes the place of the one before it in the ring. The places are
        // read before anyone moves, so this must be done for all three before the first
        // mg5StepWalk.
        const ACTOR* ahead = avatar(wrap3(p - 1));
        a->actSetProperty(MG5_PROP_TARGET_X, inTurn ? paMg5PathX_[0] : ahead->actGetX());
        a->actSetProperty(MG5_PROP_TARGET_Y, inTurn ? paMg5PathY_[0] : ahead->actGetY());
    }
}

bool PUMPBURST::mg5StepWalk() {
    i32 done = 0;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* a = avatar(p);
        const bool inTurn = p == iMgTurnPlayer_;
        const i32 walked = a->actGetProperty(MG5_PROP_WALKED);
        // The player in turn has three waypoints to reach, the others one. Arrivals are counted on
        // the tick after they happen, so the walk ends one tick after the last avatar has stopped.
        if (walked >= (inTurn ? 3 : 1)) {
            ++done;
            continue;
        }
        const i32 tx = a->actGetProperty(MG5_PROP_TARGET_X) * 1024, ty = a->actGetProperty(MG5_PROP_TARGET_Y) * 1024;
        // Close enough on both axes, the avatar snaps to the waypoint. With 25 pixels to go it
        // stands 15 and then 5 away, and snaps on the third tick.
        if (std::abs(a->actGetXRaw() - tx) <= kWalkStep && std::abs(a->actGetYRaw() - ty) <= kWalkStep) {
            a->actSetPosRaw(tx, ty);
            a->actAddProperty(MG5_PROP_WALKED, 1);
            const i32 next = walked + 1;
            if (inTurn && next < 3) {
                a->actSetProperty(MG5_PROP_TARGET_X, paMg5PathX_[size_t(next)]);
                a->actSetProperty(MG5_PROP_TARGET_Y, paMg5PathY_[size_t(next)]);
            }
        }
        // Toward the target this tick began with, one axis at a time; a
        // step never passes it.
        const i32 x = a->actGetXRaw(), y = a->actGetYRaw();
        if (x != tx) {
            a->actSetXRaw(stepToward(x, tx, kWalkStep));
            a->actSetAnimation(x < tx ? kAnimWalkRight : kAnimWalkLeft);
        } else if (y != ty) {
            a->actSetYRaw(stepToward(y, ty, kWalkStep));
            a->actSetAnimation(y < ty ? kAnimWalkDown : kAnimWalkUp);
        } else if (p == wrap3(iMgTurnPlayer_ + 1)) {
            // The player about to pump takes the pose that fits the balloon's level; the others
            // stand in the plain one.
            mg5IdlePose(p);
        } else {
            a->actSetAnimation(kAnimRest);
        }
    }
    if (done < 3) return false;
    // Has to precede the change of player, or the boost of the next player would be cleared
    // instead.
    session_.mgClearBoost(iMgTurnPlayer_);
    iMgTurnPlayer_ = wrap3(iMgTurnPlayer_ + 1);
    iMg5TurnPumps_ = 0;
    return true;
}

// --- the burst ---------------------------------------------------------------------

void PUMPBURST::mg5FinishBurst() {
    // The demo plays on until the session's own clock ends it.
    if (session_.mgIsDemo()) return;
    const i32 burster = iMgTurnPlayer_;
    const i32 a = wrap3(burster - 1), b = wrap3(burster + 1);
    const i32 pa = avatar(a)->actGetProperty(MG5_PROP_PUMPS), pb = avatar(b)->actGetProperty(MG5_PROP_PUMPS);
    // More pumps take first place. On a tie the human wins if among the two; if the human burst
    // the balloon, a is player 2 and comes first. With player 1 bursting, 8 pumps for player 0
    // against 11 for player 2 puts player 2 first.
    const bool bFirst = pa < pb || (pa == pb && b == 0);
    session_.mgFinishRanked(bFirst ? b : a, bFirst ? a : b, burster);
}

// --- drawing -----------------------------------------------------------------------

void PUMPBURST::render(CANVAS* canvas) {
    game_.mgClipFullScreen(canvas);
    if (session_.pMgBackImage_) canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_LEFT | DRAW_TOP);
    pMg5Stroke_->actDraw(canvas);
    pMg5Pump_->actDraw(canvas);
    pMg5Meter_->actDraw(canvas);
    if (session_.mgIsResultsPhase() || session_.mgIsAchievementsPhase()) return;
    // Gives an order by height on the screen, so the player passing below the queue is drawn in
    // the right depth against the others.
    session_.mgSortAvatarsByY();
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        const i32 p = session_.paMgDrawOrder_[i];
        ACTOR* a = avatar(p);
        // A computer player pumps with its hands on the handle.
        const bool nudge = p > 0 && a->actGetAnimation() == kAnimPumpingPlayer;
        if (nudge) a->actMoveX(3);
        session_.mgDrawAvatar(canvas, p);
        // The shift is for drawing only; left in place, it would add 3 pixels every frame and move
        // the queue place the next player walks to.
        if (nudge) a->actMoveX(-3);
    }
    if (SPRITEBANK* digits = game_.gameGetBank(kDigitBank)) {
        const i32 g = digits->sprGetStepWidth(0, 0);
        // Three glyphs end at the right edge: for a width of 240 and a glyph of 10 they are drawn
        // at 214, 224 and 234. The pump count serves directly as the digit's animation number,
        // which works because a turn has at most three pumps.
        const i32 x0 = game_.iScreenW_ - 3 * g + g / 2 - 1, y = pMg5Meter_->actGetY();
        digits->sprDrawStep(canvas, iMg5TurnPumps_, 0, x0, y, 0);
        digits->sprDrawStep(canvas, kAnimSlash, 0, x0 + g, y, 0);
        digits->sprDrawStep(canvas, kTurnMaxPumps, 0, x0 + 2 * g, y, 0);
    }
    mg5DrawPanels(canvas);
}

void PUMPBURST::mg5DrawPanels(CANVAS* canvas) {
    const i32 pumps[3] = {avatar(0)->actGetProperty(MG5_PROP_PUMPS), avatar(1)->actGetProperty(MG5_PROP_PUMPS),
                          avatar(2)->actGetProperty(MG5_PROP_PUMPS)};
    game_.hudDrawPlayerPanels(canvas, pumps);
}

void PUMPBURST::free() {
    session_.pMgBackImage_.reset();
    // This plain pointer is cleared along with the image, so mg5DrawBackground's null check holds
    // until load makes a new one. The avatars belong to the session and are not released here.
    session_.pMgBackCanvas_ = nullptr;
    pMg5Stroke_.reset();
    pMg5Pump_.reset();
    pMg5Meter_.reset();
}
