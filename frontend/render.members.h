// Members of GAME for the menu drawing: backgrounds, the tiled frame, the
// strip, the selection frame, the achievements list and the star particles.
// Included inside the class body of GAME (no #pragma once: this fragment is
// part of game/game.h).

// --- backgrounds, frames, the list ------------------------------------------
void menuDrawPanelBackground(CANVAS* canvas);
void menuDrawFullBackground(CANVAS* canvas, bool withTitle);
// The tiled 9-slice frame of bank 15; leaves the clip at (x, y, w, h).
void menuDrawFrame(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h);
void menuDrawTitleFrame(CANVAS* canvas);
// The in-game panel's fill, frame and title frame, drawn into the kept
// picture when what they are drawn from changed, then copied to the canvas.
void menuDrawInGamePanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool withTitle);
MENUPANELPICTURE aPanelPicture_;
GAMEPTR<IMAGE> pPanelImage_;
void menuDrawStrip(CANVAS* canvas, i32 y);
// The clip reset to the whole screen, then the selection frame.
i32 menuDrawSelection(CANVAS* canvas, i32 y);
// The frame around the text line at y; its width (after a lock widens it).
i32 menuDrawSelectionFrame(CANVAS* canvas, i32 y);
// Width of a panel frame narrowed by the panel transition (whole outside it).
i32 menuTransitionWidth(i32 w) const;
// Step s of an animation of a bank at (x, y), the step held inside the
// animation it draws (steps borrowed from another animation may be past its
// end).
void menuDrawStepIn(CANVAS* canvas, i32 bank, i32 anim, i32 step, i32 x, i32 y);

// --- achievements list ----------------------------------------------------------
i32 aAchIconH_[4] = {};               // heights of the medals of bank 41 (3: not shown yet)
i32 aAchRowH_[ACH_COUNT] = {};        // height of each row's text
i32 iAchListY_ = 0;                   // top of the visible list area
i32 iAchListH_ = 0;                   // its height

void menuAchievementsBounds();
// Medal animation of an achievement's row (3 until it is shown).
i32 menuAchMedal(i32 achievement) const;
i32 menuAchRowPitch(i32 achievement) const;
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

