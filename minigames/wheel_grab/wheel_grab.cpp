// Minigame 3, wheel grab: the wheel, its symbols, the players' grabs and
// boosts, and the drawing.
#include "minigames/session/session.h"
#include "minigames/wheel_grab/wheel_grab.h"
#include "minigames/session/helpers.h"

#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <cstdlib>

// --- symbols -----------------------------------------------------------------------

i32 WHEELGRAB::mg3OwnSymbol(i32 player) const {
    // A character outside the table counts as character 0, which keeps the result within the own
    // symbols.
    const i32 c = game_.g_aCharacters[player];
    return MG3_SYMBOL_OWN_BASE + (c >= 0 && c < CHARACTER_COUNT ? c : 0);
}

// During a boost the booster's own symbol takes the place of the bad one. That one swap makes
// these slots good for the booster and leaves them bad for the other two.
i32 WHEELGRAB::mg3SpecialSymbol() const {
    return iMg3BoostPlayer_ >= 0 ? mg3OwnSymbol(iMg3BoostPlayer_) : MG3_SYMBOL_BAD;
}

// Another player's own symbol is as bad as the bad symbol itself. Were two players to share a
// character, their symbol would be bad for both, since mg3Grab tests this before mg3IsGoodFor.
bool WHEELGRAB::mg3IsBadFor(i32 symbol, i32 player) const {
    if (symbol == MG3_SYMBOL_BAD) return true;
    for (i32 other = 0; other < PLAYER_COUNT; ++other)
        if (other != player && symbol == mg3OwnSymbol(other)) return true;
    return false;
}

bool WHEELGRAB::mg3IsGoodFor(i32 symbol, i32 player) const {
    return (symbol >= 6 && symbol <= 9) || symbol == mg3OwnSymbol(player);
}

// --- the wheel ----------------------------------------------------------------------

i32 WHEELGRAB::mg3SlotAngle(i32 slot) const {
    // Both parts stay within 0 .. 360, so one subtraction is enough: a slot at 270 on a wheel
    // turned by 100 gives 370, then 10. A sum of exactly 360 is left as it is.
    i32 a = paMg3SlotAngles_[size_t(slot)] + iMg3WheelAngle_;
    if (a > 360) a -= 360;
    return a;
}

void WHEELGRAB::mg3PlaceSymbols() {
    for (i32 i = 0; i < MG3_SLOTS; ++i) {
        const i32 a = mg3SlotAngle(i);
        // The shift by 10 takes out the 1024 scale of the sine and cosine. Symbols run on an
        // ellipse 40 pixels inside the wheel's half sizes, and y is subtracted because screen y
        // grows downwards.
        paMg3SlotX_[size_t(i)] = iMg3WheelX_ + ((sysCos(a) * (iMg3HalfW_ - 40)) >> 10);
        paMg3SlotY_[size_t(i)] = iMg3WheelY_ - ((sysSin(a) * (iMg3HalfH_ - 40)) >> 10);
        if (ACTOR* actor = papMg3SymbolActors_[size_t(i)].get())
            actor->actSetPos(paMg3SlotX_[size_t(i)], paMg3SlotY_[size_t(i)]);
    }
}

// Players stand 30 pixels outside the wheel. The angle is also kept as a property, since
// mg3UpdatePlayer needs it to find the slot in front.
void WHEELGRAB::mg3PlacePlayer(ACTOR* avatar, i32 angle) {
    avatar->actSetPos(iMg3WheelX_ + ((sysCos(angle) * (iMg3HalfW_ + 30)) >> 10),
                      iMg3WheelY_ - ((sysSin(angle) * (iMg3HalfH_ + 30)) >> 10));
    avatar->actSetProperty(MG3_PROP_ANGLE, angle);
}

// Returns the first slot less than MG3_FRONT_DEGREES away, or -1 for a gap. The difference is not
// wrapped: 355 and 5 count as 350 apart, so a player angle has to keep clear of the 0 / 360 seam.
i32 WHEELGRAB::mg3FindSymbolInFront(i32 angle) const {
    for (i32 i = 0; i < MG3_SLOTS; ++i)
        if (std::abs(mg3SlotAngle(i) - angle) < MG3_FRONT_DEGREES) return i;
    return -1;
}

