// What the minigame session adds to the shared banks: the countdown's
// digits, its last second and start signal (bank 40), the results bars'
// end caps and a sparkle that ends (bank 42).
#include "tools/compiler/art.h"

namespace {

// --- bank 40 on picture 39 ------------------------------------------------------------

void addCountdown(ARTPACKS& art) {
    SPRWBANK& b = art.extendBank(40);
    ARTSHEET& s = art.extendSheet(39);
    // The countdown's 3, 2, 1 (animations 10, 11, 12: the numbers 1, 2, 3).
    for (int n = 1; n <= 3; ++n) {
        const int m = s.add(56, 56, [=](ART& a, i32 x, i32 y) {
            a.disc(x + 28, y + 28, 27, PX_OUTLINE);
            a.disc(x + 28, y + 28, 25, PX_ORANGE);
            a.glyph(char('0' + n), x + 18, y + 11, 7, PX_OUTLINE);
            a.glyph(char('0' + n), x + 17, y + 10, 7, PX_WHITE);
        });
        art.setAnim(40, 9 + n, {artSheetFrame(b, s, m, 28, 28)});
    }
    // The last second: a green light; the start signal: the light bursts.
    const int light = s.add(56, 56, [](ART& a, i32 x, i32 y) {
        a.disc(x + 28, y + 28, 27, PX_OUTLINE);
        a.disc(x + 28, y + 28, 25, PX_GREEN);
        a.disc(x + 22, y + 22, 6, PX_WHITE);
    });
    art.setAnim(40, 30, {artSheetFrame(b, s, light, 28, 28)});
    std::vector<int> burst;
    for (i32 r : {28, 34, 40, 45, 49}) {
        const int m = s.add(100, 100, [=](ART& a, i32 x, i32 y) {
            a.ring(x + 50, y + 50, r, PX_GREEN);
            a.ring(x + 50, y + 50, r - 1, PX_WHITE);
            a.ring(x + 50, y + 50, r - 2, PX_GREEN);
            if (r < 42) a.disc(x + 50, y + 50, r / 2, PX_GREEN);
        });
        burst.push_back(artSheetFrame(b, s, m, 50, 50));
    }
    art.setAnim(40, 31, burst, 2, 0);
}

// --- bank 42 on picture 41 ------------------------------------------------------------

void addResultsCaps(ARTPACKS& art) {
    SPRWBANK& b = art.extendBank(42);
    ARTSHEET& s = art.extendSheet(41);
    // The sparkle plays its four frames once: the results forget it when
    // it has ended.
    std::vector<int> sparkle;
    for (size_t f = 0; f < 4 && f < b.frames.size(); ++f) sparkle.push_back(int(f));
    art.setAnim(42, 0, sparkle, 2, 0);
    const u8 medal[3] = {PX_GOLD, PX_SILVER, PX_BRONZE};
    for (int place = 0; place < 3; ++place) {
        const u8 c = medal[place];
        const int left = s.add(36, 36, [=](ART& a, i32 x, i32 y) {
            a.disc(x + 18, y + 18, 17, PX_OUTLINE);
            a.disc(x + 18, y + 18, 15, c);
            a.glyph(char('1' + place), x + 13, y + 9, 3, PX_OUTLINE);
        });
        // The end cap: a rounded stop in the place's colour, outlined, with
        // a light stripe down its middle.
        const int right = s.add(16, 36, [=](ART& a, i32 x, i32 y) {
            a.ellipse(x + 8, y + 18, 7, 17, PX_OUTLINE);
            a.ellipse(x + 8, y + 18, 5, 15, c);
            a.rect(x + 6, y + 9, 2, 18, PX_WHITE);
        });
        // The caps are drawn at the bar's two ends: the medal stands on its
        // left edge, the end cap on its right edge, both inside the bar.
        art.setAnim(42, 2 * place + 2, {artSheetFrame(b, s, left, 0, 18)});
        art.setAnim(42, 2 * place + 3, {artSheetFrame(b, s, right, 16, 18)});
    }
}

void artSession(ARTPACKS& art, const GENCONTEXT&) {
    addCountdown(art);
    addResultsCaps(art);
}

} // namespace

GLIMBO_ART_ADDON("minigames_session", artSession);
