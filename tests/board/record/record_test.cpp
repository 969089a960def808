// The board save record: its bytes for a board of 10 property squares, a
// round trip of every field through the save file in both modes, damaged
// records that give a fresh game or restore in another phase, and a board
// whose game would not fit the record.
#include "board/board.h"
#include "board/save_record.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/bytestream.h"
#include "tests/support/harness.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

constexpr i32 kSquares = 14;
// Squares 1-3, 5-7 and 9-11 share a marker each; square 12 has one alone.
constexpr i32 kMarkerOf[kSquares] = {-1, 0, 0, 0, -1, 1, 1, 1, -1, 2, 2, 2, 3, -1};
constexpr i32 kMarkers = 4;
constexpr i32 kEventActor = kMarkers; // event objects 0, 1, 2 follow the markers

// A game on the menus with a hand-made board: 14 squares on a row (10 of
// them property squares under 4 markers), three event objects, the tokens.
class BoardRecord : public ::testing::Test {
protected:
    HARNESS h;
    GAME& g = *h.game();

    void SetUp() override {
        ASSERT_TRUE(h.tickUntilState(STATE_MENU, 800));
        BOARDPATH& path = g.board().aBoardPath_;
        path.iSquareCount_ = kSquares;
        path.paSquareFlags_.assign(kSquares, 0);
        path.papSquareActors_.assign(kSquares, -1);
        path.paSquareX_.clear();
        path.paSquareY_.clear();
        for (i32 s = 0; s < kSquares; ++s) {
            path.paSquareX_.push_back(64 * s + 32);
            path.paSquareY_.push_back(96);
            if (kMarkerOf[s] >= 0) {
                path.paSquareFlags_[size_t(s)] = SQUARE_PROPERTY;
                path.papSquareActors_[size_t(s)] = kMarkerOf[s];
            }
        }
        path.paSquareFlags_[0] = SQUARE_START;
        auto& actors = g.board().aBoardScene_.apLayoutActors_;
        actors.clear();
        for (i32 m = 0; m < kMarkers; ++m) {
            actors.push_back(gameNew<ACTOR>(ACTOR_KIND_BOARD_PROPERTY, 7));
            g.board().brdMarkerInit(actors.back().get());
        }
        for (i32 e = 0; e < 3; ++e) {
            actors.push_back(gameNew<ACTOR>(ACTOR_KIND_BOARD_EVENT_OBJECT_A, 8));
            g.board().aiEventObjects_[e] = kEventActor + e;
        }
        g.board().brdResetPlayers();
    }

    ACTOR* marker(i32 m) { return g.board().brdLayoutActor(m); }

    // A value of its own in every field; one a game can reach when
    // reachable_ is set (a token walking fast to the right after a forced
    // move back, riding from point 4), else simply the field's index.
    bool reachable_ = false;
    i32 fieldValue(i32 p, i32 k) const {
        constexpr i32 kInPlay[PLAYER_FIELD_COUNT] = {3, 250, 2, 41, 36, 0, 0, 5, 4, 32, 0, 32, 0, -5, 0, 4, 0};
        return reachable_ ? kInPlay[k] + (k <= PLAYER_SQUARES_MOVED_BEFORE || k == PLAYER_STEPS_LEFT ? p : 0)
                          : 100 * p + k;
    }
    ACTOR* token(i32 p) { return g.apTokens_[p].get(); }

