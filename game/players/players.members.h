// Members of GAME for the players. Included inside the class body of GAME
// (no #pragma once: this fragment is part of game/game.h).

// The tokens of players 0, 1 and 2 (kind 149), each carrying its PLAYER
// record (board/tokens.h) as properties: the board walks them, the session
// pays and reads their cookies, the HUD and the results show them. Made once
// by the board, they live as long as the game object.
GAMEPTR<ACTOR> apTokens_[PLAYER_COUNT];
// Their records (the board's).
PLAYERRECORDS& players() { return *pPlayers_; }
const PLAYERRECORDS& players() const { return *pPlayers_; }
PLAYERRECORDS* pPlayers_ = nullptr;
// The board game's services (the board's).
BOARDSERVICE& boardService() { return *pBoardService_; }
BOARDSERVICE* pBoardService_ = nullptr;
// The minigame session's and the menus' services.
SESSIONSERVICE& sessionService() { return *pSessionService_; }
SESSIONSERVICE* pSessionService_ = nullptr;
MENUSERVICE& menuService() { return *pMenuService_; }
MENUSERVICE* pMenuService_ = nullptr;
// The boss minigame was won with at most a second left: the board shows the
// boss's other text and the awards grade up.
u8 bBossAltText_ = 0;
// The board's music, played while the board is shown and around its
// minigames.
void mgPlayBoardMusic();
void mgPreloadBoardSounds();
// Per player: a P-cookie boost is active in the running minigame (the HUD's
// icon shows it).
u8 abMgBoost_[PLAYER_COUNT] = {};
// P-cookies when the minigame was made in a board game, 0 none.
i32 aMgPCookieSnapshot_[PLAYER_COUNT] = {};
// The running minigame is played from a board game.
u8 bBoardGame_ = 0;
// The minigame the session plays next or plays now (MINIGAME_NONE none), and
// its variant (MG_VARIANT_*; for minigame 10 its boss look): chosen by the
// board's match-ups and events and by the minigame menu.
i32 iMinigame_ = 0;
i32 iMgVariant_ = 0;
