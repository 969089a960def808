// Properties and their markers: a property spans three squares that share
// one marker, whose two properties hold the owner and the level. The marker
// is hidden while nobody owns it; once owned it shows its level as its
// animation (level - 1) in the palette of the owner's character.
#include "board/board.h"

#include "engine/actor.h"
#include "engine/spritebank.h"

#include <algorithm>

namespace {

// The getters fall back to owner -1 and level 0 when this fails, the values of an unowned marker,
// so callers may pass a null marker or one without its two properties.
bool hasRecord(const ACTOR* marker) {
    return marker && marker->aProps_ && marker->actGetPropertyCount() >= PROPERTY_FIELD_COUNT;
}

} // namespace

void BOARD::brdMarkerInit(ACTOR* marker) {
    if (!marker) return;
    marker->actAllocProperties(PROPERTY_FIELD_COUNT);
    marker->actSetProperty(PROPERTY_OWNER, -1);
    marker->actSetProperty(PROPERTY_LEVEL, 0);
    marker->actSetAnimation(ACTOR_ANIM_NONE);
}

i32 BOARD::brdMarkerGetOwner(const ACTOR* marker) const {
    return hasRecord(marker) ? marker->actGetProperty(PROPERTY_OWNER) : -1;
}

i32 BOARD::brdMarkerGetLevel(const ACTOR* marker) const {
    return hasRecord(marker) ? marker->actGetProperty(PROPERTY_LEVEL) : 0;
}

// The first owner brings the marker from level 0 to 1 and makes it visible with animation 0. A
// later owner inherits the level and the animation, and only the palette changes.
void BOARD::brdMarkerSetOwner(ACTOR* marker, i32 player) {
    if (!hasRecord(marker) || player < 0 || player > 2) return;
    if (brdMarkerGetOwner(marker) == -1) {
        marker->actSetProperty(PROPERTY_LEVEL, 1);
        marker->actSetAnimation(0);
    }
    marker->actSetProperty(PROPERTY_OWNER, player);
    marker->actSetPalette(game_.g_aCharacters[player]);
    // Tested after the owner is written, because brdOwnsAllProperties reads the owners back from
    // the markers, this one included.
    if (player == 0 && brdOwnsAllProperties(0)) {
        game_.achCountAllProperties();
        game_.achEvaluate();
    }
}

// The old level is the new animation: level 1 becomes 2 and shows animation 1. Ownership is not
// tested here; brdUpgradeProperty turns an unowned marker away before calling.
void BOARD::brdMarkerLevelUp(ACTOR* marker) {
    const i32 level = brdMarkerGetLevel(marker);
    if (!hasRecord(marker) || level > PROPERTY_MAX_LEVEL - 1) return;
    marker->actSetProperty(PROPERTY_LEVEL, level + 1);
    marker->actSetAnimation(level);
}

// Level 1 is the floor, so an owned marker never drops to the level of an unowned one. From level
// 3 it goes to level 2 with animation 1.
void BOARD::brdMarkerLevelDown(ACTOR* marker) {
    const i32 level = brdMarkerGetLevel(marker);
    if (!hasRecord(marker) || level < 2) return;
    marker->actSetProperty(PROPERTY_LEVEL, level - 1);
    marker->actSetAnimation(level - 2);
}

// Needed after brdApplyRecord, which writes the owner and level straight into the properties
// without touching palette or animation. A null marker reads as owner -1 and returns before it is
// used.
void BOARD::brdMarkerRefresh(ACTOR* marker) {
    const i32 owner = brdMarkerGetOwner(marker);
    if (owner < 0 || owner > 2) return;
    marker->actSetPalette(game_.g_aCharacters[owner]);
    marker->actSetAnimation(brdMarkerGetLevel(marker) - 1);
}

ACTOR* BOARD::brdPropertyMarker(i32 square) const {
    const BOARDPATH& path = aBoardPath_;
    if (square < 0 || square >= path.iSquareCount_ || !(path.paSquareFlags_[size_t(square)] & SQUARE_PROPERTY))
        return nullptr;
    return brdLayoutActor(path.papSquareActors_[size_t(square)]);
}