// Each state's starting values are set here, so a change of state must go through this method and
// not through iMg3WheelState_ alone.
void WHEELGRAB::mg3SetWheelState(i32 state) {
    iMg3WheelState_ = state;
    switch (state) {
    case MG3_WHEEL_SLIDE_IN:
        iMg3WheelAngle_ = 0;
        iMg3SpinSpeed_ = 0;
        // Drawing subtracts this offset from y, so the symbols start a full screen height above
        // their places and come down. The refill happens at that point, out of view.
        iMg3SlideOffset_ = game_.iScreenH_;
        mg3RefillSymbols();
        break;
    case MG3_WHEEL_SPIN:
        iMg3SlideOffset_ = 0;
        iMg3SpinSpeed_ = 0;
        iMg3SpinRamp_ = MG3_RAMP_UP;
        bMg3Backward_ = sysRandom(0, 1) > 0 ? 1 : 0;
        break;
    // The slide offset is kept, so the wheel leaves from wherever it is, even when it was still
    // sliding in.
    case MG3_WHEEL_SLIDE_OUT: iMg3SpinSpeed_ = 0; break;
    default: break;
    }
}

void WHEELGRAB::mg3RefillSymbols() {
    const i32 special = mg3SpecialSymbol();
    for (i32 i = 0; i < MG3_SLOTS; ++i) {
        i32 v = sysRandom(4, 9);
        if (sysRandom(1, 7) < 2) v = special;
        // A bad symbol that was rolled directly also becomes the special one, so no plain bad
        // symbol gets on the wheel while a boost runs.
        if (v == MG3_SYMBOL_BAD) v = special;
        paMg3Symbols_[size_t(i)] = v;
        // The marker goes to the special slots. The others are reset, which also ends a burst left
        // over from the last wheel.
        if (ACTOR* actor = papMg3SymbolActors_[size_t(i)].get())
            actor->actSetAnimation(v == special ? i32(MG3_ANIM_MARKER) : i32(ACTOR_ANIM_NONE));
    }
    mg3PlaceSymbols();
}

// From a standstill the speed goes 2, 4, 6, 8 and then stays fast. Slowing from 8 goes 6, 4, 2,
// and the next step to 0 is put back to 2, so a wheel that has started never stops while it spins.
void WHEELGRAB::mg3UpdateSpinRamp() {
    switch (iMg3SpinRamp_) {
    case MG3_RAMP_UP:
        iMg3SpinSpeed_ += 2;
        if (iMg3SpinSpeed_ >= 8) {
            iMg3SpinSpeed_ = 8;
            iMg3SpinRamp_ = MG3_RAMP_FAST;
        }
        break;
    case MG3_RAMP_DOWN:
        iMg3SpinSpeed_ -= 2;
        if (iMg3SpinSpeed_ < 2) {
            iMg3SpinSpeed_ = 2;
            iMg3SpinRamp_ = MG3_RAMP_SLOW;
        }
        break;
    case MG3_RAMP_FAST:
        // One roll per update decides when a steady speed ends. The slow speed has the lower
        // threshold, so it tends to end sooner than the fast one.
        if (sysRandom(0, 100) > 90) iMg3SpinRamp_ = MG3_RAMP_DOWN;
        break;
    case MG3_RAMP_SLOW:
        if (sysRandom(0, 100) > 60) iMg3SpinRamp_ = MG3_RAMP_UP;
        break;
    default: break;
    }
}

void WHEELGRAB::mg3UpdateWheel() {
    switch (iMg3WheelState_) {
    case MG3_WHEEL_SLIDE_IN:
        iMg3SlideOffset_ -= MG3_SLIDE_STEP;
        // The test is for below 0, so an offset of exactly 0 takes one more update before the spin
        // starts.
        if (iMg3SlideOffset_ < 0) {
            iMg3SlideOffset_ = 0;
            mg3SetWheelState(MG3_WHEEL_SPIN);
        }
        break;
    case MG3_WHEEL_SPIN:
        mg3UpdateSpinRamp();
        if (iMg3SpinSpeed_ != 0) {
            if (bMg3Backward_) {
                iMg3WheelAngle_ -= iMg3SpinSpeed_;
                // Keeps the angle in the range mg3SlotAngle relies on: 3 - 8 = -5 becomes 355.
                if (iMg3WheelAngle_ < 0) iMg3WheelAngle_ += 360;
            } else {
                iMg3WheelAngle_ += iMg3SpinSpeed_;
                if (iMg3WheelAngle_ > 360) iMg3WheelAngle_ -= 360;
            }
        }
        mg3PlaceSymbols();
        // This flag opens the wheel for grabs. It is set by a spinning update, not by the state
        // change, so after a bad grab the players still to be updated in the same pass can grab
        // too.
        bMg3Spinning_ = 1;
        break;
    case MG3_WHEEL_SLIDE_OUT:
        iMg3SlideOffset_ += MG3_SLIDE_STEP;
        // The wheel is out of view once the offset passes the screen height, and sliding in again
        // refills it.
        if (iMg3SlideOffset_ > game_.iScreenH_) mg3SetWheelState(MG3_WHEEL_SLIDE_IN);
        bMg3Spinning_ = 0;
        break;
    default: break;
    }
}

