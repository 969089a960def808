// The heap running out while the game plays. A recorded stretch of play (the
// title, the menus, a single board's loading and rounds, out through the
// pause menu, a minigame from its menu to its results) is played again in a
// child process with an allocation refused on purpose, in the frames and in
// the handling of the stylus events alike: one allocation, every large one
// from a point on, or every one from a point on, the point swept over the
// whole stretch. Each child must go on to the end or end cleanly, never
// abort, leave every save it writes whole and, once it has ended, the save
// byte for byte as it was last written. Some sweeps play on SDL's disk audio
// driver, whose device converts every sound and locks its mixer as the
// windowed game's does: its mix must still be running at the end.
#include "minigames/session/session.types.h"
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/sound.h"
#include "frontend/frontend.h"
#include "game/save/savefile.h"
#include "shell/shell.h"
#include "tests/memory/failing_new.h"
#include "tests/memory/sdl_disk_audio.h"
#include "tests/support/human.h"
#include "tests/support/installdir.h"
#include "tests/support/recording.h"

#include <gtest/gtest.h>

#include <ostream>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

RECORDING recordStretch() {
    WORKDIR work;
    INSTALLDIR install;
    writeInstallSave(install.path(), unlockedSaveInEnglish());
    HARNESS h(install.path());
    hlSeedRandom(20261225);
    HUMAN human(&h);
    EXPECT_TRUE(human.playABoardThenFloorPaint(1));
    h.tick(10);
    return h.recording();
}

const RECORDING& stretch() {
    static const RECORDING rec = recordStretch();
    return rec;
}

enum OUTCOME {
    WENT_ON = 0,
    ENDED = 1,
    SAVE_DAMAGED = 2,       // a save it wrote cannot be read
    SAVE_CHANGED_SIZE = 3,  // a save it wrote has another size
    SAVE_NOT_AS_WRITTEN = 4, // the save it left is not the one it last wrote
    AUDIO_STUCK = 5,        // the audio device's mix no longer runs
};

// The save file as the game left it at a moment: whole (read to its end, at
// its size) or not.
struct SAVESEEN {
    std::vector<u8> bytes;
    OUTCOME fault = WENT_ON;
};

SAVESEEN seeSave(const std::string& dir) {
    SAVESEEN seen;
    bool writable = false;
    if (savReadFile(dir + "/save", &seen.bytes, &writable) != SAVEFILE_READ) seen.fault = SAVE_DAMAGED;
    else if (seen.bytes.size() != size_t(SAVE_FILE_SIZE)) seen.fault = SAVE_CHANGED_SIZE;
    return seen;
}

// Plays the stretch again with the allocator set up as given (armed only
// inside the game's ticks and event handling), on the null audio device or
// SDL's disk driver; the number of allocations the game asked for and how it
// came out. The save file is looked at after every tick and event: each
// version must be whole, and the game's shutdown may write none of its own.
OUTCOME replayFailing(const RECORDING& rec, const FAILINGNEW& setUp, bool sdlAudio,
                      uint64_t* allocations = nullptr) {
    INSTALLDIR install;
    writeInstallSave(install.path(), rec.startSave);
    std::unique_ptr<SDLDISKAUDIO> audio;
    if (sdlAudio) {
        audio = std::make_unique<SDLDISKAUDIO>(install.path() + "/audio.raw");
        if (!audio->device()) return AUDIO_STUCK;
    }
    bool quit = false;
    SAVESEEN last = seeSave(install.path());
    OUTCOME fault = WENT_ON;
    auto look = [&] {
        failingNew().armed = false;
        last = seeSave(install.path());
        if (fault == WENT_ON) fault = last.fault;
    };
    {
        HARNESS h(install.path());
        if (audio) platAudioSetDevice(audio->device());
        hlSeedRandom(rec.seed);
        failingNew() = setUp;
        failingNew().armed = false;
        h.setTickStep([] {
            failingNew().armed = true;
            sysTick();
            failingNew().armed = false;
        });
        size_t e = 0;
        for (size_t f = 0; f < rec.frameMs.size() && !h->bQuit_; ++f) {
            for (; e < rec.events.size() && rec.events[e].frame <= f; ++e) {
                failingNew().armed = true;
                h.send(rec.events[e]);
                look();
            }
            h.tick(1, rec.frameMs[f]);
            look();
        }
        quit = h->bQuit_;
        if (allocations) *allocations = failingNew().count;
        failingNew() = FAILINGNEW();
    }
    if (audio && !audio->mixing()) return AUDIO_STUCK;
    if (audio) platAudioSetDevice(nullptr);
    if (fault != WENT_ON) return fault;
    if (seeSave(install.path()).bytes != last.bytes) return SAVE_NOT_AS_WRITTEN;
    return quit ? ENDED : WENT_ON;
}

