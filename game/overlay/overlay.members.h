// Members of GAME for the overlay animation pool: ten one-shot animations
// drawn over whatever screen shows, and two small screen helpers. Included
// inside the class body of GAME (no #pragma once: this fragment is part of
// game/game.h).

// The pool, made at start-up (empty before: every operation then does
// nothing). A slot is free while its actor has no animation; the slot number
// 0..9 is the handle a caller keeps.
std::vector<OWNEDPTR<ACTOR>> papOverlays_;

void gameCreateOverlays();
// Starts an animation in the first free slot at (x, y) pixels; the slot, or
// -1 when all ten are busy.
i32 gameSpawnOverlay(i32 bank, i32 anim, i32 x, i32 y);
// For a slot that is not one of the pool (-1 ...): nothing, and false.
void gameMoveOverlay(i32 slot, i32 x, i32 y);
bool gameIsOverlayDone(i32 slot);
// Per frame before the state's update: frees the slots whose animation has
// finished, then animates every slot.
void gameUpdateOverlays();
void gameStopAllOverlays();
// After the state's render: clips to the whole screen and draws slots 0..9.
void gameRenderOverlays(CANVAS* canvas);
void gameFillScreen(CANVAS* canvas, u32 colour);
void gameReleaseMenu();
// Release of the shutdown: the 10 actors and the array.
void gameFreeOverlays();
