/*
 * Builds a small loop-shaped board, writes it with a ready save into an install directory of its
 * own, and runs the game there up to the menu. From there start enters a board, and place, walk
 * and press set up and drive single moves on it. The files must be written before the harness is
 * made on that directory, and start must succeed before tokens are placed.
 */
#include "board/board.h"
#include "tests/support/boardgame.h"

#include "tools/writers/boardmap.h"
#include "tools/writers/packfile.h"
#include "tools/writers/savefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

LAYOUTOBJECT turnBoardObject(u8 type, s16 x, s16 y, std::vector<BOARDPOINT> points, u8 eventIndex) {
    LAYOUTOBJECT o;
    o.type = type;
    o.x = x;
    o.y = y;
    // The start and the area are tested first and get row 0; of the rest, types from 166 up get
    // row 3 and lower ones row 1.
    o.row = type == ACTOR_KIND_BOARD_START || type == ACTOR_KIND_BOARD_AREA ? 0 : type >= 166 ? 3 : 1;
    o.anim = 0;
    o.layer = 3;
    o.eventIndex = eventIndex;
    o.points = std::move(points);
    return o;
}

namespace {

LAYOUTOBJECT object(u8 type, s16 x, s16 y, std::vector<BOARDPOINT> points = {}, u8 eventIndex = 0) {
    return turnBoardObject(type, x, y, std::move(points), eventIndex);
}

LAYOUTOBJECT area(s16 x, s16 y, u8 w, u8 h) {
    LAYOUTOBJECT o = object(ACTOR_KIND_BOARD_AREA, x, y);
    o.width = w;
    o.height = h;
    return o;
}

std::vector<LAYOUTOBJECT> loopLayout(i32 pathKind) {
    const bool ferry = pathKind == ACTOR_KIND_BOARD_PATH_MOVER;
    // The detour leaves the loop's bottom side at x 448, runs along y 576 and rejoins at x 192,
    // passing by the three event squares at 384, 320 and 256. The ferry goes straight between the
    // same ends. Both kinds give eleven objects, so extra ones added later start at index 11
    // either way.
    std::vector<BOARDPOINT> route = {{448, 512}, {448, 576}, {192, 576}, {192, 512}};
    if (ferry) route = {{448, 512}, {192, 512}};
    return {
        object(ACTOR_KIND_BOARD_START, 128, 128, {{128, 128}, {512, 128}, {512, 512}, {128, 512}, {128, 192}}),
        object(ACTOR_KIND_BOARD_BONUS, 256, 128, {{256, 128}}),
        object(ACTOR_KIND_BOARD_MOVE_WHEEL, 384, 128, {{384, 128}}),
        object(ACTOR_KIND_BOARD_CHANCE_WHEEL, 512, 256, {{512, 256}, {128, 256}}),
        object(ACTOR_KIND_BOARD_PROPERTY, 512, 384, {{512, 320}, {512, 384}, {512, 448}}),
        object(ACTOR_KIND_BOARD_PROPERTY, 128, 384, {{128, 448}, {128, 384}, {128, 320}}),
        object(ACTOR_KIND_BOARD_EVENT_OBJECT_A, 384, 560, {{384, 512}}, 0),
        object(ACTOR_KIND_BOARD_EVENT_OBJECT_B, 320, 560, {{320, 512}}, 1),
        object(ACTOR_KIND_BOARD_EVENT_OBJECT_C, 256, 560, {{256, 512}}, 2),
        object(u8(pathKind), 448, 576, route),
        ferry ? area(256, 480, 128, 64) : area(0, 0, 8, 8),
    };
}

TILEMAPDATA plainMap(u16 w, u16 h) {
    TILEMAPDATA m;
    m.layerCount = 1;
    m.map.width = w;
    m.map.height = h;
    // The cast makes the product a size_t, as two large u16 sides would overflow an int. A 32 x 32
    // map gets 1024 tiles, all 1.
    m.map.tiles.assign(size_t(w) * h, 1);
    return m;
}

} // namespace

