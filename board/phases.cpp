// The board screen's frame update and its phases: the pause key, the taunt
// bubble, the cookie pickup, the achievement popup, the camera and actors,
// the handler of the phase, and the one board sound of the frame. A round
// runs round start -> dice -> moves -> end of the moves -> round start; the
// story intro, the tutorial, the square tips and the end of a board are
// phases of their own.
#include "frontend/frontend.types.h"
#include "minigames/session/session.types.h"
#include "board/board.h"

#include "board/tokens.h"
#include "engine/actor.h"
#include "engine/strings.h"
#include "engine/sysmath.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

// Runs one frame of the board: shared work first, then the handler of iBoardPhase_, then at most
// one sound. Handlers poll input and move on through brdSetPhase, which stores the phase and runs
// its entry work once; a few set iBoardPhase_ directly to go back into the moves without
// restarting them. During the moves iCurrentPlayer_ steps from 0 to 2, each token finishing its
// square before the next starts. Messages are recorded as they open, so that brdResume can show
// them again. bBoardLeft_ tells the frame that the board has gone and must not be touched further.
constexpr i32 kArrowPan = 0x20000; // 128 pixels a frame
constexpr i32 kTauntMs = 1000;
constexpr i32 kTutorialSteps = 8;
constexpr i32 kTutorialText[kTutorialSteps] = {60, 61, 62, 63, 64, 65, 66, 67};
// The square flags to look for at each step: 16 is a property, 1 a bonus, 8 a chance wheel, 2 a
// move wheel and 4 the start. -1 has every bit set and so matches the first square with any flag.
// Step 0 opens on phase entry without placing marks, so its mask is not used.
constexpr i32 kTutorialMask[kTutorialSteps] = {-1, 16, 1, 8, 2, 4, -1, -1};
constexpr i32 kRivalTexts[4] = {31, 30, 32, 33};   // intro text 1 by rival character 1..4
constexpr i32 kTauntFirst[5] = {95, 80, 75, 85, 90}; // five taunts per character
// Priority, highest first: only the first raised event that appears here is played in a frame.
constexpr i32 kSoundOrder[6] = {BOARD_SOUND_EVENT, BOARD_SOUND_PROPERTY, BOARD_SOUND_PCOOKIE,
                                BOARD_SOUND_COOKIES, BOARD_SOUND_PAY, BOARD_SOUND_SQUARE};
constexpr i32 kStoryLostText = 43;
constexpr i32 kSingleWonText = 44;
constexpr i32 kSingleLostText = 45;
constexpr i32 kMarkBank = 4;
constexpr i32 kMarkAnim = 13;
constexpr i32 kPropertyMarkAnim = 14;

} // namespace

void BOARD::brdUpdate() {
    brdFitScreen();
    bBoardLeft_ = 0;
    iBoardSoundFlags_ = 0;
    // Pausing skips the rest of the frame, so the step goes back to 16 here; otherwise a fast move
    // would still be set behind the menu.
    if (game_.inpIsPressed(KEY_SOFT_RIGHT) || game_.inpIsPressed(KEY_BACK)) {
        bFastMove_ = 0;
        iMoveStep_ = 16;
        game_.menuService().menuOpen(MENU_PAUSE);
        return;
    }
    // The unsigned subtraction keeps the elapsed time right when the tick counter wraps round.
    if (iTauntText_ != -1 && i32(platTickCount() - u32(iTauntTick_)) > kTauntMs) iTauntText_ = -1;
    if (pCookieFx_) {
        pCookieFx_->actUpdate();
        // Clearing the square releases brdMoveHandler and brdNextToken, which both wait while a
        // cookie effect is pending.
        if (pCookieFx_->actIsAnimationFinished()) iCookieFxSquare_ = -1;
    }
    // The dice phase leaves out the popup, icons, camera and actors. In the other phases an active
    // popup ends the frame here, so the phase handler waits for it.
    if (iBoardPhase_ != BOARD_PHASE_DICE) {
        if (game_.achUpdatePopup()) return;
        game_.hudUpdateIcons();
        brdUpdateCamera();
        brdCullActors(false);
        brdUpdatePathObject(pPathObject_.get());
    }
    // A token's square may have ended the board in the actor update.
    if (bBoardLeft_) return;
    if (iBoardPhase_ == BOARD_PHASE_ROUND_START || iBoardPhase_ == BOARD_PHASE_MATCHUPS) {
        if (game_.inpIsHeld(KEY_LEFT)) brdPanCameraX(-kArrowPan);
        if (game_.inpIsHeld(KEY_RIGHT)) brdPanCameraX(kArrowPan);
        if (game_.inpIsHeld(KEY_UP)) brdPanCameraY(-kArrowPan);
        if (game_.inpIsHeld(KEY_DOWN)) brdPanCameraY(kArrowPan);
    }
    brdRunPhase();
    // A handler that unloaded the board leaves nothing of it to play.
    if (bBoardLeft_) {
        iBoardSoundFlags_ = 0;
        return;
    }
    brdPlayQueuedSound();
}

