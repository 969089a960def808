// Members of GAME for the touch zones, their layouts and the touch-to-key
// translation. Included inside the class body of GAME (no #pragma once: this
// fragment is part of game/game.h).

// The 24 zones, each its own allocation; empty before tchInit and after
// tchFree.
std::vector<std::unique_ptr<TOUCHZONE>> papTouchZones_;
i32 iTouchZoneCount_ = 0;                 // zones of the current screen; -1 after tchFree
GAMEPTR<IMAGE> pTouchMeasureImage_; // 1 x 1 surface the layouts measure on
CANVAS* pTouchMeasureCanvas_ = nullptr;     // its canvas, owned by the image
// The two palette-bank sets of bank 43's sheet, owned here: the sheet's own
// banks as loaded, and the set the zones other than slot 0 are drawn with.
// The sheet only ever views them while the icons are drawn.
std::vector<u16> psZoneIcons_;
std::vector<u16> psZoneIconsTinted_;

// Translator state that tchInit clears.
u8 bTouchUpHeld_ = 0;
u8 bTouchDownHeld_ = 0;
i32 iTouchScrollSpeed_ = 0;
i32 iTouchScrollSteps_ = 0;
u8 bCentreKeyLit_ = 0;

void tchInit();
void tchRelease();
void tchFree();
void tchReset();
bool tchHitZone(i32 slot) const;
bool tchWasReleased() const;
void tchSetScrollZones(bool up, bool down);
void tchSetSoftKeyZones(bool left, bool right);
void tchSetZoneKind(bool on);
void tchRender(CANVAS* canvas);
// The zone of a slot 0 .. 23, or null (no table, slot out of range).
TOUCHZONE* tchZone(i32 slot) const;
// Takes the palette banks of bank 43's sheet as the two icon sets.
void tchTakeIconPalettes();

// Layouts of the screens and the touch-to-key translation.
void tchLayoutState();
void tchLayoutMenu();
void tchUpdate();
// The soft-key pass of the translator, run in every state after its rules.
void tchSoftKeyPass();

// The soft-key labels drawn lit while their zones are touched (set by the
// touch layer's soft-key pass).
u8 bSoftLeftLit_ = 0;
u8 bSoftRightLit_ = 0;
// Dragging a text page: the touch went down on a scroll arrow (no drag until
// released), and the y from which whole text lines are dragged.
u8 bTouchOnArrow_ = 0;
i32 iTouchAnchorY_ = 0;
