// Touch zones: the table, the hit test, the shared placements and the icons.
#include "tests/startup/fixture.h"

#include "engine/image.h"
#include "engine/palimage.h"

namespace {

// Tests the touch zones by writing zones and touch state straight into the game, calling one touch
// method and reading back the zone table, the key mask or the pixels. SetUp gives each test an
// initialised zone table on top of the base fixture. The position, phase and zone count are fields
// of the game, so a test sets them before the call that reads them. Icon and label tests put in
// small solid-colour banks first, since sizes and colours are taken from those.
class TOUCHTEST : public GAMEFIXTURE {
public:
    void SetUp() override {
        GAMEFIXTURE::SetUp();
        game->tchInit();
    }
    // Overwrites the whole entry with an unlit button without an icon; tests that need another
    // kind, icon or light change it afterwards.
    void setZone(i32 slot, i32 x, i32 y, i32 w, i32 h) { *game->tchZone(slot) = {x, y, w, h, TOUCH_ZONE_BUTTON, -1, 0}; }
    bool hit(i32 slot, i32 x, i32 y) {
        game->iTouchX_ = x;
        game->iTouchY_ = y;
        return game->tchHitZone(slot);
    }
    // Bank 17 with a soft-key label of the given width, and bank 43 with an
    // icon in animation 2 (steps 0 and 1 in two colours).
    void putLabelBank(i32 w) { putBank(17, solidBank({w}, {20}, {0}, {0}), solidSheet({w}, {20}, {0x808080})); }
    // Animation 2 gets frame 3 as its second step, so its two looks are 0xF00000 and 0x00F000. The
    // palettes are taken after the bank is in place, because they come from its sheet.
    void putIconBank() {
        SPRWBANK b = solidBank({8, 8, 8, 8}, {8, 8, 8, 8}, {4, 4, 4, 4}, {4, 4, 4, 4});
        b.anims[2].steps.push_back({3, 0});
        putBank(43, b, solidSheet({8, 8, 8, 8}, {8, 8, 8, 8}, {0x101010, 0x202020, 0xF00000, 0x00F000}));
        game->tchTakeIconPalettes();
    }
};

// Both far edges count as inside: a zone at 0 with width 80 is hit at x = 80 but not at 81. A zone
// of size zero is therefore still hit at its own corner.
TEST_F(TOUCHTEST, HitTestIncludesTheEdgesAndIgnoresKindAndCount) {
    setZone(0, 0, 0, 80, 80);
    setZone(1, 80, 0, 80, 80);
    setZone(2, 0, 0, 0, 0);
    struct CASE {
        i32 slot, x, y;
        bool hit;
    } cases[] = {
        {0, 80, 80, true}, {0, 81, 40, false}, {0, 40, 81, false}, {0, -1, 0, false},
        {1, 80, 40, true}, {0, 80, 40, true}, // a shared edge hits both
        {2, 0, 0, true},   {2, 1, 0, false},  // the zero-size zone
    };
    for (const CASE& c : cases) EXPECT_EQ(hit(c.slot, c.x, c.y), c.hit) << c.slot << " " << c.x << "," << c.y;
    // The hit test looks at the rectangle alone, so callers must check kind and count themselves.
    // Slots 24 and -1 are refused.
    game->tchZone(0)->iKind_ = TOUCH_ZONE_OFF;
    game->iTouchZoneCount_ = 0;
    EXPECT_TRUE(hit(0, 10, 10));
    EXPECT_FALSE(hit(24, 10, 10));
    EXPECT_FALSE(hit(-1, 10, 10));
}

TEST_F(TOUCHTEST, SoftKeyZonesTakeTheLabelWidthAtLeast80) {
    for (auto [label, width] : {std::pair{64, 80}, std::pair{120, 120}}) {
        putLabelBank(label);
        // With six zones the soft keys take the last two slots, 4 and 5. A 64-pixel label is
        // widened to 80; one of 120 keeps its width, which puts the right zone at x = 480 - 120 =
        // 360.
        game->iTouchZoneCount_ = 6;
        game->tchSetSoftKeyZones(true, true);
        const TOUCHZONE l = *game->tchZone(4), r = *game->tchZone(5);
        EXPECT_EQ(std::vector<i32>({l.iX_, l.iY_, l.iW_, l.iH_, l.iKind_}), std::vector<i32>({0, 720, width, 80, TOUCH_ZONE_SOFT_LEFT}));
        EXPECT_EQ(std::vector<i32>({r.iX_, r.iY_, r.iW_, r.iH_, r.iKind_}),
                  std::vector<i32>({480 - width, 720, width, 80, TOUCH_ZONE_SOFT_RIGHT}));
    }
}

TEST_F(TOUCHTEST, SwitchingAZoneOffKeepsItsRectangle) {
    game->iTouchZoneCount_ = 6;
    game->iArrowUpY_ = 200;
    game->iArrowDownY_ = 600;
    game->iArrowH_ = 20;
    game->tchSetScrollZones(true, true);
    EXPECT_EQ(game->tchZone(2)->iX_, 200);
    EXPECT_EQ(game->tchZone(2)->iY_, 200 - 50);
    EXPECT_EQ(game->tchZone(3)->iY_, 600 - 30);
    game->iArrowUpY_ = 300;
    // The arrow has moved to 300, but a zone being switched off is not placed again and stays at
    // 150. Switching it on again places it at 300 - 50 = 250.
    game->tchSetScrollZones(false, true);
    EXPECT_EQ(game->tchZone(2)->iKind_, TOUCH_ZONE_OFF);
    EXPECT_EQ(game->tchZone(2)->iY_, 150);
    game->tchSetScrollZones(true, true);
    EXPECT_EQ(game->tchZone(2)->iY_, 250);
    EXPECT_EQ(game->tchZone(2)->iKind_, TOUCH_ZONE_UP);
    // Too few zones for the scroll and soft-key slots: nothing outside the table.
    game->iTouchZoneCount_ = 1;
    game->tchSetScrollZones(true, true);
    game->tchSetSoftKeyZones(true, true);
    // With a single zone, the last slot is 0 and goes to the right soft key; the left key's slot
    // would be -1 and is skipped.
    EXPECT_EQ(game->tchZone(0)->iKind_, TOUCH_ZONE_SOFT_RIGHT);
}

// The soft-key pass: the label under the stylus is lit while it is touched,
// and only its release presses the key; a zone of another kind in the last
// two slots gives nothing.
TEST_F(TOUCHTEST, SoftKeyZonesLightWhileTouchedAndPressOnRelease) {
    setZone(0, 0, 720, 80, 80);
    setZone(1, 400, 720, 80, 80);
    setZone(2, 200, 720, 80, 80);
    game->tchZone(0)->iKind_ = TOUCH_ZONE_SOFT_LEFT;
    game->tchZone(1)->iKind_ = TOUCH_ZONE_SOFT_RIGHT;
    const struct {
        i32 count, phase, x;
        u8 leftLit, rightLit;
        KEYMASK pressed;
    } cases[] = {
        {2, TOUCH_PRESSED, 40, 1, 0, 0},         {2, TOUCH_HELD, 40, 1, 0, 0},
        {2, TOUCH_RELEASED, 40, 0, 0, KEY_SOFT_LEFT}, {2, TOUCH_PRESSED, 440, 0, 1, 0},
        {2, TOUCH_HELD, 440, 0, 1, 0},           {2, TOUCH_RELEASED, 440, 0, 0, KEY_SOFT_RIGHT},
        {2, TOUCH_NONE, 440, 0, 0, 0},           {2, TOUCH_HELD, 240, 0, 0, 0},
        {3, TOUCH_RELEASED, 240, 0, 0, 0},       {3, TOUCH_HELD, 440, 0, 1, 0},
        {3, TOUCH_RELEASED, 40, 0, 0, 0},
    };
    // With three zones the pass looks at slots 1 and 2, so a release on the left key in slot 0
    // presses nothing. The right key, now second to last, still lights as the right one: the kind
    // decides, not the slot.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " zones, phase " << c.phase << " at " << c.x);
        game->iTouchZoneCount_ = c.count;
        game->iTouchPhase_ = c.phase;
        game->iTouchX_ = c.x;
        game->iTouchY_ = 760;
        // Both lights start on, so a case expecting 0 shows that the pass clears them.
        game->bSoftLeftLit_ = game->bSoftRightLit_ = 1;
        game->aKeysNew_ = 0;
        game->tchSoftKeyPass();
        EXPECT_EQ(game->bSoftLeftLit_, c.leftLit);
        EXPECT_EQ(game->bSoftRightLit_, c.rightLit);
        EXPECT_EQ(game->aKeysNew_, c.pressed);
    }
    game->iTouchPhase_ = TOUCH_NONE;
    game->aKeysNew_ = 0;
}

