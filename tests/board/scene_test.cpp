// The draw list: order by draw layer, the view cull with its update, the
// tokens ordered by height, and drawing offset by the camera.
#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/spritebank.h"
#include "board/board.h"
#include "game/game.h"
#include "tools/writers/spritebank.h"
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A game with a scene of room for n actors and, in slot 4, a bank whose
// animation 0 is one 10 x 10 frame anchored at its centre.
std::unique_ptr<GAME> sceneGame(i32 n) {
    auto game = sysNewGame(480, 800);
    game->gameCreateBankSlots();
    SPRWBANK b;
    b.modules = {{0, 0, 10, 10}};
    b.frames = {{10, 10, 5, 5, {{0, 0, 0, 0}}}};
    b.anims = {{{{0, 1}}}};
    b.flags = u16(sprwFlagsFor(b) | SPR_FLAG_FRAME_SIZES);
    const std::vector<u8> bytes = sprwWrite(b);
    auto bank = gameNew<SPRITEBANK>();
    EXPECT_TRUE(bank->sprLoad(bytes.data(), bytes.size()));
    game->papSpriteBanks_[4] = std::move(bank);
    game->board().aBoardScene_.apBoardActors_.assign(size_t(n), nullptr);
    return game;
}

ACTOR* actorAt(std::vector<std::unique_ptr<ACTOR>>& pool, i32 kind, i32 layer, i32 x = 0, i32 y = 0) {
    pool.push_back(std::make_unique<ACTOR>());
    ACTOR* a = pool.back().get();
    a->actConstructAt(kind, x << 10, y << 10, 4, layer);
    a->actSetAnimation(0);
    return a;
}

} // namespace

TEST(DrawList, OrderedByLayerLaterOnesFirstAmongEquals) {
    auto game = sceneGame(6);
    std::vector<std::unique_ptr<ACTOR>> pool;
    ACTOR* first3 = actorAt(pool, 180, 3);
    ACTOR* second3 = actorAt(pool, 180, 3);
    ACTOR* top = actorAt(pool, 180, 9);
    ACTOR* low = actorAt(pool, 180, -2);
    ACTOR* third9 = actorAt(pool, 180, 9);
    EXPECT_EQ(game->board().brdInsertActor(first3), 0);
    EXPECT_EQ(game->board().brdInsertActor(second3), 0); // equal layer: before the earlier one
    EXPECT_EQ(game->board().brdInsertActor(top), 2);     // higher than every one: appended
    EXPECT_EQ(game->board().brdInsertActor(low), 0);     // layers are signed
    EXPECT_EQ(game->board().brdInsertActor(third9), 3);  // equal to the last: before the first of its layer
    EXPECT_EQ(game->board().brdInsertActor(nullptr), -1);
    const auto& list = game->board().aBoardScene_.apBoardActors_;
    const ACTOR* want[] = {low, second3, first3, third9, top};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(list[i], want[i]) << i;
    // The count pass sized the list: one more than that is refused.
    EXPECT_EQ(game->board().brdInsertActor(actorAt(pool, 180, 1)), 1);
    EXPECT_EQ(game->board().brdInsertActor(actorAt(pool, 180, 1)), -1);
}

TEST(DrawList, CullsByTheFrameAndUpdatesWhatIsSeen) {
    auto game = sceneGame(8);
    BOARDCAMERA& c = game->board().aBoardCam_;
    c.iCamPixelX_ = 100;
    c.iCamPixelY_ = 200;
    std::vector<std::unique_ptr<ACTOR>> pool;
    // Frame 10 x 10 anchored at (5, 5): it spans x - 5 .. x + 5.
    const struct {
        i32 x, y;
        bool seen;
    } cases[] = {
        {95, 400, true},        // its right edge on the screen's left edge
        {94, 400, false},       // a pixel further
        {100 + 480 + 5, 400, true},  // its left edge on the screen's right edge
        {100 + 480 + 6, 400, false},
        {300, 195, true},       // its bottom on the top edge
        {300, 200 + 800 + 5, true},
        {300, 200 + 800 + 6, false},
    };
    std::vector<ACTOR*> actors;
    for (const auto& k : cases) {
        actors.push_back(actorAt(pool, 180, 1, k.x, k.y));
        game->board().brdInsertActor(actors.back());
    }
    ACTOR* none = actorAt(pool, 180, 1, 300, 400);
    none->actSetAnimation(ACTOR_ANIM_NONE);
    game->board().brdInsertActor(none);
    game->board().brdCullActors(true);
    for (size_t i = 0; i < actors.size(); ++i) EXPECT_EQ(actors[i]->bHidden_, cases[i].seen ? 0 : 1) << i;
    EXPECT_EQ(none->bHidden_, 1);
}

TEST(DrawList, TokensCountAsSeenAndAreOrderedByHeight) {
    auto game = sceneGame(4);
    std::vector<std::unique_ptr<ACTOR>> pool;
    ACTOR* sign = actorAt(pool, 160, 2, 50, 50);
    game->board().brdInsertActor(sign);
    ACTOR* tokens[3];
    const i32 ys[3] = {500, 300, 300};
    for (i32 i = 0; i < 3; ++i) {
        tokens[i] = actorAt(pool, ACTOR_KIND_BOARD_TOKEN, 5, 9000, ys[i]); // far off the screen
        tokens[i]->iBank_ = i == 1 ? 12 : 13;
        tokens[i]->actSetAnimation(ACTOR_ANIM_NONE);
        const i32 slot = game->board().brdInsertActor(tokens[i]);
        if (i == 0) game->board().aBoardScene_.iFirstTokenSlot_ = slot;
    }
    EXPECT_EQ(game->board().aBoardScene_.iFirstTokenSlot_, 1);
    game->board().brdCullActors(false);
    for (ACTOR* t : tokens) EXPECT_EQ(t->bHidden_, 0);
    // Highest first; of the two on one row, the one of bank 12 comes later,
    // in front.
    const auto& list = game->board().aBoardScene_.apBoardActors_;
    EXPECT_EQ(list[0], sign);
    EXPECT_EQ(list[1], tokens[2]);
    EXPECT_EQ(list[2], tokens[1]);
    EXPECT_EQ(list[3], tokens[0]);
}

TEST(DrawList, DrawsWhatIsSeenOffsetByTheCamera) {
    auto game = sceneGame(2);
    game->gfxCreateScreen();
    CANVAS* screen = game->pScreen_.get();
    std::vector<std::unique_ptr<ACTOR>> pool;
    ACTOR* seen = actorAt(pool, 180, 1, 1000, 2000);
    ACTOR* hidden = actorAt(pool, 180, 1, 1100, 2000);
    game->board().brdInsertActor(seen);
    game->board().brdInsertActor(hidden);
    hidden->bHidden_ = 1;
    game->board().fxCamShownX_ = 900 << 10;
    game->board().fxCamShownY_ = 1900 << 10;
    game->board().brdDrawActors(screen);
    // The bank has no sheet: nothing is drawn, but the actors are back in
    // place.
    EXPECT_EQ(seen->actGetX(), 1000);
    EXPECT_EQ(seen->actGetY(), 2000);
    EXPECT_EQ(hidden->actGetX(), 1100);
}
