// Fixtures of the menu-drawing tests: a game started on its own install
// folder and working folder up to the first menus, with all texts loaded,
// and helpers that read the back buffer.
#pragma once

#include "tests/support/harness.h"
#include "tests/support/installdir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The RGB565 value of 0xRRGGBB, as the canvas stores it.
u16 rgb565(u32 rgb);

// Pixels of a canvas (absolute coordinates; the caller keeps them inside).
u16 canvasPixel(const CANVAS* canvas, i32 x, i32 y);

// The smallest rectangle holding every pixel of a colour in a region of the
// canvas; w = 0 when there is none.
struct BOX {
    i32 x = 0, y = 0, w = 0, h = 0;
};
BOX colourBox(const CANVAS* canvas, u16 colour, i32 x, i32 y, i32 w, i32 h);
// Pixels of a colour in a region.
i32 colourCount(const CANVAS* canvas, u16 colour, i32 x, i32 y, i32 w, i32 h);

// A sheet's colours moved into an array of the test's, so that a test can
// change them in place; the sheet takes its own back when this goes.
class OWNCOLOURS {
public:
    explicit OWNCOLOURS(IMAGE* sheet);
    ~OWNCOLOURS();
    OWNCOLOURS(const OWNCOLOURS&) = delete;
    OWNCOLOURS& operator=(const OWNCOLOURS&) = delete;
    // Every colour but the key changed, at the same address.
    void change();
    // Colour n of the current bank alone changed, at the same address.
    void change(i32 n);

private:
    IMAGE* pSheet_;
    std::vector<u16> aColours_;
};

// One change to what a kept picture is drawn from, for the tests that draw
// the picture again after it.
struct KEPTCHANGE {
    const char* what;
    std::function<void()> apply;
    bool seen; // the screen differs from the drawing before
};

class RENDERTEST : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    GAME* g() const { return pHarness_->game(); }
    CANVAS* screen() const;
    HARNESS& h() { return *pHarness_; }
    // Turns the device to w x h (the platform's rotate) and steps a frame.
    void turn(i32 w, i32 h);
    // Opens a menu outside a game, or over a running game, as the menu code
    // does, without stepping a frame.
    void open(i32 menu, bool inGame = false);
    // Fills the whole back buffer with one colour.
    void clearScreen(u32 rgb);
    // The back buffer's pixels, then its clip.
    std::vector<u16> screenShot() const;

    std::unique_ptr<WORKDIR> pWork_;
    std::unique_ptr<HARNESS> pHarness_;
};