    // A game in progress with a value of its own in every field.
    void fillGame() {
        g.board().iBoardPhase_ = BOARD_PHASE_ROUND_START;
        g.board().iCurrentPlayer_ = 3;
        g.board().iEventCount_ = 5;
        g.board().bEventDone_ = 1;
        g.g_aCharacters[0] = 0, g.g_aCharacters[1] = 2, g.g_aCharacters[2] = 1;
        g.board().brdGetEventObject(0)->actSetAnimation(2);
        g.board().brdGetEventObject(1)->actSetAnimation(3);
        g.board().brdGetEventObject(2)->actSetAnimation(ACTOR_ANIM_NONE);
        for (i32 p = 0; p < 3; ++p)
            for (i32 k = 0; k < PLAYER_FIELD_COUNT; ++k) token(p)->actSetProperty(k, fieldValue(p, k));
        for (i32 p = 0; p < 3; ++p) {
            token(p)->actSetProperty(PLAYER_INDEX, p);
            token(p)->actSetProperty(PLAYER_SQUARE, 4 * p + 2);
            token(p)->actSetProperty(PLAYER_PREV_SQUARE, 4 * p + 1);
            token(p)->actSetProperty(PLAYER_STEAL_POWER, p == 1 ? 1 : 0);
        }
        g.board().brdMarkerSetOwner(marker(0), 1);
        g.board().brdMarkerLevelUp(marker(0));
        g.board().brdMarkerSetOwner(marker(2), 0);
        g.board().brdMarkerLevelUp(marker(2));
        g.board().brdMarkerLevelUp(marker(2));
        g.board().brdMarkerSetOwner(marker(3), 2);
    }

    // The same game as the writer of test saves gives it.
    SAVEBOARDFIELDS filledFields() {
        SAVEBOARDFIELDS f;
        f.currentPlayer = 3;
        f.eventCount = 5;
        f.eventDone = 1;
        f.characters[1] = 2, f.characters[2] = 1;
        f.eventAnims[0] = 2, f.eventAnims[1] = 3, f.eventAnims[2] = -1;
        for (i32 p = 0; p < 3; ++p) {
            for (i32 k = 0; k < PLAYER_FIELD_COUNT; ++k) f.players[p][k] = fieldValue(p, k);
            f.players[p][PLAYER_INDEX] = p;
            f.players[p][PLAYER_SQUARE] = 4 * p + 2;
            f.players[p][PLAYER_PREV_SQUARE] = 4 * p + 1;
            f.players[p][PLAYER_STEAL_POWER] = p == 1 ? 1 : 0;
        }
        const std::pair<i32, i32> byMarker[kMarkers] = {{1, 2}, {-1, 0}, {0, 3}, {2, 1}};
        for (i32 s = 0; s < kSquares; ++s)
            if (kMarkerOf[s] >= 0) f.properties.push_back(byMarker[kMarkerOf[s]]);
        return f;
    }

    std::vector<u8> saved() {
        BYTESTREAM s;
        s.bsConstructSized(SAVE_SLOT_SIZE);
        g.board().brdSave(&s);
        return s.pData_;
    }

    void load(const std::vector<u8>& record) {
        BYTESTREAM s;
        s.bsConstructSized(SAVE_SLOT_SIZE);
        std::copy(record.begin(), record.begin() + std::min<ptrdiff_t>(ptrdiff_t(record.size()), SAVE_SLOT_SIZE),
                  s.pData_.begin());
        g.board().brdLoad(&s);
    }

    void expectFreshGame() {
        EXPECT_EQ(g.board().iBoardPhase_, BOARD_PHASE_ROUND_START);
        EXPECT_EQ(g.board().iCurrentPlayer_, 0);
        EXPECT_EQ(g.board().iEventCount_, 0);
        EXPECT_EQ(g.board().bEventDone_, 0);
        for (i32 p = 0; p < 3; ++p) {
            EXPECT_EQ(token(p)->actGetProperty(PLAYER_COOKIES), PLAYER_START_COOKIES);
            EXPECT_EQ(token(p)->actGetProperty(PLAYER_PCOOKIES), PLAYER_START_PCOOKIES);
            EXPECT_EQ(token(p)->actGetProperty(PLAYER_SQUARE), 0);
            EXPECT_EQ(token(p)->actGetProperty(PLAYER_INDEX), p);
        }
    }
};

