// The art of the board's layout objects and effects: banks 4 to 8 on
// pictures 5 to 9, the rows of the layout sprite table.
//   bank 4: the start flag (0-3, 6, 7), the cookie (4), the board's effects
//           and popups (8-14);
//   bank 5: the signs of the bonus (0, 5), move-wheel (1) and chance-wheel
//           (2) squares;
//   bank 6: the property markers, levels 1-3 (0-2) and for sale (3), in one
//           palette bank per owner character;
//   bank 7: the event objects: A (0, 1), C (2), B (3, 4);
//   bank 8: the path objects (ferry 0, road arch 1, drawbridge 5 -> 2 -> 3),
//           the path part (4), the boulders (6), the event prop (7, 8) and
//           the decorations (9 tree, 10 flowers, 11 bush, 12 cactus, 13
//           snowman).
#include "tools/compiler/art.h"

#include "tools/writers/palimage.h"

#include <functional>

namespace {

using DRAW = std::function<void(ART&, i32, i32)>;

// A module of w x h drawn by draw and a frame of it anchored at (ax, ay).
int piece(SPRWBANK& b, ARTSHEET& s, i32 w, i32 h, i32 ax, i32 ay, const DRAW& draw) {
    // The result is the frame's number, which the callers put into their animation lists. The new
    // module becomes the last one on the sheet, and the tutorial's mark in makeEffects relies on
    // that.
    return artSheetFrame(b, s, s.add(w, h, draw), ax, ay);
}

// A sign on a post, standing on its bottom centre, with a face drawn by face.
DRAW sign(u8 board, const DRAW& face) {
    // The closure copies board and face, since it is run by piece after sign has returned. The
    // post is drawn first so that the disc covers its top end.
    return [=](ART& a, i32 x, i32 y) {
        a.rect(x + 17, y + 30, 6, 18, PX_OUTLINE);
        a.rect(x + 18, y + 30, 4, 18, PX_BRONZE);
        a.disc(x + 20, y + 17, 16, PX_OUTLINE);
        a.disc(x + 20, y + 17, 14, board);
        // The face gets the centre of the disc, not the module's corner, so its offsets run both
        // ways from 0 and should stay within the inner radius of 14 to keep off the rim.
        face(a, x + 20, y + 17);
    };
}

// Draws eight spokes out from (cx, cy). The diagonals are scaled by 7/10, about one over the
// square root of two, so that they look as long as the straight ones: at k = 10 a diagonal dot
// lies 7 across and 7 down, nearly 10 from the centre. The hub goes on last to cover the crossing.
void wheelFace(ART& a, i32 cx, i32 cy, u8 spokes) {
    for (i32 k = -10; k <= 10; ++k) {
        a.dot(cx + k, cy, spokes);
        a.dot(cx, cy + k, spokes);
        a.dot(cx + k * 7 / 10, cy + k * 7 / 10, spokes);
        a.dot(cx + k * 7 / 10, cy - k * 7 / 10, spokes);
    }
    a.disc(cx, cy, 3, PX_WHITE);
}

// Takes the centre and radius, and places the chips by fractions of r so that they move inwards as
// the cookie shrinks. With r = 9 the first chip is at (-4, -3); with r = 3, the smallest used
// here, it is at (-1, -1).
void cookie(ART& a, i32 cx, i32 cy, i32 r) {
    a.disc(cx, cy, r, PX_CHIP);
    a.disc(cx, cy, r - 1, PX_COOKIE);
    a.dot(cx - r / 2, cy - r / 3, PX_CHIP);
    a.dot(cx + r / 3, cy - r / 2, PX_CHIP);
    a.dot(cx + r / 2, cy + r / 3, PX_CHIP);
    a.dot(cx - r / 4, cy + r / 2, PX_CHIP);
    a.dot(cx, cy, PX_CHIP);
}

// A four-pointed star made of four thin triangles, each with its base through the centre and its
// tip r away. The half width of a base is r / 3 rounded down, so an r below 3 would leave the
// points without any width.
void star(ART& a, i32 cx, i32 cy, i32 r, u8 c) {
    a.tri(cx, cy - r, cx - r / 3, cy, cx + r / 3, cy, c);
    a.tri(cx, cy + r, cx - r / 3, cy, cx + r / 3, cy, c);
    a.tri(cx - r, cy, cx, cy - r / 3, cx, cy + r / 3, c);
    a.tri(cx + r, cy, cx, cy - r / 3, cx, cy + r / 3, c);
}

// Draws the frames first and then lists the animations. An animation's number is simply its place
// in the run of artAnim calls at the end, so a new one belongs after the last; inserting one would
// shift the numbers of those behind it.
void makeEffects(SPRWBANK& b, ARTSHEET& s) {
    auto flag = [](bool wave, u8 cloth) {
        return [=](ART& a, i32 x, i32 y) {
            a.rect(x + 4, y, 4, 56, PX_OUTLINE);
            a.rect(x + 5, y, 2, 56, PX_SILVER);
            // The waving flag differs only in its cloth hanging 3 pixels lower; the pole and the
            // anchor stay put, so alternating the two frames moves the cloth alone.
            const i32 dy = wave ? 3 : 0;
            a.rect(x + 8, y + 2 + dy, 28, 20, PX_OUTLINE);
            a.rect(x + 9, y + 3 + dy, 26, 18, cloth);
            // The checks are 6 pixels square: three rows fill the cloth's height of 18, and four
            // columns take 24 of its 26 pixels, leaving one free on each side.
            for (i32 r = 0; r < 3; ++r)
                for (i32 c = 0; c < 4; ++c)
                    if ((r + c) & 1) a.rect(x + 9 + 6 * c + 1, y + 3 + dy + 6 * r, 6, 6, PX_BLACK);
        };
    };
    // The anchor (6, 56) is the foot of the pole, in the middle of its width, not the middle of
    // the module.
    const int flag0 = piece(b, s, 40, 56, 6, 56, flag(false, PX_WHITE));
    const int flag1 = piece(b, s, 40, 56, 6, 56, flag(true, PX_WHITE));
    const int flagLit = piece(b, s, 40, 56, 6, 56, flag(false, PX_YELLOW));
    const int cookieFrame = piece(b, s, 20, 20, 10, 10, [](ART& a, i32 x, i32 y) { cookie(a, x + 10, y + 10, 9); });
    std::vector<int> pickup;
    // The anchor moves down the module by 8 a step (12, 20, 28, 36), which makes the picture rise
    // by 8 a step while the actor stays where it is.
    for (i32 k = 0; k < 4; ++k)
        pickup.push_back(piece(b, s, 24, 24, 12, 12 + 8 * k, [=](ART& a, i32 x, i32 y) {
            // The cookie shrinks through the radii 9, 7, 5, 3 while the star over it grows through
            // 4, 6, 8, 10, so the cookie seems to turn into a sparkle.
            cookie(a, x + 12, y + 12, 9 - 2 * k);
            star(a, x + 12, y + 12, 4 + 2 * k, PX_YELLOW);
        }));
    // The loop below adds one frame of each effect in turn, so the frames of one effect are not
    // neighbours in the bank; each list keeps its own frame numbers in playing order.
    std::vector<int> burst, sparkle, swirl, popup;
    for (i32 k = 0; k < 6; ++k) {
        // The radius swells and shrinks again: for k = 0 to 5 it is 6, 10, 14, 14, 10, 6. The
        // star's reach of r + 6 peaks at 20, inside the 24 from the centre to the module's edge.
        const i32 r = 6 + 4 * (k < 3 ? k : 5 - k);
        burst.push_back(piece(b, s, 48, 48, 24, 24, [=](ART& a, i32 x, i32 y) {
            star(a, x + 24, y + 24, r + 6, PX_GOLD);
            a.disc(x + 24, y + 24, r / 2, PX_YELLOW);
        }));
        // Two sparks cross as they rise: the yellow one goes from x 12 to 32, the white one from x
        // 36 to 16.
        sparkle.push_back(piece(b, s, 48, 48, 24, 40, [=](ART& a, i32 x, i32 y) {
            star(a, x + 12 + 4 * k, y + 24 - 2 * k, 6, PX_YELLOW);
            star(a, x + 36 - 4 * k, y + 30 - 3 * k, 5, PX_WHITE);
        }));
        // The rings only widen, the outer one from 6 to 21. A seventh step would reach 24, the
        // module's edge.
        swirl.push_back(piece(b, s, 48, 48, 24, 40, [=](ART& a, i32 x, i32 y) {
            a.ring(x + 24, y + 24, 6 + 3 * k, PX_CYAN);
            a.ring(x + 24, y + 24, 4 + 3 * k, PX_WHITE);
        }));
        // The star pulses through 10, 13, 16, 16, 13, 10, while the exclamation mark over it keeps
        // its size and place.
        popup.push_back(piece(b, s, 64, 64, 32, 56, [=](ART& a, i32 x, i32 y) {
            star(a, x + 32, y + 32, 10 + 3 * (k < 3 ? k : 5 - k), PX_RED);
            a.rect(x + 29, y + 18, 6, 18, PX_WHITE);
            a.rect(x + 29, y + 40, 6, 6, PX_WHITE);
        }));
    }
    // An arrow pointing down. Its anchor lies at 64, below the 40 rows of the module, so the arrow
    // hangs 24 pixels above the spot it marks.
    const int mark0 = piece(b, s, 32, 40, 16, 64, [](ART& a, i32 x, i32 y) {
        a.tri(x + 16, y + 39, x, y + 16, x + 31, y + 16, PX_OUTLINE);
        a.tri(x + 16, y + 36, x + 3, y + 17, x + 28, y + 17, PX_YELLOW);
        a.rect(x + 10, y, 12, 18, PX_YELLOW);
    });
    // The same module with its anchor 6 pixels higher, so that the arrow bobs down by 6. The
    // module is found as the last on the sheet: adding another piece between mark0 and this line
    // would make it show the wrong picture.
    const int mark1 = artFrame(b, 32, 40, 16, 58, {{int(s.modules.size()) - 1, 0, 0, 0}});
    const int ring0 = piece(b, s, 64, 40, 32, 20, [](ART& a, i32 x, i32 y) {
        a.frame(x, y, 64, 40, PX_YELLOW);
        a.frame(x + 1, y + 1, 62, 38, PX_YELLOW);
    });
    artAnim(b, {flag0});                       // 0
    artAnim(b, {flag0, flag1}, 4);             // 1
    artAnim(b, {flagLit, flag0}, 3);           // 2
    artAnim(b, {flag0});                       // 3
    artAnim(b, {cookieFrame});                 // 4
    // Repeats the resting flag, which keeps the numbers of the animations after it in place.
    artAnim(b, {flag0});                       // 5
    artAnim(b, {flagLit});                     // 6
    artAnim(b, {flag1, flagLit}, 3);           // 7
    // The last argument of 0 makes an animation end on its last frame, as with the strike of the
    // block tower's pusher. The flags above leave it out and loop.
    artAnim(b, burst, 2, 0);                   // 8: the property action popup
    artAnim(b, swirl, 2, 0);                   // 9: a forced move starts
    artAnim(b, sparkle, 2, 0);                 // 10: event square, forced-move landing
    artAnim(b, pickup, 2, 0);                  // 11: the cookie picked up
    artAnim(b, popup, 3, 0);                   // 12: the board event
    artAnim(b, {mark0, mark1}, 4);             // 13: the tutorial's mark
    // The ring is centred on the anchor and the arrow hangs above it, so the two show in turn at
    // the same property without covering each other.
    artAnim(b, {ring0, mark0}, 4);             // 14: the tutorial's property mark
}

// The signs share one size and one anchor, so changing from one animation to another never shifts
// the post.
void makeSigns(SPRWBANK& b, ARTSHEET& s) {
    const int bonus = piece(b, s, 40, 48, 20, 48, sign(PX_GREEN, [](ART& a, i32 cx, i32 cy) { a.glyph('+', cx - 6, cy - 9, 4, PX_WHITE); }));
    const int bonusLit = piece(b, s, 40, 48, 20, 48, sign(PX_YELLOW, [](ART& a, i32 cx, i32 cy) { a.glyph('+', cx - 6, cy - 9, 4, PX_GREEN); }));
    const int move = piece(b, s, 40, 48, 20, 48, sign(PX_DARKBLUE, [](ART& a, i32 cx, i32 cy) {
        wheelFace(a, cx, cy, PX_CYAN);
        a.tri(cx + 14, cy - 4, cx + 8, cy - 12, cx + 18, cy - 12, PX_WHITE);
    }));
    const int chance = piece(b, s, 40, 48, 20, 48, sign(PX_PURPLE, [](ART& a, i32 cx, i32 cy) {
        wheelFace(a, cx, cy, PX_PINK);
        a.glyph('?', cx - 4, cy - 7, 3, PX_YELLOW);
    }));
    artAnim(b, {bonus});          // 0
    artAnim(b, {move});           // 1
    artAnim(b, {chance});         // 2
    // Numbers 3 and 4 show the same frames as 1 and 2, and they put the blinking bonus sign at 5.
    artAnim(b, {move});           // 3
    artAnim(b, {chance});         // 4
    artAnim(b, {bonusLit, bonus}, 3); // 5
}

// The markers draw their flag in PX_RED; each palette bank gives it the
// colour of one owner character.
void makeMarkers(SPRWBANK& b, ARTSHEET& s) {
    // A house grows by 8 each way per level: 28 x 24, 36 x 32 and 44 x 40. It is centred in the
    // module and its foot stays at y + 56, so a higher level grows upwards and to both sides.
    auto house = [](i32 level) {
        return [=](ART& a, i32 x, i32 y) {
            const i32 w = 20 + 8 * level, h = 16 + 8 * level;
            const i32 x0 = x + (48 - w) / 2, y0 = y + 56 - h;
            a.rect(x0, y0, w, h, PX_OUTLINE);
            a.rect(x0 + 2, y0 + 2, w - 4, h - 2, PX_WHITE);
            // The roof is the part that takes the owner's colour. Anything else drawn in PX_RED in
            // this bank would change with it, so fixed colours must use other entries.
            a.tri(x0 - 4, y0 + 1, x0 + w / 2, y0 - 14, x0 + w + 3, y0 + 1, PX_RED);
            a.rect(x0 + w / 2 - 3, y0 + h - 10, 6, 10, PX_BRONZE);
            // One window per level, so the level can also be read without comparing sizes.
            for (i32 k = 0; k < level; ++k) a.rect(x0 + 4 + 7 * k, y0 + 5, 4, 4, PX_CYAN);
        };
    };
    const int l1 = piece(b, s, 48, 72, 24, 72, house(1));
    const int l2 = piece(b, s, 48, 72, 24, 72, house(2));
    const int l3 = piece(b, s, 48, 72, 24, 72, house(3));
    const int sale = piece(b, s, 48, 72, 24, 72, [](ART& a, i32 x, i32 y) {
        a.rect(x + 22, y + 36, 4, 36, PX_OUTLINE);
        a.rect(x + 6, y + 26, 36, 22, PX_OUTLINE);
        a.rect(x + 8, y + 28, 32, 18, PX_ORANGE);
        a.glyph('P', x + 19, y + 29, 3, PX_WHITE);
        // This roof is in PX_RED too, so the for-sale marker also changes colour with the palette
        // bank it is shown in.
        a.tri(x + 8, y + 26, x + 24, y + 12, x + 40, y + 26, PX_RED);
    });
    artAnim(b, {l1});
    artAnim(b, {l2});
    artAnim(b, {l3});
    artAnim(b, {sale});
}

std::vector<u8> markerPicture(const ARTSHEET& s) {
    // The colours of the characters' bodies: 0 blue, 1 red, 2 to 4 green.
    const u8 owners[5] = {PX_BLUE, PX_RED, PX_GREEN, PX_GREEN, PX_GREEN};
    // The pixels are stored once, as palette indexes; the colours vary only through the five
    // palettes.
    std::vector<std::vector<u32>> banks;
    for (u8 owner : owners) {
        std::vector<u32> p = artPalette();
        // Each round starts from a new copy of the palette, so one owner's change does not carry
        // over to the next. For owner 1 the entry keeps its red.
        p[PX_RED] = p[owner];
        banks.push_back(p);
    }
    // Only the rows in use are written, and at least one, so that an empty sheet does not give a
    // picture of height 0.
    const i32 h = std::max(s.usedH, 1);
    // The pixels lie row by row, so the first w * h of them are exactly the top h rows.
    return palWriteRaw(banks, u16(s.art.w), u16(h),
                       std::vector<u8>(s.art.px.begin(), s.art.px.begin() + size_t(s.art.w) * size_t(h)));
}

void makeEventObjects(SPRWBANK& b, ARTSHEET& s) {
    auto crystal = [](bool lit) {
        return [=](ART& a, i32 x, i32 y) {
            // Two triangles set base to base at y + 30 make the crystal. The lit one changes both
            // colours and adds a star, but keeps its outline, so the blinking animation does not
            // jump.
            a.tri(x + 24, y, x + 6, y + 30, x + 42, y + 30, PX_OUTLINE);
            a.tri(x + 24, y + 3, x + 9, y + 29, x + 39, y + 29, lit ? PX_PINK : PX_CYAN);
            a.tri(x + 6, y + 30, x + 42, y + 30, x + 24, y + 60, PX_OUTLINE);
            a.tri(x + 9, y + 31, x + 39, y + 31, x + 24, y + 56, lit ? PX_PURPLE : PX_DARKBLUE);
            if (lit) star(a, x + 34, y + 12, 8, PX_YELLOW);
        };
    };
    auto tower = [](bool lit) {
        return [=](ART& a, i32 x, i32 y) {
            a.rect(x + 12, y + 12, 24, 52, PX_OUTLINE);
            a.rect(x + 14, y + 14, 20, 50, PX_GREY);
            for (i32 k = 0; k < 3; ++k) a.rect(x + 10 + 10 * k, y + 6, 8, 8, PX_OUTLINE);
            a.disc(x + 24, y + 30, 6, lit ? PX_YELLOW : PX_DARKRED);
            a.rect(x + 20, y + 48, 8, 16, PX_BRONZE);
        };
    };
    const int c0 = piece(b, s, 48, 64, 24, 64, crystal(false));
    const int c1 = piece(b, s, 48, 64, 24, 64, crystal(true));
    const int ghost = piece(b, s, 48, 64, 24, 64, [](ART& a, i32 x, i32 y) {
        a.disc(x + 24, y + 20, 16, PX_WHITE);
        // The width of 33 matches the disc above, which spans x + 8 to x + 40 with its centre
        // column, so the head runs into the body without a step.
        a.rect(x + 8, y + 20, 33, 30, PX_WHITE);
        for (i32 k = 0; k < 4; ++k) a.tri(x + 8 + 8 * k, y + 50, x + 16 + 8 * k, y + 50, x + 12 + 8 * k, y + 58, PX_WHITE);
        a.disc(x + 18, y + 18, 3, PX_BLACK);
        a.disc(x + 30, y + 18, 3, PX_BLACK);
        a.disc(x + 24, y + 30, 4, PX_BLACK);
    });
    const int t0 = piece(b, s, 48, 64, 24, 64, tower(false));
    const int t1 = piece(b, s, 48, 64, 24, 64, tower(true));
    artAnim(b, {c0});
    artAnim(b, {c1, c0}, 4);
    artAnim(b, {ghost});
    artAnim(b, {t0});
    artAnim(b, {t1});
}

void makeScenery(SPRWBANK& b, ARTSHEET& s) {
    // The ferry is anchored at the middle of its left edge, unlike the other scenery, which is
    // anchored at the middle of its width.
    const int ferry = piece(b, s, 96, 40, 0, 20, [](ART& a, i32 x, i32 y) {
        a.rect(x, y + 8, 96, 24, PX_OUTLINE);
        for (i32 k = 0; k < 6; ++k) a.rect(x + 2 + 16 * k, y + 10, 14, 20, PX_BRONZE);
        a.rect(x + 44, y, 4, 10, PX_OUTLINE);
    });
    const int arch = piece(b, s, 160, 48, 80, 40, [](ART& a, i32 x, i32 y) {
        a.rect(x, y + 8, 160, 32, PX_OUTLINE);
        a.rect(x + 2, y + 10, 156, 28, PX_SILVER);
        for (i32 k = 0; k < 8; ++k) a.frame(x + 4 + 19 * k, y + 14, 16, 20, PX_GREY);
    });
    std::vector<int> bridge;
    for (i32 k = 0; k < 4; ++k)
        bridge.push_back(piece(b, s, 64, 80, 32, 40, [=](ART& a, i32 x, i32 y) {
            // The deck's height goes 20, 40, 60, 80, spreading evenly from the middle at y + 40
            // until it fills the module. The side posts are the same in each frame.
            const i32 h = 20 + 20 * k;
            a.rect(x + 4, y + 40 - h / 2, 56, h, PX_OUTLINE);
            a.rect(x + 6, y + 42 - h / 2, 52, h - 4, PX_BRONZE);
            a.rect(x, y, 4, 80, PX_OUTLINE);
            a.rect(x + 60, y, 4, 80, PX_OUTLINE);
        }));
    const int plank = piece(b, s, 56, 24, 28, 12, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 56, 24, PX_OUTLINE);
        a.rect(x + 2, y + 2, 52, 20, PX_BRONZE);
        a.rect(x + 2, y + 11, 52, 2, PX_OUTLINE);
    });
    const int boulders = piece(b, s, 96, 48, 48, 40, [](ART& a, i32 x, i32 y) {
        a.disc(x + 24, y + 28, 18, PX_OUTLINE);
        a.disc(x + 24, y + 28, 16, PX_GREY);
        a.disc(x + 62, y + 24, 22, PX_OUTLINE);
        a.disc(x + 62, y + 24, 20, PX_SILVER);
    });
    // Open and shut share the posts and differ only in what is between them: two bars, or a star.
    auto gate = [](bool open) {
        return [=](ART& a, i32 x, i32 y) {
            a.rect(x + 4, y, 6, 48, PX_OUTLINE);
            a.rect(x + 38, y, 6, 48, PX_OUTLINE);
            if (!open) {
                a.rect(x + 10, y + 10, 28, 6, PX_RED);
                a.rect(x + 10, y + 28, 28, 6, PX_RED);
            } else {
                star(a, x + 24, y + 20, 10, PX_YELLOW);
            }
        };
    };
    const int shut = piece(b, s, 48, 48, 24, 48, gate(false));
    const int open = piece(b, s, 48, 48, 24, 48, gate(true));
    // The tree's leaves are light green, with darker tiers inside, so that
    // it stands out from every board's ground.
    const int tree = piece(b, s, 48, 72, 24, 72, [](ART& a, i32 x, i32 y) {
        a.rect(x + 20, y + 52, 8, 20, PX_BRONZE);
        a.tri(x + 24, y, x + 2, y + 56, x + 46, y + 56, PX_OUTLINE);
        a.tri(x + 24, y + 4, x + 5, y + 54, x + 43, y + 54, PX_GREEN);
        // The tiers follow the slope of the leaves: their half widths of 5, 10 and 15 at y 20, 32
        // and 44 stay just inside the triangle, which is about 6, 10 and 15 wide there on each
        // side.
        for (i32 k = 1; k <= 3; ++k) a.rect(x + 24 - 5 * k, y + 12 * k + 8, 10 * k, 2, PX_DARKGREEN);
    });
    const int flowers = piece(b, s, 40, 24, 20, 20, [](ART& a, i32 x, i32 y) {
        const u8 c[4] = {PX_RED, PX_YELLOW, PX_PINK, PX_WHITE};
        for (i32 k = 0; k < 4; ++k) {
            a.rect(x + 5 + 9 * k, y + 10, 2, 12, PX_GREEN);
            // The heads are 9 pixels apart with a radius of 4, so they stand side by side without
            // covering each other.
            a.disc(x + 6 + 9 * k, y + 8, 4, c[k]);
        }
    });
    const int bush = piece(b, s, 48, 32, 24, 30, [](ART& a, i32 x, i32 y) {
        // Both outlines come before both fills. Drawn one whole disc after the other, the second
        // outline would cut a dark arc through the first disc's green.
        a.disc(x + 16, y + 18, 13, PX_OUTLINE);
        a.disc(x + 32, y + 18, 13, PX_OUTLINE);
        a.disc(x + 16, y + 18, 11, PX_GREEN);
        a.disc(x + 32, y + 18, 11, PX_GREEN);
    });
    const int cactus = piece(b, s, 40, 64, 20, 64, [](ART& a, i32 x, i32 y) {
        a.rect(x + 15, y + 4, 10, 60, PX_DARKGREEN);
        a.rect(x + 4, y + 20, 6, 20, PX_DARKGREEN);
        // The bars of both arms reach one pixel into the trunk, so that no gap shows between them.
        a.rect(x + 4, y + 36, 12, 6, PX_DARKGREEN);
        a.rect(x + 30, y + 14, 6, 20, PX_DARKGREEN);
        a.rect(x + 24, y + 30, 12, 6, PX_DARKGREEN);
    });
    const int snowman = piece(b, s, 40, 64, 20, 64, [](ART& a, i32 x, i32 y) {
        a.disc(x + 20, y + 46, 16, PX_OUTLINE);
        a.disc(x + 20, y + 46, 14, PX_WHITE);
        a.disc(x + 20, y + 18, 11, PX_OUTLINE);
        a.disc(x + 20, y + 18, 9, PX_WHITE);
        a.rect(x + 12, y + 2, 16, 8, PX_BLACK);
        a.rect(x + 20, y + 18, 8, 3, PX_ORANGE);
    });
    artAnim(b, {ferry});                            // 0
    artAnim(b, {arch});                             // 1
    // The three drawbridge animations join up: 5 shows the first frame of this one and 3 its last,
    // so going from 5 to 2 to 3 shows no jump.
    artAnim(b, bridge, 3, 0);                       // 2: the drawbridge comes down
    artAnim(b, {bridge.back()});                    // 3
    artAnim(b, {plank});                            // 4
    artAnim(b, {bridge.front()});                   // 5
    artAnim(b, {boulders});                         // 6
    artAnim(b, {shut});                             // 7
    artAnim(b, {open});                             // 8
    artAnim(b, {tree});                             // 9
    artAnim(b, {flowers});                          // 10
    artAnim(b, {bush});                             // 11
    artAnim(b, {cactus});                           // 12
    artAnim(b, {snowman});                          // 13
}

void artBoard(ARTPACKS& art, const GENCONTEXT&) {
    makeEffects(art.bank(4), art.sheet(5));
    makeSigns(art.bank(5), art.sheet(6));
    // The markers use a sheet of their own instead of one from art, because their picture needs
    // five palettes. makeMarkers must run before markerPicture, which reads the pixels and the
    // used height that it leaves on the sheet.
    ARTSHEET markers;
    makeMarkers(art.bank(6), markers);
    art.rawPicture(7, markerPicture(markers));
    makeEventObjects(art.bank(7), art.sheet(8));
    makeScenery(art.bank(8), art.sheet(9));
}

} // namespace

GLIMBO_ART("board", artBoard);
