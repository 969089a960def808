// Minigame 5, pump burst: three players queue at one pump that fills a
// shared balloon. The player in turn pumps one to three times; the pump that
// fills it to MG5_METER_FULL bursts it and places its player third; the other
// two are placed by their pumps in the whole game. After each turn the queue
// walks on one place.
#pragma once

#include "minigames/session/session.h"
#include "minigames/session/minigame.h"

#include <array>

// Actor kinds: the balloon, hose and pump; the human's avatar; the computer
// players' avatars. None has kind logic: they only animate.
constexpr i32 ACTOR_KIND_MG5_METER = 3;
constexpr i32 ACTOR_KIND_MG5_HUMAN = 4;
constexpr i32 ACTOR_KIND_MG5_CPU = 5;

constexpr i32 MG5_METER_FULL = 1000;

// Turn states.
constexpr i32 MG5_STATE_DECIDE = 100; // the player in turn orders pumps
constexpr i32 MG5_STATE_PUMP = 102;   // the ordered pumps are made one by one
constexpr i32 MG5_STATE_PASS = 103;   // the queue walks one place on
constexpr i32 MG5_STATE_BURST = 104;  // the places follow when the burst has played

// Avatar properties.
enum : i32 {
    MG5_PROP_PUMPS = 0,    // pumps made in this game
    MG5_PROP_WALKED = 1,   // waypoints reached in a pass
    MG5_PROP_TARGET_X = 2, // walk target in pixels
    MG5_PROP_TARGET_Y = 3,
    MG5_PROP_COUNT = 4,
};

class PUMPBURST : public MINIGAME {
public:
    explicit PUMPBURST(GAME& game) : MINIGAME(game) {}

    void create() override;
    void load() override;
    void reset() override;
    void update(i32 ms) override;
    void render(CANVAS* canvas) override;
    void free() override;

    MGTOUCH touchLayout() const override;
    bool touchIconsHidden() const override;
    void touchIcons() override;

    // The meter's level 0 .. 4 (sounds, poses, the computer's order) and the
    // size 0 .. 4 the balloon shows.
    i32 mg5Level() const { return iMg5Meter_ * 5 / MG5_METER_FULL; }
    static i32 mg5MeterSize(i32 meter);

    GAMEPTR<ACTOR> pMg5Stroke_;   // the hose: 11 at rest, 12 one stroke
    GAMEPTR<ACTOR> pMg5Pump_;     // the pump: 13 at rest, 14 pumping
    GAMEPTR<ACTOR> pMg5Meter_;    // the balloon: 2s size s, 2s+1 growing, 10 burst
    i32 iMg5MeterMaxH_ = 0;       // height of the largest balloon
    i32 iMg5State_ = MG5_STATE_DECIDE;
    i32 iMg5Meter_ = 0;           // MG5_METER_FULL or more: burst
    i32 iMg5PumpsLeft_ = 0;       // of the current order
    i32 iMg5TurnPumps_ = 0;       // made in this turn
    i32 iMg5PumpStage_ = 0;       // 0 stroke running, 1 balloon growing
    std::array<i32, 3> paMg5PathX_ = {}; // the passing player's walk (pixels)
    std::array<i32, 3> paMg5PathY_ = {};
    i32 iMgTurnPlayer_ = 0;       // the player in turn
    i32 iMgPumpStep_ = 0;         // meter step per pump, drawn once a game

    ACTOR* avatar(i32 p) const { return session_.papMgAvatars_[p].get(); }
    ACTOR* turnAvatar() const { return avatar(iMgTurnPlayer_); }
    // Says (a debug line) which of the animations the turns wait on never
    // ends: those are not waited for, so the game cannot hang on them.
    void mg5CheckData() const;
    // The actor's animation has finished, or it is one that never ends.
    static bool mg5WaitOver(const ACTOR* a);
    void mg5Layout();
    void mg5StartGame();
    void mg5SetState(i32 state);
    i32 mg5HumanDecide();
    i32 mg5CpuDecide();
    bool mg5TryBoost(i32 p);
    void mg5PumpSound();
    void mg5UpdatePump();
    void mg5CountPump();
    void mg5ApplyPump();
    static bool mg5IsStrokeAnim(i32 anim) { return anim == 12; }
    void mg5PassPose(i32 p);
    void mg5IdlePose(i32 p);
    void mg5StartWalk();
    bool mg5StepWalk();
    void mg5FinishBurst();
    void mg5DrawBackground();
    void mg5DrawPanels(CANVAS* canvas);
};
