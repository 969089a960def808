// The story game played by the scripted human.
#include "frontend/frontend.h"
#include "board/board.h"
#include "tests/support/story.h"

#include <string>


bool STORYPLAY::firstStart() {
    return human_.untilMenu(MENU_LANGUAGE) && human_.choose(2) && human_.untilMenu(MENU_SOUND) &&
           human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

bool STORYPLAY::laterStart() {
    return human_.untilMenu(MENU_SOUND) && human_.choose(3) && human_.untilMenu(MENU_MAIN);
}

// Each pass looks at the state afresh and either returns, makes one menu choice or runs one tick,
// so the 1000 passes bound the whole walk.
bool STORYPLAY::startStory() {
    // Play, story, and continue when a story is saved, from whichever of
    // those menus shows.
    for (int i = 0; i < 1000; ++i) {
        GAME* game = g();
        // The next state must agree with the current one, or a board that is about to be left
        // would count as started.
        if (game->iGameState_ == STATE_BOARD && game->iNextGameState_ == STATE_BOARD) return true;
        const bool menu = game->iGameState_ == STATE_MENU && game->iNextGameState_ == STATE_MENU &&
                          game->iInputBlock_ == 0;
        // The three menus share the same choice, so the walk need not know which one it began from
        // or whether a save exists.
        if (menu && (game->frontend().iMenu_ == MENU_MAIN || game->frontend().iMenu_ == MENU_GAME_MODE || game->frontend().iMenu_ == MENU_STORY_CONTINUE)) {
            if (!human_.choose(2)) return false;
            continue;
        }
        // On the title one pass in twenty taps the middle of the screen, first at i = 19, then at
        // 39, leaving ticks between taps.
        if (game->iGameState_ == STATE_TITLE && i % 20 == 19) h_->tap(game->iScreenW_ / 2, game->iScreenH_ / 2);
        h_->tick();
    }
    return false;
}

bool STORYPLAY::playUntil(const std::function<bool(GAME*)>& stop, int maxTicks) {
    return human_.playBoard(
        [&](GAME* game) {
            // The watch runs before stop is asked, so a condition that reads the log, as the one
            // for the boss in playWholeStory does, already sees this frame's entries.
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
    // Counted by the first value of the state taken before leaving, and before the comparison, so
    // a continue that comes back different is counted too.
    ++log().continues[size_t(before[0])];
    return boardGameState(g()) == before;
}

std::string STORYPLAY::playWholeStory() {
    if (!firstStart()) return "the first start did not reach the main menu";
    if (!startStory()) return "the story did not start";
    GAME* game = g();
    const auto atRoundStart = [](GAME* g) {
        return g->iGameState_ == STATE_BOARD && g->iNextGameState_ == STATE_BOARD &&
               g->board().iBoardPhase_ == BOARD_PHASE_ROUND_START;
    };
    for (i32 b = 0; b < 3; ++b) {
        const std::string board = "board " + std::to_string(b);
        if (game->board().iBoardIndex_ != b) return board + ": board " + std::to_string(game->board().iBoardIndex_) + " shows";
        if (game->byStoryBoard_ != b) return board + ": the story is at board " + std::to_string(game->byStoryBoard_);
        // The first round start after the boss: saved, left and continued.
        const size_t played = log().minigames.size();
        // The log runs on across boards, so the search begins at the entries added since this
        // board started. With 5 minigames logged before it, only index 5 and up are searched, and
        // an earlier board's boss cannot match.
        const auto bossBack = [&](GAME* g) {
            // Until a boss return is in the log, a round start does not stop the play.
            for (size_t i = played; i < log().minigames.size(); ++i)
                if (log().minigames[i].reason == BOARD_RETURN_BOSS) return atRoundStart(g);
            return false;
        };
        if (!playUntil(bossBack)) return board + ": no round start after the boss";
        if (!saveQuitContinue()) return board + ": the continued game differs";
        if (!playToBoardEnd()) return board + " did not end";
        if (game->iBoardWinner_ != 0) return board + " was won by player " + std::to_string(game->iBoardWinner_);
        // Only boards 0 and 1 have a successor to wait for. The next board must show within 600
        // ticks, with no state change pending, before the loop checks its index.
        if (b < 2 && !playUntil([&](GAME* g) {
                return g->iGameState_ == STATE_BOARD && g->iNextGameState_ == STATE_BOARD &&
                       g->board().iBoardIndex_ == b + 1;
            }, 600))
            return "board " + std::to_string(b + 1) + " did not follow";
    }
    // The results menu counts only once no further state change is pending.
    if (!playUntil([](GAME* g) {
            return g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_RESULTS && g->iNextGameState_ == STATE_MENU;
        }, 600))
        return "the final results did not come";
    return "";
}