void BOARD::brdRunPhase() {
    const bool confirm = game_.inpIsPressed(KEY_CONFIRM);
    switch (iBoardPhase_) {
    case BOARD_PHASE_ROUND_START:
        if (confirm) brdSetPhase(BOARD_PHASE_DICE);
        break;
    case BOARD_PHASE_DICE:
        // The camera was not updated during the dice, so its scroll is marked invalid and worked
        // out anew before the first token moves.
        if (diceUpdate()) {
            aBoardCam_.bScrollValid_ = 0;
            brdUpdateCamera();
            brdSetPhase(BOARD_PHASE_MOVE);
        }
        break;
    case BOARD_PHASE_MOVE: brdMoveHandler(); break;
    case BOARD_PHASE_PROPERTY_NEXT: brdPropertyNext(); break;
    case BOARD_PHASE_PROPERTY_ACTION: brdPropertyAction(); break;
    case BOARD_PHASE_WHEEL_SPIN: brdWheelSpin(); break;
    case BOARD_PHASE_EVENT: brdEventHandler(); break;
    case BOARD_PHASE_WHEEL_RESULT: brdWheelResult(); break;
    case BOARD_PHASE_MATCHUPS: brdMatchupsHandler(); break;
    case BOARD_PHASE_RESULTS: brdResultsHandler(); break;
    case BOARD_PHASE_MATCHUP_TIP: brdMatchupTipHandler(); break;
    case BOARD_PHASE_BOSS: brdBossHandler(); break;
    case BOARD_PHASE_BOARD_END: brdBoardEndHandler(); break;
    case BOARD_PHASE_INTRO: brdIntroHandler(); break;
    case BOARD_PHASE_TUTORIAL: brdTutorialHandler(); break;
    case BOARD_PHASE_TIP:
        if (confirm) {
            // Set directly, because brdSetPhase would run the entry work of the moves and start
            // again with player 0. The move handler then runs in this same frame on the same
            // square, whose tip now counts as shown.
            iBoardPhase_ = BOARD_PHASE_MOVE;
            game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS});
            brdMoveHandler();
        } else {
            game_.hudUpdateMessage();
        }
        break;
    case BOARD_PHASE_CONFIRM:
        // The input block is held back until the camera rests, so that it is not used up while the
        // camera is still moving.
        if (brdIsCameraMoving()) break;
        if (bBlockInputNext_) {
            game_.inpBlock(3);
            bBlockInputNext_ = 0;
        }
        brdConfirmUpdate();
        break;
    default: break; // the phases of wheels, properties, match-ups and the event come with their squares
    }
}

// The phase is stored before its entry work runs, since brdShowMessage chooses the size of the box
// by iBoardPhase_.
void BOARD::brdSetPhase(i32 phase) {
    iBoardPhase_ = phase;
    brdEnterPhase(phase);
    game_.hudTickBoxPopIn();
}

