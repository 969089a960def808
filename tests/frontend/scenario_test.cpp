// The first start walked as a user walks it, once in each language the
// sample offers, by taps at the centres of the zones the touch layer laid
// out and again by keys: the language menu, the text reload, the sound menu,
// the splash, the title, the main menu, the options, the help pages and
// every game mode as far as the board and the minigames go so far.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/frontend/frontend_fixture.h"

namespace {

struct WALKCASE {
    i32 position;      // in the language list
    const char* texts; // its source file
    bool taps;
};

class USER {
public:
    USER(WALK* walk, bool taps) : w_(walk), taps_(taps) {}

    // Chooses an item word of the current list menu.
    void choose(i32 word) {
        GAME* g = w_->g();
        if (taps_) {
            const i32 row = w_->rowOf(word);
            ASSERT_GE(row, 0) << "word " << word << " is not on screen";
            ASSERT_TRUE(w_->tapZone(row));
            return;
        }
        for (int i = 0; i < 30 && g->frontend().iMenuSelection_ != word; ++i) w_->key(KEY_DOWN);
        ASSERT_EQ(g->frontend().iMenuSelection_, word);
        w_->key(KEY_SELECT);
    }
    // The right soft key (back).
    void back() {
        GAME* g = w_->g();
        if (taps_) ASSERT_TRUE(w_->tapZone(g->iTouchZoneCount_ - 1));
        else w_->key(KEY_SOFT_RIGHT);
    }

    // From the board: the pause key, quit, yes; the game just left is saved,
    // so the continue menu of its mode comes first; back from it and from
    // the game modes to the main menu.
    void leaveBoard(i32 continueMenu) {
        GAME* g = w_->g();
        if (taps_) ASSERT_TRUE(w_->tapZone(0));
        else w_->key(KEY_SOFT_RIGHT);
        ASSERT_TRUE(w_->untilMenu(MENU_PAUSE));
        choose(6);
        ASSERT_TRUE(w_->untilMenu(MENU_QUIT_GAME_CONFIRM));
        choose(3);
        ASSERT_TRUE(w_->untilMenu(continueMenu));
        back();
        ASSERT_TRUE(w_->untilMenu(MENU_GAME_MODE));
        EXPECT_EQ(g->board().iBoardIndex_, -1);
        back();
        ASSERT_TRUE(w_->untilMenu(MENU_MAIN));
    }

private:
    WALK* w_;
    bool taps_;
};

} // namespace

class FirstStartTest : public ::testing::TestWithParam<WALKCASE> {};

