// Loading boards of our own making from the menus' side: what a layout makes
// of its objects, what the loader tolerates (no path object, no event
// objects, tiles the tileset lacks, a map smaller than the screen), and the
// boards it refuses, back to the menus with nothing left loaded.
#include "board/board.h"
#include "board/tokens.h"
#include "engine/actor.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "tools/writers/boardmap.h"
#include "tools/writers/packfile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace {

LAYOUTOBJECT object(u8 type, s16 x, s16 y, std::vector<BOARDPOINT> points = {}, u8 row = 0, u8 anim = 0) {
    LAYOUTOBJECT o;
    o.type = type;
    o.x = x;
    o.y = y;
    o.row = row;
    o.anim = anim;
    o.layer = 3;
    o.points = std::move(points);
    return o;
}

const std::vector<BOARDPOINT> kLoop = {{128, 128}, {512, 128}, {512, 512}, {128, 512}, {128, 192}};

TILEMAPDATA plainMap(u16 w, u16 h, u8 tile = 1) {
    TILEMAPDATA m;
    m.layerCount = 1;
    m.map.width = w;
    m.map.height = h;
    m.map.tiles.assign(size_t(w) * h, tile);
    return m;
}

// A game whose map 0 (board 0) is the one given; maps 1 and 2 as sampled.
class BOARDLOAD {
public:
    // With a tileset, every map takes it in place of the sampled ones.
    BOARDLOAD(const TILEMAPDATA& map, const std::vector<LAYOUTOBJECT>& layout, const std::vector<u8>& tileset = {}) {
        install_ = std::make_unique<INSTALLDIR>();
        const std::string l0 = install_->path() + "/RES/l0.bar";
        std::filesystem::remove(l0);
        std::vector<std::vector<u8>> entries = {tilemapWrite(map), layoutWrite(layout), tilemapWrite(plainMap(30, 30)),
                                                layoutWrite(layout), tilemapWrite(plainMap(30, 30)), layoutWrite(layout)};
        EXPECT_TRUE(packWriteFile(l0, entries));
        if (!tileset.empty()) {
            const std::string t0 = install_->path() + "/RES/t0.bar";
            std::filesystem::remove(t0);
            EXPECT_TRUE(packWriteFile(t0, {tileset, tileset, tileset}));
        }
        harness_ = std::make_unique<HARNESS>(install_->path());
        EXPECT_TRUE(harness_->tickUntilState(STATE_MENU, 600));
    }
    GAME* g() { return harness_->game(); }
    HARNESS& h() { return *harness_; }
    // Starts a new single-board game on board 0; true when the board comes up.
    bool start() {
        g()->bStoryMode_ = 0;
        g()->iStartBoard_ = 0;
        g()->bNewGame_ = 1;
        g()->iBoardReturn_ = 0;
        g()->gameRequestState(STATE_BOARD_LOADING);
        for (int i = 0; i < 60; ++i) {
            h().tick();
            if (g()->iGameState_ == STATE_BOARD) return true;
            if (g()->iGameState_ == STATE_LOADER) return false;
        }
        return false;
    }

private:
    std::unique_ptr<INSTALLDIR> install_;
    std::unique_ptr<HARNESS> harness_;
};

} // namespace

