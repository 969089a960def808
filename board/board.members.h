// Members of GAME for the board game. Included inside the class body of GAME
// (no #pragma once: this fragment is part of game/game.h).

i32 iStartBoard_ = 0;           // the board the next board load starts on
i32 iBoardIndex_ = 0;           // the board loaded
i32 iBoardPhase_ = 0;           // the board phase
i32 iBoardReturn_ = 0;          // why the board is being loaded
u8 bStoryMode_ = 0;             // 1 story mode, 0 single-board mode
u8 bNewGame_ = 0;               // the next board load starts a new game
u8 byStoryBoard_ = 0;           // the board reached in story mode
u8 bySingleBoard_ = 0;          // the board of single-board mode
u8 bBossAltText_ = 0;
i32 iBoardWinner_ = 0;
i32 iBoardRunnerUp_ = 0;

// --- player tokens ------------------------------------------------------------
// The tokens of players 0, 1 and 2 (kind 149), each carrying its PLAYER
// record (board/tokens.h) as properties; made once, they live as long as the
// game object.
GAMEPTR<ACTOR> apTokens_[3];

void brdCreateTokens();
void brdTokenInit(ACTOR* token, i32 player);
// Record access; a token without a record reads 0.
i32 brdTokenGetCookies(const ACTOR* token) const;
i32 brdTokenGetPCookies(const ACTOR* token) const;
void brdTokenSetPCookies(ACTOR* token, i32 n);
i32 brdTokenGetMoveCookies(const ACTOR* token) const;
i32 brdTokenGetSquare(const ACTOR* token) const;
i32 brdTokenGetPrevSquare(const ACTOR* token) const;
i32 brdTokenGetMoved(const ACTOR* token) const;
i32 brdTokenGetMovedBefore(const ACTOR* token) const;
bool brdTokenHasStealPower(const ACTOR* token) const;
void brdTokenSetStealPower(ACTOR* token, u8 flag);
// Cookie operations: the only way cookies and P-cookies change after a
// record is made (besides the snapshot and the save record). Each shows the
// change in the player's HUD popup; adding also counts the human's
// statistic and evaluates the achievements.
void brdTokenAddCookies(ACTOR* token, i32 n);
void brdTokenAddPCookies(ACTOR* token, i32 n);
void brdTokenSpendPCookies(ACTOR* token, i32 n);
// Adds n to field PLAYER_COOKIES or PLAYER_PCOOKIES with its popup and the
// human's statistic.
void brdTokenAdd(ACTOR* token, i32 field, i32 n);
bool brdTokenIsIdle(const ACTOR* token) const;

void brdSelectBoard(i32 board);
bool brdLoadStep();
void brdUnload();
void brdUpdate();
void brdRender(CANVAS* canvas);
bool brdHasSavedStory();
bool brdHasSavedSingle();
void brdRestart();
void brdResume();
// Release of the shutdown: one player's token.
void brdFreeToken(i32 player);
