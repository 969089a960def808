// Types of the players: the interface of their records, and of the board
// game that keeps them.
#pragma once

#include "engine/types.h"

class ACTOR;

// The players' records, carried by their tokens (game/players/
// players.members.h): what the minigame session and the HUD read and pay.
// The board, which keeps the records, implements it.
class PLAYERRECORDS {
public:
    virtual i32 brdTokenGetCookies(const ACTOR* token) const = 0;
    virtual i32 brdTokenGetPCookies(const ACTOR* token) const = 0;
    virtual void brdTokenSetPCookies(ACTOR* token, i32 n) = 0;
    virtual bool brdTokenHasStealPower(const ACTOR* token) const = 0;
    // Each shows the change in the player's HUD popup; adding also counts
    // the human's statistic and evaluates the achievements.
    virtual void brdTokenAddCookies(ACTOR* token, i32 n) = 0;
    virtual void brdTokenAddPCookies(ACTOR* token, i32 n) = 0;
    virtual void brdTokenSpendPCookies(ACTOR* token, i32 n) = 0;

protected:
    ~PLAYERRECORDS() = default;
};

// What the board game offers the other modules besides the records; the
// board implements it.
class BOARDSERVICE {
public:
    // The board's event and its boss keep the music they play.
    virtual bool brdKeepsItsMusic() const = 0;
    // The pause menu's resume and restart of the board game.
    virtual void brdResume() = 0;
    virtual void brdRestart() = 0;

protected:
    ~BOARDSERVICE() = default;
};
