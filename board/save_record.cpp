// The board save record: the board game in progress, written into slot 3
// (story) or 4 (single board) and read back when a saved game is continued.
// A record is checked field by field before any of it is applied: one that
// does not describe a game on the loaded board gives a fresh game, as a
// missing record does. Also the board's progress flags that the progress
// record keeps: the tutorial, the match-up tip and the first-time square tips.
#include "game/game.h"

#include "board/save_record.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/bytestream.h"
#include "engine/strings.h"

#include <algorithm>

SQUARETIP g_aSquareTips[SQUARE_TIP_COUNT] = {
    {16, 70, 0}, // property squares
    {1, 71, 0},  // bonus squares
    {8, 72, 0},  // chance wheels
    {2, 73, 0},  // move wheels
    {4, 74, 0},  // the start square
};

namespace {

constexpr i32 kCharacters = 5;
constexpr i32 kLastPhase = BOARD_PHASE_MATCHUP_TIP;

} // namespace

i32 brdSavedPhase(i32 phase) {
    if (phase < 0 || phase > kLastPhase || phase == 8) return -1;
    // The round start and a square tip need nothing the record does not
    // hold; every other phase is left through its own entry or by state the
    // record does not keep (a move, a question, a popup, a list), so the game
    // goes on from the round start.
    return phase == BOARD_PHASE_ROUND_START || phase == BOARD_PHASE_TIP ? phase : BOARD_PHASE_ROUND_START;
}

i32 GAME::brdPropertySquareCount() const {
    i32 n = 0;
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s)
        if (aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_PROPERTY) ++n;
    return n;
}

void GAME::brdSave(BYTESTREAM* stream) {
    stream->bsWriteU32(u32(iBoardPhase_));
    stream->bsWriteU32(u32(iCurrentPlayer_));
    stream->bsWriteU32(u32(iEventCount_));
    stream->bsWriteS8(bEventDone_ ? 1 : 0);
    for (i32 c : g_aCharacters) stream->bsWriteU32(u32(c));
    for (i32 e = 0; e < 3; ++e) {
        const ACTOR* object = brdGetEventObject(e);
        stream->bsWriteU32(u32(object ? object->actGetAnimation() : ACTOR_ANIM_NONE));
    }
    for (const auto& token : apTokens_)
        for (i32 k = 0; k < PLAYER_FIELD_COUNT; ++k)
            stream->bsWriteU32(u32(token && k < token->actGetPropertyCount() ? token->actGetProperty(k) : 0));
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s) {
        if (!(aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_PROPERTY)) continue;
        const ACTOR* marker = brdPropertyMarker(s);
        stream->bsWriteU32(u32(brdMarkerGetOwner(marker)));
        stream->bsWriteU32(u32(brdMarkerGetLevel(marker)));
    }
}

BOARDRECORD brdReadRecord(BYTESTREAM* stream, i32 propertySquares) {
    BOARDRECORD r;
    r.iPhase_ = stream->bsReadU32();
    r.iCurrentPlayer_ = stream->bsReadU32();
    r.iEventCount_ = stream->bsReadU32();
    r.bEventDone_ = stream->bsReadS8() == 1 ? 1 : 0;
    for (i32& c : r.aCharacters_) c = stream->bsReadU32();
    for (i32& a : r.aEventAnims_) a = stream->bsReadU32();
    for (auto& player : r.aPlayers_)
        for (i32& v : player) v = stream->bsReadU32();
    r.aProperties_.resize(size_t(std::max(propertySquares, 0)));
    for (auto& property : r.aProperties_) {
        property[0] = stream->bsReadU32();
        property[1] = stream->bsReadU32();
    }
    return r;
}

