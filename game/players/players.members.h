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
// Per player: a P-cookie boost is active in the running minigame (the HUD's
// icon shows it).
u8 abMgBoost_[PLAYER_COUNT] = {};
// P-cookies when the minigame was made in a board game, 0 none.
i32 aMgPCookieSnapshot_[PLAYER_COUNT] = {};
