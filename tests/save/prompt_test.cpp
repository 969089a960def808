// The save-failure prompt's input: the two tap areas at the bottom of the
// screen and the soft keys.
#include "save_fixture.h"

// Every row gets a fresh game with the prompt requested and runs one update, so a single call must
// both show the prompt and act on the input. Going on closes it and disables saving; quitting
// leaves it shown with saving still enabled.
TEST_F(SaveTest, PromptInput) {
    const i32 W = 480, H = 800;
    struct CASE {
        const char* name;
        i32 phase, x, y;
        KEYMASK keys;
        bool goesOn, quits;
    };
    // With W = 480 and H = 800 the areas start at y = 761, and x = 239 is the last column of the
    // left one, x = 240 the first of the right. Where both answers arrive in one frame, the left
    // soft key wins.
    const CASE cases[] = {
        {"nothing", TOUCH_NONE, 0, 0, 0, false, false},
        {"release just above the areas", TOUCH_RELEASED, W / 2 - 1, H - 40, 0, false, false},
        {"release in the left area", TOUCH_RELEASED, W / 2 - 1, H - 39, 0, true, false},
        {"release in the right area", TOUCH_RELEASED, W / 2, H - 39, 0, false, true},
        {"press in the left area", TOUCH_PRESSED, 10, H - 1, 0, false, false},
        {"left soft key", TOUCH_NONE, 0, 0, KEY_SOFT_LEFT, true, false},
        {"right soft key", TOUCH_NONE, 0, 0, KEY_SOFT_RIGHT, false, true},
        {"both soft keys", TOUCH_NONE, 0, 0, KEY_SOFT_LEFT | KEY_SOFT_RIGHT, true, false},
        {"right area and left soft key", TOUCH_RELEASED, W - 1, H - 1, KEY_SOFT_LEFT, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        GAME& g = start();
        g.bySavePrompt_ = SAVE_PROMPT_REQUESTED;
        g.iTouchPhase_ = c.phase;
        g.iTouchX_ = c.x;
        g.iTouchY_ = c.y;
        g.aKeysPressed_ = c.keys;
        g.savUpdatePrompt();
        EXPECT_EQ(g.bySavePrompt_, c.goesOn ? SAVE_PROMPT_NONE : SAVE_PROMPT_SHOWN);
        EXPECT_EQ(g.bSaveDisabled_, c.goesOn ? 1 : 0);
        EXPECT_EQ(g.bQuit_, c.quits ? 1 : 0);
        // The tap that closes the prompt does not reach the screen below.
        if (c.goesOn) {
            EXPECT_EQ(g.iTouchPhase_, TOUCH_NONE);
        }
    }
}

TEST_F(SaveTest, GoingOnWithoutSavingSwitchesSavingOffForTheRun) {
    GAME& g = start();
    ASSERT_TRUE(g.savSaveSlot(0, streamOf({1, 2}).get()));
    // The snapshot is taken while slot 0 holds 1, 2, so the refused save of 3 below would show as
    // a difference.
    const std::vector<u8> file = fileBytes();
    g.bySavePrompt_ = SAVE_PROMPT_SHOWN;
    g.aKeysPressed_ = KEY_SOFT_LEFT;
    g.savUpdatePrompt();
    ASSERT_EQ(g.bySavePrompt_, SAVE_PROMPT_NONE);
    // The bytes are still in the file, yet the slot loads as empty: switching saving off stops
    // loads as well as saves.
    EXPECT_TRUE(loaded(0).empty());
    EXPECT_FALSE(g.savSaveSlot(0, streamOf({3}).get()));
    EXPECT_EQ(g.bySavePrompt_, SAVE_PROMPT_NONE);
    EXPECT_EQ(fileBytes(), file);
}
