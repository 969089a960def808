// Every screen in whole game frames, in 480 x 800 and in 800 x 480: the
// menus at rest; the help pages, help options, instructions and the
// achievements list, each entered by its item and read; the questions (exit,
// erase, the restarts), the single-board game's menus, the minigame option
// and toggle menus and the language reload; each minigame's instructions,
// play and results; a board game played on board 2 by taps (its round
// starts, both dice, the walks, wheels, the event, the match-ups and the
// saving frames, each counted apart); the frames after the device turns on
// nine screens; and a whole story played by the scripted human from the
// first start, each frame counted by the screen it showed (the menus, their
// transitions, the loading, the round start that hands over to a menu, the
// board's end). Each frame's thread CPU time is divided by one memcpy of the
// back buffer timed right after it. The scenes are played several times
// over (rounds); each screen prints the median, 99th percentile and largest
// of these ratios over every frame of every round together, so that a frame
// slow in one round only shows too, and how many frames cost more than 12
// (the goal: p99 at most 10, largest at most 12). The frames that save are
// counted apart and print their wall time and their fsyncs too. The frames
// that read a file (a pack entry, a picture, a sound, a text or the save)
// are counted apart, under their screen's name with ", reading files", and
// have a line of their own; a loading screen's frames that read nothing
// count with the drawing ones. A scene plays the same frames in every round,
// so the summary lines take each frame's median over the rounds (a frame
// another process slowed in one round does not count) and give the p99 of
// those medians over every frame together and the worst p99 of a screen
// long enough to have one: the last line over the screens that draw.
//   bench_frames [--rounds N] [NAME...]   only the scenes whose names contain a NAME
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "bench/frames.h"

#include "engine/canvas.h"
#include "shell/shell.h"
#include "platform/posix/posix.h"
#include "tests/support/human.h"

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

} // namespace

std::vector<FRAMESCENE>& frameScenes() {
    static std::vector<FRAMESCENE> scenes;
    return scenes;
}

FRAMESTART frameStart(const GAME* g) {
    FRAMESTART f;
    f.state = g->iGameState_;
    f.nextState = g->iNextGameState_;
    f.menu = g->frontend().iMenu_;
    f.boardPhase = g->board().iBoardPhase_;
    f.diceVariant = g->board().aDice_.iDiceVariant_;
    f.minigame = g->iMinigame_;
    f.mgPhase = g->session().iMgPhase_;
    return f;
}

std::string menuName(i32 menu) {
    switch (menu) {
    case MENU_LANGUAGE: return "language menu";
    case MENU_SOUND: return "sound menu";
    case MENU_MAIN: return "main menu";
    case MENU_OPTIONS: return "options menu";
    case MENU_HELP: return "help menu";
    case MENU_HELP_PAGE_1: return "help page 1";
    case MENU_HELP_PAGE_2: return "help page 2";
    case MENU_HELP_PAGE_3: return "help page 3";
    case MENU_HELP_PAGE_4: return "help page 4";
    case MENU_INSTRUCTIONS: return "instructions";
    case MENU_HELP_OPTIONS: return "help options";
    case MENU_HELP_PAGE_7: return "help page 7";
    case MENU_HELP_PAGE_8: return "help page 8";
    case MENU_ACHIEVEMENTS: return "achievements list";
    case MENU_EXIT_CONFIRM: return "exit question";
    case MENU_QUIT_GAME_CONFIRM: return "quit question";
    case MENU_PAUSE: return "pause menu";
    case MENU_GAME_MODE: return "game mode menu";
    case MENU_MINIGAME_SELECT: return "minigame menu";
    case MENU_STORY_CONTINUE: return "continue menu";
    case MENU_SINGLE_CONTINUE: return "single-board continue";
    case MENU_PLAYER_SELECT: return "player select";
    case MENU_BOARD_SELECT: return "board select";
    case MENU_OVERWRITE_CONFIRM: return "overwrite question";
    case MENU_RESULTS: return "results";
    case MENU_ERASE_CONFIRM: return "erase question";
    case MENU_MINIGAME_OPTION: return "minigame option menu";
    case MENU_RESTART_MINIGAME_CONFIRM: return "restart minigame question";
    case MENU_RESTART_BOARD_CONFIRM: return "restart board question";
    case MENU_TOGGLE: return "toggle menu";
    default: return "other menus";
    }
}

FRAMEBENCH::FRAMEBENCH() { startShared(GAME_INITIAL_WIDTH, GAME_INITIAL_HEIGHT); }

