// The three player tokens and their PLAYER records.
#include "game/game.h"

#include "board/tokens.h"
#include "engine/actor.h"

void GAME::brdCreateTokens() {
    brdRegisterTokenKind(this);
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        const i32 c = g_aCharacters[i];
        const i32* row = gameCharacterRow(c);
        if (!apTokens_[i]) {
            apTokens_[i] = gameNew<ACTOR>(ACTOR_KIND_BOARD_TOKEN, row[CHAR_BANK]);
            brdTokenInit(apTokens_[i].get(), i);
            hudCreatePlayerIcon(i, c);
        }
        apTokens_[i]->actSetSkin(row[CHAR_SKIN]);
        if (apHudIcons_[i]) apHudIcons_[i]->actSetSkin(row[CHAR_SKIN]);
        apTokens_[i]->byLayer_ = TOKEN_LAYER;
    }
}

void GAME::brdTokenInit(ACTOR* token, i32 player) {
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

i32 field(const ACTOR* token, i32 i) {
    if (!token || !token->aProps_ || i >= token->actGetPropertyCount()) return 0;
    return token->actGetProperty(i);
}

} // namespace

i32 GAME::brdTokenGetCookies(const ACTOR* token) const { return field(token, PLAYER_COOKIES); }
i32 GAME::brdTokenGetPCookies(const ACTOR* token) const { return field(token, PLAYER_PCOOKIES); }
i32 GAME::brdTokenGetMoveCookies(const ACTOR* token) const { return field(token, PLAYER_MOVE_COOKIES); }
i32 GAME::brdTokenGetSquare(const ACTOR* token) const { return field(token, PLAYER_SQUARE); }
i32 GAME::brdTokenGetPrevSquare(const ACTOR* token) const { return field(token, PLAYER_PREV_SQUARE); }
i32 GAME::brdTokenGetMoved(const ACTOR* token) const { return field(token, PLAYER_SQUARES_MOVED); }
i32 GAME::brdTokenGetMovedBefore(const ACTOR* token) const { return field(token, PLAYER_SQUARES_MOVED_BEFORE); }
bool GAME::brdTokenHasStealPower(const ACTOR* token) const { return field(token, PLAYER_STEAL_POWER) == 1; }
bool GAME::brdTokenIsIdle(const ACTOR* token) const { return token && token->actGetState() == TOKEN_STATE_IDLE; }

void GAME::brdTokenSetPCookies(ACTOR* token, i32 n) {
    if (token) token->actSetProperty(PLAYER_PCOOKIES, n);
}

void GAME::brdTokenSetStealPower(ACTOR* token, u8 flag) {
    if (token) token->actSetProperty(PLAYER_STEAL_POWER, flag ? 1 : 0);
}

namespace {

// A count changed by delta (no lower limit but the count's own).
void addToField(ACTOR* token, i32 i, i64 delta) { token->actSetProperty(i, brdCountAdd(field(token, i), delta)); }

} // namespace

void GAME::brdTokenAdd(ACTOR* token, i32 i, i32 n) {
    if (!token || !token->aProps_) return;
    const bool cookies = i == PLAYER_COOKIES;
    addToField(token, i, n);
    brdQueueSound(cookies ? BOARD_SOUND_COOKIES : BOARD_SOUND_PCOOKIE);
    const i32 player = field(token, PLAYER_INDEX);
    hudAddChangePopup(player, n, cookies);
    if (player != 0) return;
    if (cookies) achAddCookies(n);
    else achAddPCookies(n);
    achEvaluate();
}

void GAME::brdTokenAddCookies(ACTOR* token, i32 n) { brdTokenAdd(token, PLAYER_COOKIES, n); }

void GAME::brdTokenAddPCookies(ACTOR* token, i32 n) { brdTokenAdd(token, PLAYER_PCOOKIES, n); }

void GAME::brdTokenSpendPCookies(ACTOR* token, i32 n) {
    if (!token || !token->aProps_) return;
    addToField(token, PLAYER_PCOOKIES, -i64(n));
    hudAddChangePopup(field(token, PLAYER_INDEX), -n, false);
}
