// The background picture of the looks with a backdrop: a reset draws it only
// when something it is drawn from has changed since the last draw.
#include "minigames/session/session.h"
#include "engine/image.h"
#include "engine/spritebank.h"
#include "tests/hole_whack/hole_whack_test.h"
#include "tests/support/colours.h"

#include <functional>
#include <string>
#include <vector>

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
    const auto redrawn = [&](const std::function<void()>& change, const std::function<void()>& undo) {
        mg->reset(); // drawn from the things as they are
        back->imgPixels16()[5] = mark;
        change();
        mg->reset();
        undo();
        return back->imgPixels16()[5] != mark;
    };
    for (const auto& c : cases) EXPECT_EQ(redrawn(c.change, c.undo), std::string(c.what) != "nothing") << c.what;
    // Each colour the backdrop's pixels use, changed alone in every bank.
    const std::vector<i32> shades = usedColours(*sheet);
    for (i32 n : shades) {
        std::vector<u16> one(sheet->pPalettes_, sheet->pPalettes_ + sheet->imgPaletteLength());
        for (i32 b = 0; b < sheet->iPaletteCount_; ++b) one[size_t(b) * sheet->wPaletteSize_ + size_t(n)] ^= 0x0821;
        EXPECT_TRUE(redrawn([&] { sheet->pPalettes_ = one.data(); }, [&] { sheet->imgRestorePalettes(); }))
            << "colour " << n << " alone";
    }
    EXPECT_GE(shades.size(), 4u) << "a backdrop of many colours";
    // A new load draws afresh.
    mg->reset();
    back->imgPixels16()[5] = mark;
    mg->load();
    back = g()->session().pMgBackImage_.get();
    mg->reset();
    EXPECT_NE(back->imgPixels16()[5], mark);
}
