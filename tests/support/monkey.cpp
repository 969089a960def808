// The monkey's hand and its long mode.
#include "frontend/frontend.h"
#include "minigames/session/session.h"
#include "board/board.h"
#include "tests/support/monkey.h"

#include "game/save/savefile.h"
#include "tests/support/installdir.h"
#include "tools/writers/savefile.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

namespace {

// A point inside a zone in use; false for a zone that is off or empty.
bool inZone(MONKEY* m, i32 slot, i32* x, i32* y) {
    const TOUCHZONE* z = m->h->game()->tchZone(slot);
    if (!z || slot >= m->h->game()->iTouchZoneCount_ || z->iKind_ == TOUCH_ZONE_OFF || z->iW_ <= 0 || z->iH_ <= 0)
        return false;
    *x = z->iX_ + m->coin(z->iW_);
    *y = z->iY_ + m->coin(z->iH_);
    return true;
}

// The zone of a tap that leads on towards play: from the main menu to the
// game modes, from there to a board or the minigames, out of the help and
// text pages; in other menus a row. -1: none.
i32 towardsPlay(MONKEY* m) {
    GAME* g = m->h->game();
    const i32 back = g->iTouchZoneCount_ - 1;
    switch (g->frontend().iMenu_) {
    case MENU_MAIN: return m->h->menuRowOf(2);
    case MENU_GAME_MODE: return m->h->menuRowOf(m->coin(4) < 2 ? 4 : 2 + m->coin(2));
    case MENU_OPTIONS:
    case MENU_HELP: return back;
    case MENU_PAUSE: return m->h->menuRowOf(2); // resume: play goes on
    default: break;
    }
    switch (g->frontend().menuGetType(g->frontend().iMenu_)) {
    case MENU_TYPE_LIST:
    case MENU_TYPE_CONFIRM: return g->frontend().iMenuRowsShown_ > 0 ? m->coin(g->frontend().iMenuRowsShown_) : -1;
    default: return back;
    }
}

} // namespace

void MONKEY::pick(i32* x, i32* y) {
    GAME* g = h->game();
    const i32 zones = g->iTouchZoneCount_;
    // Half the taps in a menu lead on towards play; on the board and in a
    // minigame most taps go to its own zones rather than the pause key.
    if (g->iGameState_ == STATE_MENU && coin(2) == 0) {
        const i32 slot = towardsPlay(this);
        if (slot >= 0 && inZone(this, slot, x, y)) return;
    }
    // The instructions of a minigame are mostly confirmed, so that play
    // comes more often than the way back to the menu.
    if (g->iGameState_ == STATE_MINIGAME && g->session().iMgPhase_ == MG_PHASE_INSTRUCTIONS && coin(4) != 0 &&
        inZone(this, 1, x, y))
        return;
    if ((g->iGameState_ == STATE_BOARD || g->iGameState_ == STATE_MINIGAME) && zones > 1 && coin(3) != 0 &&
        inZone(this, 1 + coin(zones - 1), x, y))
        return;
    if (zones > 0 && coin(4) != 0 && inZone(this, coin(zones), x, y)) return;
    *x = coin(g->iScreenW_ + 2 * offScreen) - offScreen;
    *y = coin(g->iScreenH_ + 2 * offScreen) - offScreen;
}

void MONKEY::frames(int n) {
    for (int i = 0; i < n; ++i) {
        h->tick();
        if (beat) beat->fetch_add(1, std::memory_order_relaxed);
    }
}

void MONKEY::step() {
    i32 x = 0, y = 0;
    switch (coin(20)) {
    case 0: { // a drag over a few frames
        pick(&x, &y);
        h->down(x, y);
        for (int i = 0, n = 1 + coin(6); i < n; ++i) {
            frames(1);
            GAME* g = h->game();
            if (offScreen > 20 && coin(2) == 0)
                h->move(coin(g->iScreenW_ + 2 * offScreen) - offScreen, coin(g->iScreenH_ + 2 * offScreen) - offScreen);
            else
                h->move(x + coin(121) - 60, y + coin(201) - 100);
        }
        if (offScreen > 20 && coin(2) == 0) {
            GAME* g = h->game();
            x = coin(g->iScreenW_ + 2 * offScreen) - offScreen;
            y = coin(g->iScreenH_ + 2 * offScreen) - offScreen;
        }
        h->up(x, y);
        break;
    }
    case 1: // focus lost and regained
        h->focusLost();
        frames(1 + coin(3));
        h->focusGained();
        break;
    case 2: { // the device turned
        GAME* g = h->game();
        if (coin(4) == 0) {
            hlSetScreenSize(g->iScreenH_, g->iScreenW_);
            PLATEVENT ev{PLATEV_ACTIVATE, 0, 0};
            hlPushEvent(ev);
        }
        break;
    }
    case 3: // nothing for a while
        frames(coin(40));
        break;
    default:
        pick(&x, &y);
        h->tap(x, y);
        break;
    }
    frames(1 + coin(4));
}

