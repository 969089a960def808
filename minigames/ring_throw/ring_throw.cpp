// The ring throw's rules: its life cycle, the round state machine, the
// meter, the computer players, the boost, the landing and the scores.
#include "minigames/session/session.h"
#include "minigames/ring_throw/ring_throw.h"
#include "minigames/session/helpers.h"

#include "engine/image.h"
#include "engine/spritebank.h"
#include "engine/sysmath.h"

#include <cstdlib>

// --- the contract ----------------------------------------------------------------------

void RINGTHROW::create() {
    session_.iMgBankCount_ = 0;
    session_.mgRegisterBank(MG4_BANK, MG4_PICTURE);
    iMg4MeterFill_ = 0;
    sMg4EndDelay_ = MG4_END_DELAY;
    // One kind serves stations, bases, pieces, flyers, splash and projectiles, so each needs its
    // role in property 0 before its first update.
    mgRegisterKind(ACTOR_KIND_MG4_PIECE, {mgKindUpdate<RINGTHROW, &RINGTHROW::mg4UpdateActor>});
}

void RINGTHROW::load() {
    session_.mgMakeBackImage(game_.iScreenW_, game_.iScreenH_);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        papMg4Stations_[p] = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, game_.gamePlayerCharacterRow(p)[CHAR_BANK]);
        papMg4Bases_[p] = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, MG4_BANK);
        papMg4Throws_[p] = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, MG4_BANK);
        papMg4Flyers_[p] = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, MG4_BANK);
    }
    pMg4Splash_ = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, MG4_BANK);
    for (auto& projectile : papMg4Projectiles_) projectile = gameNew<ACTOR>(ACTOR_KIND_MG4_PIECE, MG4_PROJECTILE_BANK);
    mg4ReadLayoutPoints();
    mg4ReadSlots();
    // The slot counts must have been read by now, as the landing slots are derived from them. Rows
    // are rings and columns stations: with 24 slots on ring 0, stations 0, 1 and 2 land on slots
    // 0, 23 and 1, which are neighbours around the ring. On ring 3 all three share slot 0.
    const i32 s0 = paMg4SlotCounts_[0], s1 = paMg4SlotCounts_[1], s2 = paMg4SlotCounts_[2];
    const s8 land[MG4_RINGS][3] = {{0, s8(s0 - 1), 1}, {0, 1, s8(s1 - 1)}, {0, s8(s2 - 1), 1}, {0, 0, 0}};
    for (i32 r = 0; r < MG4_RINGS; ++r)
        for (i32 k = 0; k < 3; ++k) papMg4LandSlots_[r][k] = land[r][k];
}