void FRAMEBENCH::start(const std::string& dir, i32 w, i32 h) {
    harness_.reset();
    harness_ = std::make_unique<HARNESS>(dir);
    harness_->setTickStep([this] { timedTick(); });
    if (w != game()->iScreenW_ || h != game()->iScreenH_) harness_->turn(w, h);
}

void FRAMEBENCH::startShared(i32 w, i32 h) {
    writeInstallSave(install_.path(), unlockedSaveInEnglish());
    start(install_.path(), w, h);
    HUMAN human(harness_.get());
    if (!human.untilMenu(MENU_SOUND) || !human.choose(3) || !human.untilMenu(MENU_MAIN)) {
        std::fprintf(stderr, "bench_frames: the main menu did not come\n");
        std::exit(1);
    }
}

bool FRAMEBENCH::apart(const char* cheats, const std::function<bool()>& play) {
    const i32 w = game()->iScreenW_, h = game()->iScreenH_;
    bool played = false;
    {
        WORKDIR work(nullptr, cheats);
        INSTALLDIR install;
        start(install.path(), w, h);
        played = play();
        fnScreen_ = nullptr;
        harness_.reset();
    }
    startShared(w, h);
    return played;
}

void FRAMEBENCH::record(const std::string& screen, const FRAMESAMPLE& sample) {
    const bool named = screen.find("saving") != std::string::npos;
    if (sample.fsyncs + sample.folderFsyncs > 0 && !named) samples_[screen + ", saving"].push_back(sample);
    else if (sample.reads > 0 && !named) samples_[screen + ", reading files"].push_back(sample);
    else samples_[screen].push_back(sample);
}

void FRAMEBENCH::countMenus(std::vector<i32> menus) {
    countTicks([menus = std::move(menus)](const FRAMESTART&, const GAME* g, const FRAMESAMPLE&) -> std::string {
        const i32 menu = g->frontend().iMenu_;
        const bool shown = g->iGameState_ == STATE_MENU || g->iGameState_ == STATE_MENU_TRANSITION;
        if (!shown || std::find(menus.begin(), menus.end(), menu) == menus.end()) return "";
        return g->iGameState_ == STATE_MENU_TRANSITION ? "menu transitions" : menuName(menu);
    });
}

FRAMESAMPLE FRAMEBENCH::frame() {
    harness_->tick();
    return last_;
}

void FRAMEBENCH::timedTick() {
    GAME* g = game();
    const FRAMESTART begun = frameStart(g);
    const POSIXFILESYNCS syncs = posixFileSyncs();
    const uint64_t reads = posixFileReads();
    const auto wall = std::chrono::steady_clock::now();
    const double start = threadSeconds();
    g->gameFrame();
    const double spent = threadSeconds() - start;
    FRAMESAMPLE s;
    s.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count();
    s.fsyncs = int(posixFileSyncs().files - syncs.files);
    s.folderFsyncs = int(posixFileSyncs().folders - syncs.folders);
    s.reads = int(posixFileReads() - reads);
    const CANVAS* screen = g->pScreen_.get();
    const size_t bytes = size_t(screen->iPitch_) * size_t(screen->iHeight_);
    copy_.resize(bytes);
    const double copyStart = threadSeconds();
    std::memcpy(copy_.data(), screen->pPixels_, bytes);
    benchmark::DoNotOptimize(copy_.data());
    const double copy = threadSeconds() - copyStart;
    s.ratio = copy > 0 ? spent / copy : 0;
    // The input of the frame, taken as the shell takes it.
    platInvalidate();
    PLATEVENT ev;
    while (platPollEvent(&ev)) sysWndProc(ev);
    last_ = s;
    if (!fnScreen_) return;
    const std::string name = fnScreen_(begun, g, s);
    if (!name.empty()) record(name, s);
}

bool FRAMEBENCH::tapZone(i32 slot) {
    const GAME* g = game();
    const TOUCHZONE* z = g->tchZone(slot);
    if (!z || slot >= g->iTouchZoneCount_ || z->iKind_ == TOUCH_ZONE_OFF || g->iInputBlock_ > 0) return false;
    harness_->tap(z->iX_ + z->iW_ / 2, z->iY_ + z->iH_ / 2);
    return true;
}

