// Places, the end delay, the three ways of finishing, the awards of a board
// game, the players' result animations and the P-cookie boosts.
#include "board/board.types.h"
#include "minigames/session/minigame.h"

#include "engine/pack.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>


namespace {

// Settles who came first, second and third in a minigame and pays them. Places are filled from the
// back by mgPlaceLast, from the front by mgPlaceFirst, or at once by mgFinishRanked, into
// g_aPlaces, which is indexed by place and holds player indices 0 to 2. Placing player 0 with
// places still open can start the end delay, after which mgUpdateEndDelay fills the rest and calls
// mgFinish. From there mgFinishWithPlaces animates, pays the awards and enters the results phase,
// so the places must be final by then.
bool isPlayer(i32 p) { return p >= 0 && p < 3; }

// The player that none of the n places from first holds (the lowest such
// index): the one the end delay still has to place.
i32 unplaced(const i32* first, i32 n) {
    // With two places given, at most two of the three indices are taken, so the search finds one:
    // places {2, 0} leave player 1.
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (std::find(first, first + n, p) == first + n) return p;
    return 0;
}

} // namespace

// --- places ----------------------------------------------------------------------

void SESSION::mgPlaceLast(i32 player) {
    // The counter holds the places still open and is also the index just behind the next one to
    // fill, so at 0 another write would land at index -1.
    if (iMgPlacesFromLast_ <= 0) {
        sysDebugPrint("Place of player %d: no place is open from the back", player);
        return;
    }
    mgClearBoost(player);
    --iMgPlacesFromLast_;
    game_.g_aPlaces[iMgPlacesFromLast_] = player;
    if (player == 0 && !mgIsDemo()) {
        bMgDecided_ = 1;
        // Tested after the counter went down: when player 0 takes index 0 nobody is left to place,
        // and no delay starts.
        if (iMgPlacesFromLast_ > 0 && game_.iMgVariant_ != MG_VARIANT_EVENT) mgStartEndDelay();
    }
}

void SESSION::mgPlaceFirst(i32 player) {
    if (iMgPlacesFromFirst_ >= 3) return;
    game_.g_aPlaces[iMgPlacesFromFirst_] = player;
    ++iMgPlacesFromFirst_;
    if (player == 0 && iMgPlacesFromFirst_ < 3) mgStartEndDelay();
}

void SESSION::mgStartEndDelay() {
    iMgEndDelay_ = MG_END_DELAY_MS;
    bMgDecided_ = 1;
}

void SESSION::mgUpdateEndDelay(i32 ms) {
    if (iMgEndDelay_ == -1) return;
    iMgEndDelay_ -= ms;
    // The delay ends once less than a second is left, not at 0. A call that gets past here sets -1
    // at its end, so a long frame cannot leave another negative value behind.
    if (iMgEndDelay_ >= 1000) return;
    if (iMgPlacesFromFirst_ > 0) {
        if (iMgPlacesFromFirst_ == 1) {
            // Players 1 and 2 share the open places at random: e = 2 makes player 2 second and
            // player 1 third. This relies on player 0 holding the first place.
            const i32 e = sysRandom(1, 2);
            mgPlaceFirst(e);
            mgPlaceFirst(3 - e);
        } else if (iMgPlacesFromFirst_ == 2) {
            mgPlaceFirst(unplaced(game_.g_aPlaces, 2));
        }
    } else if (iMgPlacesFromLast_ < 3) {
        if (iMgPlacesFromLast_ == 2) {
            const i32 e = sysRandom(1, 2);
            mgPlaceLast(3 - e);
            mgPlaceLast(e);
        } else if (iMgPlacesFromLast_ == 1) {
            // Indices 1 and 2 are filled and index 0 is still open, so the search starts one entry
            // in and ignores what index 0 holds.
            mgPlaceLast(unplaced(game_.g_aPlaces + 1, 2));
        }
    }
    for (i32 p = 1; p < 3; ++p)
        if (papMgAvatars_[p]) papMgAvatars_[p]->actSetAnimation(-1);
    mgFinish();
    iMgEndDelay_ = -1;
}