// Goes by squares, so a marker shared by three squares is tested three times, which does not
// change the answer. A board without a property marker gives false through `any`.
bool BOARD::brdOwnsAllProperties(i32 player) const {
    bool any = false;
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s) {
        const ACTOR* marker = brdPropertyMarker(s);
        if (!marker) continue;
        if (brdMarkerGetOwner(marker) != player) return false;
        any = true;
    }
    return any;
}

// --- visits, groups and the resolution --------------------------------------------

namespace {

constexpr i32 kBuyText = 101;
constexpr i32 kUpgradeText = 100;
constexpr i32 kPopupBank = 4;
constexpr i32 kActionPopupAnim = 8;
constexpr i32 kEventPopupAnim = 12;

bool isActionType(i32 type) {
    return type == PROPERTY_ACTION_BUY || type == PROPERTY_ACTION_UPGRADE || type == PROPERTY_ACTION_TAKEOVER;
}

} // namespace

// Players meet when their marker index is equal, even if they stand on different squares of the
// property. The count includes the player: with 0 and 2 on one property and 1 elsewhere, the
// counts are 2, 0, 2. The first loop must finish for everyone before the second compares.
void BOARD::brdCountPropertyVisits() {
    const BOARDPATH& path = aBoardPath_;
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        aVisitCount_[p] = 0;
        aiVisitMarker_[p] = -1;
        const i32 s = brdTokenGetSquare(game_.apTokens_[p].get());
        if (brdPropertyMarker(s)) aiVisitMarker_[p] = path.papSquareActors_[size_t(s)];
    }
    for (i32 p = 0; p < PLAYER_COUNT; ++p) {
        if (aiVisitMarker_[p] < 0) continue;
        for (i32 q = 0; q < PLAYER_COUNT; ++q)
            if (aiVisitMarker_[q] == aiVisitMarker_[p]) ++aVisitCount_[p];
    }
}

// Works from the counts of brdCountPropertyVisits, which must be current. Lone visitors get a
// group each, then comes at most one shared group, since three players cannot form two. Unused
// places in a group stay -1, which marks its end for brdResolveProperties.
void BOARD::brdGroupPropertyVisits() {
    iPropertyGroupCount_ = 0;
    auto addGroup = [&](i32 marker) -> i32* {
        aiGroupMarker_[iPropertyGroupCount_] = marker;
        i32* players = aGroupPlayers_[iPropertyGroupCount_++];
        std::fill(players, players + 3, -1);
        return players;
    };
    for (i32 p = 0; p < 3 && iPropertyGroupCount_ < 3; ++p)
        if (aVisitCount_[p] == 1) addGroup(aiVisitMarker_[p])[0] = p;
    // The places of the last ranking; one that is no ranking of the three
    // players (none has been made yet) leaves them in player order.
    bool ranked = true;
    for (i32 q = 0; q < PLAYER_COUNT; ++q)
        for (i32 r = 0; r < q; ++r)
            if (game_.g_aPlaces[q] < 0 || game_.g_aPlaces[q] > 2 || game_.g_aPlaces[q] == game_.g_aPlaces[r]) ranked = false;
    // Turns the list of players by place into places by player: g_aPlaces {2, 0, 1} gives
    // aPlayerPlace_ {1, 2, 0}. The check above keeps the index within 0..2 and gives each player
    // exactly one place.
    for (i32 q = 0; q < PLAYER_COUNT; ++q) aPlayerPlace_[ranked ? game_.g_aPlaces[q] : q] = q;
    // The players who share a property: the best placed of them leads.
    i32 leader = -1;
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (aVisitCount_[p] >= 2 && (leader < 0 || aPlayerPlace_[p] < aPlayerPlace_[leader])) leader = p;
    if (leader < 0 || iPropertyGroupCount_ >= 3) return;
    i32* players = addGroup(aiVisitMarker_[leader]);
    i32 n = 0;
    players[n++] = leader;
    for (i32 p = 0; p < PLAYER_COUNT; ++p)
        if (p != leader && aVisitCount_[p] >= 2) players[n++] = p;
}

