// The generic loader's menus: the minigame list opens on the item after the
// last chosen minigame, for every minigame of the list, and the continue
// menus on their first item.
#include "frontend/frontend.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

namespace {

// The loader of the target run to its end; the menu then shown.
void runLoader(HARNESS& h, i32 target) {
    h->gameRequestLoader(target, false, false, false);
    for (int i = 0; i < 40 && (h->iGameState_ == STATE_LOADER || h->iNextGameState_ == STATE_LOADER); ++i) h.tick(1);
}

} // namespace

TEST(LoaderMenus, TheMinigameListOpensOnEveryLastChosenMinigame) {
    HARNESS h;
    ASSERT_TRUE(h.tickUntilState(STATE_MENU, 400));
    h->iMgUnlockedMask_ = 0xFFFFFFFFu; // every item of the list shown
    h->byGameMode_ = 3;
    for (i32 choice = 0; choice <= 12; ++choice) {
        SCOPED_TRACE(choice);
        h->byMinigameChoice_ = u8(choice);
        runLoader(h, MENU_MINIGAMES);
        ASSERT_EQ(h->iGameState_, STATE_MENU);
        ASSERT_EQ(h->frontend().iMenu_, MENU_MINIGAMES);
        EXPECT_EQ(h->frontend().iMenuSelection_, choice + 2);
    }
    for (i32 target : {MENU_STORY_CONTINUE, MENU_SINGLE_CONTINUE}) {
        SCOPED_TRACE(target);
        h->byMinigameChoice_ = 7;
        h->bStorySaved_ = h->bSingleSaved_ = 1; // the continue item shown
        runLoader(h, target);
        ASSERT_EQ(h->frontend().iMenu_, target);
        EXPECT_EQ(h->frontend().iMenuSelection_, 2);
    }
}
