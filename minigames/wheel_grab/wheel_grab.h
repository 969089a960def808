// Minigame 3, wheel grab: eight symbol slots ride around a wheel in the lower
// half of the screen, the three players stand around it and grab the symbol
// that passes in front of them. Common symbols and a player's own symbol
// score; the bad symbol and the rivals' own symbols daze the grabber and send
// the wheel away for a fresh set. A boost turns every bad symbol into the
// booster's own for 150 frames. After 45 seconds the places go by score.
#pragma once

#include "minigames/session/helpers.h"
#include "minigames/session/minigame.h"

#include <array>

// Symbol values, one per slot.
constexpr i32 MG3_SYMBOL_EMPTY = 4;
constexpr i32 MG3_SYMBOL_BAD = 5;
constexpr i32 MG3_SYMBOL_OWN_BASE = 16; // + the character id 0 .. 3

// Wheel states.
constexpr i32 MG3_WHEEL_SLIDE_IN = 0;
constexpr i32 MG3_WHEEL_SPIN = 1;
constexpr i32 MG3_WHEEL_SLIDE_OUT = 2;

// Speed ramps of a spinning wheel.
constexpr i32 MG3_RAMP_UP = 0;
constexpr i32 MG3_RAMP_DOWN = 1;
constexpr i32 MG3_RAMP_FAST = 2;
constexpr i32 MG3_RAMP_SLOW = 3;

// Grab states of a player (avatar property 0).
constexpr i32 MG3_PLAYER_READY = 0;
constexpr i32 MG3_PLAYER_BAD_GRAB = 1;
constexpr i32 MG3_PLAYER_GRAB = 2;
constexpr i32 MG3_PLAYER_DAZED = 3;

// The avatars' properties.
enum : i32 {
    MG3_PROP_STATE = 0,
    MG3_PROP_ANGLE = 1,
    MG3_PROP_SCORE = 2,
    MG3_PROP_DAZE = 3,  // frames of dazing left (the touch layer reads it)
    MG3_PROP_BOOSTS = 4,
    MG3_PROP_COUNT = 5,
};

// Actor kinds: the human's is the ring throw's piece kind, whose update
// leaves it untouched; the other three have no kind logic.
constexpr i32 ACTOR_KIND_MG3_HUMAN = ACTOR_KIND_MG4_PIECE;
constexpr i32 ACTOR_KIND_MG3_CPU = 24;
constexpr i32 ACTOR_KIND_MG3_WHEEL_HUB = 25;
constexpr i32 ACTOR_KIND_MG3_SYMBOL = 26;

constexpr i32 MG3_BANK = 32;
constexpr i32 MG3_PICTURE = 31;
constexpr i32 MG3_SLOTS = 8;
constexpr i32 MG3_TIME_MS = 45000;
constexpr i32 MG3_BOOST_TICKS = 150;
constexpr i32 MG3_DAZE_TICKS = 45;
constexpr i32 MG3_FRONT_DEGREES = 18; // a slot closer than this stands in front of a player
constexpr i32 MG3_SLIDE_STEP = 128;   // pixels a frame of the slide in and out

// Bank 32's animations.
enum : i32 {
    MG3_ANIM_BURST = 0,
    MG3_ANIM_WHEEL_RESTART = 2,
    MG3_ANIM_WHEEL = 10,
    MG3_ANIM_MARKER = 13,
};
// The avatars' animations (of the character banks).
constexpr i32 MG3_IDLE_ANIMS[PLAYER_COUNT] = {0, 3, 2};
constexpr i32 MG3_GRAB_ANIMS[PLAYER_COUNT] = {63, 63, 64};
constexpr i32 MG3_ANIM_DAZED = 15;
constexpr i32 MG3_PLAYER_ANGLES[PLAYER_COUNT] = {270, 150, 30};

constexpr i32 MG3_SOUND_GRAB = SOUND_COOKIE;
constexpr i32 MG3_SOUND_BAD_GRAB = 0x4011;

class WHEELGRAB : public MINIGAME {
public:
    explicit WHEELGRAB(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;

    // --- symbols --------------------------------------------------------------
    // The own symbol of the boosted player, or the bad symbol.
    i32 mg3SpecialSymbol() const;
    i32 mg3OwnSymbol(i32 player) const;
    bool mg3IsBadFor(i32 symbol, i32 player) const;
    bool mg3IsGoodFor(i32 symbol, i32 player) const;

    // --- the wheel ------------------------------------------------------------
    // The angle of slot i with the wheel's turn, in 0 .. 360.
    i32 mg3SlotAngle(i32 slot) const;
    void mg3PlaceSymbols();
    void mg3PlacePlayer(ACTOR* avatar, i32 angle);
    // The first slot within 18 degrees of the angle, or -1.
    i32 mg3FindSymbolInFront(i32 angle) const;
    void mg3SetWheelState(i32 state);
    void mg3RefillSymbols();
    void mg3UpdateWheel();
    void mg3UpdateSpinRamp();
    void mg3CheckWheel();

    // --- players --------------------------------------------------------------
    bool mg3StartBoost(i32 player);
    void mg3EndBoost();
    void mg3UpdatePlayers();
    void mg3UpdatePlayer(i32 player);
    // A grab of player p at slot k (-1 none) holding symbol s (-1 none).
    void mg3Grab(i32 player, i32 slot, i32 symbol);
    void mg3SetPlayerAnim(i32 player, i32 anim);
    void mg3DrawSymbols(CANVAS* canvas);
    ACTOR* mg3Avatar(i32 player) const;

    // --- members ----------------------------------------------------------------
    i32 iMg3WheelX_ = 0;
    i32 iMg3WheelY_ = 0;
    i32 iMg3HalfW_ = 0;
    i32 iMg3HalfH_ = 0;
    std::array<i32, MG3_SLOTS> paMg3SlotAngles_ = {};
    std::array<i32, MG3_SLOTS> paMg3Symbols_ = {};
    GAMEPTR<ACTOR> pMg3Hub_;
    std::array<GAMEPTR<ACTOR>, MG3_SLOTS> papMg3SymbolActors_;
    std::array<i32, MG3_SLOTS> paMg3SlotX_ = {};
    std::array<i32, MG3_SLOTS> paMg3SlotY_ = {};
    i32 iMg3WheelAngle_ = 0;
    i32 iMg3SpinSpeed_ = 0;
    i32 iMg3WheelState_ = MG3_WHEEL_SLIDE_IN;
    i32 iMg3SpinRamp_ = MG3_RAMP_UP;
    i32 iMg3SlideOffset_ = 0;
    u8 bMg3Backward_ = 0;
    i32 iMg3BoostPlayer_ = -1;
    i32 iMg3BoostTicks_ = 0;
    u8 bMg3Spinning_ = 0;
    i32 iMg3HumanY_ = 0;
    u8 bMg3PanelsLow_ = 0;
    // The background's size, taken when load made it: the wheel is centred
    // in it even if the screen's size changes later.
    i32 iMg3BackW_ = 0;
    i32 iMg3BackH_ = 0;
};