void WHEELGRAB::mg3CheckWheel() {
    const i32 special = mg3SpecialSymbol();
    i32 specials = 0, others = 0;
    for (i32 v : paMg3Symbols_) {
        if (v == special) ++specials;
        else if (v > MG3_SYMBOL_BAD) ++others;
    }
    // A wheel needs at least one special symbol and two others. The check runs in each wheel
    // state, so a refill that lacks them is sent out again and redrawn before it has slid in.
    if (others < 2 || specials == 0) mg3SetWheelState(MG3_WHEEL_SLIDE_OUT);
}

// --- players ------------------------------------------------------------------------

ACTOR* WHEELGRAB::mg3Avatar(i32 player) const { return session_.papMgAvatars_[player].get(); }

bool WHEELGRAB::mg3StartBoost(i32 player) {
    ACTOR* avatar = mg3Avatar(player);
    if (!avatar || session_.mgIsDemo() || iMg3BoostPlayer_ == player) return false;
    // The human can boost up to 1000 times in a game, a computer player once.
    const i32 limit = player == 0 ? 1000 : 1;
    if (avatar->actGetProperty(MG3_PROP_BOOSTS) >= limit) return false;
    // This comes after the other conditions, so a refused boost does not reach the P cookies.
    if (!session_.mgUsePCookie(player)) return false;
    // A boost takes over from another player's. The old one must end before iMg3BoostPlayer_
    // changes: mg3EndBoost turns the old booster's symbols back to bad, and the loop below then
    // makes them the new booster's.
    mg3EndBoost();
    avatar->actAddProperty(MG3_PROP_BOOSTS, 1);
    iMg3BoostPlayer_ = player;
    const i32 own = mg3OwnSymbol(player);
    for (i32& v : paMg3Symbols_)
        if (v == MG3_SYMBOL_BAD) v = own;
    return true;
}

void WHEELGRAB::mg3EndBoost() {
    if (iMg3BoostPlayer_ < 0) return;
    session_.mgClearBoost(iMg3BoostPlayer_);
    const i32 own = mg3OwnSymbol(iMg3BoostPlayer_);
    for (i32& v : paMg3Symbols_)
        if (v == own) v = MG3_SYMBOL_BAD;
    // Cleared last, because the lines above still need to know whose boost it was. The tick count
    // is zeroed here for the next boost, as mg3StartBoost does not set it.
    iMg3BoostPlayer_ = -1;
    iMg3BoostTicks_ = 0;
}

void WHEELGRAB::mg3SetPlayerAnim(i32 player, i32 anim) {
    if (ACTOR* avatar = mg3Avatar(player)) avatar->actSetAnimation(anim);
}