void BOARD::brdEnterPhase(i32 phase) {
    switch (phase) {
    case BOARD_PHASE_ROUND_START:
        game_.achEvaluate();
        for (const auto& token : game_.apTokens_)
            if (token) token->actSetAnimation(1);
        brdPlaceTokens();
        brdSpreadAllTokens();
        brdCameraFollow(game_.apTokens_[0].get());
        brdAutoSave();
        break;
    case BOARD_PHASE_DICE:
        brdFreezeBoard();
        diceStart();
        break;
    case BOARD_PHASE_MOVE:
        iCurrentPlayer_ = 0;
        brdTokenStartMove(game_.apTokens_[0].get(), aDice_.aDiceResult_[0]);
        // Player 0 is leaving, so only players 1 and 2 are arranged; a square they shared with
        // player 0 alone no longer shifts them.
        brdSpreadTokens(1);
        break;
    case BOARD_PHASE_BOARD_END: {
        iRivalCharacter_ = game_.g_aCharacters[sysRandom(1, 2)];
        if (game_.bStoryMode_) brdShowMessage(game_.iBoardWinner_ == 0 ? BOARD_TABLE[iBoardIndex_][BOARD_COL_WIN_TEXT] : kStoryLostText);
        else brdShowMessage(game_.iBoardWinner_ == 0 ? kSingleWonText : kSingleLostText);
        brdEndBoard();
        // Set again so that the end phase holds whatever brdEndBoard leaves in iBoardPhase_.
        iBoardPhase_ = BOARD_PHASE_BOARD_END;
        break;
    }
    case BOARD_PHASE_INTRO:
        for (const auto& token : game_.apTokens_)
            if (token) token->actSetAnimation(ACTOR_ANIM_NONE);
        iBoardStep_ = 0;
        iRivalCharacter_ = game_.g_aCharacters[sysRandom(1, 2)];
        // The second intro text depends on the rival: character 2 gives index 1 and text 30. The
        // clamp keeps characters outside 1 to 4 on the nearest entry.
        aIntroTexts_[1] = kRivalTexts[std::clamp(iRivalCharacter_ - 1, 0, 3)];
        brdShowMessage(aIntroTexts_[0]);
        break;
    case BOARD_PHASE_TUTORIAL:
        bBlockInputNext_ = 1;
        for (auto& mark : apTutorialMarks_) {
            mark = gameNew<ACTOR>(ACTOR_KIND_PLAIN, kMarkBank);
            mark->actSetAnimation(kMarkAnim);
        }
        iBoardStep_ = 0;
        // No square is chosen yet; this must be reset before the tutorial camera is set, or a
        // square from an earlier run would remain.
        iTutorialSquare_ = -1;
        brdTutorialCamera();
        brdShowMessage(kTutorialText[0]);
        break;
    case BOARD_PHASE_BOSS: {
        game_.bBossAltText_ = game_.sessionService().mgTimeLeft() > 1000 ? 0 : 1;
        brdShowMessage(BOARD_TABLE[iBoardIndex_][game_.bBossAltText_ ? BOARD_COL_BOSS_TEXT_ALT : BOARD_COL_BOSS_TEXT]);
        brdCameraFollow(pPathObject_ ? pPathObject_.get() : game_.apTokens_[0].get());
        break;
    }
    case BOARD_PHASE_CONFIRM: bBlockInputNext_ = 1; break;
    case BOARD_PHASE_WHEEL_SPIN: brdWheelSetUp(); break;
    case BOARD_PHASE_EVENT: brdEnterEvent(); break;
    case BOARD_PHASE_WHEEL_RESULT:
        // Outcomes count from 1 and the text pairs from 0, so outcome 3 shows pair 2. Without
        // texts or a valid outcome no message opens.
        if (pWheelTexts_ && iWheelOutcome_ >= 1 && iWheelOutcome_ <= iWheelOutcomes_)
            brdShowMessage2(pWheelTexts_[iWheelOutcome_ - 1][0], pWheelTexts_[iWheelOutcome_ - 1][1]);
        break;
    case BOARD_PHASE_MATCHUP_TIP: brdShowMatchupTip(); break;
    default: break;
    }
}

