// The start values for testing, read from the option file "cheats.bar".
#include "game/game.h"

#include "engine/cfg.h"

void GAME::gameReadCheats(const char* fileName) {
    // Values longer than the buffer are cut by the lookup.
    char value[20] = {};
    auto find = [&](const char* key) { return cfgLookup(fileName, key, value, sizeof value); };
    if (find("Cheat-StartCookies")) psStats_[STAT_COOKIES] = s16(u16(u32(cfgParseInt(value))));
    if (find("Cheat-StartPCookies")) psStats_[STAT_PCOOKIES] = s16(u16(u32(cfgParseInt(value))));
    static const char* const kMoveKeys[PLAYER_COUNT] = {
        "Cheat-Player0MoveXSquares", "Cheat-Player1MoveXSquares", "Cheat-Player2MoveXSquares"};
    for (i32 i = 0; i < PLAYER_COUNT; ++i) {
        aCheatMoveSquares_[i] = 0;
        if (find(kMoveKeys[i])) aCheatMoveSquares_[i] = cfgParseInt(value);
    }
    iCheatWinMinigame_ = -1;
    if (find("Cheat-WinMinigame")) iCheatWinMinigame_ = cfgParseInt(value);
    iAchCheat_ = find("Cheat-UnlockAchievements") ? -1 : -2;
}
