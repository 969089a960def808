// Types of the players: the interface of their records.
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