// Polled each frame until the current token has come to rest and its square is dealt with. The
// early returns are waits: for confirm at the start square, for the cookie effect, and for the
// token to become idle. The index check also covers iCurrentPlayer_ at 3, the value it has once
// the last player is done.
void BOARD::brdMoveHandler() {
    if (iCurrentPlayer_ < 0 || iCurrentPlayer_ > 2) return;
    ACTOR* t = game_.apTokens_[iCurrentPlayer_].get();
    if (!t) return;
    if (t->actGetState() == TOKEN_STATE_AT_START) {
        if (game_.inpIsPressed(KEY_CONFIRM)) brdTokenContinue(t);
        return;
    }
    const bool fast = game_.inpIsHeld(KEY_CONFIRM);
    bFastMove_ = fast ? 1 : 0;
    iMoveStep_ = fast ? 32 : 16;
    if ((pCookieFx_ && !pCookieFx_->actIsAnimationFinished()) || iCookieFxSquare_ != -1) return;
    if (!brdTokenIsIdle(t)) return;
    const BOARDPATH& path = aBoardPath_;
    const i32 s = brdTokenGetSquare(t);
    // A square number outside the path gives no flags, so the turn passes on without any effect.
    const i32 f = s >= 0 && s < path.iSquareCount_ ? path.paSquareFlags_[size_t(s)] : 0;
    if (f & SQUARE_KIND_MASK) {
        brdQueueSound(BOARD_SOUND_SQUARE);
        if (game_.bStoryMode_) {
            // One tip is shown at a time. When it closes, this handler comes back to the same
            // square and finds the next unseen tip, so a square of two kinds can show two before
            // it acts.
            const i32 tip = brdFindTip(f);
            if (tip >= 0) {
                game_.inpBlock(3);
                brdShowMessage(g_aSquareTips[tip].iTextId_);
                g_aSquareTips[tip].iShown_ = 1;
                brdSetPhase(BOARD_PHASE_TIP);
                return;
            }
        }
    }
    // Bonus comes before the wheels: a square flagged as both pays the bonus and does not spin.
    // Property squares do nothing here, as they are resolved after all three moves.
    if (f & SQUARE_BONUS) {
        brdTokenAddCookies(t, 5);
        brdTokenAddPCookies(t, 1);
    } else if (f & (SQUARE_MOVE_WHEEL | SQUARE_CHANCE_WHEEL)) {
        brdSetPhase(BOARD_PHASE_WHEEL_SPIN);
        return;
    }
    if (brdTokenIsIdle(t)) brdNextToken();
}

// Table order decides which tip comes first when several kinds match; -1 means that none is left
// to show.
i32 BOARD::brdFindTip(i32 flags) const {
    for (i32 i = 0; i < SQUARE_TIP_COUNT; ++i)
        if ((g_aSquareTips[i].iMask_ & flags) && g_aSquareTips[i].iShown_ == 0) return i;
    return -1;
}

void BOARD::brdNextToken() {
    if ((pCookieFx_ && !pCookieFx_->actIsAnimationFinished()) || iCookieFxSquare_ != -1) return;
    // Set directly so that the player count survives; entering the move phase through brdSetPhase
    // would put it back to player 0.
    iBoardPhase_ = BOARD_PHASE_MOVE;
    ++iCurrentPlayer_;
    if (iCurrentPlayer_ < 3) brdTokenStartMove(game_.apTokens_[iCurrentPlayer_].get(), aDice_.aDiceResult_[iCurrentPlayer_]);
    else brdEndOfMoves();
}