TEST(BoardLoad, LayoutObjectsBecomeActorsWaypointsAndThePathObject) {
    std::vector<LAYOUTOBJECT> layout = {
        object(ACTOR_KIND_BOARD_START, 100, 100, kLoop),
        object(ACTOR_KIND_BOARD_BONUS, 256, 100, {{256, 128}}, 2),
        object(ACTOR_KIND_BOARD_PROPERTY, 512, 300, {{512, 256}, {512, 320}, {512, 384}}, 3, 3),
        object(ACTOR_KIND_BOARD_EVENT_OBJECT_C, 300, 300, {{320, 512}}, 4),
        object(ACTOR_KIND_BOARD_PATH_MOVER, 0, 0, {{448, 512}, {192, 512}}, 1),
        object(ACTOR_KIND_BOARD_PATH_ANIMATED, 0, 0, {{448, 512}, {448, 576}, {192, 576}, {192, 512}}, 1),
        object(ACTOR_KIND_BOARD_PATH_PART, 300, 600, {}, 1, 4),
        object(ACTOR_KIND_BOARD_AREA, 10, 20),
        object(190, 64, 64, {}, 1, 9),
    };
    layout[3].eventIndex = 2;
    layout[7].width = 30;
    layout[7].height = 40;
    BOARDLOAD load(plainMap(32, 32), layout);
    GAME* g = load.g();
    ACTOR* tokens[3] = {g->apTokens_[0].get(), g->apTokens_[1].get(), g->apTokens_[2].get()};
    ASSERT_TRUE(load.start());
    const BOARDSCENE& s = g->board().aBoardScene_;
    // Three tokens and every object but the area and the two path objects.
    EXPECT_EQ(s.iBoardActorCount_, 3 + 6);
    EXPECT_EQ(s.iBoardActorsSorted_, s.iBoardActorCount_);
    EXPECT_EQ(g->board().aBoardPath_.iSquareCount_, 24);
    EXPECT_EQ(g->board().aBoardPath_.paSquareFlags_[2] & SQUARE_KIND_MASK, SQUARE_BONUS);
    // One marker for three squares.
    const auto& onSquare = g->board().aBoardPath_.papSquareActors_;
    ASSERT_GE(onSquare[8], 0);
    EXPECT_EQ(g->board().brdLayoutActor(onSquare[8])->actGetKind(), ACTOR_KIND_BOARD_PROPERTY);
    EXPECT_EQ(onSquare[9], onSquare[8]);
    EXPECT_EQ(onSquare[10], onSquare[8]);
    EXPECT_EQ(onSquare[7], -1);
    // The later path object replaced the earlier; kind 167 starts active.
    ASSERT_TRUE(g->board().pPathObject_);
    EXPECT_EQ(g->board().pPathObject_->actGetKind(), ACTOR_KIND_BOARD_PATH_ANIMATED);
    EXPECT_EQ(g->board().pPathObject_->actGetState(), 1);
    EXPECT_EQ(g->board().pPathObject_->actGetPropertyCount(), 8);
    EXPECT_EQ(g->board().pPathObject_->actGetProperty(2), 448);
    // Kinds 168 and 170 start without an animation; the event object is at
    // its index, the others are missing and tolerated.
    ASSERT_TRUE(g->board().brdGetEventObject(2));
    EXPECT_EQ(g->board().brdGetEventObject(2)->actGetAnimation(), ACTOR_ANIM_NONE);
    EXPECT_EQ(g->board().brdGetEventObject(0), nullptr);
    EXPECT_EQ(s.aRideHideRect_[2], 40);
    EXPECT_EQ(s.aRideHideRect_[3], 60);
    EXPECT_EQ(s.asBoardBanks_[38], 1);
    EXPECT_EQ(s.asBoardImageSets_[9], 8);
    EXPECT_EQ(s.asBoardBanks_[7], 1);
    EXPECT_EQ(s.asBoardBanks_[5], 1);
    EXPECT_EQ(s.asBoardBanks_[6], 1);
    // The tokens stand on the start square, spread, in the list from
    // iFirstTokenSlot_ on.
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(g->apTokens_[i].get(), tokens[i]);
        EXPECT_EQ(g->board().brdTokenGetSquare(tokens[i]), 0);
    }
    EXPECT_EQ(tokens[0]->actGetX(), 128);
    EXPECT_EQ(tokens[0]->actGetY(), 128 + 32);
    EXPECT_EQ(tokens[2]->actGetX(), 128 - 16);
    EXPECT_EQ(s.apBoardActors_[size_t(s.iFirstTokenSlot_)]->actGetKind(), ACTOR_KIND_BOARD_TOKEN);
    load.h().tick(10);

    // Restarting builds the board again with the same tokens.
    g->board().brdRestart();
    load.h().tick();
    ASSERT_TRUE(load.h().tickUntilState(STATE_BOARD, 40));
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(g->apTokens_[i].get(), tokens[i]);
    EXPECT_EQ(g->board().aBoardScene_.iBoardActorsSorted_, 9);
}

