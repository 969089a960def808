// The modules above the core (the board, the minigame session, the menus):
// the base the game owns them by, and the interfaces through which they call
// each other. Each module implements its own interface for the others.
#pragma once

#include "engine/types.h"

class CANVAS;
class GAME;

// A module above the core: an object of its own that the game owns and
// releases, reaching the game it belongs to as game_.
class GAMEMODULE {
public:
    explicit GAMEMODULE(GAME& game) : game_(game) {}
    GAMEMODULE(const GAMEMODULE&) = delete;
    GAMEMODULE& operator=(const GAMEMODULE&) = delete;
    virtual ~GAMEMODULE() = default;

protected:
    GAME& game_;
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

// What the minigame session offers the board game and the menus; the session
// implements it.
class SESSIONSERVICE {
public:
    // The results of a board game's minigame, shown by the board.
    virtual void mgGiveAwards() = 0;
    virtual void mgStartResultAnimations() = 0;
    virtual void mgUpdateResults() = 0;
    virtual void mgDrawResults(CANVAS* canvas) = 0;
    virtual bool mgIsUnlocked(i32 id, i32 look) = 0;
    virtual void mgVibrate(i32 player, i32 milliseconds) = 0;
    virtual void mgPlayJingle(i32 id) = 0;
    virtual void mgPlayMusic() = 0;
    // The pause menu over a minigame: its instructions, its restart, its end.
    virtual bool mgIsInstructionsPhase() const = 0;
    virtual void mgOpenInstructions() = 0;
    virtual void mgRestorePCookies() = 0;
    virtual void mgFree() = 0;
    virtual void tchDragLines(i32 y) = 0;
    // The clock in ms, the orientation the session was (re)started in, and
    // whether the human's outcome is decided.
    virtual i32 mgTimeLeft() const = 0;
    virtual bool mgStartedPortrait() const = 0;
    virtual bool mgIsDecided() const = 0;
    // The running minigame shows no P-cookies in the HUD.
    virtual bool mgHidesPCookies() const = 0;

protected:
    ~SESSIONSERVICE() = default;
};

// What the menus offer the board game and the minigame session; the front
// end implements it.
class MENUSERVICE {
public:
    virtual void menuOpen(i32 menu) = 0;
    virtual void menuOpenDefault(i32 menu, bool push) = 0;
    virtual void menuRememberReturnState() = 0;
    virtual void menuBuildInstructions(i32 w, i32 h, bool inGame) = 0;
    virtual void menuStartParticles() = 0;
    virtual void menuDrawParticles(CANVAS* canvas) = 0;
    // The achievements list, whose icon heights the pop-up uses, laid out.
    virtual void menuLayoutAchievements() = 0;
    // The history's top menu id (-1: no menu was opened over another yet).
    virtual i32 menuHistoryTop() const = 0;

protected:
    ~MENUSERVICE() = default;
};