TURNBOARD::TURNBOARD(u64 seed, i32 w, i32 h, i32 pathKind, const std::vector<LAYOUTOBJECT>& extra) {
    install_ = std::make_unique<INSTALLDIR>();
    // With SAMPLE_BOARDS the installed pack stays as it is and extra is not used. Otherwise the
    // pack is replaced by three equal pairs of map and layout.
    if (pathKind != SAMPLE_BOARDS) {
        const std::string l0 = install_->path() + "/RES/l0.bar";
        std::filesystem::remove(l0);
        std::vector<LAYOUTOBJECT> objects = loopLayout(pathKind);
        objects.insert(objects.end(), extra.begin(), extra.end());
        const auto layout = layoutWrite(objects);
        EXPECT_TRUE(packWriteFile(l0, {tilemapWrite(plainMap(32, 32)), layout, tilemapWrite(plainMap(32, 32)),
                                       layout, tilemapWrite(plainMap(32, 32)), layout}));
    }
    SAVESETTINGSFIELDS settings;
    settings.language = 0;
    settings.soundMode = 0;
    SAVEPROGRESSFIELDS progress;
    progress.boardsUnlocked = 7;
    progress.tutorialDone = 1;
    for (auto& t : progress.tipShown) t = 1;
    SAVEFILEFIELDS file;
    file.slots[0] = writeSaveSettings(settings);
    file.slots[1] = writeSaveProgress(progress);
    const std::vector<uint8_t> bytes = writeSaveFile(file);
    // The temporary stream closes at the end of this statement, so the whole save is on disk
    // before the harness starts.
    std::ofstream(install_->path() + "/save", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    harness_ = std::make_unique<HARNESS>(install_->path());
    // Seeded once the harness exists and before its first frame here, so the run up to the menu
    // draws from this seed too.
    hlSeedRandom(seed);
    if (w != 480 || h != 800) g()->gameResize(w, h);
    EXPECT_TRUE(harness_->tickUntilState(STATE_MENU, 800));
}

TURNBOARD::~TURNBOARD() = default;

bool TURNBOARD::start(bool story, i32 board, bool fresh) {
    g()->bStoryMode_ = story ? 1 : 0;
    g()->iStartBoard_ = board;
    g()->bNewGame_ = fresh ? 1 : 0;
    // Cleared only when a game is to be continued; a fresh start leaves the flag as it was.
    if (!fresh) g()->bNewStoryBoard_ = 0;
    g()->iBoardReturn_ = BOARD_RETURN_NONE;
    g()->gameRequestState(STATE_BOARD_LOADING);
    // Loading gets at most 80 frames; a board not showing by then gives false.
    for (int i = 0; i < 80; ++i) {
        h().tick();
        if (g()->iGameState_ == STATE_BOARD) {
            h().tick(12); // the camera settles
            return true;
        }
    }
    return false;
}

// Sets the player's square and the token's position together, so that the rules and the picture
// agree without a walk. s must be a square of the loaded path, as it indexes the coordinate arrays
// directly.
void TURNBOARD::place(i32 p, i32 s) {
    setField(p, PLAYER_SQUARE, s);
    token(p)->actSetState(TOKEN_STATE_IDLE);
    token(p)->actSetPos(g()->board().aBoardPath_.paSquareX_[size_t(s)], g()->board().aBoardPath_.paSquareY_[size_t(s)]);
}

bool TURNBOARD::walk(i32 p, int max) {
    for (int i = 0; i < max; ++i) {
        h().tick();
        const i32 state = token(p)->actGetState();
        // A token at rest is not enough: the cookie effect must be over as well, its square back
        // at -1. The test follows a frame, so even a token already idle costs one.
        if ((state == TOKEN_STATE_IDLE || state == TOKEN_STATE_AT_START) && g()->board().iCookieFxSquare_ == -1) return true;
    }
    return false;
}

void TURNBOARD::press(KEYMASK k) {
    // Waits up to 10 frames for the input block to lift, then sends the key whether or not it has.
    // The frame after it lets the game act on the key before the caller looks.
    for (int i = 0; i < 10 && g()->iInputBlock_ > 0; ++i) h().tick();
    g()->inpPressKeys(k);
    h().tick();
}
