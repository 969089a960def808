// Public members of FRONTEND for the menu drawing: backgrounds, the tiled
// frame, the strip, the selection frame, the achievements list and the star
// particles. Included by frontend/frontend.members.h (no #pragma once).

// --- backgrounds, frames, the list ------------------------------------------
void menuDrawFullBackground(CANVAS* canvas, bool withTitle);
// The tiled 9-slice frame of bank 15; leaves the clip at (x, y, w, h).
void menuDrawFrame(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h);
GAMEPTR<IMAGE> pPanelImage_;
void menuDrawStrip(CANVAS* canvas, i32 y);

// --- achievements list ----------------------------------------------------------
i32 aAchIconH_[4] = {};               // heights of the medals of bank 41 (3: not shown yet)
i32 aAchRowH_[ACH_COUNT] = {};        // height of each row's text
i32 iAchListY_ = 0;                   // top of the visible list area
i32 iAchListH_ = 0;                   // its height

// Medal animation of an achievement's row (3 until it is shown).
i32 menuAchMedal(i32 achievement) const;
// The text of a row: its name, and while it counts toward a goal its
// progress on a second line.
std::u16string menuAchRowText(i32 achievement);

// --- celebration particles --------------------------------------------------------
// One star: position and speed in pixels (a frame), colour 0xRRGGBB.
struct PARTICLE {
    i32 iX_ = 0;
    i32 iDX_ = 0;
    i32 iY_ = 0;
    i32 iDY_ = 0;
    u32 iColour_ = 0;
};
static constexpr i32 MENU_PARTICLE_COUNT = 32;
std::vector<PARTICLE> papParticles_;  // MENU_PARTICLE_COUNT once started, empty before

void menuSpawnParticle(i32 index);
static u32 menuShiftHsv(u32 colour, i32 dh, i32 ds, i32 dv);