TEST(BoardLoad, ToleratesWhatTheBoardCanDoWithout) {
    const struct {
        const char* name;
        TILEMAPDATA map;
    } cases[] = {
        {"tiles the tileset does not have", plainMap(32, 32, 250)},
        {"a map smaller than the screen", plainMap(6, 4)},
        {"a map one tile high", plainMap(40, 1)},
    };
    for (const auto& c : cases) {
        BOARDLOAD load(c.map, {object(ACTOR_KIND_BOARD_START, 100, 100, kLoop)});
        GAME* g = load.g();
        ASSERT_TRUE(load.start()) << c.name;
        EXPECT_FALSE(g->board().pPathObject_) << c.name;
        for (int i = 0; i < 10; ++i) {
            g->board().brdPanCameraX(-4000 << 10);
            g->board().brdPanCameraY(3000 << 10);
            load.h().tick();
        }
        EXPECT_GE(g->board().aBoardCam_.fxCamX_, 0) << c.name;
        EXPECT_GE(g->board().aBoardCam_.fxCamY_, 0) << c.name;
        EXPECT_EQ(g->iGameState_, STATE_BOARD) << c.name;
    }
}

TEST(BoardLoad, RefusesBoardsThatFailAndGoesBackToTheMenus) {
    const std::vector<BOARDPOINT> open = {{128, 128}, {512, 128}, {512, 512}};
    LAYOUTOBJECT badRow = object(190, 0, 0);
    badRow.row = 9;
    const struct {
        const char* name;
        TILEMAPDATA map;
        std::vector<LAYOUTOBJECT> layout;
    } cases[] = {
        {"a path that does not close", plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, open)}},
        {"no start", plainMap(32, 32), {object(190, 0, 0)}},
        {"a sprite row beyond the table", plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop), badRow}},
        {"a tile map cut short", TILEMAPDATA(), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)}},
    };
    for (const auto& c : cases) {
        BOARDLOAD load(c.map, c.layout);
        GAME* g = load.g();
        EXPECT_FALSE(load.start()) << c.name;
        EXPECT_TRUE(load.h().tickUntilState(STATE_MENU, 60)) << c.name;
        EXPECT_EQ(g->board().iBoardIndex_, -1) << c.name;
        EXPECT_FALSE(g->board().aBoardCam_.pScrollImage_) << c.name;
        EXPECT_TRUE(g->board().aBoardScene_.apBoardActors_.empty()) << c.name;
        EXPECT_EQ(g->board().aBoardPath_.iSquareCount_, 0) << c.name;
    }
}

// Back from the event or the boss on a board without a path object, the
// camera looks at token 0 (on the start square, before the tokens spread).
TEST(BoardLoad, WithoutAPathObjectTheCameraComesBackToToken0) {
    for (i32 back : {BOARD_RETURN_EVENT, BOARD_RETURN_BOSS}) {
        SCOPED_TRACE(back);
        BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
        GAME* g = load.g();
        ASSERT_TRUE(load.start());
        g->iBoardReturn_ = back;
        g->gameRequestState(STATE_BOARD_LOADING);
        ASSERT_TRUE(load.h().tickUntilState(STATE_BOARD_LOADING, 5));
        ASSERT_TRUE(load.h().tickUntilState(STATE_BOARD, 60));
        EXPECT_EQ(g->iBoardReturn_, BOARD_RETURN_NONE);
        ASSERT_FALSE(g->board().pPathObject_);
        EXPECT_EQ(g->board().aBoardCam_.fxCamFocusX_, kLoop[0].x << 10);
        EXPECT_EQ(g->board().aBoardCam_.fxCamFocusY_, kLoop[0].y << 10);
    }
}