// A player with the steal power takes cookies from each rival overtaken in this round. Overtaken
// means starting level with or ahead of the thief and ending behind. The end is the start plus the
// squares moved, not wrapped at the loop: on 40 squares, 38 plus 6 gives 44, which passes a rival
// going from 39 to 41.
void BOARD::brdSteal() {
    auto from = [&](i32 p) { return brdTokenGetPrevSquare(game_.apTokens_[p].get()); };
    auto to = [&](i32 p) {
        const ACTOR* t = game_.apTokens_[p].get();
        return brdTokenGetPrevSquare(t) + (brdTokenGetMoved(t) - brdTokenGetMovedBefore(t));
    };
    bool evaluate = false;
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        if (!brdTokenHasStealPower(game_.apTokens_[i].get())) continue;
        i32 sum = 0;
        for (i32 j = 0; j < PLAYER_COUNT; ++j)
            if (j != i && from(i) <= from(j) && to(i) > to(j)) sum += brdTokenPayCookies(game_.apTokens_[j].get(), 3);
        // The sum is what the rivals' payments returned, so the thief is credited with that and
        // not with a fixed 3 for each.
        brdTokenAddCookies(game_.apTokens_[i].get(), sum);
        if (i == 0) {
            game_.achAddStolenCookies(sum);
            evaluate = true;
        }
    }
    const i32 moved0 = brdTokenGetMoved(game_.apTokens_[0].get());
    // A lead of a whole loop over either rival counts, and only once even when both are that far
    // behind: on 40 squares, 52 moved against 12 is enough.
    if (moved0 - brdTokenGetMoved(game_.apTokens_[1].get()) >= aBoardPath_.iSquareCount_ ||
        moved0 - brdTokenGetMoved(game_.apTokens_[2].get()) >= aBoardPath_.iSquareCount_) {
        game_.achCountLapLead();
        evaluate = true;
    }
    if (evaluate) game_.achEvaluate();
}

// Stealing is settled from the finished moves before match-ups or properties are looked at. With
// no match-up the round goes straight to the properties; in story mode the first match-up shows
// its tip beforehand.
void BOARD::brdEndOfMoves() {
    brdSteal();
    brdSpreadAllTokens();
    if (!brdFindMatchups()) brdResolveProperties();
    else if (game_.bStoryMode_ && !bMatchupTipShown_) brdSetPhase(BOARD_PHASE_MATCHUP_TIP);
    else brdAfterMatchups();
}

void BOARD::brdBoardEndHandler() {
    if (!game_.inpIsPressed(KEY_SOFT_LEFT)) {
        game_.hudUpdateMessage();
        return;
    }
    brdUnload();
    // Makes brdUpdate drop the queued sound and stop, now that the board is unloaded.
    bBoardLeft_ = 1;
    if (bStoryNextBoard_) {
        game_.iStartBoard_ = game_.byStoryBoard_;
        game_.iBoardReturn_ = BOARD_RETURN_NONE;
        game_.gameRequestState(STATE_BOARD_LOADING);
    } else {
        game_.gameRequestLoader(MENU_RESULTS, false, true, true);
    }
}

void BOARD::brdIntroHandler() {
    game_.hudUpdateMessage();
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    ++iBoardStep_;
    // The intro has as many texts as the tutorial has steps. Entry shows text 0, confirms show 1
    // to 7, and the eighth confirm leaves the phase.
    if (iBoardStep_ < kTutorialSteps) {
        brdShowMessage(aIntroTexts_[iBoardStep_]);
        return;
    }
    brdSetPhase(bTutorialDone_ ? BOARD_PHASE_ROUND_START : BOARD_PHASE_TUTORIAL);
}