struct SWEEP {
    const char* what;
    bool onwards;
    size_t smallest;
    int points;
    bool sdlAudio = false;
};

void PrintTo(const SWEEP& s, std::ostream* os) { *os << s.what; }

class OutOfMemory : public ::testing::TestWithParam<SWEEP> {};

TEST_P(OutOfMemory, TheGameGoesOnOrEndsCleanlyWithItsSaveWhole) {
    const RECORDING& rec = stretch();
    ASSERT_GT(rec.frameMs.size(), 500u);
    uint64_t total = 0;
    const SWEEP& s = GetParam();
    ASSERT_EQ(replayFailing(rec, FAILINGNEW(), s.sdlAudio, &total), WENT_ON);
    ASSERT_GT(total, 1000u);

    int wentOn = 0, ended = 0;
    constexpr int kParallel = 4;
    std::vector<std::pair<pid_t, uint64_t>> running;
    auto reap = [&](std::pair<pid_t, uint64_t> child) {
        int status = 0;
        ASSERT_EQ(waitpid(child.first, &status, 0), child.first);
        ASSERT_TRUE(WIFEXITED(status)) << s.what << " at allocation " << child.second << ": killed by signal "
                                       << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        const int code = WEXITSTATUS(status);
        EXPECT_TRUE(code == WENT_ON || code == ENDED)
            << s.what << " at allocation " << child.second << ": outcome " << code;
        (code == WENT_ON ? wentOn : ended) += 1;
    };
    for (int k = 0; k < s.points; ++k) {
        FAILINGNEW f;
        f.failAt = total * uint64_t(2 * k + 1) / uint64_t(2 * s.points);
        f.onwards = s.onwards;
        f.smallest = s.smallest;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) _exit(replayFailing(rec, f, s.sdlAudio));
        running.emplace_back(pid, f.failAt);
        if (running.size() == kParallel) {
            reap(running.front());
            running.erase(running.begin());
        }
    }
    for (auto& child : running) reap(child);
    std::printf("%s: %d went on, %d ended, of %d points over %llu allocations\n", s.what, wentOn, ended,
                s.points, static_cast<unsigned long long>(total));
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, OutOfMemory,
    ::testing::Values(SWEEP{"one allocation refused", false, 0, 300},
                      SWEEP{"every allocation of 64 KB or more refused", true, 64 << 10, 150},
                      SWEEP{"every allocation refused", true, 0, 60},
                      SWEEP{"one allocation refused, SDL disk audio", false, 0, 100, true},
                      SWEEP{"every allocation of 64 KB or more refused, SDL disk audio", true, 64 << 10, 60, true},
                      SWEEP{"every allocation refused, SDL disk audio", true, 0, 30, true}),
    [](const auto& info) {
        const std::string kind =
            info.param.onwards ? (info.param.smallest ? "LargeOnwards" : "AllOnwards") : "One";
        return kind + (info.param.sdlAudio ? "SdlAudio" : "");
    });

} // namespace
