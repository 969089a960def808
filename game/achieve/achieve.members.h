// Members of GAME for achievements and statistics. Included inside the class
// body of GAME (no #pragma once: this fragment is part of game/game.h).

s16 psStats_[STAT_COUNT] = {};          // the statistics counters
u8 pbyAchievements_[ACH_COUNT] = {};    // ACH_LOCKED, ACH_UNLOCKED or ACH_SHOWN
s8 byAchPopup_ = ACH_POPUP_NONE;        // achievement whose popup is open
GAMEPTR<ACTOR> pAchIcon_;               // the popup's medal
u8 bAchSoundPending_ = 0;               // play the jingle at the next popup update
i32 iAchPopupTextH_ = 0;                // height of the popup's title
GAMEPTR<ACTOR> pAchListScroll_;         // its y scrolls the achievements list
i32 iAchCheat_ = -2;                    // -2 off, -1 armed, else the last one the cheat showed

void achCreate();
// Release of the shutdown: the popup's icon and the list's scroll actor.
void achRelease();
void achResetAll();
void achEvaluate();
bool achIsPopupOpen() const;
bool achUpdatePopup();
void achDrawPopup(CANVAS* canvas);
i32 achGetProgress(i32 achievement) const;
void achMarkAllShown();
void achCheatShowNext();
// Whether an achievement's rule holds for the counters as they are.
bool achRuleHolds(i32 achievement) const;
// Opens the popup of an achievement: its medal, the jingle, the title's height.
void achOpenPopup(i32 achievement);

// Counters, fed by the board and the minigames; achEvaluate follows.
void achCountBoardWin();
void achCountMinigameWin();
void achCountLapLead();
void achCountStoryComplete();
void achMarkMinigamePlayed(i32 minigame);
void achMarkMinigameWon(i32 minigame);
void achCountWinStreak(bool won);
void achCountLossStreak(bool lost);
void achAddCookies(i32 n);
void achAddPCookies(i32 n);
void achCountPropertyBought();
void achCountTakeover();
void achCountRent();
void achAddStolenCookies(i32 n);
void achAddPCookieUses(i32 n);
void achCountPCookieUse();
void achResetPCookieUses();
void achMarkBossVariant(i32 variant);
void achMarkFirstLap(i32 board);
void achCountAllProperties();