bool FRAMEBENCH::toMainMenu() {
    GAME* g = game();
    HUMAN human(harness_.get());
    for (int i = 0; i < 8 && !(g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_MAIN); ++i) {
        if (g->session().pMgRunning_) {
            g->session().mgFree();
            g->iMinigame_ = MINIGAME_NONE;
            g->gameRequestState(STATE_MENU);
            harness_->tickUntilState(STATE_MENU, 100);
        } else if (g->iGameState_ == STATE_BOARD) {
            human.leaveBoard();
        } else if (g->iGameState_ == STATE_MENU && g->frontend().iMenu_ == MENU_PAUSE) {
            // Quit the board under it.
            if (human.untilMenu(MENU_PAUSE, 100) && human.choose(6) && human.untilMenu(MENU_QUIT_GAME_CONFIRM, 100))
                human.choose(3);
            for (int t = 0; t < 200 && !(g->iGameState_ == STATE_MENU && g->iNextGameState_ == STATE_MENU &&
                                         g->frontend().iMenu_ != MENU_QUIT_GAME_CONFIRM);
                 ++t)
                harness_->tick();
        } else {
            // Back out of the menus; the results screen is left by its OK.
            human.untilMenu(g->frontend().iMenu_, 100);
            if (g->frontend().iMenu_ == MENU_RESULTS) human.ok();
            else human.back();
        }
        harness_->tick(5);
    }
    return human.untilMenu(MENU_MAIN, 200);
}

bool FRAMEBENCH::toMenu(std::initializer_list<i32> words, i32 menu) {
    if (!toMainMenu()) return false;
    HUMAN human(harness_.get());
    GAME* g = game();
    for (i32 w : words) {
        const i32 from = g->frontend().iMenu_;
        if (!human.choose(w)) return false;
        for (int i = 0; i < 100 && g->frontend().iMenu_ == from; ++i) harness_->tick();
        if (!human.untilMenu(g->frontend().iMenu_, 100)) return false;
    }
    return human.untilMenu(menu, 200);
}

bool FRAMEBENCH::enter(i32 word, i32 menu) {
    HUMAN human(harness_.get());
    return human.choose(word) && human.untilMenu(menu, 200);
}

void FRAMEBENCH::read(int frames) {
    constexpr int kDragFrames = 6;
    HARNESS& h = *harness_;
    h.tick(frames * 2 / 5);
    if (const TOUCHZONE* z = game()->tchZone(0)) {
        const i32 x = z->iX_ + z->iW_ / 2, from = z->iY_ + z->iH_ * 3 / 4, step = z->iH_ / (2 * kDragFrames);
        h.down(x, from);
        for (i32 i = 1; i <= kDragFrames; ++i) {
            h.tick();
            h.move(x, from - step * i);
        }
        h.up(x, from - step * kDragFrames);
    }
    h.tick(frames - frames * 2 / 5 - kDragFrames);
}

bool FRAMEBENCH::pause() {
    HUMAN human(harness_.get());
    return human.tapZone(0) && human.untilMenu(MENU_PAUSE, 100);
}

bool FRAMEBENCH::startMinigame(i32 id) {
    if (!toMainMenu()) return false;
    GAME* g = game();
    g->iMinigame_ = id;
    g->iMgVariant_ = MG_VARIANT_NORMAL;
    g->bBoardGame_ = 0;
    g->iMgIntroSeenMask_ &= ~(1u << id);
    g->gameRequestState(STATE_MINIGAME_LOADING);
    for (int i = 0; i < 300 && !(g->iGameState_ == STATE_MINIGAME && g->session().iMgPhase_ >= MG_PHASE_INSTRUCTIONS); ++i)
        harness_->tick();
    return g->iGameState_ == STATE_MINIGAME && g->session().iMgPhase_ >= MG_PHASE_INSTRUCTIONS && g->session().pMgRunning_;
}

bool FRAMEBENCH::startBoard(i32 board) {
    if (!toMainMenu()) return false;
    GAME* g = game();
    g->bStoryMode_ = 0;
    g->iStartBoard_ = board;
    g->bNewGame_ = 1;
    g->gameRequestState(STATE_BOARD_LOADING);
    return harness_->tickUntilState(STATE_BOARD, 200);
}

