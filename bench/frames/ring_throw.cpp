// The ring throw: every ring full of markers, all three flyers and both
// projectiles in the air, a piece in flight and its splash, the human aiming
// with the meter; the rounds kept from running out.
#include "bench/frames.h"
#include "minigames/ring_throw/ring_throw.h"

namespace {

bool busiest(GAME*, MINIGAME* minigame, int frame) {
    auto* mg = dynamic_cast<RINGTHROW*>(minigame);
    mg->iMg4RoundsLeft_ = 5;
    if (frame >= 0 && frame % 12 != 0) return true;
    for (i32 r = 0; r < MG4_RINGS; ++r)
        for (i32 j = 0; j < mg->paMg4SlotCounts_[r]; ++j) mg->paMg4Markers_[size_t(r)][size_t(j)] = {j % 3, j * 1024};
    for (i32 p = 0; p < 3; ++p) mg->mg4StartFlyer(p, {0, -40});
    mg->iMg4Booster_ = 0;
    mg->mg4LaunchProjectiles();
    mg->byMg4Ring_ = 1;
    mg->mg4SetStationState(mg->papMg4Throws_[1].get(), MG4_STATION_THROW);
    mg->pMg4Splash_->actSetAnimation(ACTOR_ANIM_NONE);
    mg->pMg4Splash_->actSetAnimation(MG4_ANIM_SPLASH);
    mg->byMg4RoundState_ = MG4_ROUND_AIM;
    mg->iMg4WaitPlayer_ = 0;
    return true;
}

} // namespace

GLIMBO_MINIGAME_FRAME(MINIGAME_RING_THROW, "ring throw", busiest)