void BOARD::brdTutorialHandler() {
    // While the camera travels to a square the marks, the message and confirm all wait, so a step
    // cannot be skipped before its square is in view.
    if (brdIsCameraMoving()) return;
    if (bBlockInputNext_) {
        game_.inpBlock(3);
        bBlockInputNext_ = 0;
    }
    for (auto& mark : apTutorialMarks_)
        if (mark) mark->actUpdate();
    game_.hudUpdateMessage();
    if (!game_.inpIsPressed(KEY_CONFIRM)) return;
    ++iBoardStep_;
    if (iBoardStep_ < kTutorialSteps) {
        brdShowMessage(kTutorialText[iBoardStep_]);
        brdPlaceTutorialMarks(kTutorialMask[iBoardStep_]);
        return;
    }
    // Round start also reacts to confirm, so input is blocked to keep the press that closes the
    // tutorial from opening the dice.
    game_.inpBlock(3);
    for (const auto& token : game_.apTokens_)
        if (token) token->actSetAnimation(1);
    for (auto& mark : apTutorialMarks_) mark.reset();
    bTutorialDone_ = 1;
    brdSetPhase(BOARD_PHASE_ROUND_START);
}

// Points the marks and the camera at the first square, in path order, that has a flag of the mask.
// When there is none, the marks and the camera stay as they were.
void BOARD::brdPlaceTutorialMarks(i32 mask) {
    const BOARDPATH& path = aBoardPath_;
    i32 square = -1;
    for (i32 i = 0; i < path.iSquareCount_ && square < 0; ++i)
        if (path.paSquareFlags_[size_t(i)] & mask) square = i;
    if (square < 0) return;
    auto at = [&](i32 s) {
        // Wraps round the loop, so a property that begins on square 39 of 40 is marked on 39, 0
        // and 1. The 32 taken off is half a square step, which sets the mark up and left of the
        // square's point.
        const i32 k = (s % path.iSquareCount_ + path.iSquareCount_) % path.iSquareCount_;
        return std::pair<i32, i32>{path.paSquareX_[size_t(k)] - 32, path.paSquareY_[size_t(k)] - 32};
    };
    if (mask == SQUARE_PROPERTY) {
        // A property spans three consecutive squares.
        for (i32 j = 0; j < 3; ++j) {
            if (!apTutorialMarks_[j]) continue;
            const auto [x, y] = at(square + j);
            apTutorialMarks_[j]->actSetPos(x, y);
            apTutorialMarks_[j]->actSetAnimation(kPropertyMarkAnim);
        }
    } else {
        // A property step may have left three marks on the board in another animation, so all are
        // moved far off and reset before the first one is placed.
        for (auto& mark : apTutorialMarks_) {
            if (!mark) continue;
            mark->actSetPos(-1000, -1000);
            mark->actSetAnimation(kMarkAnim);
        }
        if (apTutorialMarks_[0]) {
            const auto [x, y] = at(square);
            apTutorialMarks_[0]->actSetPos(x, y);
        }
    }
    iTutorialSquare_ = square;
    brdTutorialCamera();
    // Input is blocked now and once more when the camera has stopped, as the first block may run
    // out on the way.
    bBlockInputNext_ = 1;
    game_.inpBlock(3);
}

// The box size follows the current phase, so the phase must be set before a message opens. The
// text number is kept for brdResume, with -1 as the second to mark a single message.
void BOARD::brdShowMessage(i32 text) {
    game_.txtSelectFont(0);
    const i32 w = game_.iScreenW_, h = game_.iScreenH_;
    switch (iBoardPhase_) {
    case BOARD_PHASE_TUTORIAL: game_.hudOpenMessage(text, w - 10, h / 3); break;
    case BOARD_PHASE_DICE: game_.hudOpenMessage(text, aDice_.iDiceMsgW_, 224); break;
    case BOARD_PHASE_PROPERTY_NEXT:
    case BOARD_PHASE_CONFIRM: game_.hudOpenMessage(text, w - 138, 7 * game_.iFontHeight_); break;
    default: game_.hudOpenMessage(text, w - 10, h / 2); break;
    }
    iBoardMsgText_ = text;
    iBoardMsgText2_ = -1;
}