void RINGTHROW::reset() {
    mg4Layout();
    const IMAGE* back = session_.pMgBackImage_.get();
    if (back && back->imgGetWidth() == game_.iScreenW_ && back->imgGetHeight() == game_.iScreenH_)
        mg4DrawField(session_.pMgBackCanvas_);
    byMg4Ring_ = 0;
    const SPRITEBANK* bank = mg4Bank();
    // These sizes are the reach within which mg4LandMarker knocks markers off. At 0, without a
    // bank, its strict comparisons knock off nothing.
    iMg4KnockW_ = bank ? bank->sprGetModuleWidth(0) : 0;
    iMg4KnockH_ = bank ? bank->sprGetModuleHeight(0) : 0;
    iMg4MeterFullW_ = bank ? bank->sprGetFrameWidth(MG4_FRAME_METER_FILL) : 0;
    iMg4MeterFillH_ = bank ? bank->sprGetFrameHeight(MG4_FRAME_METER_FILL) : 0;
    iMg4MeterFrameW_ = bank ? bank->sprGetFrameWidth(MG4_FRAME_METER) : 0;
    // mg4UpdateMeter adds one before use, so the first swing begins at phase 0.
    iMg4MeterPhase_ = -1;
    constexpr i32 kBaseAnims[3] = {1, 2, 1};
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (papMg4Stations_[p])
            mg4InitStation(papMg4Stations_[p].get(), p, p, paMg4StationPos_[p].x, paMg4StationPos_[p].y);
        if (papMg4Bases_[p]) {
            mg4InitBase(papMg4Bases_[p].get(), paMg4BasePos_[p].x, paMg4BasePos_[p].y);
            papMg4Bases_[p]->actSetAnimation(kBaseAnims[p]);
        }
        if (papMg4Throws_[p]) mg4InitThrow(papMg4Throws_[p].get(), p, paMg4BasePos_[p].x, paMg4BasePos_[p].y);
    }
    // Play opens with computer player 1: the wait state shows its ready animation and then moves
    // on to MG4_ROUND_CPU_THROW. These fields have to be set before mg4SetRoundState, which reads
    // iMg4WaitPlayer_, and the throw actors must already be set up.
    iMg4RoundsLeft_ = MG4_ROUNDS;
    byMg4CpuTurn_ = 1;
    iMg4WaitPlayer_ = 1;
    bMg4HitAfterWait_ = 0;
    byMg4NextState_ = MG4_ROUND_CPU_THROW;
    mg4SetRoundState(MG4_ROUND_WAIT);
    for (auto& ring : paMg4Markers_)
        for (MG4MARKER& m : ring) m = {};
    mg4LayoutRingPoints();
    if (pMg4Splash_) mg4InitFlyer(pMg4Splash_.get());
    for (auto& flyer : papMg4Flyers_)
        if (flyer) mg4InitFlyer(flyer.get());
    for (auto& projectile : papMg4Projectiles_)
        if (projectile) {
            // The zeros are placeholders until mg4LaunchProjectiles fills in a real flight; what
            // matters here is the role and the property storage.
            mg4InitProjectile(projectile.get(), 0, 0, 0, 0, 0);
            projectile->actSetAnimation(ACTOR_ANIM_NONE);
        }
}

// Actors move before the round is judged, so a piece that comes down in this tick has its marker
// placed in the same tick, before the rings turn on.
void RINGTHROW::update(i32) {
    auto step = [](GAMEPTR<ACTOR>& a) {
        if (a) a->actUpdate();
    };
    step(pMg4Splash_);
    for (auto& flyer : papMg4Flyers_) step(flyer);
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        step(papMg4Stations_[p]);
        step(papMg4Bases_[p]);
        step(papMg4Throws_[p]);
    }
    for (auto& projectile : papMg4Projectiles_) step(projectile);
    mg4UpdateRound();
    mg4RotateRings();
}

void RINGTHROW::free() {
    session_.pMgBackImage_.reset();
    session_.pMgBackCanvas_ = nullptr;
    for (auto* group : {&papMg4Stations_, &papMg4Bases_, &papMg4Throws_, &papMg4Flyers_})
        for (auto& actor : *group) actor.reset();
    for (auto& projectile : papMg4Projectiles_) projectile.reset();
    pMg4Splash_.reset();
}

i32 RINGTHROW::mg4Score(i32 player) const { return mgProp(papMg4Stations_[player].get(), MG4_ST_SCORE); }

// --- the round state machine ------------------------------------------------------------

void RINGTHROW::mg4AllIdle() {
    // Covers stations and bases only. Thrown pieces are left alone and return to their bases
    // through MG4_ROUND_WAIT.
    constexpr i32 kBaseAnims[3] = {1, 2, 1};
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (papMg4Stations_[p]) mg4SetStationState(papMg4Stations_[p].get(), MG4_STATION_IDLE);
        if (papMg4Bases_[p]) papMg4Bases_[p]->actSetAnimation(kBaseAnims[p]);
    }
}