// Tiles whose pictures are not 32 pixels square draw nothing.
TEST(BoardLoad, OnlyTilesOf32PixelsSquareAreKept) {
    for (i32 size : {32, 16, 64}) {
        SCOPED_TRACE(size);
        TILESETSOURCE source;
        source.palettes = {{0x000000, 0xFFFFFF}};
        source.size = size;
        source.tiles.assign(2, std::vector<u8>(size_t(size) * size_t(size), 1));
        std::string why;
        const std::vector<u8> tileset = tilesetWrite(source, &why);
        ASSERT_FALSE(tileset.empty()) << why;
        BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)}, tileset);
        ASSERT_TRUE(load.start());
        const auto& tiles = load.g()->board().aBoardMap_.papTileImages_;
        ASSERT_EQ(tiles.size(), 2u);
        EXPECT_EQ(tiles[1] != nullptr, size == TILE_SIZE);
    }
}

// The loading makes the scroll buffer and the dice event's frozen picture,
// each in a frame of its own, and both before the board shows: the frame
// that freezes the board makes no picture.
TEST(BoardLoad, TheScrollBufferAndTheFrozenPictureAreMadeInFramesOfTheirOwn) {
    BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
    GAME* g = load.g();
    g->iStartBoard_ = 0;
    g->bNewGame_ = 1;
    g->gameRequestState(STATE_BOARD_LOADING);
    const BOARDCAMERA& c = g->board().aBoardCam_;
    int scrollFrame = -1, frozenFrame = -1;
    for (int i = 0; i < 60 && g->iGameState_ != STATE_BOARD; ++i) {
        load.h().tick();
        if (scrollFrame < 0 && c.pScrollImage_) scrollFrame = i;
        if (frozenFrame < 0 && c.pFrozenImage_) frozenFrame = i;
    }
    ASSERT_EQ(g->iGameState_, STATE_BOARD);
    EXPECT_GE(scrollFrame, 0);
    EXPECT_GE(frozenFrame, 0);
    EXPECT_NE(scrollFrame, frozenFrame);
}

// The frozen picture outlives the board's unloading: the next loading takes
// it again at the same size and makes a new one for a screen turned while
// the board was away.
TEST(BoardLoad, TheFrozenPictureIsKeptForTheNextBoardOfTheSameSize) {
    BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
    GAME* g = load.g();
    const BOARDCAMERA& c = g->board().aBoardCam_;
    ASSERT_TRUE(load.start());
    const IMAGE* first = c.pFrozenImage_.get();
    ASSERT_NE(first, nullptr);
    g->board().brdUnload();
    EXPECT_EQ(c.pFrozenImage_.get(), first);
    ASSERT_TRUE(load.start());
    EXPECT_EQ(c.pFrozenImage_.get(), first);
    g->board().brdUnload();
    load.h().turn(800, 480);
    load.h().tick();
    ASSERT_TRUE(load.start());
    ASSERT_TRUE(c.pFrozenImage_ && c.pScrollImage_);
    EXPECT_EQ(c.pFrozenImage_->imgGetWidth(), c.pScrollImage_->imgGetWidth());
    EXPECT_EQ(c.pFrozenImage_->imgGetHeight(), 480);
}

