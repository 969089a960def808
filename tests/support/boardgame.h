// A game on a board of the tests' own making: the square loop of 24 squares
// (cookies on 1, 3, 5-7, 12-18, 23; bonus 2, move wheel 4, chance wheels 8
// and 22, properties 9-11 and 19-21, event objects A, B, C on squares 14, 15,
// 16, the path object's route from square 13 to square 17), loaded as a
// single-board or story game through the board loading, with helpers that
// walk tokens and step frames.
#pragma once

#include "board/formats.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <memory>
#include <string>
#include <vector>

// The board phase that is never used: no handler runs and no overlay is
// drawn, so the tokens are left to themselves.
constexpr i32 QUIET_PHASE = 8;

// A layout object as the test board has them: start and area in sprite row
// 0, the signs in row 1, event objects and the rest in row 3.
LAYOUTOBJECT turnBoardObject(u8 type, s16 x, s16 y, std::vector<BOARDPOINT> points = {}, u8 eventIndex = 0);

class TURNBOARD {
public:
    // The kind of path object that keeps the sample boards in place of the
    // test board.
    static constexpr i32 SAMPLE_BOARDS = 0;
    // w x h screen; seed of the random source; the kind of the path object
    // (172 a road beneath the scene, 167 an animated bridge, 165 a ferry
    // going straight from square 13 to square 17 under a hiding area), or
    // SAMPLE_BOARDS; layout objects added to the test board's.
    explicit TURNBOARD(u64 seed = 1, i32 w = 480, i32 h = 800, i32 pathKind = ACTOR_KIND_BOARD_PATH_UNDERLAY,
                       const std::vector<LAYOUTOBJECT>& extra = {});
    ~TURNBOARD();
    GAME* g() { return harness_->game(); }
    HARNESS& h() { return *harness_; }
    const std::string& dir() const { return install_->path(); }
    // Ends the game (as the program's end does), keeping its install folder.
    void closeGame() { harness_.reset(); }

    // A new game on board 0 (story or single), or the game saved in the
    // mode's slot; true when the board is shown.
    bool start(bool story = false, i32 board = 0, bool fresh = true);
    ACTOR* token(i32 p) { return g()->apTokens_[p].get(); }
    i32 field(i32 p, i32 f) { return token(p)->actGetProperty(f); }
    void setField(i32 p, i32 f, i32 v) { token(p)->actSetProperty(f, v); }
    // Puts token p on square s, standing.
    void place(i32 p, i32 s);
    // Frames until token p is idle (or at the start), at most max; true then.
    bool walk(i32 p, int max = 400);
    // Presses a key for the next frame and ticks once.
    void press(KEYMASK k);

private:
    std::unique_ptr<INSTALLDIR> install_;
    std::unique_ptr<HARNESS> harness_;
};