// Rent changes hands at once, while purchases, upgrades and takeovers are only queued and run
// later under their popups. Owner and level therefore stay as read here while a group is settled.
void BOARD::brdResolveProperties() {
    brdGroupPropertyVisits();
    iActionCount_ = 0;
    for (i32 k = 0; k < iPropertyGroupCount_; ++k) {
        const i32 markerIndex = aiGroupMarker_[k];
        ACTOR* marker = brdLayoutActor(markerIndex);
        const i32* players = aGroupPlayers_[k];
        const i32 o = brdMarkerGetOwner(marker), v = brdMarkerGetLevel(marker);
        i32 n = 0;
        while (n < 3 && players[n] != -1) ++n;
        if (!marker || n == 0) continue;
        auto cookies = [&](i32 p) { return brdTokenGetCookies(game_.apTokens_[p].get()); };
        i32 payee = -1, sum = 0;
        // Rent from every player of the group from `first` on but the owner.
        auto rent = [&](i32 first) {
            // Levels 1, 2 and 3 ask 3, 6 and 9 cookies. The sum adds up what brdTokenTakeCookies
            // returns, and that is what the payee receives.
            for (i32 j = first; j < n; ++j)
                if (players[j] != o) sum += brdTokenTakeCookies(game_.apTokens_[players[j]].get(), 3 * v);
        };
        auto takeOver = [&](i32 p) {
            if (p == 0) {
                game_.achCountTakeover();
                game_.achEvaluate();
            }
            brdQueueAction(PROPERTY_ACTION_TAKEOVER, markerIndex, p);
        };
        const i32 g = players[0];
        if (o == -1) {
            // Only the leader of the group may buy. The comparison is strict, so a buyer keeps at
            // least one cookie after paying.
            if (cookies(g) > PROPERTY_PRICE) brdQueueAction(PROPERTY_ACTION_BUY, markerIndex, g);
        } else if (n >= 2) {
            if (g == o) {
                payee = o;
                // Decided on the cookies held before this group's rent, which is added only after
                // the branches.
                if (v < PROPERTY_MAX_LEVEL && cookies(o) > PROPERTY_PRICE)
                    brdQueueAction(PROPERTY_ACTION_UPGRADE, markerIndex, o);
                rent(1);
            } else if (aPlayerPlace_[g] < aPlayerPlace_[o]) {
                // The better placed leader collects at the old level, and the old owner, if
                // present, is spared by rent(). With owner 1 at level 2 and group {0, 1, 2},
                // player 2 is asked for 6 cookies, which go to player 0.
                payee = g;
                takeOver(g);
                rent(1);
            } else {
                // The owner is not in this group, or being better placed he would lead it, so
                // everyone pays.
                payee = o;
                rent(0);
            }
        } else if (g != o && aPlayerPlace_[g] < aPlayerPlace_[o]) {
            takeOver(g);
        } else if (g != o) {
            payee = o;
            rent(0);
        } else if (v < PROPERTY_MAX_LEVEL && cookies(o) > PROPERTY_PRICE) {
            brdQueueAction(PROPERTY_ACTION_UPGRADE, markerIndex, o);
        }
        if (payee == -1) continue;
        if (sum != 0) brdTokenAddCookies(game_.apTokens_[payee].get(), sum);
        // Counts once per group, not per payer. Rent that player 0 collects through a takeover is
        // left out, as the owner read above is then someone else.
        if (o == 0 && payee == 0) {
            game_.achCountRent();
            game_.achEvaluate();
        }
    }
    brdSetPhase(iActionCount_ > 0 ? BOARD_PHASE_PROPERTY_NEXT : BOARD_PHASE_ROUND_START);
}