// --- finishing -----------------------------------------------------------------------

void SESSION::mgFinishWithPlaces() {
    mgStartResultAnimations();
    mgGiveAwards();
    mgPlayResultsJingle();
    mgSetPhase(MG_PHASE_RESULTS);
}

void SESSION::mgFinish() {
    if (mgIsEventVariant()) {
        // The event minigame goes straight back to the board; from inside
        // the minigame's update only once that update has returned.
        if (bMgInMinigameUpdate_) bMgExitPending_ = 1;
        else mgExit(-1);
        return;
    }
    // The win cheat in mgUpdate can get here with the results already up; going on would pay the
    // awards a second time.
    if (iMgPhase_ == MG_PHASE_RESULTS) return;
    mgFinishWithPlaces();
}

void SESSION::mgFinishRanked(i32 first, i32 second, i32 third) {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) game_.abMgBoost_[p] = 0;
    if (!mgIsEventVariant() && iMgPhase_ != MG_PHASE_RESULTS) {
        game_.g_aPlaces[0] = first;
        game_.g_aPlaces[1] = second;
        game_.g_aPlaces[2] = third;
    }
    mgFinish();
}

void SESSION::mgFinishByScores(i32 s0, i32 s1, i32 s2) {
    i32 sorted[3] = {s0, s1, s2};
    const i32 scores[3] = {s0, s1, s2};
    auto order = [&sorted](i32 a, i32 b) {
        if (sorted[a] < sorted[b]) std::swap(sorted[a], sorted[b]);
    };
    // Three compare-and-swaps sort downwards. The last is needed because the second may bring the
    // highest score only to the middle: 1, 2, 3 becomes 2, 1, 3, then 2, 3, 1, then 3, 2, 1.
    order(0, 1);
    order(1, 2);
    order(0, 1);
    i32 players[3] = {0, 1, 2};
    bool used[3] = {};
    for (i32 place = 0; place < PLAYER_COUNT; ++place) {
        for (i32 p = 0; p < PLAYER_COUNT; ++p) {
            // Equal scores go to the lower player index first, and used keeps a player from being
            // taken twice: scores 4, 9, 4 rank players 1, 0, 2.
            if (!used[p] && scores[p] == sorted[place]) {
                players[place] = p;
                used[p] = true;
                break;
            }
        }
    }
    mgFinishRanked(players[0], players[1], players[2]);
}

void SESSION::mgPlayJingle(i32 id) {
    game_.sndStop();
    game_.sndStopAll(true);
    game_.sndRefresh(id);
    game_.pPack_->pakClose();
    game_.optForceSoundOn();
    game_.sndPlay(id, SOUND_ONCE);
    game_.optRestoreSound();
}

void SESSION::mgPlayResultsJingle() { mgPlayJingle(MG_JINGLE_RESULTS); }

// --- awards and result animations -------------------------------------------------------

ACTOR* SESSION::mgToken(i32 player) const { return isPlayer(player) ? game_.apTokens_[player].get() : nullptr; }

// The grade indexes the rows of MG_BOSS_REWARDS and MG_BOSS_RESULT_ANIMS, hence the clamp to 0 to
// 4. On the board, no steals still give grade 1 unless bBossAltText_ is set.
i32 SESSION::mgBossGrade() {
    const i32 steals = pMgRunning_ ? pMgRunning_->stealCount() : 0;
    i32 grade = std::clamp(steals, 0, 4);
    if (grade == 0 && game_.bBoardGame_ && !game_.bBossAltText_) grade = 1;
    return grade;
}

