// Members of GAME for the loading steps and loading screens. Included inside
// the class body of GAME (no #pragma once: this fragment is part of
// game/game.h).

u8 bFontsLoaded_ = 0;
u8 bTextsLoaded_ = 0;
i32 iLoadStep_ = 0;             // the step to run next
i32 iLoadSteps_ = 0;            // the last step, inclusive
GAMEPTR<ACTOR> pLoadActor_; // the loading screen's runner, kept until shutdown
u8 byLoaderFlags_ = 0;          // LOADER_* bits
i32 iLoaderTarget_ = 0;         // the menu STATE_LOADER opens, or 25
std::vector<i32> paDigitWidths_; // widths of the 12 HUD number glyphs (bank 40)
i32 aCheatMoveSquares_[PLAYER_COUNT] = {}; // per player, squares to move instead of the dice; 0 off
i32 iCheatWinMinigame_ = -1;    // -1 off; else KEY_9 wins a running minigame

void gameEnterLoading(i32 state, i32 lastStep);
bool gameNextLoadStep();
bool gameStartupStep();
void gameLoadFonts();
void gameLoadTexts();
bool gameTextPackStep(i32 offset);
void gameRequestLoader(i32 target, bool leaveMinigame, bool unloadBoard, bool loadMenus);
void gameLoaderStep();
bool gameMinigameLoadStep();
void gameRenderStartupLoading(CANVAS* canvas);
void gameRenderLoading(CANVAS* canvas);
void gameRenderLoadingText(CANVAS* canvas);
// The start values of "cheats.bar" (start-up step 15), read from the file
// of that name.
void gameReadCheats(const char* fileName);
// Release of the loading screen's actor (shutdown).
void gameFreeLoadActor();
