// The block tower's bank (23 on picture 22): six kinds of block, each as the
// topmost block (frame and animation 2t, its top face lit) and as a block
// inside the tower (frame 2t + 1), and the pusher (animations 12 rest and
// run, 14 strike, 15 wind-up).
//
// A block is 160 x 80: a top face 24 high over a front 56 high, anchored at
// the middle of its width, 28 pixels above its top edge. Blocks stand 40
// apart, so each covers the top face of the one below; the players' feet
// rest at the middle of the top block's face, which is both where they stand
// (the top block's y plus half its height) and where a jump lands (the y of
// the block below it), because the two frames are equally high and 40 + half
// of 80 = 80.
#include "tools/compiler/art.h"

namespace {

constexpr i32 kBlockW = 160, kFace = 24, kFront = 56, kBlockH = kFace + kFront;
constexpr i32 kAnchorY = kFace / 2 - kBlockH / 2; // -28
constexpr i32 kPusherW = 96, kPusherH = 64;

struct BLOCKLOOK {
    u8 body, dark, face;
};
constexpr BLOCKLOOK kLooks[6] = {
    {PX_RED, PX_DARKRED, PX_PINK},     {PX_BLUE, PX_DARKBLUE, PX_SILVER},   {PX_GREEN, PX_DARKGREEN, PX_YELLOW},
    {PX_ORANGE, PX_BRONZE, PX_YELLOW}, {PX_PURPLE, PX_DARKBLUE, PX_PINK},   {PX_GOLD, PX_BRONZE, PX_HIGHLIGHT},
};

void drawFace(ART& a, i32 x, i32 y, u8 fill, u8 edge) {
    a.rect(x, y, kBlockW, kFace, edge);
    // The face seen from above narrows towards the back.
    for (i32 j = 1; j < kFace; ++j) a.rect(x + (kFace - j) / 3 + 1, y + j, kBlockW - 2 * ((kFace - j) / 3 + 1), 1, fill);
}

void drawFront(ART& a, i32 x, i32 y, const BLOCKLOOK& l) {
    a.rect(x, y, kBlockW, kFront, PX_OUTLINE);
    a.rect(x + 2, y + 2, kBlockW - 4, kFront - 4, l.body);
    // Bricks: two rows, offset by half a brick.
    a.rect(x + 2, y + kFront / 2, kBlockW - 4, 2, l.dark);
    for (i32 bx = 40; bx < kBlockW; bx += 40) a.rect(x + bx, y + 2, 2, kFront / 2 - 2, l.dark);
    for (i32 bx = 20; bx < kBlockW; bx += 40) a.rect(x + bx, y + kFront / 2 + 2, 2, kFront / 2 - 4, l.dark);
    a.rect(x + 2, y + kFront - 6, kBlockW - 4, 4, l.dark);
}

// The pusher faces left: a padded plate at x 0, its ram and a body on wheels.
void drawPusher(ART& a, i32 x, i32 y, i32 plateOut, int wheel, bool flash) {
    const i32 bodyX = x + 40;
    a.rect(bodyX, y + 12, 52, 36, PX_OUTLINE);
    a.rect(bodyX + 2, y + 14, 48, 32, PX_GREY);
    a.rect(bodyX + 6, y + 18, 16, 10, PX_CYAN); // a window
    a.rect(bodyX + 30, y + 6, 6, 8, PX_OUTLINE); // the chimney
    for (i32 w = 0; w < 2; ++w) {
        const i32 cx = bodyX + 12 + 28 * w;
        a.disc(cx, y + 54, 8, PX_BLACK);
        a.rect(cx - (wheel ? 5 : 1), y + 53 - (wheel ? 1 : 5), wheel ? 11 : 3, wheel ? 3 : 11, PX_SILVER);
    }
    const i32 px = x + 16 - plateOut;
    a.rect(px + 10, y + 26, bodyX - px - 8, 10, PX_SILVER); // the ram
    a.rect(px, y + 6, 14, 50, PX_OUTLINE);
    a.rect(px + 2, y + 8, 10, 46, PX_RED);
    if (flash) {
        a.tri(px - 2, y + 31, px + 8, y + 10, px + 8, y + 52, PX_YELLOW);
        a.disc(px + 4, y + 31, 6, PX_WHITE);
    }
}

void artMg1(ARTPACKS& art, const GENCONTEXT&) {
    SPRWBANK& b = art.bank(23);
    ARTSHEET& s = art.sheet(22);
    int lit[6], shade[6], front[6];
    for (int t = 0; t < 6; ++t) {
        const BLOCKLOOK l = kLooks[t];
        lit[t] = s.add(kBlockW, kFace, [=](ART& a, i32 x, i32 y) { drawFace(a, x, y, l.face, PX_OUTLINE); });
        shade[t] = s.add(kBlockW, kFace, [=](ART& a, i32 x, i32 y) { drawFace(a, x, y, l.dark, PX_OUTLINE); });
        front[t] = s.add(kBlockW, kFront, [=](ART& a, i32 x, i32 y) { drawFront(a, x, y, l); });
    }
    // The pusher: resting and running (two wheel turns), winding up (the
    // plate drawn back), striking (the plate thrust out with a flash).
    const int run0 = s.add(kPusherW, kPusherH, [](ART& a, i32 x, i32 y) { drawPusher(a, x, y, 0, 0, false); });
    const int run1 = s.add(kPusherW, kPusherH, [](ART& a, i32 x, i32 y) { drawPusher(a, x, y, 0, 1, false); });
    const int back1 = s.add(kPusherW, kPusherH, [](ART& a, i32 x, i32 y) { drawPusher(a, x, y, -6, 0, false); });
    const int back2 = s.add(kPusherW, kPusherH, [](ART& a, i32 x, i32 y) { drawPusher(a, x, y, -12, 1, false); });
    const int hit = s.add(kPusherW, kPusherH, [](ART& a, i32 x, i32 y) { drawPusher(a, x, y, 16, 0, true); });
    b.modules = s.modules;
    for (int t = 0; t < 6; ++t) {
        artFrame(b, kBlockW, kBlockH, kBlockW / 2, kAnchorY, {{lit[t], 0, 0, 0}, {front[t], 0, kFace, 0}});
        artFrame(b, kBlockW, kBlockH, kBlockW / 2, kAnchorY, {{shade[t], 0, 0, 0}, {front[t], 0, kFace, 0}});
    }
    // The pusher is anchored at its plate's front, level with the players.
    auto pusher = [&](int m) { return artModuleFrame(b, m, 0, 8); };
    const int fRun0 = pusher(run0), fRun1 = pusher(run1), fBack1 = pusher(back1), fBack2 = pusher(back2),
              fHit = pusher(hit);
    for (int f = 0; f < 12; ++f) artAnim(b, {f});
    artAnim(b, {fRun0, fRun1}, 2);                                   // 12 rest and run
    artAnim(b, {fRun0});                                             // 13
    artAnim(b, {fHit, fHit, fRun0}, 2, 0);                           // 14 the strike, then it ends
    artAnim(b, {fBack1, fBack2, fBack1, fBack2, fBack2}, 3, 0);      // 15 the wind-up, then it ends
}

} // namespace

GLIMBO_ART("mg1", artMg1);