bool minigameRun(FRAMEBENCH& b, i32 id, const char* name, MGBUSY busy) {
    if (!b.startMinigame(id)) return false;
    GAME* g = b.game();
    const std::string screen = name;
    auto running = [&] { return g->iGameState_ == STATE_MINIGAME && g->iMinigame_ == id && g->session().pMgRunning_; };
    // The instructions a while, then confirmed.
    for (int i = 0; i < 120 && running() && g->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS; ++i) {
        if (i >= 40 && i % 3 == 0) b.tapZone(1);
        b.frame(screen + " instructions");
    }
    // The countdown and the play, kept at its busiest.
    bool started = false;
    for (int n = 0; n < 400 && running() && (g->session().iMgPhase_ == MG_PHASE_COUNTDOWN || g->session().iMgPhase_ == MG_PHASE_PLAY);) {
        if (g->session().iMgPhase_ == MG_PHASE_PLAY && !started) {
            started = true;
            busy(g, g->session().pMgRunning_.get(), -1);
        }
        const bool goesOn = !started || busy(g, g->session().pMgRunning_.get(), n);
        b.frame(screen + " play");
        if (started && (++n, !goesOn)) break;
        if (n >= 200) break;
    }
    if (!running()) return started;
    // The results from the first row of their reveal to the confirm.
    if (g->session().iMgPhase_ == MG_PHASE_PLAY || g->session().iMgPhase_ == MG_PHASE_COUNTDOWN) g->session().mgFinishRanked(1, 0, 2);
    for (int i = 0; i < 200 && running() && g->session().iMgPhase_ >= MG_PHASE_RESULTS; ++i) {
        if (g->session().mgIsRevealComplete() && i % 3 == 0) b.tapZone(g->session().iMgPhase_ == MG_PHASE_RESULTS ? 0 : 1);
        b.frame(screen + " results");
    }
    return started;
}

