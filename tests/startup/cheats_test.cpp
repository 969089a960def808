// The start values of the cheat file.
#include "tests/startup/fixture.h"
#include "shell/shell.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

// One row of the test table: the text of a cheat file and the values expected in the game after
// reading it. The name also becomes part of the test's name.
struct CHEATCASE {
    const char* name;
    const char* text; // null: no file
    s16 cookies, pcookies;
    i32 move0, move1, move2, win, ach;
};


// GoogleTest finds this overload by argument-dependent lookup and prints the row's name on a
// failure instead of its raw bytes.
void PrintTo(const CHEATCASE& c, std::ostream* os) { *os << c.name; }

// The test seeds 77 and 66, so a row that expects them says the file left that count alone.
// Without their keys win and ach end at -1 and -2. A win key with an empty or non-numeric value
// gives 0, while the achievement key gives -1 even when its value is empty. 65541 is 65536 + 5, so
// 5 remains of it in 16 bits.
const CHEATCASE kCases[] = {
    {"absent", nullptr, 77, 66, 0, 0, 0, -1, -2},
    {"empty file", "", 77, 66, 0, 0, 0, -1, -2},
    {"each key",
     "Cheat-StartCookies=250\r\nCheat-StartPCookies=12\r\nCheat-Player0MoveXSquares=1\r\n"
     "Cheat-Player1MoveXSquares=3\r\nCheat-Player2MoveXSquares=8\r\nCheat-WinMinigame=4\r\n"
     "Cheat-UnlockAchievements=yes\r\n",
     250, 12, 1, 3, 8, 4, -1},
    {"empty values", "Cheat-WinMinigame=\nCheat-UnlockAchievements=\nCheat-StartCookies=\n", 0, 66, 0, 0, 0, 0, -1},
    {"non-numeric", "Cheat-Player1MoveXSquares=abc\nCheat-WinMinigame=x1\n", 77, 66, 0, 0, 0, 0, -2},
    {"lower case", "cheat-player1movexsquares=3\ncheat-startpcookies=9\n", 77, 9, 0, 3, 0, -1, -2},
    {"too long", "Cheat-Player0MoveXSquares=00000000000000000005\n", 77, 66, 0, 0, 0, -1, -2},
    // 99999999999999 is 0x5AF3107A3FFF: its low 16 bits are 16383.
    {"cut to 16 bits", "Cheat-StartCookies=65541\nCheat-StartPCookies=99999999999999\n", 5, 16383, 0, 0, 0, -1, -2},
};

class CHEATS : public ::testing::TestWithParam<CHEATCASE> {};

TEST_P(CHEATS, SetTheStartValues) {
    const CHEATCASE& c = GetParam();
    const auto gameOwner = sysNewGame(480, 800);
    GAME& game = *gameOwner;
    game.psStats_[STAT_COOKIES] = 77;
    game.psStats_[STAT_PCOOKIES] = 66;
    game.aCheatMoveSquares_[1] = 9; // values of an earlier start are reset
    game.iCheatWinMinigame_ = 5;
    // The process id keeps test processes that run at the same time from sharing a file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("glimbo-cheats-" + std::to_string(::getpid()) + ".bar")).string();
    // A leftover file would spoil the row that needs none.
    std::filesystem::remove(path);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game reads it. Binary mode keeps the line ends as written.
    if (c.text) std::ofstream(path, std::ios::binary) << c.text;
    game.gameReadCheats(path.c_str());
    std::filesystem::remove(path);
    EXPECT_EQ(game.psStats_[STAT_COOKIES], c.cookies);
    EXPECT_EQ(game.psStats_[STAT_PCOOKIES], c.pcookies);
    EXPECT_EQ(std::vector<i32>(game.aCheatMoveSquares_, game.aCheatMoveSquares_ + 3),
              std::vector<i32>({c.move0, c.move1, c.move2}));
    EXPECT_EQ(game.iCheatWinMinigame_, c.win);
    EXPECT_EQ(game.iAchCheat_, c.ach);
}

// Test names may not hold spaces or hyphens, so "empty file" becomes "empty_file". Names must
// still differ after this.
INSTANTIATE_TEST_SUITE_P(Files, CHEATS, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

} // namespace
