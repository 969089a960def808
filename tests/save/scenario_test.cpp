// The save in the running game: a save after a failed start-up raises the
// prompt over the menus, taps below it reach nothing, and the left tap area
// goes on without saving; the board's save at a round's start.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/boardgame.h"
#include "tests/support/harness.h"
#include "tests/support/installdir.h"
#include "save_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// An install folder of its own holding the sample data and, in place of the
// save file, a folder: start-up cannot read it, and the first save fails.
class PROMPTGAME : public ::testing::Test {
protected:
    INSTALLDIR install_;
    fs::path dir_;
    void SetUp() override {
        dir_ = install_.path();
        ASSERT_FALSE(dir_.empty());
        fs::create_directory(dir_ / "save");
    }
};

// Start-up runs until the prompt is up (the settings record written at its
// end is the first save).
void runUntilPrompt(HARNESS& h) {
    for (int i = 0; i < 200 && h->bySavePrompt_ == SAVE_PROMPT_NONE; ++i) h.tick();
}

} // namespace

TEST_F(PROMPTGAME, TapsBelowThePromptDoNothingAndTheLeftAreaGoesOn) {
    HARNESS h(dir_.string());
    ASSERT_EQ(h->iSaveStatus_, SAVE_STATUS_READ_FAILED);
    runUntilPrompt(h);
    ASSERT_NE(h->bySavePrompt_, SAVE_PROMPT_NONE);
    EXPECT_EQ(h->bSaveDisabled_, 1);
    const i32 state = h->iGameState_;
    const i32 menu = h->frontend().iMenu_;
    const i32 selection = h->frontend().iMenuSelection_;

    // Taps on the prompt's empty part and in the top-right corner (where a
    // screen may have its pause zone) change nothing below it.
    for (auto [x, y] : {std::pair{240, 400}, std::pair{470, 10}, std::pair{240, 200}}) {
        h.tap(x, y);
        h.tick(4);
    }
    EXPECT_EQ(h->bySavePrompt_, SAVE_PROMPT_SHOWN);
    EXPECT_EQ(h->bQuit_, 0);
    EXPECT_EQ(h->iGameState_, state);
    EXPECT_EQ(h->frontend().iMenu_, menu);
    EXPECT_EQ(h->frontend().iMenuSelection_, selection);

    h.tap(10, 790);
    h.tick(3);
    EXPECT_EQ(h->bySavePrompt_, SAVE_PROMPT_NONE);
    EXPECT_EQ(h->bQuit_, 0);
    EXPECT_EQ(h->frontend().iMenu_, menu); // the closing tap is not passed on either
    EXPECT_TRUE(fs::is_directory(dir_ / "save"));
}

TEST_F(PROMPTGAME, TheRightAreaQuits) {
    HARNESS h(dir_.string());
    runUntilPrompt(h);
    ASSERT_NE(h->bySavePrompt_, SAVE_PROMPT_NONE);
    h.tick(1);
    h.tap(470, 790);
    h.tick(3);
    EXPECT_EQ(h->bQuit_, 1);
}

// The board's save at a round's start: its four records replace the file
// once, with the bytes that writing them one by one gives.
TEST(BoardSave, ARoundStartReplacesTheFileOnce) {
    TURNBOARD b;
    ASSERT_TRUE(b.start());
    const std::string save = b.dir() + "/save";
    b.g()->psStats_[STAT_BOARD_WINS] = 7;
    const std::vector<u8> before = readBytes(save);

    const POSIXFILESYNCS s0 = hlFileSyncs();
    b.g()->board().brdAutoSave();
    const POSIXFILESYNCS s1 = hlFileSyncs();
    EXPECT_EQ(s1.files - s0.files, 1u);
    EXPECT_EQ(s1.folders - s0.folders, 1u);
    EXPECT_EQ(s1.renames - s0.renames, 1u);
    const std::vector<u8> together = readBytes(save);
    ASSERT_EQ(together.size(), size_t(SAVE_FILE_SIZE));
    EXPECT_NE(together, before);

    writeBytes(save, before);
    for (i32 r = SAVE_RECORD_SETTINGS; r <= SAVE_RECORD_BOARD_GAME; ++r) b.g()->savWriteRecord(r);
    EXPECT_EQ(readBytes(save), together);
}
