// The minigame loading step by step: the character set and each registered
// bank first, then each bank's sheet, one a step, then the steps that only
// show the loading screen, make the sheets' RGB565 copies, touch the memory
// of the offscreen picture, 2n + 11 steps in all for n banks; no sound is
// read ahead.
#include "minigames/session/session.h"
#include "tests/support/mgsession.h"

#include "engine/image.h"
#include "engine/pack.h"
#include "engine/sound.h"
#include "engine/spritebank.h"

#include <memory>
#include <vector>

TEST_F(MGTEST, TheLoadingReadsOneBankOrSheetAStepThenShowsTheLoadingScreen) {
    const struct {
        i32 id;
        std::vector<i32> slots;
    } cases[] = {
        {MINIGAME_BLOCK_TOWER, {23}},
        {MINIGAME_FLOOR_PAINT, {30, 31}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        GAME* game = g();
        game->iMinigame_ = c.id;
        game->iMgVariant_ = MG_VARIANT_NORMAL;
        game->bBoardGame_ = 0;
        game->iMgIntroSeenMask_ |= 1u << c.id;
        game->sndSetSwitches(true, true); // the countdown's jingle is heard
        game->gameRequestState(STATE_MINIGAME_LOADING);
        const i32 n = i32(c.slots.size());
        const u16* store = nullptr;
        for (int frame = 0; frame < 60 && game->iGameState_ != STATE_MINIGAME; ++frame) {
            frames(1);
            if (game->iGameState_ != STATE_MINIGAME_LOADING) continue;
            // After step k: banks 0..k are read, and the sheets of banks 0..k - n.
            const i32 k = game->iLoadStep_ - 1;
            for (i32 i = 0; i < n; ++i) {
                const SPRITEBANK* bank = game->gameGetBank(c.slots[size_t(i)]);
                EXPECT_EQ(bank != nullptr, i <= k) << "step " << k << " bank " << i;
                EXPECT_EQ(bank && bank->pSheet_ && bank->pSheet_->pImage_, n + i <= k) << "step " << k << " sheet " << i;
                // The steps after the sheets make their RGB565 copies, so that
                // the minigame's first frame does not.
                if (k >= 2 * n && bank && bank->pSheet_ && bank->pSheet_->pImage_) {
                    EXPECT_EQ(bank->pSheet_->pImage_->imgRgbCopyCount(), 1u) << "step " << k << " sheet " << i;
                }
            }
            // The last one leaves the memory of the screen's size touched for
            // the minigame's offscreen picture.
            if (k == 2 * n + MG_WARM_STEPS - 1) {
                EXPECT_EQ(game->session().aMgBackStore_.size(), size_t(game->iScreenW_) * size_t(game->iScreenH_));
                store = game->session().aMgBackStore_.data();
            }
            // No sound is read ahead: the jingles and the music hold nothing
            // until they play.
            for (i32 id : {MG_JINGLE_COUNTDOWN, MG_JINGLE_RESULTS, mgRegistryRow(c.id)->iMusic_}) {
                EXPECT_FALSE(game->sndPlayerOf(id)->pHeader_) << "step " << k << " sound " << id;
            }
        }
        ASSERT_EQ(game->iGameState_, STATE_MINIGAME);
        // Floor paint's picture (the screen's size) is made in that memory;
        // block tower, which has none, leaves it to be released.
        const IMAGE* back = game->session().pMgBackImage_.get();
        EXPECT_EQ(back ? back->imgPixels16() : nullptr, c.id == MINIGAME_FLOOR_PAINT ? store : nullptr);
        EXPECT_EQ(game->session().aMgBackStore_.capacity(), 0u);
        EXPECT_FALSE(game->sndPlayerOf(MG_JINGLE_RESULTS)->pHeader_);
        EXPECT_EQ(game->iLoadStep_, 2 * n + 11);
        game->session().mgFree();
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

TEST_F(MGTEST, LeavingStepByStepFreesLoadsTheBoardsCharactersAndAsksForTheBoard) {
    for (const bool loader : {false, true}) {
        SCOPED_TRACE(loader);
        enterStandIn(MINIGAME_BLOCK_TOWER, MG_VARIANT_NORMAL, true);
        ASSERT_TRUE(untilPlay());
        GAME* game = g();
        ASSERT_EQ(game->bBoardCharacters_, 0);
        const i32 next = game->iNextGameState_;
        game->session().mgExit(0);
        EXPECT_EQ(game->iMinigame_, MINIGAME_NONE);
        EXPECT_EQ(game->session().papMgBoostGlows_[0], nullptr); // the session's own actors are freed
        EXPECT_EQ(game->bBoardCharacters_, 0);
        game->session().mgExit(1);
        EXPECT_EQ(game->bBoardCharacters_, 1);
        EXPECT_NE(game->gameGetBank(12), nullptr);
        EXPECT_NE(game->gameGetBank(13), nullptr);
        for (i32 step : {2, 3, 4}) game->session().mgExit(step);
        EXPECT_EQ(game->iNextGameState_, next);
        // The generic loader opens its own target: no board then.
        if (loader) game->iGameState_ = STATE_LOADER;
        game->session().mgExit(5);
        EXPECT_EQ(game->iNextGameState_, loader ? next : STATE_BOARD_LOADING);
        game->iGameState_ = game->iNextGameState_ = STATE_MENU;
    }
}

// Switching to the other character set and back gives each bank as the pack
// has it: the same tables, its shared picture, and none of the skin or the
// palette its last draw set.
TEST_F(MGTEST, ACharacterSetComesBackAsReadAfterTheOtherSet) {
    GAME* game = g();
    const auto read = [&](i32 slot) {
        std::vector<u8> entry;
        game->pPack_->pakOpen("s", SPRITE_BANK_COUNT, PAK_LIST_S);
        EXPECT_TRUE(game->pPack_->pakRead(slot, &entry));
        game->pPack_->pakClose();
        auto bank = std::make_unique<SPRITEBANK>();
        EXPECT_TRUE(bank->sprLoad(entry.data(), entry.size()));
        return bank;
    };
    for (const bool board : {true, false}) {
        SCOPED_TRACE(board);
        const i32 first = board ? BANK_BOARD_CHARS : BANK_MG_CHARS;
        const i32 other = board ? BANK_MG_CHARS : BANK_BOARD_CHARS;
        game->gameFreeCharacterBanks();
        game->gameLoadCharacterBanks(board);
        for (i32 slot : {first, first + 1}) {
            ASSERT_NE(game->gameGetBank(slot), nullptr);
            game->gameGetBank(slot)->sSkin_ = 2;
            game->gameGetBank(slot)->iPalette_ = 1;
        }
        game->gameFreeCharacterBanks();
        game->gameLoadCharacterBanks(!board);
        EXPECT_EQ(game->gameGetBank(first), nullptr);
        EXPECT_EQ(game->gameGetBank(first + 1), nullptr);
        EXPECT_NE(game->gameGetBank(other), nullptr);
        game->gameFreeCharacterBanks();
        game->gameLoadCharacterBanks(board);
        EXPECT_EQ(game->gameGetBank(other), nullptr);
        EXPECT_EQ(game->pCharacterBank_, game->gameGetBank(first));
        for (i32 i = 0; i < 2; ++i) {
            const SPRITEBANK* bank = game->gameGetBank(first + i);
            ASSERT_NE(bank, nullptr);
            const auto fresh = read(first + i);
            EXPECT_EQ(bank->sSkin_, 0);
            EXPECT_EQ(bank->iPalette_, 0);
            EXPECT_EQ(bank->pSheet_, i == 0 ? game->pCharPicture_.get() : game->pCharPicture2_.get());
            EXPECT_EQ(bank->pModuleW_, fresh->pModuleW_);
            EXPECT_EQ(bank->pPieceModule_, fresh->pPieceModule_);
            EXPECT_EQ(bank->pStepFrame_, fresh->pStepFrame_);
            EXPECT_EQ(bank->pSkins_, fresh->pSkins_);
        }
    }
}
