// Private members of FRONTEND: what only the module's own code uses. Included
// inside the class body of FRONTEND, after its public members (no #pragma once:
// this fragment is part of frontend/frontend.h).

// --- opening, history, per-menu set-up -------------------------------------
i32 iMenuRowsShownPrev_ = 0;
u8 bMenuOpening_ = 0;                  // an opening is running (its set-up lays out itself)
void menuSetupMenu(i32 menu);
void menuCountVisible();
void menuSetupType();

// --- actions ---------------------------------------------------------------------
void menuRunActionBody(i32 action);
void menuStartNewGame();
void menuGoBack();
void menuActionYes();
void menuQuitGame();
void menuStartMinigame();

// --- update, navigation, list window -------------------------------------------------
i32 iMenuDrawTop_ = 0;
i32 iMenuTransitionFrames_ = 0;        // updates of the running full-screen transition
void menuSyncDrawTop() { iMenuDrawTop_ = iMenuTop_; }
void menuUpdatePauseItems();
// The pause items' flags for the current situation; true when one changed.
bool menuApplyPauseItems();
void menuAnimateBackground();

// --- creation and layout metrics ---------------------------------------------------
i32 iSideArrowH_ = 0;
void menuLayoutConfirm(i32 menu);
// The menu on screen laid out for a new screen size as an opening in it would
// lay it out, keeping its selection, its scroll position and the history.
void menuRelayout();

// --- splash, anniversary, title --------------------------------------------------------
void ttlSplashRender(CANVAS* canvas);
void ttlSplashFree();
void ttlTitleResetBlink() { iTitleBlink_ = 0; }
void ttlTitleTickBlink();
void ttlTitleDrawPrompt(CANVAS* canvas);
// Whether "vqaset.bar" asks for the anniversary picture.
bool ttlWantsAnniversary();

// --- languages ---------------------------------------------------------------------------
void menuStartAfterLoading();
// Reads the availability file; true when it preset the language position.
bool menuReadLangBar();
void menuChooseLanguage(i32 position);
// Unloads the texts, sets the language of the position and saves, as a
// language choice does; the text reload follows.
void menuReloadLanguage(i32 position);

// --- text pages ----------------------------------------------------------------------------
void menuLayoutInstructions();
void menuBuildHelpPage4();
void menuBuildHelpOptions();

// --- drawing -------------------------------------------------------------------------------
i32 iMenuTextX_ = 0;
void menuDrawItem(CANVAS* canvas, i32 item, i32 x, i32 y, i32 flags);
void menuDrawSideArrows(CANVAS* canvas, i32 y);

// --- results, achievements list, particles ---------------------------------------------------
// The human's place in the message, fitted to the current screen; again at
// every change of the screen.
void menuLayoutResults();
void menuLoadResults();
void menuFreeResults();
void menuAnimateResults();
void menuFreePlayerSelect();
void menuFreeAchievements();

// --- the menus' touch zones and touch rules ----------------------------------------------------
// Releases of the shutdown: the text-page lines and the history stacks; the
// menu actors and the text-id buffer; the splash, anniversary and title
// pictures and actors.
void menuFreeData();
void menuFreeActors();
void ttlFreeAll();

// --- backgrounds, frames, the list ------------------------------------------
void menuDrawPanelBackground(CANVAS* canvas);
void menuDrawTitleFrame(CANVAS* canvas);
// The in-game panel's fill, frame and title frame, drawn into the kept
// picture when what they are drawn from changed, then copied to the canvas.
void menuDrawInGamePanel(CANVAS* canvas, i32 x, i32 y, i32 w, i32 h, bool withTitle);
// The in-game panel's kept picture at the screen's size (made when it is
// missing or of another size); null when it cannot be made.
IMAGE* menuMakePanelPicture();
MENUPANELPICTURE aPanelPicture_;
// The clip reset to the whole screen, then the selection frame.
i32 menuDrawSelection(CANVAS* canvas, i32 y);
// The frame around the text line at y; its width (after a lock widens it).
i32 menuDrawSelectionFrame(CANVAS* canvas, i32 y);
// Width of a panel frame narrowed by the panel transition (whole outside it).
i32 menuTransitionWidth(i32 w) const;
// Step s of an animation of a bank at (x, y), the step held inside the
// animation it draws (steps borrowed from another animation may be past its
// end).
void menuDrawStepIn(CANVAS* canvas, i32 bank, i32 anim, i32 step, i32 x, i32 y);

// --- achievements list ----------------------------------------------------------
void menuAchievementsBounds();
i32 menuAchRowPitch(i32 achievement) const;