void RINGTHROW::mg4SetRoundState(u8 state) {
    // Leaving the human's throw empties the meter, so the next aim starts its swing afresh.
    if (byMg4RoundState_ == MG4_ROUND_HUMAN_THROW) iMg4MeterPhase_ = iMg4MeterDist_ = iMg4MeterFill_ = 0;
    // Stored before the switch so that a nested call wins: when the computer's throw turns into a
    // boost below, the state stays MG4_ROUND_BOOST after both calls return.
    byMg4RoundState_ = state;
    ACTOR* human = papMg4Stations_[0].get();
    switch (state) {
    case MG4_ROUND_AIM: mg4AllIdle(); break;
    case MG4_ROUND_HUMAN_THROW:
        // Idling has to come first, since it would otherwise undo the throwing animations set
        // next.
        mg4AllIdle();
        if (human) mg4SetStationState(human, MG4_STATION_THROW);
        if (papMg4Bases_[0]) papMg4Bases_[0]->actSetAnimation(3);
        if (papMg4Throws_[0]) mg4SetStationState(papMg4Throws_[0].get(), MG4_STATION_THROW);
        // Holds as the human's last throw of the game starts: the final round, with either no
        // boost running or only one boosted throw left.
        if (iMg4RoundsLeft_ == 1 &&
            (mgProp(human, MG4_ST_BOOST) == -1 || mgProp(human, MG4_ST_BOOST_THROWS) == 1))
            session_.bMgDecided_ = 1;
        break;
    case MG4_ROUND_CPU_THROW: {
        const i32 q = byMg4CpuTurn_;
        if (q < 1 || q > 2) break;
        byMg4Ring_ = s8(sysRandom(0, 3));
        mg4AllIdle();
        if (papMg4Bases_[q]) papMg4Bases_[q]->actSetAnimation(q == 1 ? 4 : 3);
        if (papMg4Throws_[q]) mg4SetStationState(papMg4Throws_[q].get(), MG4_STATION_THROW);
        if (papMg4Throws_[0]) mg4SetStationState(papMg4Throws_[0].get(), MG4_STATION_IDLE);
        ACTOR* station = papMg4Stations_[q].get();
        if (!station) break;
        // Fires once, when the throws left have come down to the drawn number and the boosted
        // throws are still untouched. The count drops to 2 right away, so when mg4UpdateBoost
        // returns to this state the same test fails and the station throws.
        if (mgProp(station, MG4_ST_BOOST) >= mgProp(station, MG4_ST_THROWS) &&
            mgProp(station, MG4_ST_BOOST_THROWS) == MG4_THROWS) {
            iMg4Booster_ = q;
            mg4SetRoundState(MG4_ROUND_BOOST);
            // The piece was already sent off above. Setting it idle holds it still during the
            // boost, and re-entering this state starts its flight again with a new ring.
            if (papMg4Throws_[q]) papMg4Throws_[q]->actSetProperty(1, MG4_STATION_IDLE);
            station->actAddProperty(MG4_ST_BOOST_THROWS, -1);
        } else {
            mg4SetStationState(station, MG4_STATION_THROW);
        }
        break;
    }
    case MG4_ROUND_BOOST: {
        const i32 b = iMg4Booster_;
        if (b == 0 && human) mg4SetStationState(human, MG4_STATION_BOOST);
        session_.mgUsePCookie(b);
        // Runs before the wind-up animation, which it would replace with the rest one. The human's
        // boost mark set above is kept.
        mg4AllIdle();
        if (b >= 0 && b < 3 && papMg4Stations_[b]) papMg4Stations_[b]->actSetAnimation(MG4_ANIM_WIND_UP);
        break;
    }
    case MG4_ROUND_WAIT: {
        // Every piece goes back to its base, hidden, and then the next thrower's one plays its
        // ready animation, whose end mg4UpdateWait waits for.
        for (i32 p = 0; p < PLAYER_COUNT; ++p)
            if (papMg4Throws_[p]) mg4SetStationState(papMg4Throws_[p].get(), MG4_STATION_IDLE);
        const i32 p = iMg4WaitPlayer_;
        if (p >= 0 && p < 3 && papMg4Throws_[p]) {
            papMg4Throws_[p]->actSetAnimation(ACTOR_ANIM_NONE);
            papMg4Throws_[p]->actSetAnimation(MG4_ANIM_READY + p);
        }
        break;
    }
    default: break;
    }
}

void RINGTHROW::mg4UpdateRound() {
    switch (byMg4RoundState_) {
    case MG4_ROUND_AIM: mg4UpdateAim(); break;
    case MG4_ROUND_HUMAN_THROW: mg4UpdateHumanThrow(); break;
    case MG4_ROUND_CPU_THROW: mg4UpdateCpuThrow(); break;
    case MG4_ROUND_END: mg4UpdateEnd(); break;
    case MG4_ROUND_BOOST: mg4UpdateBoost(); break;
    case MG4_ROUND_WAIT: mg4UpdateWait(); break;
    default: break;
    }
}