// An action that finds the queue full is dropped. The marker is kept as its layout index and
// looked up again when the action is shown or run.
void BOARD::brdQueueAction(i32 type, i32 marker, i32 player) {
    if (iActionCount_ < 0 || iActionCount_ >= PROPERTY_ACTION_QUEUE) return;
    aActionTypes_[iActionCount_] = type;
    aiActionObjects_[iActionCount_] = marker;
    aActionPlayers_[iActionCount_] = player;
    ++iActionCount_;
}

ACTOR* BOARD::brdActionFocus(i32 i) const {
    return i >= 0 && i < iActionCount_ ? brdLayoutActor(aiActionObjects_[i]) : nullptr;
}

// --- the queued actions -------------------------------------------------------------

void BOARD::brdPropertyNext() {
    if (iActionCount_ <= 0) {
        brdSetPhase(BOARD_PHASE_ROUND_START);
        return;
    }
    // The queue is emptied from its end, so the group resolved last acts first. The phase returns
    // here after each popup until nothing is left.
    const i32 i = iActionCount_ - 1;
    ACTOR* marker = brdActionFocus(i);
    brdCameraFollow(marker);
    const i32 type = aActionTypes_[i];
    // Only player 0 is asked, and only about spending cookies; a takeover goes straight to its
    // popup. The action stays queued while the question is open.
    if (aActionPlayers_[i] == 0 && (type == PROPERTY_ACTION_BUY || type == PROPERTY_ACTION_UPGRADE)) {
        iConfirmChoice_ = 1;
        brdShowMessage(type == PROPERTY_ACTION_BUY ? kBuyText : kUpgradeText);
        brdSetPhase(BOARD_PHASE_CONFIRM);
        return;
    }
    brdShowActionPopup();
}

void BOARD::brdShowActionPopup() {
    const i32 i = iActionCount_ - 1;
    const ACTOR* marker = brdActionFocus(i);
    brdShowPopup(i >= 0 ? aActionTypes_[i] : -1, marker ? marker->actGetX() : 0, marker ? marker->actGetY() : 0);
    brdSetPhase(BOARD_PHASE_PROPERTY_ACTION);
}

void BOARD::brdPropertyAction() {
    if (brdIsCameraMoving()) return;
    // The flags come from the previous call's brdUpdatePopup. Halfway is handled before done
    // because both can be set together, and the action must run before the popup is hidden.
    if (brdPopupHalfway() && iActionCount_ > 0) {
        brdRunAction(iActionCount_ - 1);
        // Removed only after running, since brdRunAction refuses an index that is not below the
        // count.
        --iActionCount_;
    }
    if (brdPopupDone()) {
        brdHidePopup();
        brdSetPhase(BOARD_PHASE_PROPERTY_NEXT);
    } else {
        brdUpdatePopup();
    }
}

void BOARD::brdRunAction(i32 i) {
    if (i < 0 || i >= iActionCount_) return;
    ACTOR* marker = brdLayoutActor(aiActionObjects_[i]);
    const i32 player = aActionPlayers_[i];
    if (!marker || player < 0 || player > 2) return;
    switch (aActionTypes_[i]) {
    case PROPERTY_ACTION_BUY: brdBuyProperty(marker, player); break;
    case PROPERTY_ACTION_UPGRADE:
        brdQueueSound(BOARD_SOUND_PROPERTY);
        brdUpgradeProperty(marker);
        break;
    // A takeover costs no cookies and keeps the level.
    case PROPERTY_ACTION_TAKEOVER: brdMarkerSetOwner(marker, player); break;
    default: break;
    }
}

void BOARD::brdBuyProperty(ACTOR* marker, i32 player) {
    ACTOR* token = game_.apTokens_[player].get();
    // Tested again because the action runs later than it was queued; a player short of cookies by
    // then leaves the marker unowned.
    if (brdTokenGetCookies(token) <= PROPERTY_PRICE) return;
    brdQueueSound(BOARD_SOUND_PROPERTY);
    brdTokenTakeCookies(token, PROPERTY_PRICE);
    brdMarkerSetOwner(marker, player);
    if (player != 0) return;
    // The set this purchase completes was counted by the new owner's marker.
    game_.achCountPropertyBought();
    game_.achEvaluate();
}

