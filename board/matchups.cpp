// Match-ups and the way out to a minigame and back. After the moves, players
// who meet on property squares are matched up; a match-up is played as the
// least-played minigame, or one without the human is settled from the
// cookies by the minigame option. Every way out to a minigame (a match-up,
// the board event, the boss) keeps the board in a snapshot, unloads it and
// loads the minigame; the board loaded again afterwards puts the snapshot
// back and goes on by the reason it was left.
#include "frontend/frontend.types.h"
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/spritebank.h"
#include "engine/strings.h"
#include "engine/sysmath.h"

#include <algorithm>
#include <initializer_list>

namespace {

constexpr i32 kOffView = -1000;
constexpr i32 kSimulatedSwapChance = 20; // of the 101 values 0..100
constexpr i32 kSoftKeyBank = TOUCH_SOFTKEY_BANK;
constexpr i32 kSoftKeyAnim = 7;
constexpr i32 kSeparatorBank = BANK_BOARD_CHARS;
constexpr i32 kSeparatorAnim = 21;
constexpr i32 kSimulatedText = 209;
constexpr i32 kMatchupTipText = 69;
constexpr u32 kBoxColour = 0xB4814B0A;

} // namespace

// --- finding the match-ups -------------------------------------------------------------

bool BOARD::brdFindMatchups() {
    iMatchupCount_ = 0;
    brdCountPropertyVisits();
    auto add = [&](std::initializer_list<i32> players) {
        i32* group = aMatchups_[iMatchupCount_++];
        std::fill(group, group + 4, -1);
        i32 n = 0;
        for (i32 p : players) group[n++] = p;
        group[3] = n;
        return group;
    };
    // All three on one property.
    {
        i32 n = 0;
        for (i32 p = 0; p < PLAYER_COUNT; ++p) n += aVisitCount_[p] == 3 ? 1 : 0;
        if (n == 3) add({0, 1, 2});
    }
    // Two on one property, with its owner when the owner stands elsewhere.
    {
        i32 pair[2], n = 0;
        for (i32 p = 0; p < 3 && n < 2; ++p)
            if (aVisitCount_[p] == 2) pair[n++] = p;
        if (n == 2) {
            i32* group = add({pair[0], pair[1]});
            const i32 owner = brdMarkerGetOwner(brdLayoutActor(aiVisitMarker_[pair[0]]));
            if (owner >= 0 && owner <= 2 && owner != pair[0] && owner != pair[1]) {
                group[2] = owner;
                group[3] = 3;
            }
        }
    }
    // A player alone on another player's property, with that owner; two
    // players each on the other's property make one match-up.
    const i32 firstSingle = iMatchupCount_;
    for (i32 k = 0; k < 3; ++k) {
        if (aVisitCount_[k] != 1) continue;
        const i32 owner = brdMarkerGetOwner(brdLayoutActor(aiVisitMarker_[k]));
        if (owner < 0 || owner > 2 || owner == k) continue;
        bool twice = false;
        for (i32 g = firstSingle; g < iMatchupCount_; ++g)
            twice |= aMatchups_[g][0] == owner && aMatchups_[g][1] == k;
        if (!twice) add({k, owner});
    }
    bHumanInMatchup_ = 0;
    for (i32 g = 0; g < iMatchupCount_; ++g)
        for (i32 m = 0; m < aMatchups_[g][3]; ++m)
            if (game_.g_aCharacters[aMatchups_[g][m]] == 0) bHumanInMatchup_ = 1;
    return iMatchupCount_ > 0;
}

void BOARD::brdAfterMatchups() {
    if (game_.byMinigameOption_ == 2 && !bHumanInMatchup_) {
        brdSimulateRanking();
        brdResolveProperties();
        game_.sessionService().mgGiveAwards();
        return;
    }
    brdSetPhase(BOARD_PHASE_MATCHUPS);
}

// --- the ranking without playing, and the minigame's choice ----------------------------

void BOARD::brdSimulateRanking() {
    i32 places[3] = {0, 1, 2};
    auto cookies = [&](i32 place) { return brdTokenGetCookies(game_.apTokens_[places[place]].get()); };
    for (i32 i = 0; i < 2; ++i)
        for (i32 j = i + 1; j < 3; ++j)
            if (cookies(i) < cookies(j)) std::swap(places[i], places[j]);
    for (i32 i = 0; i < 2; ++i)
        if (sysRandom(0, 100) < kSimulatedSwapChance) std::swap(places[i], places[i + 1]);
    std::copy(places, places + 3, game_.g_aPlaces);
}

i32 BOARD::brdPickMinigame() {
    const i32 fewest = *std::min_element(std::begin(aMinigamePlays_), std::end(aMinigamePlays_));
    i32 candidates[MATCHUP_MINIGAMES], n = 0;
    for (i32 id = 0; id < MATCHUP_MINIGAMES; ++id)
        if (aMinigamePlays_[id] == fewest) candidates[n++] = id;
    return candidates[sysRandom(0, n - 1)];
}

i32 BOARD::brdChooseMatchupMinigame() {
    i32 id = brdPickMinigame();
    // While the board's event minigame is locked for free play it is played
    // from the third match-up of the program's run on.
    const i32 event = BOARD_TABLE[iBoardIndex_][BOARD_COL_EVENT_MINIGAME];
    i32 plays = 0;
    for (i32 n : aMinigamePlays_) plays += n;
    if (!game_.sessionService().mgIsUnlocked(event, -1) && id != event && plays > 1) id = event;
    ++aMinigamePlays_[id];
    return id;
}

