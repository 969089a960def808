// The characters, drawn by code: the board set (banks 12 and 13) and the
// minigame set (banks 9 and 10), the human's banks on picture 10 in blue, the
// computer players' on picture 11 in three colour sets (grey, red and green,
// one skin each).
//
// Every pose is a 32 x 40 figure anchored at the middle of its feet. Frame 0
// of every character bank is the P-cookie badge (the results screen draws it
// as the boss's reward). The minigame set holds one table of animations that
// all the minigames share: idle and walking by direction, dashes, jumps and
// landings, stuns, throws, floats, the results' poses. Animations that a game
// waits on end on a held last step; those that must loop have no held step.
#include "tools/compiler/art.h"

#include <map>

namespace {

// The poses of a colour set, in module order.
enum POSE : int {
    POSE_STAND,      // facing the player
    POSE_CHEER,      // both arms up
    POSE_WALK_A,     // facing the player, left foot forward
    POSE_WALK_B,     // right foot forward
    POSE_BACK,       // facing away
    POSE_BACK_WALK,
    POSE_LEFT,       // profile facing left
    POSE_LEFT_WALK,
    POSE_RIGHT,      // profile facing right
    POSE_RIGHT_WALK,
    POSE_CROUCH,     // knees bent: wind-up, take-off, landing, pumping
    POSE_AIR,        // legs tucked, arms up
    POSE_STUN_A,     // crossed eyes, stars turning
    POSE_STUN_B,
    POSE_LYING,      // knocked flat
    POSE_SAD,        // head down, a tear
    POSE_THROW,      // one arm thrown forward
    POSE_GHOST,      // a pale outline
    POSE_GLOW,       // standing in a yellow glow (boosted)
    POSE_COUNT,
};
// The small pieces after the poses.
constexpr int kCookie = POSE_COUNT;
constexpr int kBadge = POSE_COUNT + 1;   // the P-cookie badge
constexpr int kGainRing = POSE_COUNT + 2; // the popup of a gain on a board panel
constexpr int kSetModules = POSE_COUNT + 3;

struct LOOK {
    u8 body, dark;
};

void eyes(ART& a, i32 cx, i32 cy, int facing, bool crossed) {
    if (crossed) {
        for (i32 d = -1; d <= 1; ++d) {
            a.dot(cx - 3 + d, cy + d, PX_BLACK);
            a.dot(cx - 3 + d, cy - d, PX_BLACK);
            a.dot(cx + 3 + d, cy + d, PX_BLACK);
            a.dot(cx + 3 + d, cy - d, PX_BLACK);
        }
        return;
    }
    if (facing == 0) {
        a.rect(cx - 4, cy - 1, 2, 2, PX_BLACK);
        a.rect(cx + 2, cy - 1, 2, 2, PX_BLACK);
    } else {
        a.rect(cx + facing * 3 - 1, cy - 1, 2, 2, PX_BLACK);
    }
}

void head(ART& a, i32 cx, i32 cy, int facing, bool back, bool crossed, const LOOK& l) {
    a.disc(cx, cy, 8, PX_OUTLINE);
    a.disc(cx, cy, 7, PX_SKIN);
    a.rect(cx - 6, cy - 7, 13, 3, l.dark); // hair
    if (back) a.disc(cx, cy - 1, 5, l.dark);
    else eyes(a, cx, cy + 1, facing, crossed);
    if (facing != 0 && !back) {
        a.rect(facing > 0 ? cx + 7 : cx - 9, cy + 1, 3, 3, PX_SKIN); // the nose
        a.rect(facing > 0 ? cx - 7 : cx + 3, cy - 5, 5, 6, l.dark);  // hair at the back of the head
    }
}

void body(ART& a, i32 cx, i32 cy, i32 r, const LOOK& l) {
    a.disc(cx, cy, r + 2, l.dark);
    a.disc(cx, cy, r, l.body);
}

void legs(ART& a, i32 x, i32 y, int step, const LOOK& l) {
    const i32 lift = step == 1 ? 3 : 0, lift2 = step == 2 ? 3 : 0;
    a.rect(x + 9, y + 33 - lift, 5, 7, l.dark);
    a.rect(x + 18, y + 33 - lift2, 5, 7, l.dark);
}

void stars(ART& a, i32 x, i32 y, int phase) {
    const i32 px[2][3] = {{6, 16, 26}, {10, 22, 4}};
    for (i32 i = 0; i < 3; ++i) {
        const i32 sx = x + px[phase][i], sy = y + 1 + (i == 1 ? 0 : 2);
        a.rect(sx - 1, sy, 3, 1, PX_YELLOW);
        a.rect(sx, sy - 1, 1, 3, PX_YELLOW);
    }
}

void figure(ART& a, i32 x, i32 y, int pose, const LOOK& l) {
    const i32 cx = x + 16;
    switch (pose) {
    case POSE_LYING:
        a.disc(x + 12, y + 33, 8, l.dark);
        a.disc(x + 12, y + 33, 6, l.body);
        a.disc(x + 25, y + 33, 6, PX_OUTLINE);
        a.disc(x + 25, y + 33, 5, PX_SKIN);
        a.rect(x + 27, y + 29, 2, 8, l.dark);
        a.rect(x + 2, y + 37, 6, 3, l.dark);
        return;
    case POSE_CROUCH:
        a.rect(x + 7, y + 35, 6, 5, l.dark);
        a.rect(x + 19, y + 35, 6, 5, l.dark);
        body(a, cx, y + 29, 9, l);
        head(a, cx, y + 16, 0, false, false, l);
        return;
    case POSE_AIR:
        a.rect(x + 10, y + 30, 5, 4, l.dark);
        a.rect(x + 17, y + 30, 5, 4, l.dark);
        a.rect(x + 3, y + 2, 4, 14, l.body);
        a.rect(x + 25, y + 2, 4, 14, l.body);
        body(a, cx, y + 22, 9, l);
        head(a, cx, y + 9, 0, false, false, l);
        return;
    case POSE_GHOST:
        a.ring(cx, y + 26, 11, PX_WHITE);
        a.ring(cx, y + 10, 7, PX_WHITE);
        a.rect(cx - 4, y + 9, 2, 2, PX_WHITE);
        a.rect(cx + 2, y + 9, 2, 2, PX_WHITE);
        return;
    default:
        break;
    }
    if (pose == POSE_GLOW) a.rect(x, y + 12, 32, 28, PX_YELLOW);
    const int step = pose == POSE_WALK_A || pose == POSE_BACK_WALK || pose == POSE_LEFT_WALK || pose == POSE_RIGHT_WALK
                         ? 1
                     : pose == POSE_WALK_B ? 2
                                           : 0;
    legs(a, x, y, step, l);
    const int facing = pose == POSE_LEFT || pose == POSE_LEFT_WALK     ? -1
                       : pose == POSE_RIGHT || pose == POSE_RIGHT_WALK ? 1
                                                                       : 0;
    if (pose == POSE_CHEER || pose == POSE_GLOW) {
        a.rect(x + 2, y + 4, 4, 14, l.body);
        a.rect(x + 26, y + 4, 4, 14, l.body);
    } else if (pose == POSE_THROW) {
        a.rect(cx + 6, y + 18, 12, 4, l.body);
        a.disc(x + 30, y + 20, 2, PX_SKIN);
    } else if (facing != 0) {
        a.rect(cx + facing * 8 - 2, y + 22, 4, 10, l.body); // the arm swinging ahead
    }
    body(a, cx, y + 26, 10, l);
    const bool stunned = pose == POSE_STUN_A || pose == POSE_STUN_B;
    const i32 hy = pose == POSE_SAD ? y + 13 : y + 10;
    head(a, cx + facing * 2, hy, facing, pose == POSE_BACK || pose == POSE_BACK_WALK, stunned, l);
    if (stunned) stars(a, x, y, pose == POSE_STUN_B ? 1 : 0);
    if (pose == POSE_SAD) a.rect(cx - 4, hy + 4, 1, 3, PX_CYAN);
}

void cookie(ART& a, i32 x, i32 y) {
    a.disc(x + 7, y + 7, 6, PX_CHIP);
    a.disc(x + 7, y + 7, 5, PX_COOKIE);
    a.dot(x + 5, y + 5, PX_CHIP);
    a.dot(x + 9, y + 6, PX_CHIP);
    a.dot(x + 6, y + 9, PX_CHIP);
}

// One colour set: the poses, then the cookie, the badge and the ring of a
// gain.
void drawSet(ARTSHEET& s, const LOOK& look) {
    for (int p = 0; p < POSE_COUNT; ++p) s.add(32, 40, [=](ART& a, i32 x, i32 y) { figure(a, x, y, p, look); });
    s.add(ART_PANEL_BADGE_W, ART_PANEL_BADGE_W, cookie);
    s.add(ART_PANEL_BADGE_W, ART_PANEL_BADGE_W, [](ART& a, i32 x, i32 y) {
        a.disc(x + 7, y + 7, 6, PX_OUTLINE);
        a.disc(x + 7, y + 7, 5, PX_PURPLE);
        a.glyph('P', x + 5, y + 4, 1, PX_WHITE);
    });
    // The ring round a badge that gains: one pixel wide on its left, where
    // the number before the badge ends in its glyph's blank column, and the
    // gap's width elsewhere; the badge inside stays clear.
    constexpr i32 b = ART_PANEL_BADGE_W, g = ART_PANEL_GAP;
    s.add(1 + b + g, 2 * g + b, [](ART& a, i32 x, i32 y) {
        a.rect(x, y, 1 + b + g, g, PX_YELLOW);
        a.rect(x, y + g + b, 1 + b + g, g, PX_YELLOW);
        a.rect(x, y + g, 1, b, PX_YELLOW);
        a.rect(x + 1 + b, y + g, g, b, PX_YELLOW);
    });
}

// The frames every character bank has: frame 0 the badge, then one frame
// per pose, then the cookie, the ring of a gain and the panels.
struct FRAMES {
    int pose[POSE_COUNT] = {};
    int cookie = 0, gain = 0, panel = 0, boosted = 0, runner[2] = {};
    int lifted = 0; // the air pose one jump higher (drawn by the step offset)
    int head = 0;    // the standing figure centred, for the speaker boxes
    int picture = 0; // the standing figure on its bottom left, for the dice event
    int versus = 0;  // the mark between the heads of a match-up
};

FRAMES makeFrames(SPRWBANK& b) {
    FRAMES f;
    artModuleFrame(b, kBadge, 7, 7);
    for (int p = 0; p < POSE_COUNT; ++p) f.pose[p] = artModuleFrame(b, p, 16, 40);
    f.cookie = artModuleFrame(b, kCookie, 7, 7);
    f.head = artModuleFrame(b, POSE_STAND, 16, 20);
    f.picture = artModuleFrame(b, POSE_STAND, 0, 40);
    // The ring of a gain is placed at its badge's point, round the badge.
    f.gain = artModuleFrame(b, kGainRing, 1, ART_PANEL_GAP);
    // The panel frame: piece 0 the P-cookie badge, piece 1 the cookie badge,
    // the figure behind them; the numbers end at the badges. It stands on
    // its bottom left: a row of panels at the top fills the panel height
    // from the screen's edge, and the clock box under it stays clear.
    f.panel = artFrame(b, 88, 40, 0, 40, {{kBadge, 70, 24, 0}, {kCookie, 70, 4, 0}, {POSE_STAND, 0, 0, 0}});
    f.boosted = artFrame(b, 88, 40, 0, 40, {{kBadge, 70, 24, 0}, {kCookie, 70, 4, 0}, {POSE_GLOW, 0, 0, 0}});
    // The loading screen's runner climbs until its anchor is a quarter of its
    // height above the screen: the figure hangs that far below its anchor, so
    // that it ends its climb whole, its head at the top edge.
    f.runner[0] = artModuleFrame(b, POSE_WALK_A, 0, -10);
    f.runner[1] = artModuleFrame(b, POSE_WALK_B, 0, -10);
    return f;
}

// An animation: its frames, the ticks of each step, and whether the last
// step is held (the animation ends) or the whole loops.
struct ANIMDEF {
    std::vector<int> frames;
    i32 time = 3;
    bool ends = false;
    std::vector<i32> offsetsY = {}; // per step, drawn relative to the actor
};

void putAnims(SPRWBANK& b, int count, const std::map<int, ANIMDEF>& defs, int fallback) {
    for (int i = 0; i < count; ++i) {
        auto it = defs.find(i);
        const ANIMDEF d = it == defs.end() ? ANIMDEF{{fallback}, 0, true} : it->second;
        SPRWANIM a;
        for (size_t s = 0; s < d.frames.size(); ++s) {
            SPRWSTEP st;
            st.frame = d.frames[s];
            st.time = d.ends && s + 1 == d.frames.size() ? 0 : d.time;
            if (s < d.offsetsY.size()) st.y = d.offsetsY[s];
            a.steps.push_back(st);
        }
        b.anims.push_back(a);
    }
}

// The rise of a jump on the tower: the sum of the jump's step offsets.
constexpr i32 kJumpRise = -56;

std::map<int, ANIMDEF> minigameAnims(const FRAMES& f) {
    auto P = [&](POSE p) { return f.pose[p]; };
    const ANIMDEF walkUp{{P(POSE_BACK_WALK), P(POSE_BACK)}, 3};
    const ANIMDEF walkDown{{P(POSE_WALK_A), P(POSE_WALK_B)}, 3};
    const ANIMDEF walkLeft{{P(POSE_LEFT_WALK), P(POSE_LEFT)}, 3};
    const ANIMDEF walkRight{{P(POSE_RIGHT_WALK), P(POSE_RIGHT)}, 3};
    const ANIMDEF stun{{P(POSE_STUN_A), P(POSE_STUN_B)}, 3};
    const ANIMDEF air{{P(POSE_AIR)}, 0, true};
    const ANIMDEF land{{P(POSE_CROUCH), P(POSE_STAND)}, 2, true};
    return {
        // Idle by direction: 0 up, 1 down (facing the player), 2 left, 3 right.
        {0, {{P(POSE_BACK)}, 0, true}},
        {1, {{P(POSE_STAND)}, 0, true}},
        {2, {{P(POSE_LEFT)}, 0, true}},
        {3, {{P(POSE_RIGHT)}, 0, true}},
        // Walking by direction (4 also the runner's stance), then dashing.
        {4, walkUp}, {5, walkDown}, {6, walkLeft}, {7, walkRight},
        {8, {walkUp.frames, 1}}, {9, {walkDown.frames, 1}}, {10, {walkLeft.frames, 1}}, {11, {walkRight.frames, 1}},
        // A catch or the start of a stun, then standing.
        {12, {{P(POSE_CHEER), P(POSE_STAND)}, 3, true}},
        {13, {{P(POSE_STAND)}, 0, true}},  // the body
        {14, {{P(POSE_CHEER)}, 0, true}},  // the reach
        {15, stun},                        // stunned, crashed, dazed; third place
        {16, {{P(POSE_LYING), P(POSE_CROUCH), P(POSE_STAND)}, 4, true}}, // getting up
        {17, {{P(POSE_CROUCH), P(POSE_STAND), P(POSE_CROUCH), P(POSE_STAND)}, 2, true}}, // a pump stroke
        {18, {{P(POSE_CHEER), P(POSE_STAND)}, 4, true}},                 // passing on at a high meter
        {19, {{P(POSE_SAD)}, 0, true}},                                  // resting at a high meter
        {20, {{P(POSE_STAND), P(POSE_STAND)}, 4}},                       // ready to throw
        {21, {{P(POSE_THROW), P(POSE_STAND)}, 4, true}},                 // a throw
        {22, {{P(POSE_STAND)}, 0, true}},                                // standing on the tower
        {26, stun},                                                      // knocked off the tower
        {27, {{P(POSE_LEFT), P(POSE_LEFT_WALK), P(POSE_LEFT)}, 3, true}},    // teetering left
        {28, {{P(POSE_RIGHT), P(POSE_RIGHT_WALK), P(POSE_RIGHT)}, 3, true}}, // teetering right
        {29, {{P(POSE_AIR), P(POSE_CHEER)}, 3}},                             // in flight
        // Riding in eight directions, a quarter turn every two.
        {30, {{P(POSE_RIGHT_WALK), P(POSE_RIGHT)}, 2}},
        {31, {{P(POSE_WALK_A), P(POSE_RIGHT)}, 2}},
        {32, {{P(POSE_WALK_A), P(POSE_WALK_B)}, 2}},
        {33, {{P(POSE_WALK_B), P(POSE_LEFT)}, 2}},
        {34, {{P(POSE_LEFT_WALK), P(POSE_LEFT)}, 2}},
        {35, {{P(POSE_BACK_WALK), P(POSE_LEFT)}, 2}},
        {36, {{P(POSE_BACK_WALK), P(POSE_BACK)}, 2}},
        {37, {{P(POSE_BACK_WALK), P(POSE_RIGHT)}, 2}},
        {38, {{P(POSE_STUN_A), P(POSE_STUN_B), P(POSE_STUN_A), P(POSE_STUN_B)}, 3, true}}, // a rider hit, then it rides on
        {39, {{P(POSE_RIGHT_WALK), P(POSE_RIGHT)}, 2, true}},            // a step right
        {40, {{P(POSE_LEFT_WALK), P(POSE_LEFT)}, 2, true}},              // a step left
        {42, {{P(POSE_CROUCH), P(POSE_AIR)}, 2, true}},                  // take-off
        {43, air},
        {44, land},
        {45, {{P(POSE_GLOW), P(POSE_CHEER)}, 2}},                        // a boosted rider
        {46, {{P(POSE_CHEER), P(POSE_AIR)}, 4}},                         // floating
        {47, {{P(POSE_CROUCH), P(POSE_AIR)}, 3, true, {0, kJumpRise}}},  // a jump up the tower
        {48, {{P(POSE_AIR)}, 0, true}},                                  // falling
        {49, land},
        {50, {{P(POSE_CROUCH), P(POSE_THROW)}, 4, true}},                // a boosted wind-up
        {51, {{P(POSE_THROW), P(POSE_CHEER), P(POSE_STAND)}, 3, true}},  // a boosted throw
        {52, {{f.cookie}, 0, true}},                                     // a thrown cookie
        {53, {{P(POSE_GHOST), P(POSE_GLOW)}, 2}},                        // a ghost
        {54, {{P(POSE_CROUCH), P(POSE_AIR)}, 2, true}},                  // dropping, then 55
        {55, air},
        {56, land},                                                      // landing, then 1
        {58, {{f.panel}, 0, true}},
        {59, {{f.panel}, 0, true}},
        {61, {{f.boosted}, 0, true}},
        {62, {{f.boosted}, 0, true}},
        {63, {{P(POSE_CHEER), P(POSE_THROW), P(POSE_STAND)}, 3, true}},  // a grab
        {64, {{P(POSE_CHEER), P(POSE_THROW), P(POSE_STAND)}, 3, true}},
        {66, {{P(POSE_CHEER), P(POSE_STAND)}, 4}},                       // first place
        {67, {{f.cookie}, 0, true}},                                     // the cookie icon
        {68, {{f.gain}, 0, true}},                                       // a gain
    };
}

std::map<int, ANIMDEF> boardAnims(const FRAMES& f) {
    auto P = [&](POSE p) { return f.pose[p]; };
    const ANIMDEF walkDown{{P(POSE_WALK_A), P(POSE_WALK_B)}, 3};
    const ANIMDEF land{{P(POSE_CROUCH), P(POSE_STAND)}, 3, true};
    return {
        {0, {{P(POSE_BACK)}, 0, true}},  // facing an event object above
        {1, {{P(POSE_STAND)}, 0, true}},
        {2, {{P(POSE_BACK_WALK), P(POSE_BACK)}, 3}},
        {3, walkDown},
        {4, {{P(POSE_LEFT_WALK), P(POSE_LEFT)}, 3}},
        {5, {{P(POSE_RIGHT_WALK), P(POSE_RIGHT)}, 3}},
        {6, {{P(POSE_SAD)}, 0, true}}, // third place
        {7, land},                     // landing after a forced move back
        {8, land},                     // and forward
        {9, {{P(POSE_CHEER)}, 0, true}},
        {10, {{f.runner[0], f.runner[1]}, 3}},
        {11, {{f.picture}, 0, true}},  // the dice event's picture
        {17, {{f.head}, 0, true}},     // the head in the speaker boxes
        {12, {{f.panel}, 0, true}},
        {13, {{f.panel}, 0, true}},
        {15, {{f.boosted}, 0, true}},
        {16, {{f.boosted}, 0, true}},
        {18, {{P(POSE_CHEER), P(POSE_STAND)}, 4}}, // first place
        {19, {{f.cookie}, 0, true}},               // the cookie icon
        {20, {{f.gain}, 0, true}},
        {21, {{f.versus}, 0, true}},
    };
}

void makeCharacterBank(SPRWBANK& b, const ARTSHEET& s, int sets, bool board) {
    b.modules = s.modules;
    FRAMES f = makeFrames(b);
    // The versus mark follows the colour sets on the sheet.
    f.versus = artModuleFrame(b, sets * kSetModules, 12, 8);
    if (board) putAnims(b, 22, boardAnims(f), f.pose[POSE_STAND]);
    else putAnims(b, 70, minigameAnims(f), f.pose[POSE_STAND]);
    // Skin k draws the modules of colour set k.
    for (int k = 1; k < sets; ++k) {
        std::vector<i32> table(b.modules.size());
        for (size_t m = 0; m < table.size(); ++m) table[m] = i32(m) < kSetModules ? i32(m) + k * kSetModules : i32(m);
        b.skins.push_back(table);
    }
}

void artAvatars(ARTPACKS& art, const GENCONTEXT&) {
    ARTSHEET& human = art.sheet(10);
    ARTSHEET& others = art.sheet(11);
    drawSet(human, {PX_BLUE, PX_DARKBLUE});
    drawSet(others, {PX_GREY, PX_BLACK});
    drawSet(others, {PX_RED, PX_DARKRED});
    drawSet(others, {PX_GREEN, PX_DARKGREEN});
    for (ARTSHEET* sheet : {&human, &others})
        sheet->add(24, 16, [](ART& a, i32 x, i32 y) {
            a.rect(x, y, 24, 16, PX_OUTLINE);
            a.rect(x + 1, y + 1, 22, 14, PX_RED);
            a.glyph('V', x + 5, y + 3, 2, PX_WHITE);
            a.glyph('S', x + 13, y + 3, 2, PX_WHITE);
        });
    makeCharacterBank(art.bank(12), human, 1, true);
    makeCharacterBank(art.bank(9), human, 1, false);
    makeCharacterBank(art.bank(13), others, 3, true);
    makeCharacterBank(art.bank(10), others, 3, false);
}

} // namespace

GLIMBO_ART("avatars", artAvatars);