// The phase runs 0 to 13 and d is its distance from 7, the top of the swing. Phase 7 gives d = 0,
// a full bar and ring 3; phase 5 gives d = 2, ring 2 and 6/8 of the bar; phase 0 gives d = 7, ring
// 0 and 1/8. In one swing ring 3 comes up for a single tick, rings 2 and 1 for four each and ring
// 0 for five.
void RINGTHROW::mg4UpdateMeter() {
    iMg4MeterPhase_ = (iMg4MeterPhase_ + 1) % 14;
    const i32 d = std::abs(7 - iMg4MeterPhase_);
    iMg4MeterDist_ = d;
    for (i32 i = 0; i < 4; ++i)
        if (d < MG4_METER_LIMITS[i]) {
            byMg4Ring_ = s8(MG4_METER_RINGS[i]);
            break;
        }
    iMg4MeterFill_ = iMg4MeterFullW_ * (8 - d) / 8;
}

void RINGTHROW::mg4UpdateAim() {
    // The demo throws at once without the meter, so the piece goes to the ring last drawn for a
    // computer player.
    if (session_.mgIsDemo()) {
        mg4SetRoundState(MG4_ROUND_HUMAN_THROW);
        return;
    }
    // Moves before the keys are read, so a confirm takes the ring of this tick's meter position.
    mg4UpdateMeter();
    const ACTOR* human = papMg4Stations_[0].get();
    const bool boosted = mgProp(human, MG4_ST_BOOST) != -1;
    if (game_.inpIsPressed(KEY_CONFIRM)) {
        mg4SetRoundState(MG4_ROUND_HUMAN_THROW);
        // Entering the throw state idled the rivals, so they are shown hit again. On the last
        // boosted throw the count is 1 and they stay at rest.
        if (boosted && mgProp(human, MG4_ST_BOOST_THROWS) > 1) mg4HitTargets();
    } else if (game_.inpIsPressed(KEY_0) && session_.mgHasPCookie(0)) {
        // A new boost is refused while one is running with throws left.
        if (!boosted || mgProp(human, MG4_ST_BOOST_THROWS) < 1) {
            iMg4Booster_ = 0;
            mg4SetRoundState(MG4_ROUND_BOOST);
        }
    }
}

void RINGTHROW::mg4UpdateHumanThrow() {
    ACTOR* human = papMg4Stations_[0].get();
    if (!human || mgProp(papMg4Throws_[0].get(), MG4_PC_FLYING) != 0) return;
    mg4LandMarker(mgProp(human, MG4_ST_INDEX), byMg4Ring_);
    // A boost starts with a count of 3. The first two landings lower it to 2 and then 1 and return
    // to aiming; the third finds 1 and ends the turn below, which makes three throws in one round.
    if (mgProp(human, MG4_ST_BOOST) != -1 && mgProp(human, MG4_ST_BOOST_THROWS) > 1) {
        human->actAddProperty(MG4_ST_BOOST_THROWS, -1);
        iMg4WaitPlayer_ = 0;
        bMg4HitAfterWait_ = 1;
        byMg4NextState_ = MG4_ROUND_AIM;
        mg4SetRoundState(MG4_ROUND_WAIT);
        return;
    }
    mg4AllIdle();
    session_.mgClearBoost(0);
    byMg4CpuTurn_ = 1;
    iMg4WaitPlayer_ = 1;
    bMg4HitAfterWait_ = 0;
    byMg4NextState_ = MG4_ROUND_CPU_THROW;
    --iMg4RoundsLeft_;
    if (iMg4RoundsLeft_ > 0) {
        mg4SetRoundState(MG4_ROUND_WAIT);
        // Only a finished boost leaves 1 here. Restoring -1 and the full count lets the human
        // boost again in a later round.
        if (mgProp(human, MG4_ST_BOOST_THROWS) == 1) {
            human->actSetProperty(MG4_ST_BOOST, -1);
            human->actSetProperty(MG4_ST_BOOST_THROWS, MG4_THROWS);
        }
        return;
    }
    mg4AllIdle();
    // MG4_ROUND_END has no set-up of its own in mg4SetRoundState, so the pieces are put away here.
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (papMg4Throws_[p]) mg4SetStationState(papMg4Throws_[p].get(), MG4_STATION_IDLE);
    mg4SetRoundState(MG4_ROUND_END);
}