// --- the phases of the match-ups ---------------------------------------------------------

void BOARD::brdMatchupsHandler() {
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    if (game_.byMinigameOption_ == 1 && !bHumanInMatchup_) {
        // Settled on the board: the results show over it.
        brdSimulateRanking();
        game_.sessionService().mgStartResultAnimations();
        for (const auto& token : game_.apTokens_)
            if (token) token->actSetPos(kOffView, kOffView);
        game_.sessionService().mgGiveAwards();
        brdSetPhase(BOARD_PHASE_RESULTS);
        return;
    }
    game_.iMgVariant_ = MG_VARIANT_NORMAL;
    game_.iMinigame_ = brdChooseMatchupMinigame();
    game_.iBoardReturn_ = BOARD_RETURN_MATCHUP;
    brdLeaveForMinigame();
}

void BOARD::brdResultsHandler() {
    game_.hudTickBoxPopIn();
    // The first confirm completes the reveal (and takes the key); the next
    // one goes on.
    game_.sessionService().mgUpdateResults();
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    brdSetPhase(BOARD_PHASE_ROUND_START);
    brdCountPropertyVisits();
    brdResolveProperties();
}

void BOARD::brdMatchupTipHandler() {
    game_.hudUpdateMessage();
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    bMatchupTipShown_ = 1;
    game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
    brdAfterMatchups();
}

void BOARD::brdShowMatchupTip() { brdShowMessage(kMatchupTipText); }

void BOARD::brdBossHandler() {
    if (brdIsCameraMoving()) return;
    game_.hudUpdateMessage();
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    brdLeaveForBoss();
}

// --- leaving for a minigame and coming back ----------------------------------------------

void BOARD::brdLeaveForEventMinigame() {
    game_.iMgVariant_ = MG_VARIANT_EVENT;
    game_.iMinigame_ = BOARD_TABLE[iBoardIndex_][BOARD_COL_EVENT_MINIGAME];
    game_.iBoardReturn_ = BOARD_RETURN_EVENT;
    brdLeaveForMinigame();
}

void BOARD::brdLeaveForBoss() {
    game_.iMgVariant_ = BOARD_TABLE[iBoardIndex_][BOARD_COL_BOSS_VARIANT];
    game_.iMinigame_ = MINIGAME_HOLE_WHACK;
    game_.iBoardReturn_ = BOARD_RETURN_BOSS;
    brdLeaveForMinigame();
}

void BOARD::brdLeaveForMinigame() {
    brdSnapshot();
    game_.gameFreeCharacterBanks();
    brdUnload();
    bBoardLeft_ = 1;
    game_.gameRequestState(STATE_MINIGAME_LOADING);
}

void BOARD::brdSnapshot() { aBoardSnapshot_ = brdGatherRecord(); }

void BOARD::brdRestoreSnapshot() {
    // The snapshot was taken on this board; one of another size is none.
    if (!aBoardSnapshot_ || aBoardSnapshot_->properties.size() != size_t(brdPropertySquareCount())) {
        sysDebugPrint("Board snapshot does not fit board %d: not restored", iBoardIndex_);
        return;
    }
    // What the minigame paid and the P-cookies it took stay.
    brdApplyRecord(*aBoardSnapshot_, true);
}

// --- the list of match-ups ----------------------------------------------------------------

void BOARD::brdDrawMatchups(CANVAS* canvas) {
    const i32 w = game_.iScreenW_, h = game_.iScreenH_, fh = game_.iFontHeight_;
    const SPRITEBANK* keys = game_.gameGetBank(kSoftKeyBank);
    const i32 sh = keys && keys->sprHasStep(kSoftKeyAnim, 0) ? keys->sprGetStepHeight(kSoftKeyAnim, 0) : 0;
    const i32 r = (h / 2) / 4;
    const bool simulated = game_.byMinigameOption_ == 1 && !bHumanInMatchup_;
    const i32 bh = r * iMatchupCount_ + 64 + (simulated ? 2 * fh : 0);
    const i32 by = h - bh - sh;
    game_.hudDrawBox(canvas, w / 2 - 192, by, 384, bh, kBoxColour);
    if (simulated) game_.txtDrawText(canvas, kSimulatedText, w / 2, by + bh - 32 - fh, DRAW_HCENTER | DRAW_VCENTER);
    SPRITEBANK* separator = game_.gameGetBank(kSeparatorBank);
    i32 y = by + 32;
    for (i32 g = 0; g < iMatchupCount_; ++g) {
        const i32 n = std::clamp(aMatchups_[g][3], 0, 3);
        const i32 x0 = w / 2 - (2 * n - 1) * 32;
        for (i32 m = 0; m < n; ++m) {
            const i32 p = aMatchups_[g][m];
            if (p >= 0 && p <= 2) brdDrawHead(canvas, x0 + 32 + 128 * m, y + r / 2, game_.g_aCharacters[p]);
            if (m + 1 < n && separator) separator->sprDrawStep(canvas, kSeparatorAnim, 0, x0 + 96 + 128 * m, y + r / 2, 0);
        }
        y += r;
    }
    game_.menuDrawSoftkey(canvas, 1, 7);
}