TEST(BoardTouch, ZonesOfTheBoardInBothOrientationsAndTheDragRule) {
    BOARDLOAD load(plainMap(60, 60), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
    GAME* g = load.g();
    ASSERT_TRUE(load.start());
    auto zone = [&](i32 slot) {
        const TOUCHZONE* z = g->tchZone(slot);
        return std::array<i32, 5>{z->iX_, z->iY_, z->iW_, z->iH_, z->iKind_};
    };
    EXPECT_EQ(g->iTouchZoneCount_, 10);
    EXPECT_EQ(zone(0), (std::array<i32, 5>{400, 80, 80, 80, TOUCH_ZONE_BUTTON}));
    EXPECT_EQ(zone(1), (std::array<i32, 5>{200, 720, 80, 80, TOUCH_ZONE_BUTTON}));
    EXPECT_EQ(zone(2), (std::array<i32, 5>{0, 0, 480, 800, TOUCH_ZONE_DRAG}));
    EXPECT_EQ(zone(5)[4], TOUCH_ZONE_OFF); // no cheat values
    // The yes/no rows: off outside the question, 80 high, not overlapping.
    EXPECT_EQ(zone(3)[4], TOUCH_ZONE_OFF);
    EXPECT_LE(zone(3)[1] + 80, zone(4)[1] + 1);
    EXPECT_GE(zone(3)[2], 80);
    g->gameResize(800, 480);
    load.h().tick();
    EXPECT_EQ(zone(0), (std::array<i32, 5>{720, 0, 80, 80, TOUCH_ZONE_BUTTON}));
    EXPECT_EQ(zone(1), (std::array<i32, 5>{360, 400, 80, 80, TOUCH_ZONE_BUTTON}));
    load.h().tick(20);

    // A drag that starts on the confirm zone does not pan while on it; off
    // it, the camera follows three times the stylus, against it.
    const i32 x0 = g->board().aBoardCam_.fxCamTargetX_;
    load.h().down(400, 440);
    load.h().tick();
    load.h().move(380, 440);
    load.h().tick();
    EXPECT_EQ(g->board().aBoardCam_.fxCamTargetX_, x0);
    load.h().move(300, 300);
    load.h().tick();
    load.h().move(290, 300);
    load.h().tick();
    EXPECT_EQ(g->board().aBoardCam_.fxCamTargetX_, g->board().aBoardCam_.fxCamX_ + 30 * 1024);
    load.h().up(290, 300);
    load.h().tick();
    EXPECT_EQ(g->iGameState_, STATE_BOARD);
}

TEST(BoardDraw, CookiesOnTheirSquaresButTheOnePickedUpAndNoTokensInTheResults) {
    BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 100, 100, kLoop)});
    GAME* g = load.g();
    ASSERT_TRUE(load.start());
    load.h().tick(20);
    CANVAS* screen = g->pScreen_.get();
    const BOARDPATH& path = g->board().aBoardPath_;
    // Square 2 holds a cookie and is on the screen.
    ASSERT_TRUE(path.paSquareFlags_[2] & SQUARE_COOKIE);
    const i32 sx = path.paSquareX_[2] - g->board().aBoardCam_.iCamPixelX_, sy = path.paSquareY_[2] - g->board().aBoardCam_.iCamPixelY_;
    auto cookieShown = [&] {
        screen->gfxSetClip(0, 0, screen->iWidth_, screen->iHeight_);
        screen->gfxSetColor(0);
        screen->gfxFillRect(0, 0, screen->iWidth_, screen->iHeight_);
        g->board().brdDrawCookies(screen);
        return *screen->gfxPixelAddress(sx, sy) != 0;
    };
    EXPECT_TRUE(cookieShown());
    g->board().brdShowCookieFx(2);
    EXPECT_EQ(g->board().iCookieFxSquare_, 2);
    EXPECT_FALSE(cookieShown());
    EXPECT_EQ(g->board().pCookieFx_->actGetX(), path.paSquareX_[2]);
    // The start square holds none.
    EXPECT_FALSE(path.paSquareFlags_[0] & SQUARE_COOKIE);

    g->board().iBoardPhase_ = BOARD_PHASE_RESULTS;
    g->board().brdDrawWorld(screen);
    for (i32 i = 0; i < 3; ++i) EXPECT_EQ(g->apTokens_[i]->bHidden_, 1);
}

TEST(BoardDraw, TheDiceEventShowsTheBoardFrozenInTheBuffer) {
    BOARDLOAD load(plainMap(32, 32, 3), {object(ACTOR_KIND_BOARD_START, 100, 100, kLoop),
                                         object(ACTOR_KIND_BOARD_BONUS, 240, 150, {{256, 128}}, 2),
                                         object(190, 300, 300, {}, 1, 9)});
    GAME* g = load.g();
    ASSERT_TRUE(load.start());
    load.h().tick(20);
    CANVAS* screen = g->pScreen_.get();
    // The world as the board draws it outside the dice event, without the
    // panels.
    g->board().brdDrawMap(screen);
    g->board().brdDrawCookies(screen);
    g->board().brdDrawActors(screen);
    const std::vector<u16> live = load.h().backBuffer();
    // The dice event: a fresh camera, and the world drawn from it as the
    // event's background shows it.
    g->board().iBoardPhase_ = BOARD_PHASE_DICE;
    g->board().brdFreezeBoard();
    screen->gfxSetClip(0, 0, screen->iWidth_, screen->iHeight_);
    screen->gfxSetColor(0);
    screen->gfxFillRect(0, 0, screen->iWidth_, screen->iHeight_);
    g->board().brdCacheBoard(screen, 0, screen->iHeight_);
    EXPECT_TRUE(live == load.h().backBuffer());
    g->board().iBoardPhase_ = BOARD_PHASE_ROUND_START;
}