// Grabs the symbol the caller read from the slot; the avatar must exist. Slot -1 is a grab into a
// gap, which still costs the player the time of the animation.
void WHEELGRAB::mg3Grab(i32 player, i32 slot, i32 symbol) {
    ACTOR* avatar = mg3Avatar(player);
    ACTOR* slotActor = slot >= 0 ? papMg3SymbolActors_[size_t(slot)].get() : nullptr;
    if (slot >= 0 && mg3IsBadFor(symbol, player)) {
        paMg3Symbols_[size_t(slot)] = MG3_SYMBOL_EMPTY;
        if (slotActor) slotActor->actSetAnimation(MG3_ANIM_BURST);
        // One bad grab sends the wheel away for all three players, not just for the one who made
        // it.
        mg3SetWheelState(MG3_WHEEL_SLIDE_OUT);
        avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_BAD_GRAB);
        game_.sndPlay(MG3_SOUND_BAD_GRAB, SOUND_ONCE);
        session_.mgVibrate(player, 600);
    } else if (slot >= 0 && mg3IsGoodFor(symbol, player)) {
        avatar->actAddProperty(MG3_PROP_SCORE, 1);
        paMg3Symbols_[size_t(slot)] = MG3_SYMBOL_EMPTY;
        avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_GRAB);
        // The booster's own symbol carries the marker, which has to go along with the symbol.
        if (slotActor) slotActor->actSetAnimation(ACTOR_ANIM_NONE);
        game_.sndPlay(MG3_SOUND_GRAB, SOUND_ONCE);
    } else {
        avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_GRAB);
        game_.sndPlay(MG3_SOUND_GRAB, SOUND_ONCE);
    }
    // The same animation plays for good, bad and missed grabs; the state set above decides what
    // follows when it ends.
    mg3SetPlayerAnim(player, MG3_GRAB_ANIMS[player]);
}

// One update of a player: a grab leads from ready to grab or bad grab. A grab returns to ready
// when its animation ends, while a bad grab goes through the daze first.
void WHEELGRAB::mg3UpdatePlayer(i32 i) {
    ACTOR* avatar = mg3Avatar(i);
    if (!avatar) return;
    switch (avatar->actGetProperty(MG3_PROP_STATE)) {
    case MG3_PLAYER_READY: {
        const i32 k = mg3FindSymbolInFront(avatar->actGetProperty(MG3_PROP_ANGLE));
        auto symbolAt = [this](i32 slot) { return slot >= 0 ? paMg3Symbols_[size_t(slot)] : -1; };
        i32 s = symbolAt(k);
        bool grab = false;
        // The human is driven by keys only outside the demo and while the wheel spins. Otherwise
        // it takes the computer branch, where the test of i keeps it from boosting and the spin
        // flag from grabbing, so in the demo it plays by chance.
        if (avatar->actGetKind() == ACTOR_KIND_MG3_HUMAN && !session_.mgIsDemo() && bMg3Spinning_) {
            grab = game_.inpIsPressed(KEY_CONFIRM);
            if (game_.inpIsPressed(KEY_0)) {
                mg3StartBoost(0);
                // The boost may just have turned the symbol in front from bad to the player's own,
                // so it is read again. With the old value a grab in the same update would count as
                // bad.
                s = symbolAt(k);
            }
        } else {
            if (iMg3BoostPlayer_ < 0) {
                const i32 r = sysRandom(0, 300);
                // Computer players start a boost only while nobody has one, whereas the human may
                // take over theirs.
                if (r < 1 && i != 0) {
                    mg3StartBoost(i);
                    s = symbolAt(k);
                }
            }
            if (bMg3Spinning_) {
                // The rolls are below 5 for a bad or empty slot and below 15 for the rest, about
                // three times as often. A gap in front (-1) falls under the rest, so computer
                // players miss now and then.
                if (mg3IsBadFor(s, i) || s == MG3_SYMBOL_EMPTY) grab = sysRandom(0, 50) < 5;
                else grab = sysRandom(0, 50) < 15;
            }
        }
        if (grab) mg3Grab(i, k, s);
        break;
    }
    case MG3_PLAYER_BAD_GRAB:
        if (mgAnimationDone(avatar)) {
            avatar->actSetAnimation(MG3_ANIM_DAZED);
            avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_DAZED);
            // The daze counts down by one an update. Until it is used up the player cannot grab,
            // and for the human touchIconsHidden hides the icons.
            avatar->actSetProperty(MG3_PROP_DAZE, MG3_DAZE_TICKS);
        }
        break;
    case MG3_PLAYER_GRAB:
        if (mgAnimationDone(avatar)) {
            avatar->actSetAnimation(MG3_IDLE_ANIMS[i]);
            avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        }
        break;
    case MG3_PLAYER_DAZED:
        if (avatar->actAddProperty(MG3_PROP_DAZE, -1) && avatar->actGetProperty(MG3_PROP_DAZE) <= 0) {
            avatar->actSetAnimation(MG3_IDLE_ANIMS[i]);
            avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        }
        break;
    default: break;
    }
}