void RINGTHROW::mg4UpdateCpuThrow() {
    const i32 q = byMg4CpuTurn_;
    if (q < 1 || q > 2) return;
    ACTOR* station = papMg4Stations_[q].get();
    ACTOR* piece = papMg4Throws_[q].get();
    if (!station || !piece || mgProp(piece, MG4_PC_FLYING) != 0) return;
    mg4LandMarker(mgProp(piece, MG4_PC_STATION), byMg4Ring_);
    u8 again = 0;
    // mg4LandMarker has just lowered MG4_ST_THROWS, so the strict comparison matches the >= that
    // started the boost. With a drawn number of 4 the landings leave 3, 2 and 1 throws; the count
    // goes 2, 1, 0 and the third landing passes the turn on.
    if (mgProp(station, MG4_ST_THROWS) < mgProp(station, MG4_ST_BOOST) && mgProp(station, MG4_ST_BOOST_THROWS) > 0) {
        station->actAddProperty(MG4_ST_BOOST_THROWS, -1);
        again = 1;
    } else {
        mg4AllIdle();
        session_.mgClearBoost(q);
        ++byMg4CpuTurn_;
    }
    // Both computer players are through, so the human aims next. The turn stays at 3 until
    // mg4UpdateHumanThrow sets it back to 1.
    if (byMg4CpuTurn_ == 3) {
        iMg4WaitPlayer_ = 0;
        bMg4HitAfterWait_ = 0;
        byMg4NextState_ = MG4_ROUND_AIM;
    } else {
        byMg4Ring_ = s8(sysRandom(0, 3));
        iMg4WaitPlayer_ = byMg4CpuTurn_;
        bMg4HitAfterWait_ = again;
        byMg4NextState_ = MG4_ROUND_CPU_THROW;
    }
    mg4SetRoundState(MG4_ROUND_WAIT);
}

// Steps through the booster's animations: wind-up, then the throw that launches the projectiles,
// then rest. Only at rest are the projectiles checked, and the first one found down ends the
// boost.
void RINGTHROW::mg4UpdateBoost() {
    const i32 b = iMg4Booster_;
    ACTOR* station = b >= 0 && b < 3 ? papMg4Stations_[b].get() : nullptr;
    if (!station) return;
    const i32 anim = station->actGetAnimation();
    if ((anim == MG4_ANIM_WIND_UP || anim == MG4_ANIM_BOOST_THROW) && mgAnimationDone(station)) {
        if (anim == MG4_ANIM_WIND_UP) {
            station->actSetAnimation(MG4_ANIM_BOOST_THROW);
            mg4LaunchProjectiles();
        } else {
            station->actSetAnimation(MG4_ANIM_REST);
        }
    } else if (anim == MG4_ANIM_REST) {
        for (auto& projectile : papMg4Projectiles_) {
            if (!mg4HasCrossedTarget(projectile.get())) continue;
            // The state changes before the hit is shown, because entering either state idles the
            // stations and would wipe the hit animation.
            mg4SetRoundState(b == 0 ? MG4_ROUND_AIM : MG4_ROUND_CPU_THROW);
            mg4HitTargets();
            break;
        }
    }
    // The meter keeps swinging during the human's own boost.
    if (b == 0) mg4UpdateMeter();
}

// With no piece to wait for, the next state follows at once. The rivals are shown hit only after
// the change, as the new state idles them first.
void RINGTHROW::mg4UpdateWait() {
    const i32 p = iMg4WaitPlayer_;
    const ACTOR* piece = p >= 0 && p < 3 ? papMg4Throws_[p].get() : nullptr;
    if (piece && !mgAnimationDone(piece)) return;
    mg4SetRoundState(u8(byMg4NextState_));
    if (bMg4HitAfterWait_) mg4HitTargets();
}

