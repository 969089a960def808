// The language-availability file at the first start, the language menu and
// the language choice through the text reload.
#include "frontend/frontend.h"
#include "tests/frontend/frontend_fixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace {

struct LANGCASE {
    const char* name;
    std::string file;
    bool menuShown;
    i32 preset;              // the position chosen by the file, -1 none
    std::set<i32> hidden;    // hidden positions of the language menu
};

std::vector<LANGCASE> langCases() {
    return {
        {"empty", "", false, 1, {}},
        {"EN", "EN", true, -1, {1, 2, 3}},
        {"all three", "en es fr\n", true, -1, {1, 2, 3}},
        {"ES and FR", "ES FR", true, -1, {2, 3}},
        {"FR", "FR", false, 2, {}},
        // Position 5 is not in the list of five: no preset.
        {"ES", "ES", true, -1, {1, 2, 3}},
        // FRENCH names EN too.
        {"FRENCH", "FRENCH", true, -1, {1, 2, 3}},
        // Only the first 255 bytes count.
        {"300 bytes", "FR" + std::string(280, '.') + "EN ES", false, 2, {}},
    };
}

} // namespace

class LanguageFileTest : public ::testing::TestWithParam<LANGCASE> {};

TEST_P(LanguageFileTest, FirstStart) {
    const LANGCASE& c = GetParam();
    WALK walk(c.file.c_str());
    GAME* g = walk.g();
    ASSERT_TRUE(walk.until(STATE_MENU, 300));
    EXPECT_EQ(g->frontend().iMenu_, c.menuShown ? MENU_LANGUAGE : MENU_SOUND);
    EXPECT_EQ(g->iLanguageIndex_, c.preset);
    if (c.preset >= 0) {
        // The preset language's packs are all loaded, and saved.
        const i32 language = g->txtGetLanguageAt(c.preset);
        for (i32 pack = 0; pack < TEXT_PACK_COUNT; ++pack) EXPECT_EQ(g->asTxtPackLanguage_[pack], language);
        EXPECT_EQ(g->byTxtLanguage_, language);
        g->frontend().menuBuildLanguageMenu();
    }
    const auto& words = g->frontend().aMenuItems[MENU_LANGUAGE];
    ASSERT_EQ(words[0], g->iTxtLanguageCount_ + 3);
    std::set<i32> hidden;
    for (i32 p = 0; p < g->iTxtLanguageCount_; ++p)
        if (words[size_t(p + 2)] & MENU_ITEM_HIDDEN) hidden.insert(p);
    EXPECT_EQ(hidden, c.hidden);
    // The soft keys stay as they were: no way back at the first start.
    EXPECT_EQ(words[size_t(words[0])], MENU_TEXT_NONE);
    if (c.menuShown) {
        EXPECT_EQ(g->frontend().iMenuSelection_, 2);
        EXPECT_EQ(g->frontend().iMenuItemsVisible_, g->iTxtLanguageCount_ - i32(c.hidden.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, LanguageFileTest, ::testing::ValuesIn(langCases()),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(LanguageMenuTest, FewerLanguagesThanHiddenPositions) {
    // With two languages only position 1 exists to be hidden; the soft-key
    // words after it are left alone.
    WALK walk("EN");
    GAME* g = walk.g();
    ASSERT_TRUE(walk.until(STATE_MENU, 300));
    g->frontend().aMenuItems[MENU_LANGUAGE] = menuInitialItems()[MENU_LANGUAGE];
    g->iTxtLanguageCount_ = 2;
    g->frontend().menuBuildLanguageMenu();
    const auto& words = g->frontend().aMenuItems[MENU_LANGUAGE];
    EXPECT_EQ(words[0], 5);
    EXPECT_EQ(words[2], MENU_TEXT_NONE);
    EXPECT_EQ(words[3], MENU_TEXT_NONE | MENU_ITEM_HIDDEN);
    EXPECT_EQ(words[4], MENU_TEXT_NONE);
    EXPECT_EQ(words[5], MENU_TEXT_NONE);
    // More languages than the record holds: 21 of them.
    g->frontend().aMenuItems[MENU_LANGUAGE] = menuInitialItems()[MENU_LANGUAGE];
    g->iTxtLanguageCount_ = 40;
    g->frontend().menuBuildLanguageMenu();
    EXPECT_EQ(words[0], MENU_RECORD_WORDS - 1);
}

TEST(LanguageMenuTest, ChosenFromTheOptions) {
    WALK walk; // the sample's lang.bar offers three languages
    GAME* g = walk.g();
    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    walk.key(KEY_SELECT); // English
    ASSERT_TRUE(walk.untilMenu(MENU_SOUND));
    walk.key(KEY_DOWN);
    walk.key(KEY_SELECT); // music
    ASSERT_TRUE(walk.until(STATE_TITLE));
    walk.h().tap(240, 400);
    ASSERT_TRUE(walk.untilMenu(MENU_MAIN));
    g->frontend().menuRunAction(MENU_ACTION_OPTIONS);
    ASSERT_TRUE(walk.untilMenu(MENU_OPTIONS));
    const auto before = g->frontend().aMenuItems[MENU_LANGUAGE];
    g->frontend().menuRunAction(MENU_ACTION_LANGUAGE);
    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    // The same record, now with a back key, opened on the current language.
    EXPECT_EQ(g->frontend().iMenuSelection_, 2);
    for (i32 i = 0; i <= before[0] - 2; ++i) EXPECT_EQ(g->frontend().aMenuItems[MENU_LANGUAGE][size_t(i)], before[size_t(i)]) << i;
    EXPECT_EQ(g->frontend().aMenuItems[MENU_LANGUAGE][size_t(before[0])], MENU_TEXT_BACK);
    // The current language goes straight back.
    walk.key(KEY_SELECT);
    ASSERT_TRUE(walk.untilMenu(MENU_OPTIONS));
    EXPECT_EQ(g->byTxtLanguage_, 0);
    // Another one reloads the texts and comes back with the menu music.
    g->frontend().menuRunAction(MENU_ACTION_LANGUAGE);
    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    walk.key(KEY_DOWN);
    g->sndStop();
    walk.key(KEY_SELECT);
    EXPECT_TRUE(walk.untilMenu(MENU_OPTIONS));
    EXPECT_EQ(g->iLanguageIndex_, 1);
    EXPECT_EQ(g->byTxtLanguage_, g->txtGetLanguageAt(1));
    EXPECT_EQ(g->txtGetWideText(126), assetText("fr.txt", 126));
    // The music was stopped; the way back from the reload starts it again.
    EXPECT_EQ(g->iSoundId_, SOUND_ID_MUSIC + 0);
}

// At a later start a preset of the file overrides the saved language, and
// its texts are loaded before the sound menu shows.
TEST(LanguageMenuTest, APresetAtALaterStartLoadsItsTexts) {
    WALK walk("EN");
    ASSERT_TRUE(walk.untilMenu(MENU_LANGUAGE));
    walk.key(KEY_SELECT); // position 0
    ASSERT_TRUE(walk.untilMenu(MENU_SOUND));
    ASSERT_EQ(walk.g()->iLanguageIndex_, 0);
    const std::string file = walk.pInstall_->path() + "/RES/lang.bar";
    std::filesystem::remove(file); // the test's own file, never the sample's
    std::ofstream(file) << "FR";
    walk.pHarness_.reset();
    walk.pHarness_ = std::make_unique<HARNESS>(walk.pInstall_->path());
    GAME* g = walk.g();
    ASSERT_TRUE(walk.untilMenu(MENU_SOUND));
    EXPECT_EQ(g->iLanguageIndex_, 2);
    const i32 language = g->txtGetLanguageAt(2);
    EXPECT_EQ(g->byTxtLanguage_, language);
    for (i32 pack = 0; pack < TEXT_PACK_COUNT; ++pack) EXPECT_EQ(g->asTxtPackLanguage_[pack], language) << pack;
}
