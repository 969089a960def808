// Members of GAME for the core: the object itself, its frame, flags, pause,
// shutdown and the top-level state machine. Included inside the class body of
// GAME (no #pragma once: this fragment is part of game/game.h).

// --- the object and its frame -------------------------------------------
u8 bQuit_ = 0;                 // set by gameQuit and by the window's end
i32 iScreenW_ = 0;             // screen width in pixels
i32 iScreenH_ = 0;             // screen height in pixels
i32 iFlags_ = 0;               // GAME_FLAG_* word
std::unique_ptr<CANVAS> pScreen_; // the back buffer
std::unique_ptr<PACK> pPack_;  // the one pack reader
i32 iLastTick_ = 0;            // tick at the start of the previous frame; 0 before the first
i32 iFrameCounter_ = 0;        // frames since start, suspended ones included
// Asked after a frame's logic has run, whether the frame is drawn: when it
// is not, the back buffer keeps the last picture drawn. Unset, every frame
// is. For drivers that look at few of the pictures.
bool (*pfnDrawFrame_)(const GAME&) = nullptr;
// The three players in place order, first place first: set by each
// minigame's end and by the board's results, read by the board and the
// results screen.
i32 g_aPlaces[PLAYER_COUNT] = {};

GAME(i32 width, i32 height);
~GAME();
GAME(const GAME&) = delete;
GAME& operator=(const GAME&) = delete;

// --- the modules above the core ---------------------------------------------
// Each is an object of its own that the shell makes and attaches
// (sysNewGame); the game releases them first, newest first, before its
// own state.
BOARD& board() { return *pBoard_; }
const BOARD& board() const { return *pBoard_; }
SESSION& session() { return *pSession_; }
const SESSION& session() const { return *pSession_; }
FRONTEND& frontend() { return *pFrontend_; }
const FRONTEND& frontend() const { return *pFrontend_; }
template <class M>
void gameAttach(std::unique_ptr<M> module, M*& slot) {
    slot = module.get();
    apModules_.push_back(std::move(module));
}
void gameReleaseModules();
BOARD* pBoard_ = nullptr;
SESSION* pSession_ = nullptr;
FRONTEND* pFrontend_ = nullptr;
std::vector<std::unique_ptr<GAMEMODULE>> apModules_;
// The interfaces they offer each other (game/core/modules.types.h).
BOARDSERVICE& boardService() { return *pBoardService_; }
BOARDSERVICE* pBoardService_ = nullptr;
SESSIONSERVICE& sessionService() { return *pSessionService_; }
SESSIONSERVICE* pSessionService_ = nullptr;
MENUSERVICE& menuService() { return *pMenuService_; }
MENUSERVICE* pMenuService_ = nullptr;

// --- between the board game and its minigames -------------------------------
// The running minigame is played from a board game.
u8 bBoardGame_ = 0;
// The minigame the session plays next or plays now (MINIGAME_NONE none), and
// its variant (MG_VARIANT_*; for minigame 10 its boss look): chosen by the
// board's match-ups and events and by the minigame menu.
i32 iMinigame_ = 0;
i32 iMgVariant_ = 0;
// The boss minigame was won with at most a second left: the board shows the
// boss's other text and the awards grade up.
u8 bBossAltText_ = 0;

void gameResetLoadFlags();
bool gameInit();
void gameResize(i32 width, i32 height);
void gameFrame();
// The frame's picture of the current state, into the back buffer.
void gameDrawFrame();
void gameOnFocusLost();
void gameOnFocusGained();
void gameResume();
void gameRenderPaused(CANVAS* canvas);
void gameQuit();
bool gameIsPortrait() const;
void gameShutdown();
void gameReleaseAll();

// The back buffer: (re)made at the screen size; a new buffer is black.
void gfxCreateScreen();
std::vector<u16> gfxAllocScreenPixels();
// The clip on the whole screen.
void mgClipFullScreen(CANVAS* canvas);

// Clips to the whole screen and fills it black: the picture of a state that
// has no screen of its own.
void gameRenderBlack(CANVAS* canvas);

// --- top-level state machine ---------------------------------------------
i32 iGameState_ = STATE_INIT;
i32 iPrevGameState_ = STATE_INIT;
i32 iNextGameState_ = STATE_INIT;

void gameRequestState(i32 state);
void gameApplyState();
i32 gameGetPreviousState() const;
void gameUpdateState(i32 dt);
void gameRenderState(CANVAS* canvas);
void gameEnterState(i32 state);

// Runs one of the registered handlers with this game; nothing (a zero
// result) when the entry is empty.
template <class R, class... P, class... A>
R gameRun(R (*handler)(GAME&, P...), A&&... args) {
    if (!handler) return R();
    return handler(*this, std::forward<A>(args)...);
}
