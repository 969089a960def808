// The three player tokens and their PLAYER records.
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"

// Can run again on existing tokens: their records and HUD icons stay, and only the skin and the
// draw layer are set anew from the current character row. The bank is taken at creation.
void BOARD::brdCreateTokens() {
    brdRegisterTokenKind(&game_);
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        const i32 c = game_.g_aCharacters[i];
        const i32* row = game_.gameCharacterRow(c);
        if (!game_.apTokens_[i]) {
            game_.apTokens_[i] = gameNew<ACTOR>(ACTOR_KIND_BOARD_TOKEN, row[CHAR_BANK]);
            brdTokenInit(game_.apTokens_[i].get(), i);
            game_.hudCreatePlayerIcon(i, c);
        }
        game_.apTokens_[i]->actSetSkin(row[CHAR_SKIN]);
        if (game_.apHudIcons_[i]) game_.apHudIcons_[i]->actSetSkin(row[CHAR_SKIN]);
        game_.apTokens_[i]->byLayer_ = TOKEN_LAYER;
    }
}

// Allocates the record before any field is written. Running it on a token in play would throw away
// its counts and its square.
void BOARD::brdTokenInit(ACTOR* token, i32 player) {
    if (!token) return;
    token->actAllocProperties(PLAYER_FIELD_COUNT);
    for (i32 i = 0; i < PLAYER_FIELD_COUNT; ++i) token->actSetProperty(i, 0);
    token->actSetProperty(PLAYER_INDEX, player);
    token->actSetProperty(PLAYER_STEAL_POWER, 0);
    token->actSetProperty(PLAYER_COOKIES, PLAYER_START_COOKIES);
    token->actSetProperty(PLAYER_PCOOKIES, PLAYER_START_PCOOKIES);
    token->actSetState(TOKEN_STATE_IDLE);
    token->actSetAnimation(1);
}

namespace {

// A missing token, a missing record or an index past its end reads as 0, so the getters below
// cannot tell these from a real 0. Negative indexes are not checked; callers pass the PLAYER_
// constants.
i32 field(const ACTOR* token, i32 i) {
    if (!token || !token->aProps_ || i >= token->actGetPropertyCount()) return 0;
    return token->actGetProperty(i);
}

} // namespace

i32 BOARD::brdTokenGetCookies(const ACTOR* token) const { return field(token, PLAYER_COOKIES); }
i32 BOARD::brdTokenGetPCookies(const ACTOR* token) const { return field(token, PLAYER_PCOOKIES); }
i32 BOARD::brdTokenGetMoveCookies(const ACTOR* token) const { return field(token, PLAYER_MOVE_COOKIES); }
i32 BOARD::brdTokenGetSquare(const ACTOR* token) const { return field(token, PLAYER_SQUARE); }
i32 BOARD::brdTokenGetPrevSquare(const ACTOR* token) const { return field(token, PLAYER_PREV_SQUARE); }
i32 BOARD::brdTokenGetMoved(const ACTOR* token) const { return field(token, PLAYER_SQUARES_MOVED); }
i32 BOARD::brdTokenGetMovedBefore(const ACTOR* token) const { return field(token, PLAYER_SQUARES_MOVED_BEFORE); }
bool BOARD::brdTokenHasStealPower(const ACTOR* token) const { return field(token, PLAYER_STEAL_POWER) == 1; }
// Reads the actor's state, not the record; a null token counts as not idle.
bool BOARD::brdTokenIsIdle(const ACTOR* token) const { return token && token->actGetState() == TOKEN_STATE_IDLE; }

// Stores n as given: no limit is applied, and no sound, popup or achievement follows, unlike
// brdTokenAddPCookies.
void BOARD::brdTokenSetPCookies(ACTOR* token, i32 n) {
    if (token) token->actSetProperty(PLAYER_PCOOKIES, n);
}

// Any nonzero flag is stored as 1, the one value brdTokenHasStealPower accepts.
void BOARD::brdTokenSetStealPower(ACTOR* token, u8 flag) {
    if (token) token->actSetProperty(PLAYER_STEAL_POWER, flag ? 1 : 0);
}

namespace {

// A count changed by delta (no lower limit but the count's own).
void addToField(ACTOR* token, i32 i, i64 delta) { token->actSetProperty(i, brdCountAdd(field(token, i), delta)); }

} // namespace

// Changes the count and then reports the change. Any field other than PLAYER_COOKIES is reported
// as P-cookies, so only those two indexes fit here.
void BOARD::brdTokenAdd(ACTOR* token, i32 i, i32 n) {
    if (!token || !token->aProps_) return;
    const bool cookies = i == PLAYER_COOKIES;
    // The record stops at the limit while the popup and the achievements still get the full n:
    // 999995 plus 10 is stored as 1000000 but reported as 10.
    addToField(token, i, n);
    brdQueueSound(cookies ? BOARD_SOUND_COOKIES : BOARD_SOUND_PCOOKIE);
    const i32 player = field(token, PLAYER_INDEX);
    game_.hudAddChangePopup(player, n, cookies);
    // Only player 0 feeds the achievement counters. They are evaluated after the addition, so that
    // the new amount is included.
    if (player != 0) return;
    if (cookies) game_.achAddCookies(n);
    else game_.achAddPCookies(n);
    game_.achEvaluate();
}

void BOARD::brdTokenAddCookies(ACTOR* token, i32 n) { brdTokenAdd(token, PLAYER_COOKIES, n); }

void BOARD::brdTokenAddPCookies(ACTOR* token, i32 n) { brdTokenAdd(token, PLAYER_PCOOKIES, n); }

// Does not ask whether the token can pay: spending 3 from a count of 1 leaves -2, so the caller
// has to check first. Spending shows a popup but plays no sound and leaves the achievements alone.
void BOARD::brdTokenSpendPCookies(ACTOR* token, i32 n) {
    if (!token || !token->aProps_) return;
    addToField(token, PLAYER_PCOOKIES, -i64(n));
    game_.hudAddChangePopup(field(token, PLAYER_INDEX), -n, false);
}
