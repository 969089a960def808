// The board save record: the board game in progress, written into slot 3
// (story) or 4 (single board) and read back when a saved game is continued.
// A record is checked field by field before any of it is applied: one that
// does not describe a game on the loaded board gives a fresh game, as a
// missing record does. Also the board's progress flags that the progress
// record keeps: the tutorial, the match-up tip and the first-time square tips.
#include "board/board.h"

#include "board/save_record.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/bytestream.h"
#include "engine/strings.h"

#include <algorithm>

namespace {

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

i32 BOARD::brdPropertySquareCount() const {
    i32 n = 0;
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s)
        if (aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_PROPERTY) ++n;
    return n;
}

ACTOR* BOARD::brdNthPropertyMarker(i32 n) const {
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s)
        if ((aBoardPath_.paSquareFlags_[size_t(s)] & SQUARE_PROPERTY) && n-- == 0) return brdPropertyMarker(s);
    return nullptr;
}

ACTORVALUE::operator i32() const {
    const ACTOR* a = pActor_;
    if (!a) return iMissing_;
    switch (iWhat_) {
    case ANIMATION: return a->actGetAnimation();
    case X: return a->actGetX();
    case Y: return a->actGetY();
    default: return a->aProps_ && iWhat_ < a->actGetPropertyCount() ? a->actGetProperty(iWhat_) : iMissing_;
    }
}

void ACTORVALUE::operator=(i32 value) const {
    ACTOR* a = pActor_;
    if (!a) return;
    switch (iWhat_) {
    case ANIMATION: a->actSetAnimation(value); break;
    case X: a->actSetX(value); break;
    case Y: a->actSetY(value); break;
    default: a->actSetProperty(iWhat_, value); break;
    }
}

BOARDRECORD BOARD::brdGatherRecord() const {
    BOARDRECORD r;
    r.properties.resize(size_t(brdPropertySquareCount()));
    brdEachBoardField(r, [this](const RECORDFIELD&, auto& value, auto live) { value = live(game_); });
    return r;
}

void BOARD::brdApplyRecord(const BOARDRECORD& r, bool restoring) {
    // A saved game puts back what the save keeps; back from a minigame, only
    // what the snapshot's restore keeps is put back.
    brdEachBoardField(r, [&](const RECORDFIELD& field, const auto& value, auto live) {
        if (restoring ? field.bRestored_ : field.bSaved_) live(game_) = value;
    });
    // Each marker shows its owner and level.
    for (i32 s = 0; s < aBoardPath_.iSquareCount_; ++s) brdMarkerRefresh(brdPropertyMarker(s));
}

void BOARD::brdSave(BYTESTREAM* stream) { brdWriteRecord(brdGatherRecord(), stream); }

namespace {

template <i32 TIP>
constexpr SAVEFIELD kTipShown = {.pGet_ = [](const GAME& g) { return g.board().g_aSquareTips[TIP].iShown_; },
                                 .pSet_ = [](GAME& g, i32 shown) { g.board().g_aSquareTips[TIP].iShown_ = shown; },
                                 .byResets_ = SAVE_RESET_PROGRESS};

// The board's fields of the progress record: the tutorial, the first-time
// square tips in the order of their table, and the match-up tip.
constexpr auto kBoardPart = [](auto& game) -> auto& { return game.board(); };
constexpr SAVEFIELD kProgressFields[] = {
    savMemberField<&BOARD::bTutorialDone_, kBoardPart>({.byResets_ = SAVE_RESET_PROGRESS}),
    kTipShown<0>, kTipShown<1>, kTipShown<2>, kTipShown<3>, kTipShown<4>,
    savMemberField<&BOARD::bMatchupTipShown_, kBoardPart>({.byResets_ = SAVE_RESET_PROGRESS}),
};
static_assert(SQUARE_TIP_COUNT == 5);

} // namespace

SAVERECORD BOARD::brdSaveRecord() {
    return {[](GAME& g, BYTESTREAM* s) { g.board().brdSave(s); }, [](GAME& g, BYTESTREAM* s) { g.board().brdLoad(s); },
            [](GAME& g) { g.board().brdResetPlayers(); }, kProgressFields};
}

namespace {

// Reads or writes one value of the record: a 32-bit number, or the one byte
// of the event flag.
template <class T>
void readField(BYTESTREAM* stream, T& value) {
    if constexpr (sizeof(T) == 1) value = T(stream->bsReadS8());
    else value = stream->bsReadU32();
}

template <class T>
void writeField(BYTESTREAM* stream, T value) {
    if constexpr (sizeof(T) == 1) stream->bsWriteS8(value);
    else stream->bsWriteU32(u32(value));
}

} // namespace

BOARDRECORD brdReadRecord(BYTESTREAM* stream, i32 propertySquares) {
    BOARDRECORD r;
    r.properties.resize(size_t(std::max(propertySquares, 0)));
    brdEachRecordField(r, [stream](const RECORDFIELD&, auto& value) { readField(stream, value); });
    return r;
}

void brdWriteRecord(const BOARDRECORD& r, BYTESTREAM* stream) {
    brdEachRecordField(r, [stream](const RECORDFIELD&, const auto& value) { writeField(stream, value); });
}

const char* brdCheckRecord(const BOARDRECORD& r, i32 squareCount) {
    if (brdSavedPhase(r.phase) < 0) return "no such phase";
    const char* why = nullptr;
    brdEachRecordField(r, [&](const RECORDFIELD& field, const auto& value) {
        const i32 last = field.bSquare_ ? squareCount - 1 : field.iMax_;
        if (!why && (value < field.iMin_ || value > last)) why = field.sWhy_;
    });
    if (why) return why;
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        for (i32 j = 0; j < i; ++j)
            if (r.characters[j] == r.characters[i]) return "a character twice";
    for (i32 i = 0; i < PLAYER_COUNT; ++i)
        if (r.players[i][PLAYER_INDEX] != i) return "a record of another player";
    for (const auto& [owner, level] : r.properties)
        if (owner == -1 ? level != 0 : level < 1) return "no such level";
    return nullptr;
}

void BOARD::brdLoad(BYTESTREAM* stream) {
    const BOARDRECORD r = brdReadRecord(stream, brdPropertySquareCount());
    if (const char* why = brdCheckRecord(r, aBoardPath_.iSquareCount_)) {
        sysDebugPrint("Board record refused (%s): a new game starts", why);
        brdResetPlayers();
        return;
    }
    brdApplyRecord(r, false);
    // The game goes on in the phase the saved one restores as (a tip is left
    // into the move of the current player), and only a 1 sets the event flag.
    iBoardPhase_ = brdSavedPhase(r.phase);
    if (iBoardPhase_ == BOARD_PHASE_TIP && iCurrentPlayer_ > 2) iBoardPhase_ = BOARD_PHASE_ROUND_START;
    bEventDone_ = r.eventDone == 1 ? 1 : 0;
    const BOARDPATH& path = aBoardPath_;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        ACTOR* token = game_.apTokens_[i].get();
        if (!token) continue;
        const size_t s = size_t(r.players[i][PLAYER_SQUARE]);
        token->actSetPos(path.paSquareX_[s], path.paSquareY_[s]);
        token->actSetState(TOKEN_STATE_IDLE);
        token->actSetAnimation(1);
        const i32 skin = game_.gamePlayerCharacterRow(i)[CHAR_SKIN];
        token->actSetSkin(skin);
        if (game_.apHudIcons_[i]) game_.apHudIcons_[i]->actSetSkin(skin);
    }
}
