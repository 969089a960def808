// The game object: construction, initialisation, the frame, focus, pause and
// resume, quitting and the release of everything at shutdown.
#include "game/game.h"

// The object owns members of every engine type it names; its construction
// and destruction here see them whole.
#include "engine/actor.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "engine/palimage.h"
#include "engine/sound.h"
#include "engine/spritebank.h"
#include "platform/platform.h"

#include <algorithm>

char16_t g_aVersion[16] = {};
char16_t g_aInternalVersion[16] = {};

GAME::GAME(i32 width, i32 height) {
    bQuit_ = 0;
    iFlags_ = GAME_FLAG_RUNNING; // loaded only once the start-up's loading ends
    iScreenW_ = width;
    iScreenH_ = height;
    gameResetLoadFlags();
}

// The modules go first, before the core's state they use; then the actor
// kinds whose hooks run on this game.
GAME::~GAME() {
    gameReleaseModules();
    actForgetContext(this);
}

void GAME::gameReleaseModules() {
    while (!apModules_.empty()) apModules_.pop_back();
    pBoard_ = nullptr;
    pPlayers_ = nullptr;
    pBoardService_ = nullptr;
    pSessionService_ = nullptr;
    pMenuService_ = nullptr;
    pSession_ = nullptr;
    pFrontend_ = nullptr;
}

void GAME::gameResetLoadFlags() {
    bFontsLoaded_ = 0;
    bTextsLoaded_ = 0;
    iFlags_ &= ~GAME_FLAG_LOADED;
}

bool GAME::gameInit() {
    gfxCreateScreen();
    pPack_ = std::make_unique<PACK>();
    inpInit();
    iFlags_ = GAME_FLAG_RUNNING;
    savInit();
    gameRequestState(STATE_INIT);
    iFlags_ &= ~GAME_FLAG_LOADED;
    return true;
}

void GAME::gameResize(i32 width, i32 height) {
    const bool changed = width != iScreenW_ || height != iScreenH_;
    iScreenW_ = width;
    iScreenH_ = height;
    gfxCreateScreen();
    if (!changed) return;
    // What is on screen follows the new size at once. The splash and the title
    // place their pictures from the screen's size in every frame.
    gameRun(gameStateHandler(iGameState_).relayout);
}

std::vector<u16> GAME::gfxAllocScreenPixels() {
    size_t w = static_cast<size_t>(std::max(iScreenW_, 0));
    size_t h = static_cast<size_t>(std::max(iScreenH_, 0));
    return std::vector<u16>(w * h, 0);
}

void GAME::gfxCreateScreen() {
    i32 w = iScreenW_, h = iScreenH_;
    if (pScreen_ && pScreen_->iWidth_ == w && pScreen_->iHeight_ == h) return;
    pScreen_.reset();
    auto screen = std::make_unique<CANVAS>();
    screen->gfxAttachPixels(gfxAllocScreenPixels(), w, h);
    pScreen_ = std::move(screen);
    menuMakeTextPagePicture();
}

void GAME::mgClipFullScreen(CANVAS* canvas) { canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_); }

void GAME::gameRenderBlack(CANVAS* canvas) {
    canvas->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    canvas->gfxSetColor(0x000000);
    canvas->gfxFillRect(0, 0, iScreenW_, iScreenH_);
}

void GAME::gameFrame() {
    u32 now = platTickCount();
    if (iLastTick_ == 0) iLastTick_ = static_cast<i32>(now);
    // Tick counts wrap at 2^32: the difference is taken unsigned.
    i32 dt = static_cast<i32>(now - static_cast<u32>(iLastTick_));

    inpUpdateTouch();
    iFrameCounter_ = static_cast<i32>(static_cast<u32>(iFrameCounter_) + 1u);
    if (iFlags_ & GAME_FLAG_SUSPENDED) return;

    if ((iFlags_ & GAME_FLAG_PAUSED) && iTouchPhase_ == TOUCH_RELEASED) gameResume();
    inpUpdateRepeat();
    iLastTick_ = static_cast<i32>(now);

    aKeysPressed_ = aKeysNew_;
    aKeysNew_ = 0;
    inpDetectDoublePresses();

    // Whatever the frame saves replaces the file once, at its end.
    savBeginBatch();
    if (bySavePrompt_ != 0) savUpdatePrompt();
    else if (!(iFlags_ & GAME_FLAG_PAUSED)) gameUpdateState(dt);
    savEndBatch();
    inpEndFrame();

    if (!pfnDrawFrame_ || pfnDrawFrame_(*this)) gameDrawFrame();
    sndFrameHook();
    tchUpdate();
}

void GAME::gameDrawFrame() {
    CANVAS* screen = pScreen_.get();
    screen->gfxSetClip(0, 0, iScreenW_, iScreenH_);
    if (iFlags_ & GAME_FLAG_PAUSED) gameRenderPaused(screen);
    else if (bySavePrompt_ != 0) savRenderPrompt(screen);
    else gameRenderState(screen);

    screen->gfxConvertScreen();
}

void GAME::gameOnFocusLost() {
    if ((iFlags_ & GAME_FLAG_LOADED) && bTxtPackLoaded_) {
        iFlags_ = GAME_FLAG_SUSPENDED | GAME_FLAG_LOADED;
        sndSuspend();
    }
}

void GAME::gameOnFocusGained() {
    if (iFlags_ & GAME_FLAG_LOADED) iFlags_ = GAME_FLAG_PAUSED;
}

void GAME::gameResume() {
    if (!(iFlags_ & GAME_FLAG_PAUSED)) return;
    inpReset();
    inpBlock(3);
    sndResume();
    iFlags_ = GAME_FLAG_RUNNING | GAME_FLAG_LOADED;
}

void GAME::gameRenderPaused(CANVAS* canvas) {
    i32 w = iScreenW_, h = iScreenH_;
    canvas->gfxSetColor(0x000000);
    canvas->gfxSetClip(0, 0, w, h);
    canvas->gfxFillRect(0, 0, w, h);
    canvas->gfxSetColor(0xFFFFFF);
    txtSelectFont(0);
    txtDrawTextWrapped(canvas, 107, 5, 0, w - 10, h - 20, 0,
                       TEXT_ANCHOR_HCENTER | TEXT_ANCHOR_VCENTER);
}

void GAME::gameQuit() { bQuit_ = 1; }

bool GAME::gameIsPortrait() const { return iScreenW_ <= iScreenH_; }

void GAME::gameShutdown() {
    gameReleaseAll();
    inpFree();
    sndRelease();
    txtFreeTexts();
    txtFreeFonts();
    pPack_.reset();
    pScreen_.reset();
    txtFreeCharCodes();
    savFree();
}

void GAME::gameReleaseAll() {
    const GAMEHOOKS& hooks = gameHooks();
    tchRelease();
    gameRun(hooks.unloadBoard);
    gameRun(hooks.releaseMenus);
    hudFreeDigitWidths();
    achRelease();
    gameFreeOverlays();
    gameFreeLoadActor();
    for (i32 player = 0; player < PLAYER_COUNT; ++player) {
        hudFreePlayer(player);
        gameRun(hooks.releasePlayer, player);
    }
    gameFreeBanks();
    gameFreeCharacterPictures();
    gameRun(hooks.releaseTitles);
    // The running minigame (if any) frees what its load made.
    gameRun(hooks.releaseMinigame);
}