namespace {

// The frames that cost more memcpys than this are counted on each line.
constexpr double kOver = 12;

// A screen over every round: the ratios of all its frames, its saving
// frames' wall times and most fsyncs in one frame.
struct SCREENRUNS {
    std::string screen;
    i32 w = 0, h = 0;
    std::vector<double> ratios;
    std::vector<std::vector<double>> rounds; // each round's ratios in frame order
    std::vector<double> medians;             // each frame's median over the rounds, sorted
    std::vector<double> walls;
    int fsyncs = 0, folderFsyncs = 0;
    double median = 0, p99 = 0, max = 0;
    double medianP99 = 0; // of the frames' medians
};

double nearestRank(const std::vector<double>& sorted, double q) {
    const size_t rank = size_t(std::ceil(q * double(sorted.size())));
    return sorted[std::min(sorted.size(), std::max<size_t>(rank, 1)) - 1];
}

bool wanted(const std::string& name, const std::vector<std::string>& names) {
    if (names.empty()) return true;
    for (const std::string& n : names)
        if (name.find(n) != std::string::npos) return true;
    return false;
}

std::string loadAverage() {
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

bool saving(const SCREENRUNS& r) { return r.fsyncs + r.folderFsyncs > 0; }
bool reading(const SCREENRUNS& r) { return r.screen.find(", reading files") != std::string::npos; }

// Each frame's median over the rounds that reached it, sorted. A round
// that played fewer frames of a screen (a scene that did not replay the
// same) leaves its missing frames to the others.
std::vector<double> frameMedians(const std::vector<std::vector<double>>& rounds) {
    size_t longest = 0;
    for (const auto& r : rounds) longest = std::max(longest, r.size());
    std::vector<double> medians, frame;
    for (size_t i = 0; i < longest; ++i) {
        frame.clear();
        for (const auto& r : rounds)
            if (i < r.size()) frame.push_back(r[i]);
        std::sort(frame.begin(), frame.end());
        medians.push_back(nearestRank(frame, 0.5));
    }
    std::sort(medians.begin(), medians.end());
    return medians;
}

// A screen's p99 says something only over enough frames: under 100 a
// round it is its largest frame or the one before, which another run gives
// otherwise.
constexpr size_t kLongScreen = 100;

// The p99 of every frame's median together, and the worst p99 of a screen
// long enough to have one.
void printSummary(const char* head, const std::vector<const SCREENRUNS*>& list) {
    if (list.empty()) return;
    std::vector<double> every;
    const SCREENRUNS* worst = nullptr;
    for (const SCREENRUNS* r : list) {
        every.insert(every.end(), r->medians.begin(), r->medians.end());
        if (r->medians.size() >= kLongScreen && (!worst || r->medianP99 > worst->medianP99)) worst = r;
    }
    std::sort(every.begin(), every.end());
    std::printf("%sframes' medians over the rounds: p99 %.1f of every frame", head, nearestRank(every, 0.99));
    if (worst)
        std::printf(", worst p99 %.1f of a screen of %zu frames or more (%s, %d x %d)", worst->medianP99, kLongScreen,
                    worst->screen.c_str(), worst->w, worst->h);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
    int rounds = 5;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--rounds" && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
        else names.push_back(a);
    }
    std::vector<FRAMESCENE> scenes = frameScenes();
    std::stable_sort(scenes.begin(), scenes.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    std::printf("machine load (1, 5, 15 min): %s\n", loadAverage().c_str());
    FRAMEBENCH b;
    // The screens in the order they first came.
    std::vector<SCREENRUNS> screens;
    auto screenRuns = [&](const std::string& screen, i32 w, i32 h) -> SCREENRUNS& {
        for (SCREENRUNS& r : screens)
            if (r.screen == screen && r.w == w && r.h == h) return r;
        SCREENRUNS& r = screens.emplace_back();
        r.screen = screen;
        r.w = w;
        r.h = h;
        return r;
    };
    int failed = 0;
    for (int round = 0; round < rounds; ++round)
        for (const FRAMESCENE& scene : scenes) {
            if (!wanted(scene.name, names)) continue;
            for (const auto& [w, h] : {std::pair{480, 800}, std::pair{800, 480}}) {
                b.game()->gameResize(w, h);
                b.takeSamples();
                const bool reached = scene.run(b);
                b.countTicks(nullptr);
                const auto samples = b.takeSamples();
                if (!reached || samples.empty()) {
                    std::printf("%-30s %4d x %-4d could not be reached\n", scene.name.c_str(), w, h);
                    ++failed;
                    continue;
                }
                for (const auto& [screen, list] : samples) {
                    SCREENRUNS& r = screenRuns(screen, w, h);
                    if (r.rounds.size() < size_t(round + 1)) r.rounds.resize(size_t(round + 1));
                    for (const FRAMESAMPLE& s : list) {
                        r.rounds[size_t(round)].push_back(s.ratio);
                        r.ratios.push_back(s.ratio);
                        r.walls.push_back(s.wallMs);
                        r.fsyncs = std::max(r.fsyncs, s.fsyncs);
                        r.folderFsyncs = std::max(r.folderFsyncs, s.folderFsyncs);
                    }
                }
            }
        }
    std::printf("%d rounds; per screen the median, p99 and max over every frame of every round, and the frames "
                "over %.0f\n",
                rounds, kOver);
    std::printf("%-30s %9s %7s %7s %7s %7s %5s   (memcpys of the back buffer)\n", "screen", "size", "frames",
                "median", "p99", "max", "over");
    std::vector<const SCREENRUNS*> drawing, reads, saves;
    for (SCREENRUNS& r : screens) {
        std::sort(r.ratios.begin(), r.ratios.end());
        r.median = nearestRank(r.ratios, 0.5);
        r.p99 = nearestRank(r.ratios, 0.99);
        r.max = r.ratios.back();
        r.medians = frameMedians(r.rounds);
        r.medianP99 = nearestRank(r.medians, 0.99);
        const auto over = std::count_if(r.ratios.begin(), r.ratios.end(), [](double x) { return x > kOver; });
        std::printf("%-30s %4d x %-4d %7zu %7.1f %7.1f %7.1f %5td", r.screen.c_str(), r.w, r.h, r.ratios.size(),
                    r.median, r.p99, r.max, over);
        if (saving(r)) {
            std::sort(r.walls.begin(), r.walls.end());
            std::printf("   wall ms median %.1f p99 %.1f max %.1f; fsyncs a frame: %d of the file, %d of the folder",
                        nearestRank(r.walls, 0.5), nearestRank(r.walls, 0.99), r.walls.back(), r.fsyncs,
                        r.folderFsyncs);
        }
        std::printf("\n");
        (saving(r) ? saves : reading(r) ? reads : drawing).push_back(&r);
    }
    std::printf("machine load (1, 5, 15 min): %s\n", loadAverage().c_str());
    if (!saves.empty()) {
        std::vector<double> walls;
        int most = 0;
        for (const SCREENRUNS* r : saves) {
            walls.insert(walls.end(), r->walls.begin(), r->walls.end());
            most = std::max(most, r->fsyncs);
        }
        std::sort(walls.begin(), walls.end());
        std::printf("saving frames (%zu): wall ms p99 %.1f, max %.1f (the frame is 63 ms); at most %d fsync of the file "
                    "a frame\n",
                    walls.size(), nearestRank(walls, 0.99), walls.back(), most);
        printSummary("saving frames' CPU: ", saves);
    }
    printSummary("frames that read files: ", reads);
    printSummary("", drawing);
    return failed ? 1 : 0;
}