namespace {

// "kind NN": the numbers padded, so that the names sort by them.
std::string screenOf(const GAME* g) {
    auto name = [](const char* kind, i32 n) {
        char text[32];
        std::snprintf(text, sizeof text, "%s %03d", kind, n);
        return std::string(text);
    };
    switch (g->iGameState_) {
    case STATE_MENU:
    case STATE_MENU_TRANSITION: return name("menu", g->frontend().iMenu_);
    case STATE_BOARD: return name("board", g->board().iBoardIndex_);
    case STATE_MINIGAME: return name("minigame", g->iMinigame_);
    default: return name("state", g->iGameState_);
    }
}

// The sample save that unlocks every minigame, with every board open too;
// the language is still to be chosen.
std::vector<u8> unlockedSave() {
    SAVEPROGRESSFIELDS progress;
    progress.unlockedMask = 0x1FFF;
    progress.boardsUnlocked = 7; // boards 0, 1 and 2
    SAVEFILEFIELDS file;
    file.slots[0] = writeSaveSettings(SAVESETTINGSFIELDS{});
    file.slots[1] = writeSaveProgress(progress);
    return writeSaveFile(file);
}

// Stops the process when the frame counter stands still for longer than
// the limit while a run is on.
class WATCHDOG {
public:
    WATCHDOG(std::atomic<u64>* beat, u32 limitMs) : beat_(beat), limitMs_(limitMs) {
        thread_ = std::thread([this] { watch(); });
    }
    ~WATCHDOG() {
        stop_ = true;
        thread_.join();
    }

private:
    void watch() {
        using clock = std::chrono::steady_clock;
        u64 seen = beat_->load();
        auto since = clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const u64 now = beat_->load();
            if (now != seen) {
                seen = now;
                since = clock::now();
            } else if (clock::now() - since > std::chrono::milliseconds(limitMs_)) {
                std::fprintf(stderr, "monkey: frame %llu did not return within %u ms: an endless loop\n",
                             static_cast<unsigned long long>(now + 1), limitMs_);
                std::abort();
            }
        }
    }
    std::atomic<u64>* beat_;
    u32 limitMs_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

MONKEYREPORT monkeyRun(const MONKEYOPTIONS& options) {
    MONKEYREPORT report;
    std::atomic<u64> beat{0};
    WATCHDOG watchdog(&beat, options.frameLimitMs);
    std::mt19937 rng(static_cast<u32>(options.seed ^ (options.seed >> 32)));
    const auto start = std::chrono::steady_clock::now();
    WORKDIR work;
    std::unique_ptr<INSTALLDIR> install;
    u64 nextProgress = options.progressEvery;
    for (int folder = 0; beat.load() < options.frames; ++folder) {
        // A fresh install folder now and then: one in three starts with no
        // save and is started three times on the save it left; the others
        // start once from a save that unlocks every minigame and board (the
        // monkey may well erase the progress, which would lock them again).
        install = std::make_unique<INSTALLDIR>();
        const bool unlocked = folder % 3 != 0;
        if (unlocked) writeInstallSave(install->path(), unlockedSave());
        for (int again = 0; again < (unlocked ? 1 : 3) && beat.load() < options.frames; ++again) {
            const u64 before = beat.load();
            {
                HARNESS h(install->path());
                ++report.starts;
                hlSeedRandom(rng());
                MONKEY m{&h, std::mt19937(rng()), &beat};
                const u64 length = options.startFrames / 4 + rng() % options.startFrames;
                while (beat.load() - before < length && beat.load() < options.frames && !h->bQuit_) {
                    m.step();
                    report.screens[screenOf(h.game())] += 1;
                    if (options.progress && options.progressEvery && beat.load() >= nextProgress) {
                        nextProgress += options.progressEvery;
                        std::fprintf(options.progress, "monkey: %llu frames, %.0f s\n",
                                     static_cast<unsigned long long>(beat.load()),
                                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                        std::fflush(options.progress);
                    }
                }
            }
            // The game is closed: its save must read back whole.
            std::vector<u8> bytes;
            bool writable = false;
            const SAVEFILEREAD read = savReadFile(install->path() + "/save", &bytes, &writable);
            const std::string where = "start " + std::to_string(report.starts) + " (frame " +
                                      std::to_string(beat.load()) + ")";
            if (read == SAVEFILE_UNREADABLE) report.faults.push_back("unreadable save after " + where);
            else if (read == SAVEFILE_READ && bytes.size() != size_t(SAVE_FILE_SIZE))
                report.faults.push_back("save of " + std::to_string(bytes.size()) + " bytes after " + where);
            if (!report.faults.empty()) break;
        }
        if (!report.faults.empty()) break;
    }
    report.frames = beat.load();
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

std::string monkeySummary(const MONKEYOPTIONS& options, const MONKEYREPORT& report) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "monkey: " << report.frames << " frames, seed " << options.seed << ", " << report.seconds << " s, "
        << report.starts << " starts of the game\n";
    // The screens by kind, with the share of steps on each.
    u64 steps = 0;
    for (const auto& [name, n] : report.screens) steps += n;
    for (const char* kind : {"menu", "board", "minigame", "state"}) {
        out << "  " << kind << "s reached:";
        for (const auto& [name, n] : report.screens)
            if (name.rfind(kind, 0) == 0)
                out << ' ' << std::stoi(name.substr(name.find(' ') + 1)) << " (" << (100.0 * double(n) / double(steps ? steps : 1))
                    << " %)";
        out << '\n';
    }
    out << "  (per cent of the monkey's steps on each)\n";
    out << "  faults: " << (report.faults.empty() ? "none" : "") << '\n';
    for (const std::string& f : report.faults) out << "    " << f << '\n';
    return out.str();
}
