// MINIGAME: the one interface between the minigame session and each of the
// eleven minigames.
//
// Each minigame is a class of its own in minigames/<name>/, deriving from
// MINIGAME, with its members (under their own names) as members of that
// class. The session's registry (minigames/session/registry.cpp) makes the
// running one at the loading's start and destroys it after its free, so a
// minigame object only ever lives for one loading: its members start at
// their default initialisers, and free() followed by the destructor is safe
// whatever load got to do.
//
// A minigame reaches the session through session_ (minigames/session/
// session.h), for example
//   session_.mgPlaceLast(p), session_.mgFinish(), session_.mgFinishByScores(a, b, c),
//   session_.mgUsePCookie(p), session_.mgClearBoost(p), session_.mgIsBoosted(p),
//   session_.mgVibrate(p, ms), session_.mgIsDemo(), session_.mgIsEventVariant(),
//   session_.mgDrawAvatar(canvas, p), session_.mgSortAvatarsByY(),
//   session_.mgDrawTimeBox(canvas, flags), game_.mgClipFullScreen(canvas),
//   session_.mgRegisterBank(slot, picture),
//   session_.iMgTimeLeft_, game_.iMgVariant_, session_.iMgBank_, session_.bMgDecided_,
//   session_.fxMgScrollSpeed_, session_.papMgAvatars_[p], session_.paMgDrawOrder_,
//   session_.pMgBackImage_ / session_.pMgBackCanvas_,
// and the rest of the game through game_ (game_.iScreenW_ / iScreenH_, the
// banks, sounds and texts).
//
// Finishing inside update() (mgFinish and the others) is safe: when that
// leaves the session (the event variant), the session leaves only after
// update() has returned, so the rest of update() still sees its members.
// Code after a finish should still return soon: the phase has changed.
#pragma once

#include "engine/actor.h"
#include "engine/types.h"
#include "minigames/session/session.h"

#include <memory>
#include <span>

class CANVAS;

// --- touch zones of the play layout ------------------------------------------
// Columns of a play zone: the bottom-left corner, the bottom centre, the
// bottom-right corner.
enum : i32 {
    MG_ZONE_LEFT = 0,
    MG_ZONE_CENTRE = 1,
    MG_ZONE_RIGHT = 2,
};

// One zone of a minigame's own play layout, 80 x 80 pixels. Its row counts
// from the bottom edge, 100 pixels apart: row 0 at y = H - 80, row 1 at
// H - 180, row 2 at H - 280.
struct MGZONE {
    i32 iSlot_ = 3;        // 3 .. 23 (0 pause, 1 power and 2 the win zone are the session's)
    i32 iColumn_ = MG_ZONE_LEFT;
    i32 iRow_ = 0;
    i32 iIcon_ = -1;       // the icon of bank 43 shown while the icons are shown
    KEYMASK iKey_ = 0;     // the key a touch on it gives
    u8 bHold_ = 0;         // 0: pressed once on the touch; 1: held while the stylus stays on it
};

// A minigame's play layout: the power zone (slot 1) in the left column at
// iPowerRow_, then its own zones.
struct MGTOUCH {
    i32 iPowerRow_ = 0;
    std::span<const MGZONE> aZones_;
};

class MINIGAME {
public:
    explicit MINIGAME(GAME& game) : game_(game), session_(game.session()) {}
    // Its actor kinds' hooks go with it.
    virtual ~MINIGAME() { actForgetContext(this); }
    MINIGAME(const MINIGAME&) = delete;
    MINIGAME& operator=(const MINIGAME&) = delete;

    // --- the contract -----------------------------------------------------
    // Registers the sprite banks to load (session_.mgRegisterBank, at most 10)
    // and its actor kinds' hooks (mgRegisterKind); nothing that needs
    // memory. Once per loading, before any bank is loaded.
    virtual void create() = 0;
    // Makes its members and actors, the three avatars into
    // session_.papMgAvatars_ (player 0 the human), and may pre-render a
    // background into session_.pMgBackImage_. Once per loading, not on a restart.
    // Before it runs, the session has checked that every registered bank is
    // loaded with its sheet.
    virtual void load() = 0;
    // The starting position: layout, avatars, its own state and the clock
    // session_.iMgTimeLeft_. At every start and restart.
    virtual void reset() = 0;
    // One tick: in the demo every frame, in play after the start delay; ms is
    // the frame time. Reports places and ends the game through the session.
    virtual void update(i32 ms) = 0;
    // Draws the minigame; the session has set the clip to the whole screen.
    virtual void render(CANVAS* canvas) = 0;
    // Deletes everything load made (and the background image, if it made one).
    virtual void free() = 0;