void WHEELGRAB::mg3UpdatePlayers() {
    // The boost ends before the players are updated, so its symbols are bad again for this
    // update's grabs, and another player can already start one.
    if (iMg3BoostPlayer_ >= 0 && ++iMg3BoostTicks_ > MG3_BOOST_TICKS) mg3EndBoost();
    for (i32 i = 0; i < PLAYER_COUNT; ++i) mg3UpdatePlayer(i);
}

// --- the contract -----------------------------------------------------------------------

void WHEELGRAB::create() {
    // The human shares its kind with the ring throw's pieces and has no
    // update of its own: none is registered.
    session_.mgRegisterBank(MG3_BANK, MG3_PICTURE);
}

void WHEELGRAB::load() {
    iMg3BackW_ = game_.iScreenW_;
    iMg3BackH_ = game_.iScreenH_;
    session_.mgMakeBackImage(iMg3BackW_, iMg3BackH_);
    for (auto& actor : papMg3SymbolActors_) actor = gameNew<ACTOR>(ACTOR_KIND_MG3_SYMBOL, MG3_BANK);
    pMg3Hub_ = gameNew<ACTOR>(ACTOR_KIND_MG3_WHEEL_HUB, MG3_BANK);
    // The session holds the avatars, the wheel its symbol and hub actors, which is why free
    // releases only the latter. The kind given here is what mg3UpdatePlayer tells the human by.
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        const i32 kind = p == 0 ? ACTOR_KIND_MG3_HUMAN : ACTOR_KIND_MG3_CPU;
        session_.papMgAvatars_[p] = gameNew<ACTOR>(kind, game_.gamePlayerCharacterRow(p)[CHAR_BANK]);
    }
}

void WHEELGRAB::reset() {
    for (i32 i = 0; i < MG3_SLOTS; ++i) paMg3SlotAngles_[size_t(i)] = 45 * i;
    session_.iMgTimeLeft_ = MG3_TIME_MS;
    // The fill and the hub are painted into the back image once; render then draws that image and
    // not the hub.
    if (session_.pMgBackCanvas_) game_.hudFillRect(session_.pMgBackCanvas_, 0x004E6F, 0, 0, 0, iMg3BackW_, iMg3BackH_);
    iMg3WheelAngle_ = 0;
    iMg3WheelX_ = iMg3BackW_ / 2;
    iMg3WheelY_ = iMg3BackH_ - 330;
    if (pMg3Hub_) {
        pMg3Hub_->actSetAnimation(MG3_ANIM_WHEEL_RESTART);
        pMg3Hub_->actSetPos(iMg3WheelX_, iMg3WheelY_);
        pMg3Hub_->actSetAnimation(MG3_ANIM_WHEEL);
        if (session_.pMgBackCanvas_) pMg3Hub_->actDraw(session_.pMgBackCanvas_);
    }
    const SPRITEBANK* bank = game_.gameGetBank(MG3_BANK);
    // The half sizes have to be known before the players and symbols are placed, as both are
    // positioned from them.
    iMg3HalfH_ = bank ? bank->sprGetFrameHeight(0) / 2 : 0;
    iMg3HalfW_ = bank ? bank->sprGetFrameWidth(0) / 2 : 0;
    const SPRITEBANK* humanBank = game_.gameGetBank(game_.gamePlayerCharacterRow(0)[CHAR_BANK]);
    const i32 d = humanBank ? humanBank->sprGetStepHeight(0, 0) : 0;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* avatar = mg3Avatar(i);
        if (!avatar) continue;
        if (i > 0) avatar->actSetSkin(game_.gamePlayerCharacterRow(i)[CHAR_SKIN]);
        // The properties must be allocated before mg3PlacePlayer, which stores the angle in one of
        // them.
        avatar->actAllocProperties(MG3_PROP_COUNT);
        mg3PlacePlayer(avatar, MG3_PLAYER_ANGLES[i]);
        if (i == 0) {
            avatar->actMoveY(d);
            // Kept after the human has been moved down; render picks the time box's place by it.
            iMg3HumanY_ = avatar->actGetY();
        }
        avatar->actSetProperty(MG3_PROP_SCORE, 0);
        avatar->actSetAnimation(MG3_IDLE_ANIMS[i]);
        avatar->actSetProperty(MG3_PROP_STATE, MG3_PLAYER_READY);
        avatar->actSetProperty(MG3_PROP_BOOSTS, 0);
    }
    iMg3BoostPlayer_ = -1;
    iMg3BoostTicks_ = 0;
    const ACTOR* p2 = mg3Avatar(2);
    bMg3PanelsLow_ = p2 && game_.iCharHeight_ > p2->actGetY() - d ? 1 : 0;
    bMg3Spinning_ = 0;
    // This comes last because it refills and places the symbols, which needs the slot angles, the
    // wheel's centre and half sizes, and a cleared boost.
    mg3SetWheelState(MG3_WHEEL_SLIDE_IN);
}