// The view comes out of the ring the same way into the screen and into the
// frozen picture, wherever the ring's seam falls: screen pixel (x, y) is ring
// pixel ((x + view x - first tile x + ring x) mod width, likewise for y).
TEST(BoardDraw, TheViewComesOutOfTheRingWhereverItsSeamFalls) {
    BOARDLOAD load(plainMap(64, 64), {object(ACTOR_KIND_BOARD_START, 100, 100, kLoop)});
    GAME* g = load.g();
    ASSERT_TRUE(load.start());
    load.h().tick(2);
    BOARDCAMERA& c = g->board().aBoardCam_;
    CANVAS* ring = c.pScrollCanvas_;
    ASSERT_TRUE(ring && c.pFrozenCanvas_);
    const i32 w = g->iScreenW_, h = g->iScreenH_, bw = ring->iWidth_, bh = ring->iHeight_;
    const i32 stride = ring->iPitch_ / 2;
    // Every ring pixel different from its neighbours and from the rows and
    // columns near it.
    for (i32 y = 0; y < bh; ++y)
        for (i32 x = 0; x < bw; ++x) ring->pPixels_[size_t(y) * size_t(stride) + size_t(x)] = u16(x * 7 + y * 1031);
    struct VIEW {
        const char* name;
        i32 ringX, ringY, offsetX, offsetY; // ring start tiles, view offset in the first tile
    };
    const i32 lastX = bw / TILE_SIZE - 1, lastY = bh / TILE_SIZE - 1;
    const VIEW views[] = {
        {"no seam", 0, 0, 5, 7},
        {"seam across", 0, lastY - 3, 5, 7},
        {"seam down", 3, 0, 5, 7},
        {"both seams", 3, lastY - 3, 5, 7},
        {"the view starting at the bottom edge", 0, lastY, 0, TILE_SIZE},
        {"the view starting at the right edge", lastX, 0, TILE_SIZE, 0},
        {"past both edges", 1, 2, TILE_SIZE, TILE_SIZE},
    };
    for (const VIEW& v : views) {
        c.iScrollTileX_ = 4;
        c.iScrollTileY_ = 6;
        c.iScrollRingX_ = v.ringX;
        c.iScrollRingY_ = v.ringY;
        c.iCamPixelX_ = 4 * TILE_SIZE + v.offsetX;
        c.iCamPixelY_ = 6 * TILE_SIZE + v.offsetY;
        for (CANVAS* to : {g->pScreen_.get(), c.pFrozenCanvas_}) {
            g->board().brdBlitBuffer(to);
            i32 wrong = 0;
            for (i32 y = 0; y < h; ++y)
                for (i32 x = 0; x < w; ++x) {
                    const i32 rx = (x + v.offsetX + v.ringX * TILE_SIZE) % bw;
                    const i32 ry = (y + v.offsetY + v.ringY * TILE_SIZE) % bh;
                    const u16 want = ring->pPixels_[size_t(ry) * size_t(stride) + size_t(rx)];
                    if (to->pPixels_[size_t(y) * size_t(to->iPitch_ / 2) + size_t(x)] != want) ++wrong;
                }
            EXPECT_EQ(wrong, 0) << v.name << (to == c.pFrozenCanvas_ ? ", frozen picture" : ", screen");
        }
    }
}