void BOARD::brdShowMessage2(i32 text1, i32 text2) {
    aMsgListTexts_[0] = text1;
    aMsgListTexts_[1] = text2;
    game_.hudOpenMessageList(2, aMsgListTexts_, game_.iScreenW_ - 10, game_.iScreenH_ / 2);
    iBoardMsgText_ = text1;
    iBoardMsgText2_ = text2;
}

void BOARD::brdAutoSave() {
    game_.savWriteRecords({SAVE_RECORD_SETTINGS, SAVE_RECORD_PROGRESS, SAVE_RECORD_ACHIEVEMENTS, SAVE_RECORD_BOARD_GAME});
}

i32 BOARD::brdSoundForEvent(i32 event) const {
    switch (event) {
    case BOARD_SOUND_EVENT: {
        // The event's sound goes by the kind of the first event object; with no object, or one of
        // another kind, there is none.
        const ACTOR* first = brdGetEventObject(0);
        switch (first ? first->actGetKind() : -1) {
        case ACTOR_KIND_BOARD_EVENT_OBJECT_A: return 0x4025;
        case ACTOR_KIND_BOARD_EVENT_OBJECT_C: return 0x4026;
        case ACTOR_KIND_BOARD_EVENT_OBJECT_B: return 0x4027;
        default: return -1;
        }
    }
    case BOARD_SOUND_PROPERTY: return 0x4019;
    case BOARD_SOUND_PCOOKIE: return SOUND_JINGLE;
    case BOARD_SOUND_COOKIES: return 0x4016;
    case BOARD_SOUND_PAY: return 0x4018;
    case BOARD_SOUND_SQUARE: return 0x4006;
    default: return -1;
    }
}

void BOARD::brdQueueSound(i32 event) {
    // Events without a sound are not raised, as one would otherwise take the frame's single sound
    // and leave it silent.
    if (brdSoundForEvent(event) != -1) iBoardSoundFlags_ |= event;
}

void BOARD::brdPlayQueuedSound() {
    const i32 raised = iBoardSoundFlags_;
    iBoardSoundFlags_ = 0;
    for (i32 event : kSoundOrder) {
        if (!(raised & event)) continue;
        const i32 id = brdSoundForEvent(event);
        if (id != -1) game_.sndPlay(id, SOUND_ONCE);
        // Returning after the first match drops the lower events, already cleared above: cookies
        // and a square raised together play only the cookies.
        return;
    }
}

void BOARD::brdMaybeTaunt(i32 player) {
    // The draw passes on 0 to 4 out of 0 to 100, about one call in twenty.
    if (sysRandom(0, 100) >= 5 || player < 0 || player > 2) return;
    iTauntTick_ = i32(platTickCount());
    iTauntPlayer_ = player;
    const i32 first = kTauntFirst[std::clamp(game_.g_aCharacters[player], 0, 4)];
    // Each character has five texts in a row: character 2 starts at 75 and draws from 75 to 79.
    // brdUpdate takes the text away after kTauntMs.
    iTauntText_ = sysRandom(first, first + 4);
}

// Opens the recorded message again through the normal calls, so its box is sized for the present
// screen and phase. Nothing happens unless the board is the current or the next game state.
void BOARD::brdResume() {
    if (game_.iGameState_ != STATE_BOARD && game_.iNextGameState_ != STATE_BOARD) return;
    if (iBoardPhase_ == BOARD_PHASE_TUTORIAL) brdTutorialCamera();
    if (iBoardMsgText_ == -1) return;
    if (iBoardMsgText2_ == -1) brdShowMessage(iBoardMsgText_);
    else brdShowMessage2(iBoardMsgText_, iBoardMsgText2_);
}

void BOARD::brdFreeToken(i32 player) {
    if (player >= 0 && player < 3) game_.apTokens_[player].reset();
}

bool BOARD::brdKeepsItsMusic() const { return iBoardPhase_ == BOARD_PHASE_EVENT || iBoardPhase_ == BOARD_PHASE_BOSS; }