// The wheel moves before the players, so grabs are judged by the symbol positions of this update.
// In the results phase the wheel and its actors go on while the players and the refill check stand
// still.
void WHEELGRAB::update(i32) {
    mg3UpdateWheel();
    const bool results = session_.mgIsResultsPhase();
    if (!results) {
        mg3UpdatePlayers();
        mg3CheckWheel();
        for (i32 p = 0; p < PLAYER_COUNT; ++p)
            if (ACTOR* avatar = mg3Avatar(p)) avatar->actUpdate();
    }
    if (pMg3Hub_) pMg3Hub_->actUpdate();
    for (auto& actor : papMg3SymbolActors_) {
        if (!actor) continue;
        if (actor->actGetAnimation() == MG3_ANIM_BURST && mgAnimationDone(actor.get()))
            actor->actSetAnimation(ACTOR_ANIM_NONE);
        actor->actUpdate();
    }
    // Under a second left; a long frame may take the clock far below 0.
    if (!results && session_.iMgTimeLeft_ < 1000) {
        auto score = [this](i32 p) { return mgProp(mg3Avatar(p), MG3_PROP_SCORE); };
        session_.mgFinishByScores(score(0), score(1), score(2));
    }
}

void WHEELGRAB::mg3DrawSymbols(CANVAS* canvas) {
    SPRITEBANK* bank = game_.gameGetBank(MG3_BANK);
    for (i32 i = 0; i < MG3_SLOTS; ++i) {
        const i32 v = paMg3Symbols_[size_t(i)];
        const i32 x = paMg3SlotX_[size_t(i)], y = paMg3SlotY_[size_t(i)];
        if (v != MG3_SYMBOL_EMPTY && bank) bank->sprDrawStep(canvas, v, 0, x, y - iMg3SlideOffset_, 0);
        ACTOR* actor = papMg3SymbolActors_[size_t(i)].get();
        if (!actor) continue;
        if (actor->actGetAnimation() == MG3_ANIM_MARKER) {
            // While the human boosts, the special symbols are its own, so the markers are not
            // drawn.
            if (iMg3BoostPlayer_ == 0) continue;
            // The actor is shifted just for the drawing and then put back, so the place set by
            // mg3PlaceSymbols stays true. Other animations, such as the burst, are drawn without
            // the offset and stay put while the wheel slides away.
            actor->actMoveY(-iMg3SlideOffset_);
            actor->actDraw(canvas);
            actor->actMoveY(iMg3SlideOffset_);
        } else {
            actor->actDraw(canvas);
        }
    }
}

void WHEELGRAB::render(CANVAS* canvas) {
    if (session_.pMgBackImage_) canvas->gfxDrawImage(session_.pMgBackImage_.get(), 0, 0, DRAW_TOP | DRAW_LEFT);
    if (!session_.mgIsResultsPhase() && !session_.mgIsAchievementsPhase())
        for (i32 p = 0; p < PLAYER_COUNT; ++p) session_.mgDrawAvatar(canvas, p);
    mg3DrawSymbols(canvas);
    i32 scores[3] = {};
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (const ACTOR* avatar = mg3Avatar(p)) scores[p] = avatar->actGetProperty(MG3_PROP_SCORE);
    game_.hudDrawPlayerPanelsAt(canvas, scores, game_.gameIsPortrait() && !bMg3PanelsLow_ ? DRAW_TOP : 0x90);
    if (!session_.mgIsAchievementsPhase())
        session_.mgDrawTimeBox(canvas, iMg3HumanY_ > game_.iScreenH_ - game_.iMenuLineH_ ? 0xA0 : 0x80);
}

void WHEELGRAB::free() {
    session_.pMgBackImage_.reset();
    // A plain pointer that does not clear itself when the image goes, and reset tests it for null
    // before drawing.
    session_.pMgBackCanvas_ = nullptr;
    pMg3Hub_.reset();
    for (auto& actor : papMg3SymbolActors_) actor.reset();
}
