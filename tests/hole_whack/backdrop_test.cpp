// The background picture of the looks with a backdrop: a reset draws it only
// when something it is drawn from has changed since the last draw.
#include "minigames/session/session.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "tests/hole_whack/hole_whack_test.h"

#include <functional>

TEST_F(MGTEST, AResetRedrawsTheBackgroundOnlyWhenWhatItIsDrawnFromChanged) {
    enter(MINIGAME_HOLE_WHACK, 2, true); // look 2: a backdrop bank of its own
    ASSERT_TRUE(untilPlay());
    auto* mg = dynamic_cast<HOLEWHACK*>(g()->session().pMgRunning_.get());
    ASSERT_NE(mg, nullptr);
    IMAGE* back = g()->session().pMgBackImage_.get();
    ASSERT_NE(back, nullptr);
    SPRITEBANK* bank = g()->gameGetBank(34);
    ASSERT_TRUE(bank && bank->pSheet_ && bank->pSheet_->pImage_);
    IMAGE* sheet = bank->pSheet_->pImage_.get();
    std::vector<u16> colours(sheet->pPalettes_, sheet->pPalettes_ + sheet->imgPaletteLength());
    for (u16& c : colours) c ^= 0x0821;
    const u16 mark = 0x1234;
    // A pixel marked by hand stays through a reset from the same things, and
    // is drawn over when one of them changes.
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } cases[] = {
        {"nothing", [] {}, [] {}},
        {"the palette's colours", [&] { sheet->pPalettes_ = colours.data(); }, [&] { sheet->imgRestorePalettes(); }},
        {"the bank's palette", [&] { ++bank->iPalette_; }, [&] { --bank->iPalette_; }},
        {"the bank's skin", [&] { ++bank->sSkin_; }, [&] { --bank->sSkin_; }},
        {"the screen's size", [&] { ++g()->iScreenH_; }, [&] { --g()->iScreenH_; }},
        {"the look", [&] { g()->iMgVariant_ = 0; }, [&] { g()->iMgVariant_ = 2; }},
    };
    for (const auto& c : cases) {
        mg->reset(); // drawn from the things as they are
        back->imgPixels16()[5] = mark;
        c.change();
        mg->reset();
        c.undo();
        EXPECT_EQ(back->imgPixels16()[5] == mark, std::string(c.what) == "nothing") << c.what;
    }
    // A new load draws afresh.
    mg->reset();
    back->imgPixels16()[5] = mark;
    mg->load();
    back = g()->session().pMgBackImage_.get();
    mg->reset();
    EXPECT_NE(back->imgPixels16()[5], mark);
}