// Switching off affects slots 3 and 4, while slot 2 remains a button.
TEST_F(TOUCHTEST, YesNoRowsSwitchZones3And4) {
    game->tchSetZoneKind(true);
    EXPECT_EQ(game->tchZone(3)->iKind_, TOUCH_ZONE_BUTTON);
    game->tchSetZoneKind(false);
    EXPECT_EQ(game->tchZone(3)->iKind_, TOUCH_ZONE_OFF);
    EXPECT_EQ(game->tchZone(4)->iKind_, TOUCH_ZONE_OFF);
    EXPECT_EQ(game->tchZone(2)->iKind_, TOUCH_ZONE_BUTTON);
}

TEST_F(TOUCHTEST, IconsAreDrawnCentredInTheirLookAndTheSheetKeepsItsPalettes) {
    putIconBank();
    setZone(0, 100, 100, 40, 40);
    setZone(1, 200, 100, 40, 40);
    game->tchZone(0)->iIcon_ = 2;
    game->tchZone(1)->iIcon_ = 2;
    game->tchZone(1)->iLit_ = 1;
    game->iTouchZoneCount_ = 2;
    // The 8-pixel icon is centred on the 40-pixel zone: its middle is 120, so it starts at 116 and
    // 115 stays black. The lit zone shows step 1 of the animation.
    game->tchRender(&canvas);
    EXPECT_EQ(at(120, 120), rgb565(0xF00000));
    EXPECT_EQ(at(116, 116), rgb565(0xF00000));
    EXPECT_EQ(at(115, 116), 0);
    EXPECT_EQ(at(220, 120), rgb565(0x00F000));
    const IMAGE* sheet = game->gameGetBank(43)->pSheet_->pImage_.get();
    // Drawing must leave the sheet pointing at its own palettes, or later users of the sheet would
    // get the icons' colours.
    EXPECT_EQ(sheet->pPalettes_, sheet->imgOwnPalettes());
    EXPECT_EQ(game->psZoneIcons_.size(), sheet->imgPaletteLength());

    // The tinted set colours every zone but slot 0.
    game->psZoneIconsTinted_[3] = rgb565(0x0000F8);
    game->tchRender(&canvas);
    EXPECT_EQ(at(120, 120), rgb565(0xF00000));
    EXPECT_EQ(at(220, 120), rgb565(0x00F000));
    // Entry 3 colours the unlit look, so the changed tint shows in slot 1 once its light is off.
    game->tchZone(1)->iLit_ = 0;
    game->tchRender(&canvas);
    EXPECT_EQ(at(220, 120), rgb565(0x0000F8));

    // After a reset no icon is drawn, though the rectangles stay.
    clear();
    game->tchReset();
    // The count is set again after the reset so that the render has zones to walk; the black pixel
    // then means their icons are gone.
    game->iTouchZoneCount_ = 2;
    game->tchRender(&canvas);
    EXPECT_EQ(at(120, 120), 0);
    EXPECT_EQ(game->tchZone(0)->iW_, 40);
}

// Freeing sets the count to -1. The calls that follow must cope with the absent table, and a
// release after the free must still clear the measuring image.
TEST_F(TOUCHTEST, AfterTheTableIsFreedNothingWalksIt) {
    game->tchFree();
    EXPECT_EQ(game->iTouchZoneCount_, -1);
    game->tchReset();
    game->tchRender(&canvas);
    game->tchSetZoneKind(true);
    game->tchSetSoftKeyZones(true, true);
    EXPECT_FALSE(game->tchHitZone(0));
    game->tchRelease();
    EXPECT_EQ(game->pTouchMeasureImage_, nullptr);
}

TEST_F(TOUCHTEST, MeasuringCanvasIsOnePixelAndClipsEverything) {
    ASSERT_NE(game->pTouchMeasureCanvas_, nullptr);
    EXPECT_EQ(game->pTouchMeasureCanvas_->iWidth_, 1);
    putBoxBank(this);
    // The box starts at (50, 50), outside the single pixel, so the white fill must leave that
    // pixel at 0.
    game->hudDrawBox(game->pTouchMeasureCanvas_, 50, 50, 300, 300, 0xFFFFFF);
    EXPECT_EQ(game->pTouchMeasureImage_->imgPixels16()[0], 0);
}

} // namespace