TEST(BoardLoad, BanksThatAreMissingLeaveTheirObjectsUnseen) {
    std::vector<LAYOUTOBJECT> layout = {object(ACTOR_KIND_BOARD_START, 100, 100, kLoop),
                                        object(ACTOR_KIND_BOARD_BONUS, 240, 150, {{256, 128}}, 2)};
    BOARDLOAD load(plainMap(32, 32), layout);
    GAME* g = load.g();
    // Without bank 5 (row 2) the sign cannot be drawn.
    ASSERT_TRUE(load.start());
    g->gameFreeBank(5);
    load.h().tick(5);
    ACTOR* sign = g->board().brdLayoutActor(g->board().aBoardPath_.papSquareActors_[2]);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->actGetKind(), ACTOR_KIND_BOARD_BONUS);
    EXPECT_EQ(sign->bHidden_, 1);
    EXPECT_EQ(g->iGameState_, STATE_BOARD);
}

TEST(BoardTouch, TheQuestionTakesItsAnswerOnlyFromATapOfItsOwnPhase) {
    BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
    GAME* g = load.g();
    ASSERT_TRUE(load.start());
    load.h().tick(5);
    g->board().iBoardPhase_ = BOARD_PHASE_CONFIRM;
    load.h().tick();
    const TOUCHZONE yes = *g->tchZone(3), no = *g->tchZone(4);
    ASSERT_EQ(yes.iKind_, TOUCH_ZONE_BUTTON);
    // Pressed on "no", slid to "yes": the answer follows the stylus.
    load.h().down(no.iX_ + no.iW_ / 2, no.iY_ + 40);
    load.h().tick();
    EXPECT_EQ(g->board().iConfirmChoice_, 2);
    load.h().move(yes.iX_ + yes.iW_ / 2, yes.iY_ + 30);
    load.h().tick();
    EXPECT_EQ(g->board().iConfirmChoice_, 1);
    load.h().up(yes.iX_ + yes.iW_ / 2, yes.iY_ + 30);
    load.h().tick();
    EXPECT_EQ(g->aKeysNew_ & KEY_CONFIRM, KEY_CONFIRM); // for the next frame's update
    g->inpReset();
    // A tap that went down in another phase does not confirm.
    g->board().iBoardPhase_ = BOARD_PHASE_ROUND_START;
    load.h().down(yes.iX_ + yes.iW_ / 2, yes.iY_ + 30);
    load.h().tick();
    g->board().iBoardPhase_ = BOARD_PHASE_CONFIRM;
    load.h().up(yes.iX_ + yes.iW_ / 2, yes.iY_ + 30);
    load.h().tick();
    EXPECT_EQ(g->aKeysNew_ & KEY_CONFIRM, 0u);
    g->board().iBoardPhase_ = BOARD_PHASE_ROUND_START;
}

TEST(BoardLoad, UnloadingStopsTheSoundWithOrWithoutABoardLoaded) {
    // The loader and the shutdown unload whatever is loaded, a board or none:
    // the sound stops either way, and one suspended while the window is
    // inactive does not come back with the window.
    for (const bool loaded : {true, false})
        for (const bool suspended : {false, true}) {
            SCOPED_TRACE(std::string(loaded ? "a board loaded" : "no board loaded") + (suspended ? ", suspended" : ""));
            BOARDLOAD load(plainMap(32, 32), {object(ACTOR_KIND_BOARD_START, 0, 0, kLoop)});
            GAME* g = load.g();
            if (loaded) {
                ASSERT_TRUE(load.start());
            }
            ASSERT_EQ(g->board().iBoardIndex_ != -1, loaded);
            ASSERT_FALSE(g->papSoundPlayers_.empty());
            g->sndSetSwitches(true, true);
            g->sndStopAll(true);
            g->sndPlay(SOUND_BOARD_MUSIC, SOUND_LOOP);
            ASSERT_EQ(g->iLastSound_, SOUND_BOARD_MUSIC);
            if (suspended) g->sndSuspend();
            g->board().brdUnload();
            g->sndResume();
            EXPECT_EQ(g->iLastSound_, -1);
            EXPECT_FALSE(g->sndIsBusy());
            EXPECT_EQ(g->board().iBoardIndex_, -1);
        }
}