    // --- what others read through the interface ---------------------------
    // The boss's steal count (the grade of its rewards); 0 for every other
    // minigame.
    virtual i32 stealCount() const { return 0; }
    // Its play layout: the power zone's row and its own zones (the session
    // adds the pause zone and the win zone). Nothing of its own by default.
    virtual MGTOUCH touchLayout() const { return {}; }
    // The icons of its own zones and of the power zone are hidden (the right
    // column of the icon table); they show only in play by default.
    virtual bool touchIconsHidden() const { return session_.iMgPhase_ != MG_PHASE_PLAY; }
    // Hooks for rules a table row cannot say (sliding holds, number pads,
    // icons shown by turn: minigames 2, 5, 8, 9 and 10); the defaults apply
    // touchLayout()'s rows.
    // Places the zones of phases COUNTDOWN and PLAY after the zones were
    // reset and counted from 1.
    virtual void touchPlaceZones();
    // A touch went down on slot (outside the instructions).
    virtual void touchPressed(i32 slot);
    // The stylus is held: keys held by zones follow it.
    virtual void touchHeld();
    // The stylus came up: keys held by zones are let go.
    virtual void touchReleased();
    // Lights the zones whose keys are held or pressed.
    virtual void touchHighlight();
    // Sets the icons of its own zones and of the power zone: by default the
    // power icon's common rule (touchPowerIcon), then its own zones' icons,
    // or none of them while touchIconsHidden().
    virtual void touchIcons();

protected:
    // Sets the hooks of an actor kind, which run on this minigame (made with
    // mgKindUpdate, mgKindDraw and mgKindState below) until it goes.
    bool mgRegisterKind(i32 kind, ACTORHOOKS hooks) {
        hooks.context = this;
        return actRegisterKind(kind, hooks);
    }
    // The power zone's icon: shown in play while the human is not boosted
    // and has a P-cookie.
    void touchPowerIcon();
    // For a reset: when the screen has turned since load made everything at
    // loadW x loadH, everything is made anew for the new size (free, then
    // load), so nothing is read beyond the size it was made with.
    void mgReloadForScreen(i32 loadW, i32 loadH) {
        if (loadW == game_.iScreenW_ && loadH == game_.iScreenH_) return;
        free();
        load();
    }

    GAME& game_;
    SESSION& session_; // the session that runs it
};

// --- the registry --------------------------------------------------------------
// What the session knows of a minigame id without making it.
struct MGREGISTRYROW {
    i32 iMusic_ = 0;         // looped in the demo and in play
    i32 iStartDelay_ = 0;    // frozen frames at the start of play
    u8 bEventVariant_ = 0;   // has an event variant for the board
    u8 bBoss_ = 0;           // the boss: its looks unlock apart, its results and rewards are its own
};
// The row of an id 0 .. 10, or null for any other id.
const MGREGISTRYROW* mgRegistryRow(i32 id);
// Its row says the id is the boss's.
bool mgIsBossId(i32 id);
// A new minigame of that id, or null when the id has no class yet (the
// session then leaves at once, back where it came from).
std::unique_ptr<MINIGAME> mgMakeMinigame(i32 id, GAME& game);

// Hooks of an actor kind that run on the minigame that registered them. A
// minigame's create registers its kinds:
//   mgRegisterKind(ACTOR_KIND_MG0_PLAYER, {mgKindUpdate<ROWDROP, &ROWDROP::mg0UpdateAvatar>});
// and, where the actor core has such hooks, mgKindDraw (after the actor's
// own frame) and mgKindState (before a new state is stored).
template <class MG, void (MG::*UPDATE)(ACTOR*)>
void mgKindUpdate(void* minigame, ACTOR* actor) {
    (static_cast<MG*>(static_cast<MINIGAME*>(minigame))->*UPDATE)(actor);
}
template <class MG, void (MG::*DRAW)(ACTOR*, CANVAS*)>
void mgKindDraw(void* minigame, ACTOR* actor, CANVAS* canvas) {
    (static_cast<MG*>(static_cast<MINIGAME*>(minigame))->*DRAW)(actor, canvas);
}
template <class MG, void (MG::*STATE)(ACTOR*, i32)>
void mgKindState(void* minigame, ACTOR* actor, i32 state) {
    (static_cast<MG*>(static_cast<MINIGAME*>(minigame))->*STATE)(actor, state);
}