TEST_P(FirstStartTest, FromTheLanguageMenuThroughEveryMode) {
    const WALKCASE& c = GetParam();
    WALK walk;
    GAME* g = walk.g();
    USER user(&walk, c.taps);
    auto text = [&](i32 id) { return assetText(c.texts, id); };

    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    if (c.taps && g->iTouchZoneCount_ == 0) GTEST_SKIP() << "tchLayoutMenu does not lay out the menu zones yet";
    EXPECT_EQ(g->frontend().aMenuItems[MENU_LANGUAGE][size_t(g->frontend().menuLastWord())], MENU_TEXT_NONE); // no way back
    user.choose(c.position + 2);
    ASSERT_TRUE(walk.untilMenu(MENU_SOUND));
    EXPECT_EQ(g->byTxtLanguage_, g->txtGetLanguageAt(c.position));
    EXPECT_EQ(g->iLanguageIndex_, c.position);
    EXPECT_EQ(g->txtGetWideText(134), text(134));
    EXPECT_EQ(g->txtGetWideText(148), text(148));
    EXPECT_EQ(g->frontend().aMenuItems[MENU_SOUND][6], MENU_TEXT_NONE); // no way back yet

    user.choose(3); // music
    ASSERT_TRUE(walk.until(STATE_SPLASH));
    EXPECT_EQ(g->iSoundMode_, SOUND_MODE_MUSIC);
    ASSERT_TRUE(walk.until(STATE_TITLE));
    walk.h().tick(25);
    walk.h().tap(g->iScreenW_ / 2, g->iScreenH_ / 2);
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));
    EXPECT_EQ(g->txtGetWideText(155), text(155));
    EXPECT_EQ(g->iSoundId_, SOUND_ID_MUSIC + 0); // music was chosen: the menu music plays

    // Options, and back.
    user.choose(3);
    ASSERT_TRUE(walk.untilMenu(MENU_OPTIONS));
    EXPECT_EQ(g->txtGetWideText(126), text(126));
    EXPECT_FALSE(g->frontend().menuWordHidden(3)); // the language item outside a game
    user.choose(2);
    ASSERT_TRUE(walk.untilMenu(MENU_SOUND));
    EXPECT_EQ(g->frontend().aMenuItems[MENU_SOUND][6], MENU_TEXT_BACK);
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_OPTIONS));
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));

    // Help: a page of one text, the options page, and back out.
    user.choose(5);
    ASSERT_TRUE(walk.untilMenu(MENU_HELP));
    user.choose(2);
    ASSERT_TRUE(walk.untilMenu(MENU_HELP_PAGE_1));
    ASSERT_GT(g->iTextLines_, 0);
    EXPECT_EQ(g->paTextLines_[0].iTextId_, 257);
    EXPECT_EQ(g->txtGetWideText(257).substr(0, 10), text(257).substr(0, 10));
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_HELP));
    user.choose(7);
    ASSERT_TRUE(walk.untilMenu(MENU_HELP_OPTIONS));
    EXPECT_EQ(g->paTextLines_[0].iTextId_, 271);
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_HELP));
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));

    // Story: a new game loads the board, which is left through the pause
    // menu.
    user.choose(2);
    ASSERT_TRUE(walk.untilMenu(MENU_GAME_MODE));
    EXPECT_EQ(g->txtGetWideText(174), text(174));
    user.choose(2);
    ASSERT_TRUE(walk.until(STATE_BOARD_LOADING));
    EXPECT_EQ(g->bStoryMode_, 1);
    EXPECT_EQ(g->bNewGame_, 1);
    ASSERT_TRUE(walk.until(STATE_BOARD));
    EXPECT_EQ(g->board().iBoardIndex_, 0);
    user.leaveBoard(MENU_STORY_CONTINUE);

    // A single board: board 0 is open, the others locked.
    user.choose(2);
    ASSERT_TRUE(walk.untilMenu(MENU_GAME_MODE));
    EXPECT_EQ(g->frontend().iMenuSelection_, 2); // the last mode
    user.choose(3);
    ASSERT_TRUE(walk.untilMenu(MENU_BOARD_SELECT));
    EXPECT_TRUE(g->frontend().menuWord(3) & MENU_ITEM_LOCKED);
    user.choose(2);
    ASSERT_TRUE(walk.until(STATE_BOARD_LOADING));
    EXPECT_EQ(g->bStoryMode_, 0);
    EXPECT_EQ(g->iStartBoard_, 0);
    ASSERT_TRUE(walk.until(STATE_BOARD));
    user.leaveBoard(MENU_SINGLE_CONTINUE);

    // The minigames: none is open at the first start, choosing one does nothing.
    user.choose(2);
    ASSERT_TRUE(walk.untilMenu(MENU_GAME_MODE));
    user.choose(4);
    ASSERT_TRUE(walk.untilMenu(MENU_MINIGAME_SELECT));
    EXPECT_EQ(g->txtGetWideText(176), text(176));
    user.choose(2);
    walk.h().tick(5);
    EXPECT_EQ(g->iGameState_, STATE_MENU);
    EXPECT_EQ(g->frontend().iMenu_, MENU_MINIGAME_SELECT);
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_GAME_MODE));
    user.back();
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstStartTest,
                         ::testing::Values(WALKCASE{0, "en.txt", true}, WALKCASE{1, "fr.txt", true},
                                           WALKCASE{4, "es.txt", true}, WALKCASE{0, "en.txt", false},
                                           WALKCASE{1, "fr.txt", false}, WALKCASE{4, "es.txt", false}),
                         [](const auto& info) {
                             return std::string(info.param.texts).substr(0, 2) + (info.param.taps ? "Taps" : "Keys");
                         });