// Lets 32 updates pass; the next one hands over the scores.
void RINGTHROW::mg4UpdateEnd() {
    if (sMg4EndDelay_ >= 1) {
        --sMg4EndDelay_;
        return;
    }
    session_.mgFinishByScores(mg4Score(0), mg4Score(1), mg4Score(2));
}

void RINGTHROW::mg4HitTargets() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (p != iMg4Booster_ && papMg4Stations_[p]) papMg4Stations_[p]->actSetAnimation(MG4_ANIM_HIT);
    for (auto& projectile : papMg4Projectiles_)
        if (projectile) projectile->actSetAnimation(ACTOR_ANIM_NONE);
}

// --- landing and scores ------------------------------------------------------------------

bool RINGTHROW::mg4StartFlyer(i32 owner, MG4POINT m) {
    for (auto& flyer : papMg4Flyers_) {
        if (!flyer || flyer->actGetProperty(MG4_FL_ACTIVE) != 0) continue;
        flyer->actSetAnimation(ACTOR_ANIM_NONE);
        flyer->actSetAnimation(owner + MG4_ANIM_FLIGHT);
        flyer->actSetPos(mg4FieldX() + m.x, mg4FieldY() + m.y);
        const i32 vx = sysRandom(20, 25);
        flyer->actSetProperty(MG4_FL_VX, sysRandom(0, 1) == 1 ? vx : -vx);
        flyer->actSetProperty(MG4_FL_VY, -sysRandom(20, 25));
        flyer->actSetProperty(MG4_FL_ACTIVE, 1);
        return true;
    }
    return false;
}

// Knocks off nearby markers, then stores the new one, so an entry freed here can be reused at
// once. The array index is mere storage; a marker's place on the ring is its pos. If no entry is
// free the marker is not kept, yet the throw still counts.
void RINGTHROW::mg4LandMarker(i32 t, i32 r) {
    if (r < 0 || r >= MG4_RINGS || t < 0 || t > 2) return;
    const MG4POINT land = mg4LandPoint(r, t);
    const i32 sr = paMg4SlotCounts_[r];
    auto& markers = paMg4Markers_[size_t(r)];
    bool flew = false;
    for (i32 j = 0; j < sr; ++j) {
        MG4MARKER& m = markers[size_t(j)];
        if (m.owner == -1) continue;
        const MG4POINT p = mg4MarkerPoint(r, m.pos);
        // The marker must lie on the same side of the ring's horizontal axis and within the knock
        // size both ways. With a reach of 12 by 8 and a landing at (10, 30), a marker at (20, 35)
        // goes and one at (24, 35) stays.
        if (i64(p.y) * land.y > 0 && std::abs(p.x - land.x) < iMg4KnockW_ && std::abs(p.y - land.y) < iMg4KnockH_) {
            const i32 owner = m.owner;
            m.owner = -1;
            if (mg4StartFlyer(owner, p)) flew = true;
        }
    }
    if (flew) session_.mgVibrate(t != 0 ? 1 : 0, 300);
    for (i32 j = sr - 1; j >= 0; --j)
        if (markers[size_t(j)].owner == -1) {
            markers[size_t(j)] = {t, papMg4LandSlots_[r][t] * 1024};
            break;
        }
    mg4UpdateScores();
    // Boosted extra throws count as well, so this can fall faster than the rounds and even below
    // 0.
    if (ACTOR* station = papMg4Stations_[t].get()) station->actAddProperty(MG4_ST_THROWS, -1);
}

// Recounts all markers instead of adding points, so knocked-off ones stop scoring. Two markers on
// ring 0 and one on ring 3 make 2 * 1 + 4 = 6.
void RINGTHROW::mg4UpdateScores() {
    for (i32 k = 0; k < 3; ++k) {
        i32 score = 0;
        for (i32 r = 0; r < MG4_RINGS; ++r)
            for (i32 j = 0; j < paMg4SlotCounts_[r]; ++j)
                if (paMg4Markers_[size_t(r)][size_t(j)].owner == k) score += MG4_RING_WEIGHTS[r];
        if (ACTOR* station = papMg4Stations_[k].get()) station->actSetProperty(MG4_ST_SCORE, score);
    }
}
