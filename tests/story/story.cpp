// The story game played by the scripted human.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/story/story.h"


bool STORYPLAY::firstStart() {
    return human_.untilMenu(MENU_LANGUAGE) && human_.choose(2) && human_.untilMenu(MENU_SOUND) &&
           human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

bool STORYPLAY::laterStart() {
    return human_.untilMenu(MENU_SOUND) && human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

// Each pass either picks from a menu or runs one frame, and 1000 passes bound a start that never
// reaches a board. A choice that fails ends it at once.
bool STORYPLAY::startStory() {
    // Play, story, and continue when a story is saved, from whichever of
    // those menus shows.
    for (int i = 0; i < 1000; ++i) {
        GAME* game = g();
        // The next state must be the board too, or a board about to be left would count as
        // reached.
        if (game->iGameState_ == STATE_BOARD && game->iNextGameState_ == STATE_BOARD) return true;
        const bool menu = game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU &&
                          game->iInputBlock_ == 0;
        if (menu && (game->frontend().iMenu_ == MENU_MAIN || game->frontend().iMenu_ == MENU_GAME_MODE || game->frontend().iMenu_ == MENU_STORY_CONTINUE)) {
            if (!human_.choose(2)) return false;
            continue;
        }
        // The title is tapped once in 20 passes, at i = 19, 39, 59 and so on.
        if (game->iGameState_ == STATE_TITLE && i % 20 == 19) h_->tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
        h_->tick();
    }
    return false;
}

bool STORYPLAY::playUntil(const std::function<bool(GAME*)>& stop, int maxTicks) {
    return human_.playBoard(
        [&](GAME* game) {
            // Watched before stop is asked, so the log also takes in the state on which play
            // stops.
            watch_.watch(h_);
            return stop(game);
        },
        maxTicks);
}

bool STORYPLAY::playToBoardEnd(int maxTicks) {
    return playUntil([](GAME* game) {
        return game->iGameState_ == STATE_BOARD && game->board().iBoardPhase_ == BOARD_PHASE_BOARD_END;
    }, maxTicks);
}

bool STORYPLAY::saveQuitContinue() {
    const BOARDSTATE before = boardGameState(g());
    if (!human_.leaveBoard() || !startStory()) return false;
    // Counted under the board that was left and before the comparison, so a continue that comes
    // back changed still counts.
    ++log().continues[size_t(before[0])];
    return boardGameState(g()) == before;
}