// The current owner pays, whatever player was queued. The price is taken before brdMarkerLevelUp,
// which does nothing at the top level, so callers must have checked that the level is below
// PROPERTY_MAX_LEVEL, as brdResolveProperties does.
void BOARD::brdUpgradeProperty(ACTOR* marker) {
    const i32 owner = brdMarkerGetOwner(marker);
    if (owner < 0 || owner > 2) return;
    ACTOR* token = game_.apTokens_[owner].get();
    if (brdTokenGetCookies(token) <= PROPERTY_PRICE) return;
    brdQueueSound(BOARD_SOUND_PROPERTY);
    brdTokenTakeCookies(token, PROPERTY_PRICE);
    brdMarkerLevelUp(marker);
}

// --- the action popup ---------------------------------------------------------------

bool BOARD::brdAnimEnds(const ACTOR* actor, i32 anim) const {
    const SPRITEBANK* bank = actor ? actor->actGetBank() : nullptr;
    return bank && bank->sprAnimEnds(anim);
}

void BOARD::brdShowPopup(i32 type, i32 x, i32 y) {
    iBoardPopupType_ = type;
    // The last popup leaves its flags set; without this reset the next one would act or end on its
    // first frame.
    bPopupDone_ = bPopupHalfway_ = bPopupActed_ = 0;
    iPopupX_ = x;
    iPopupY_ = y;
    if (!pBoardPopup_) pBoardPopup_ = gameNew<ACTOR>(ACTOR_KIND_PLAIN, kPopupBank);
    pBoardPopup_->actSetPos(x, y);
    pBoardPopup_->actSetAnimation(isActionType(type) ? kActionPopupAnim
                                  : type == BOARD_POPUP_EVENT ? kEventPopupAnim
                                                              : ACTOR_ANIM_NONE);
    pBoardPopup_->actRestartAnimation();
}

// The popup's type is kept, so it is the missing animation, not the type, that hides it.
void BOARD::brdHidePopup() {
    if (!pBoardPopup_) return;
    pBoardPopup_->actSetAnimation(0);
    pBoardPopup_->actSetAnimation(ACTOR_ANIM_NONE);
}

void BOARD::brdUpdatePopup() {
    // Cleared on every call, so halfway holds for one frame and brdPropertyAction runs a single
    // action per popup.
    bPopupHalfway_ = 0;
    ACTOR* popup = pBoardPopup_.get();
    if (!popup || (!isActionType(iBoardPopupType_) && iBoardPopupType_ != BOARD_POPUP_EVENT)) return;
    const i32 anim = popup->actGetAnimation();
    // A popup whose animation cannot play to its end (its bank is missing,
    // or it loops) passes its middle and its end at once.
    if (anim != ACTOR_ANIM_NONE && !brdAnimEnds(popup, anim)) {
        bPopupHalfway_ = bPopupActed_ ? 0 : 1;
        bPopupActed_ = 1;
        bPopupDone_ = 1;
        return;
    }
    // The middle step is reported once, however long it is held.
    if (anim != ACTOR_ANIM_NONE && popup->actGetStep() == popup->actGetStepCount() / 2 && !bPopupActed_) {
        // The middle is rounded down: step 4 of 9.
        bPopupHalfway_ = 1;
        bPopupActed_ = 1;
    }
    // Read before the update, so an animation that finishes in this call's update is reported on
    // the next one.
    bPopupDone_ = popup->actIsAnimationFinished() ? 1 : 0;
    popup->actUpdate();
}

bool BOARD::brdPopupHalfway() const { return bPopupHalfway_ != 0; }

bool BOARD::brdPopupDone() const { return bPopupDone_ != 0; }

void BOARD::brdDrawPopup(CANVAS* canvas) {
    if (!pBoardPopup_ || (!isActionType(iBoardPopupType_) && iBoardPopupType_ != BOARD_POPUP_EVENT)) return;
    brdDrawActorAt(canvas, pBoardPopup_.get());
}