void SESSION::mgGiveAwards() {
    if (!game_.bBoardGame_) return;
    if (mgIsBoss()) {
        const MGBOSSREWARD& reward = MG_BOSS_REWARDS[mgBossGrade()];
        for (i32 place = 0; place < PLAYER_COUNT; ++place) {
            ACTOR* token = mgToken(game_.g_aPlaces[place]);
            aMgBossCookies_[place] = reward.iCookies_;
            if (!token) continue;
            // A penalty takes at most the cookies the player has; the
            // results show what was taken.
            aMgBossCookies_[place] = std::max(reward.iCookies_, -std::max(game_.players().brdTokenGetCookies(token), 0));
            // With a reward of -5 and 3 cookies held, max(-5, -3) takes 3; a token at 0 loses
            // none.
            game_.players().brdTokenAddCookies(token, aMgBossCookies_[place]);
            game_.players().brdTokenAddPCookies(token, reward.iPCookies_);
            if (place == 0) game_.players().brdTokenAddPCookies(token, 1);
        }
        return;
    }
    if (ACTOR* first = mgToken(game_.g_aPlaces[0])) game_.players().brdTokenAddCookies(first, 10);
    if (ACTOR* second = mgToken(game_.g_aPlaces[1])) game_.players().brdTokenAddCookies(second, 5);
}

void SESSION::mgStartResultAnimations() {
    const i32 set = game_.bBoardCharacters_ ? 1 : 0;
    if (game_.bBoardGame_ && mgIsBoss()) {
        const i32 anim = MG_BOSS_RESULT_ANIMS[mgBossGrade()][set];
        for (i32 p = 0; p < PLAYER_COUNT; ++p)
            if (ACTOR* token = mgToken(p)) token->actSetAnimation(anim);
    } else {
        for (i32 place = 0; place < PLAYER_COUNT; ++place)
            if (ACTOR* token = mgToken(game_.g_aPlaces[place])) token->actSetAnimation(MG_RESULT_ANIMS[place][set]);
    }
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (ACTOR* token = mgToken(p)) token->actSetSkin(game_.gamePlayerCharacterRow(p)[CHAR_SKIN]);
    game_.hudStartBoxPopIn(0);
    iMgRevealRow_ = 0;
    iMgRevealTick_ = 0;
    for (i32& effect : aMgRevealEffects_) effect = -1;
    iMgEndDelay_ = -1;
}

// --- P-cookie boosts ---------------------------------------------------------------------

bool SESSION::mgHasPCookie(i32 player) { return game_.players().brdTokenGetPCookies(mgToken(player)) > 0; }

bool SESSION::mgUsePCookie(i32 player) {
    if (!isPlayer(player) || mgIsDemo() || mgIsBoosted(player) || !mgHasPCookie(player)) return false;
    game_.players().brdTokenSpendPCookies(mgToken(player), 1);
    game_.abMgBoost_[player] = 1;
    game_.sndPlay(MG_SOUND_BOOST, SOUND_ONCE);
    if (player == 0) {
        game_.achCountPCookieUse();
        game_.achEvaluate();
        mgVibrate(0, 600);
    }
    return true;
}

void SESSION::mgClearBoost(i32 player) {
    if (isPlayer(player)) game_.abMgBoost_[player] = 0;
}

void SESSION::mgSetAllPCookies(i32 n) {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) game_.players().brdTokenSetPCookies(mgToken(p), n);
}

void SESSION::mgRestorePCookies() {
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        ACTOR* token = mgToken(p);
        if (game_.aMgPCookieSnapshot_[p] == 0) continue;
        // Takes back the uses counted since the snapshot, and must run before the count is
        // overwritten: a snapshot of 3 with 1 left adds -2.
        if (p == 0) game_.achAddPCookieUses(game_.players().brdTokenGetPCookies(token) - game_.aMgPCookieSnapshot_[p]);
        game_.players().brdTokenSetPCookies(token, game_.aMgPCookieSnapshot_[p]);
    }
    for (i32 p = 0; p < PLAYER_COUNT; ++p) game_.aMgPCookieSnapshot_[p] = game_.players().brdTokenGetPCookies(mgToken(p));
}

void SESSION::mgVibrate(i32 player, i32 milliseconds) {
    if (player == 0 && !mgIsDemo()) game_.sndVibrate(milliseconds);
}