TEST_F(BoardRecord, TenPropertySquaresWriteTheirRecordIn321Bytes) {
    fillGame();
    const std::vector<u8> bytes = saved();
    const std::vector<uint8_t> expected = writeSaveBoard(filledFields());
    ASSERT_EQ(expected.size(), 321u);
    EXPECT_EQ(std::vector<u8>(bytes.begin(), bytes.begin() + 321), expected);
    for (size_t i = 321; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << i;
    // A few fields at their offsets, big-endian.
    EXPECT_EQ(bytes[7], 3);                      // the current player
    EXPECT_EQ(bytes[12], 1);                     // the event flag, one byte
    EXPECT_EQ(bytes[13 + 7], 2);                 // player 1's character
    EXPECT_EQ(bytes[25 + 8], 0xFF);              // event object 2 has no animation
    EXPECT_EQ(bytes[37 + 68 + 4 * PLAYER_INDEX + 3], 1); // player 1's own index
    // The marker of squares 1-3 is written once per square.
    for (i32 k = 0; k < 3; ++k) {
        EXPECT_EQ(bytes[241 + 8 * k + 3], 1) << k; // owner 1
        EXPECT_EQ(bytes[241 + 8 * k + 7], 2) << k; // level 2
    }
}

TEST_F(BoardRecord, EveryFieldComesBackThroughTheSaveFileOfItsMode) {
    reachable_ = true;
    fillGame();
    for (u8 story : {1, 0}) {
        g.bStoryMode_ = story;
        g.savWriteRecord(SAVE_RECORD_BOARD_GAME);
    }
    // The single-board slot holds another game.
    g.board().brdMarkerSetOwner(marker(1), 2);
    g.bStoryMode_ = 0;
    g.savWriteRecord(SAVE_RECORD_BOARD_GAME);

    for (u8 story : {1, 0}) {
        SCOPED_TRACE(story ? "story" : "single board");
        // Tokens walking elsewhere, markers unowned, another cast, the round
        // and the event objects elsewhere.
        g.board().brdResetPlayers();
        for (i32 m = 0; m < kMarkers; ++m) g.board().brdMarkerInit(marker(m));
        g.board().iCurrentPlayer_ = 1;
        g.board().bEventDone_ = 0;
        for (i32 e = 0; e < 3; ++e) g.board().brdGetEventObject(e)->actSetAnimation(5);
        for (i32 p = 0; p < 3; ++p) {
            token(p)->actSetState(TOKEN_STATE_WALK);
            token(p)->actSetAnimation(4);
            token(p)->actSetPos(-50, -50);
        }
        g.g_aCharacters[1] = 1, g.g_aCharacters[2] = 2;
        g.bStoryMode_ = story;
        g.savReadRecord(SAVE_RECORD_BOARD_GAME);

        SAVEBOARDFIELDS f = filledFields();
        if (!story)
            for (i32 s = 5; s <= 7; ++s) f.properties[size_t(s - 2)] = {2, 1};
        const std::vector<u8> bytes = saved();
        EXPECT_EQ(std::vector<u8>(bytes.begin(), bytes.begin() + 321), writeSaveBoard(f));
        EXPECT_EQ(g.g_aCharacters[1], 2);
        for (i32 p = 0; p < 3; ++p) {
            const i32 square = 4 * p + 2;
            EXPECT_EQ(token(p)->actGetState(), TOKEN_STATE_IDLE) << p;
            EXPECT_EQ(token(p)->actGetAnimation(), 1) << p;
            EXPECT_EQ(token(p)->actGetX(), g.board().aBoardPath_.paSquareX_[size_t(square)]) << p;
            EXPECT_EQ(token(p)->actGetY(), g.board().aBoardPath_.paSquareY_[size_t(square)]) << p;
            EXPECT_EQ(token(p)->bySkin_, g.gamePlayerCharacterRow(p)[CHAR_SKIN]) << p;
        }
        // Owned markers show their level in their owner's colours.
        EXPECT_EQ(marker(0)->actGetAnimation(), 1);
        EXPECT_EQ(marker(0)->byPalette_, 2);
        EXPECT_EQ(marker(2)->actGetAnimation(), 2);
        EXPECT_EQ(marker(2)->byPalette_, 0);
    }
}

// Every end of a board leaves a fresh game in the slot of its mode: the
// game in progress saved before it would be read back whole.
TEST_F(BoardRecord, TheEndOfABoardSavesAFreshGame) {
    reachable_ = true;
    for (u8 story : {1, 0}) {
        SCOPED_TRACE(story);
        fillGame();
        g.bStoryMode_ = story;
        g.savWriteRecord(SAVE_RECORD_BOARD_GAME);
        g.board().brdResetPlayers();
        g.savReadRecord(SAVE_RECORD_BOARD_GAME);
        ASSERT_EQ(g.board().iEventCount_, 5); // the game in progress is read back
        g.iBoardWinner_ = story ? 0 : 1;
        g.board().brdEndBoard();
        fillGame();
        g.savReadRecord(SAVE_RECORD_BOARD_GAME);
        expectFreshGame();
    }
}

TEST_F(BoardRecord, TheEventFlagIsSetOnlyByAOne) {
    for (s8 flag : {s8(1), s8(2), s8(-1), s8(0)}) {
        SAVEBOARDFIELDS f;
        f.eventDone = flag;
        f.properties.assign(10, {-1, 0});
        load(writeSaveBoard(f));
        EXPECT_EQ(g.board().bEventDone_, flag == 1 ? 1 : 0) << int(flag);
    }
}

// A record read from bytes laid out by hand at their offsets, without a
// game: every field comes out where the layout puts it, and the record
// writes the same bytes again.
TEST(BoardRecordCheck, EveryFieldIsReadFromItsOffset) {
    std::vector<u8> bytes(BOARD_RECORD_FIXED_BYTES + 2 * BOARD_RECORD_PROPERTY_BYTES, 0);
    auto put = [&](size_t at, u32 v) {
        for (size_t i = 0; i < 4; ++i) bytes[at + i] = u8(v >> (24 - 8 * i));
    };
    auto playerAt = [](size_t p, size_t k) { return 37 + 68 * p + 4 * k; };
    put(0, 14);                // the phase
    put(4, 2);                 // the current player
    put(8, 5);                 // the event count
    bytes[12] = 1;             // the event flag
    put(13, 4), put(17, 0), put(21, 2);
    put(25, 0xFFFFFFFF), put(29, 3), put(33, 256);
    for (size_t p = 0; p < 3; ++p) put(playerAt(p, PLAYER_INDEX), u32(p));
    put(playerAt(1, PLAYER_COOKIES), 300);
    put(playerAt(2, PLAYER_SQUARES_MOVED), u32(-7));
    put(playerAt(0, PLAYER_SQUARE), 9);
    put(241, 2), put(245, 3);          // the first property square: owner 2, level 3
    put(249, 0xFFFFFFFF), put(253, 0); // the second: unowned
    BYTESTREAM s;
    s.bsConstructSized(SAVE_SLOT_SIZE);
    for (u8 b : bytes) s.bsWriteU8(b);
    s.iPos_ = 0;
    const BOARDRECORD r = brdReadRecord(&s, 2);

    EXPECT_EQ(r.phase, 14);
    EXPECT_EQ(r.currentPlayer, 2);
    EXPECT_EQ(r.eventCount, 5);
    EXPECT_EQ(r.eventDone, 1);
    EXPECT_EQ(std::vector<i32>(r.characters, r.characters + 3), (std::vector<i32>{4, 0, 2}));
    EXPECT_EQ(std::vector<i32>(r.eventAnims, r.eventAnims + 3), (std::vector<i32>{-1, 3, 256}));
    EXPECT_EQ(r.players[1][PLAYER_COOKIES], 300);
    EXPECT_EQ(r.players[2][PLAYER_SQUARES_MOVED], -7);
    EXPECT_EQ(r.players[0][PLAYER_SQUARE], 9);
    EXPECT_EQ(r.players[0][PLAYER_COOKIES], 0);
    EXPECT_EQ(r.players[2][PLAYER_INDEX], 2);
    EXPECT_EQ(r.properties, (std::vector<std::pair<i32, i32>>{{2, 3}, {-1, 0}}));
    EXPECT_EQ(brdCheckRecord(r, 10), nullptr);

    BYTESTREAM out;
    out.bsConstructSized(SAVE_SLOT_SIZE);
    brdWriteRecord(r, &out);
    EXPECT_EQ(out.iPos_, i32(bytes.size()));
    EXPECT_EQ(std::vector<u8>(out.pData_.begin(), out.pData_.begin() + ptrdiff_t(bytes.size())), bytes);
}

// A record read from its bytes, without a game: a damaged field refuses it;
// a phase that cannot be taken up as it stands restores as the round start.
TEST(BoardRecordCheck, DamagedRecordsAreRefusedAndPhasesRestoreAsTheRoundStart) {
    struct CASE {
        const char* what;
        std::function<void(SAVEBOARDFIELDS&)> damage;
        i32 phase; // the phase it restores as; -1: refused
    };
    auto phase = [](i32 p) { return [p](SAVEBOARDFIELDS& f) { f.phase = p; }; };
    auto player = [](i32 p, i32 k, i32 v) { return [=](SAVEBOARDFIELDS& f) { f.players[p][k] = v; }; };
    const CASE cases[] = {
        {"round start", phase(0), 0},
        {"square tip", phase(14), 14},
        {"dice", phase(1), 0},
        {"move", phase(2), 0},
        {"match-ups", phase(3), 0},
        {"property action", phase(5), 0},
        {"event", phase(7), 0},
        {"boss", phase(9), 0},
        {"wheel spin", phase(10), 0},
        {"wheel result", phase(11), 0},
        {"tutorial", phase(13), 0},
        {"question", phase(15), 0},
        {"results", phase(16), 0},
        {"match-up tip", phase(17), 0},
        {"phase 8", phase(8), -1},
        {"phase 18", phase(18), -1},
        {"phase -1", phase(-1), -1},
        {"current player 4", [](SAVEBOARDFIELDS& f) { f.currentPlayer = 4; }, -1},
        {"current player -1", [](SAVEBOARDFIELDS& f) { f.currentPlayer = -1; }, -1},
        {"event count -1", [](SAVEBOARDFIELDS& f) { f.eventCount = -1; }, -1},
        {"character 5", [](SAVEBOARDFIELDS& f) { f.characters[2] = 5; }, -1},
        {"character -1", [](SAVEBOARDFIELDS& f) { f.characters[0] = -1; }, -1},
        {"a character twice", [](SAVEBOARDFIELDS& f) { f.characters[2] = 1; }, -1},
        {"event animation -2", [](SAVEBOARDFIELDS& f) { f.eventAnims[1] = -2; }, -1},
        {"event animation 40000", [](SAVEBOARDFIELDS& f) { f.eventAnims[1] = 40000; }, -1},
        {"another player's record", [](SAVEBOARDFIELDS& f) { f.players[1][PLAYER_INDEX] = 2; }, -1},
        {"square past the last", [](SAVEBOARDFIELDS& f) { f.players[2][PLAYER_SQUARE] = kSquares; }, -1},
        {"square -1", [](SAVEBOARDFIELDS& f) { f.players[0][PLAYER_SQUARE] = -1; }, -1},
        {"previous square past the last", [](SAVEBOARDFIELDS& f) { f.players[0][PLAYER_PREV_SQUARE] = 99; }, -1},
        {"steal power 2", [](SAVEBOARDFIELDS& f) { f.players[0][PLAYER_STEAL_POWER] = 2; }, -1},
        {"owner 3", [](SAVEBOARDFIELDS& f) { f.properties[4] = {3, 1}; }, -1},
        {"owner -2", [](SAVEBOARDFIELDS& f) { f.properties[4] = {-2, 0}; }, -1},
        {"level 4", [](SAVEBOARDFIELDS& f) { f.properties[9] = {1, 4}; }, -1},
        {"owned at level 0", [](SAVEBOARDFIELDS& f) { f.properties[0] = {0, 0}; }, -1},
        {"unowned at level 1", [](SAVEBOARDFIELDS& f) { f.properties[0] = {-1, 1}; }, -1},
        {"a slot of zeros", [](SAVEBOARDFIELDS& f) { f = SAVEBOARDFIELDS{}, f.characters[1] = f.characters[2] = 0; }, -1},
        // Counts and the fields of a move, each at the end of what a game
        // reaches (kept) and one past it (refused).
        {"event count 7", [](SAVEBOARDFIELDS& f) { f.eventCount = 7; }, 0},
        {"event count 8", [](SAVEBOARDFIELDS& f) { f.eventCount = 8; }, -1},
        {"event count 0x7FFFFFFF", [](SAVEBOARDFIELDS& f) { f.eventCount = 0x7FFFFFFF; }, -1},
        {"a million cookies", player(1, PLAYER_COOKIES, 1000000), 0},
        {"a million and one cookies", player(1, PLAYER_COOKIES, 1000001), -1},
        {"cookies -1", player(2, PLAYER_COOKIES, -1), -1},
        {"cookies -0x80000000", player(0, PLAYER_COOKIES, INT_MIN), -1},
        {"a million P-cookies", player(1, PLAYER_PCOOKIES, 1000000), 0},
        {"P-cookies -1", player(0, PLAYER_PCOOKIES, -1), -1},
        {"P-cookies 0x7FFFFFFF", player(0, PLAYER_PCOOKIES, INT_MAX), -1},
        {"move cookies -1", player(1, PLAYER_MOVE_COOKIES, -1), -1},
        {"move cookies past a million", player(1, PLAYER_MOVE_COOKIES, 1000001), -1},
        {"a million squares moved", player(0, PLAYER_SQUARES_MOVED, 1000000), 0},
        {"a million squares moved back", player(0, PLAYER_SQUARES_MOVED, -1000000), 0},
        {"squares moved 0x7FFFFFFF", player(0, PLAYER_SQUARES_MOVED, INT_MAX), -1},
        {"squares moved -0x80000000", player(2, PLAYER_SQUARES_MOVED, INT_MIN), -1},
        {"squares moved before -1000001", player(1, PLAYER_SQUARES_MOVED_BEFORE, -1000001), -1},
        {"facing -1", player(0, PLAYER_FACING, -1), 0},
        {"facing 5", player(0, PLAYER_FACING, 5), 0},
        {"facing 6", player(0, PLAYER_FACING, 6), -1},
        {"facing -2", player(1, PLAYER_FACING, -2), -1},
        {"steps left 0x7FFFFFFF", player(0, PLAYER_STEPS_LEFT, INT_MAX), 0},
        {"steps left -1", player(0, PLAYER_STEPS_LEFT, -1), -1},
        {"step x 64", player(0, PLAYER_STEP_X, 64), 0},
        {"step x 65", player(0, PLAYER_STEP_X, 65), -1},
        {"step y -1", player(2, PLAYER_STEP_Y, -1), -1},
        {"dx -32", player(0, PLAYER_DX, -32), 0},
        {"dx 33", player(0, PLAYER_DX, 33), -1},
        {"dy -33", player(1, PLAYER_DY, -33), -1},
        {"a jump of 5 back", player(0, PLAYER_JUMP_SQUARES, -5), 0},
        {"a jump of 6", player(0, PLAYER_JUMP_SQUARES, 6), -1},
        {"a jump of 6 back", player(2, PLAYER_JUMP_SQUARES, -6), -1},
        {"path point 510", player(0, PLAYER_PATH_POINT, 510), 0},
        {"path point 511", player(0, PLAYER_PATH_POINT, 511), -1},
        {"path point -1", player(1, PLAYER_PATH_POINT, -1), -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SAVEBOARDFIELDS f;
        f.properties.assign(10, {-1, 0});
        c.damage(f);
        const std::vector<uint8_t> bytes = writeSaveBoard(f);
        BYTESTREAM s;
        s.bsConstructSized(SAVE_SLOT_SIZE);
        for (uint8_t byte : bytes) s.bsWriteU8(byte);
        s.iPos_ = 0;
        const BOARDRECORD r = brdReadRecord(&s, 10);
        const char* why = brdCheckRecord(r, kSquares);
        EXPECT_EQ(why == nullptr, c.phase >= 0) << (why ? why : "kept");
        if (c.phase >= 0) {
            EXPECT_EQ(brdSavedPhase(r.phase), c.phase);
        }
    }
}

// What the check refuses gives a fresh game; what it keeps is applied, in
// the phase it restores as (a tip after the last move of a round goes on
// from the round start).
TEST_F(BoardRecord, ARefusedRecordGivesAFreshGameAndAKeptOneItsPhase) {
    struct CASE {
        const char* what;
        std::function<void(SAVEBOARDFIELDS&)> damage;
        i32 phase; // -1: a fresh game
    };
    const CASE cases[] = {
        {"square tip", [](SAVEBOARDFIELDS& f) { f.phase = 14; }, 14},
        {"match-up tip", [](SAVEBOARDFIELDS& f) { f.phase = 17; }, 0},
        {"tip after the last move", [](SAVEBOARDFIELDS& f) { f.phase = 14, f.currentPlayer = 3; }, 0},
        {"squares moved 0x7FFFFFFF", [](SAVEBOARDFIELDS& f) { f.players[1][PLAYER_SQUARES_MOVED] = 0x7FFFFFFF; }, -1},
        {"character 5", [](SAVEBOARDFIELDS& f) { f.characters[2] = 5; }, -1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SAVEBOARDFIELDS f;
        f.properties.assign(10, {-1, 0});
        f.players[0][PLAYER_COOKIES] = 77;
        f.eventCount = 2;
        c.damage(f);
        g.board().iBoardPhase_ = 8;
        load(writeSaveBoard(f));
        if (c.phase < 0) {
            expectFreshGame();
        } else {
            EXPECT_EQ(g.board().iBoardPhase_, c.phase);
            EXPECT_EQ(token(0)->actGetProperty(PLAYER_COOKIES), 77);
            EXPECT_EQ(g.board().iEventCount_, 2);
        }
    }
}

TEST_F(BoardRecord, ARecordCutShortGivesAFreshGame) {
    fillGame();
    std::vector<u8> bytes = saved();
    for (size_t cut : {size_t(0), size_t(12), size_t(240), size_t(313)}) {
        SCOPED_TRACE(cut);
        fillGame();
        std::vector<u8> shortRecord(bytes.begin(), bytes.begin() + ptrdiff_t(cut));
        BYTESTREAM s;
        s.bsConstructSized(i32(cut));
        std::copy(shortRecord.begin(), shortRecord.end(), s.pData_.begin());
        g.board().brdLoad(&s);
        expectFreshGame();
    }
}

// A board whose game would not fit the save record is refused at its load.
TEST_F(BoardRecord, ABoardOfMoreThan32PropertySquaresIsRefused) {
    for (i32 extra : {0, 1}) {
        SCOPED_TRACE(extra);
        g.board().bBoardRefused_ = 0;
        g.board().aBoardScene_.apLayoutActors_.clear();
        g.board().aBoardScene_.apLayoutActors_.push_back(gameNew<ACTOR>(ACTOR_KIND_BOARD_PROPERTY, 7));
        BOARDPATH& path = g.board().aBoardPath_;
        path.brdClear();
        // A loop of 38 squares: 18 along the top, the bottom likewise, and
        // one square in each side column; 16 property squares in each row.
        for (auto [x, y] : {std::pair{0, 0}, {1088, 0}, {1088, 128}, {0, 128}, {0, 64}})
            path.aWaypoints_.push_back({x, y, SQUARE_WAYPOINT | (x == 0 && y == 0 ? SQUARE_START : 0), -1});
        for (i32 x = 64; x < 1088; x += 64) {
            path.aWaypoints_.push_back({x, 0, SQUARE_PROPERTY, 0});
            path.aWaypoints_.push_back({x, 128, SQUARE_PROPERTY, 0});
        }
        if (extra) path.aWaypoints_.push_back({1088, 64, SQUARE_PROPERTY, 0});
        EXPECT_EQ(g.board().brdBuildPath(), extra == 0);
        EXPECT_EQ(g.board().brdPropertySquareCount(), extra ? 0 : 32);
        EXPECT_EQ(g.board().bBoardRefused_, extra);
    }
}

} // namespace