const char* brdCheckRecord(const BOARDRECORD& r, i32 squareCount) {
    if (brdSavedPhase(r.iPhase_) < 0) return "no such phase";
    if (r.iCurrentPlayer_ < 0 || r.iCurrentPlayer_ > 3) return "no such current player";
    if (r.iEventCount_ < 0) return "a negative event count";
    for (i32 i = 0; i < 3; ++i) {
        const i32 c = r.aCharacters_[i];
        if (c < 0 || c >= kCharacters) return "no such character";
        for (i32 j = 0; j < i; ++j)
            if (r.aCharacters_[j] == c) return "a character twice";
    }
    for (i32 a : r.aEventAnims_)
        if (a < ACTOR_ANIM_NONE || a > 0x7FFF) return "no such event animation";
    for (i32 i = 0; i < 3; ++i) {
        const auto& p = r.aPlayers_[size_t(i)];
        if (p[PLAYER_INDEX] != i) return "a record of another player";
        if (p[PLAYER_SQUARE] < 0 || p[PLAYER_SQUARE] >= squareCount) return "a square off the path";
        if (p[PLAYER_PREV_SQUARE] < 0 || p[PLAYER_PREV_SQUARE] >= squareCount) return "a square off the path";
        if (p[PLAYER_STEAL_POWER] != 0 && p[PLAYER_STEAL_POWER] != 1) return "no such steal power";
    }
    for (const auto& property : r.aProperties_) {
        const i32 owner = property[0], level = property[1];
        if (owner < -1 || owner > 2) return "no such owner";
        if (owner == -1 ? level != 0 : level < 1 || level > PROPERTY_MAX_LEVEL) return "no such level";
    }
    return nullptr;
}

void GAME::brdLoad(BYTESTREAM* stream) {
    const BOARDRECORD r = brdReadRecord(stream, brdPropertySquareCount());
    if (const char* why = brdCheckRecord(r, aBoardPath_.iSquareCount_)) {
        sysDebugPrint("Board record refused (%s): a new game starts", why);
        brdResetPlayers();
        return;
    }
    iBoardPhase_ = brdSavedPhase(r.iPhase_);
    iCurrentPlayer_ = r.iCurrentPlayer_;
    // A tip is left into the move of the current player.
    if (iBoardPhase_ == BOARD_PHASE_TIP && iCurrentPlayer_ > 2) iBoardPhase_ = BOARD_PHASE_ROUND_START;
    iEventCount_ = r.iEventCount_;
    bEventDone_ = r.bEventDone_;
    for (i32 i = 0; i < 3; ++i) g_aCharacters[i] = r.aCharacters_[i];
    for (i32 e = 0; e < 3; ++e)
        if (ACTOR* object = brdGetEventObject(e)) object->actSetAnimation(r.aEventAnims_[e]);
    const BOARDPATH& path = aBoardPath_;
    for (i32 i = 0; i < 3; ++i) {
        ACTOR* token = apTokens_[i].get();
        if (!token) continue;
        token->actAllocProperties(PLAYER_FIELD_COUNT);
        for (i32 k = 0; k < PLAYER_FIELD_COUNT; ++k) token->actSetProperty(k, r.aPlayers_[size_t(i)][size_t(k)]);
        const size_t s = size_t(r.aPlayers_[size_t(i)][PLAYER_SQUARE]);
        token->actSetPos(path.paSquareX_[s], path.paSquareY_[s]);
        token->actSetState(TOKEN_STATE_IDLE);
        token->actSetAnimation(1);
        const i32 skin = gameCharacterRow(g_aCharacters[i])[CHAR_SKIN];
        token->actSetSkin(skin);
        if (apHudIcons_[i]) apHudIcons_[i]->actSetSkin(skin);
    }
    size_t k = 0;
    for (i32 s = 0; s < path.iSquareCount_; ++s) {
        if (!(path.paSquareFlags_[size_t(s)] & SQUARE_PROPERTY)) continue;
        ACTOR* marker = brdPropertyMarker(s);
        const auto& property = r.aProperties_[k++];
        if (!marker) continue;
        marker->actSetProperty(PROPERTY_OWNER, property[0]);
        marker->actSetProperty(PROPERTY_LEVEL, property[1]);
        brdMarkerRefresh(marker);
    }
}
