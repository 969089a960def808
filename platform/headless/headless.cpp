// The headless backend: fake clock, scripted input, read-back back buffer.
#include "platform/headless/headless.h"

#include "platform/posix/posix.h"

#include <algorithm>
#include <deque>

namespace {

// Stands in for window, clock, random source and debug output with one shared state record, so a
// test decides what the game sees. The hl functions script that record or read it back, and the
// plat functions are what the game calls on the same record. Events wait in a queue until enough
// pictures have been presented and the fake clock has reached their time, so presenting and
// sleeping are what move a scripted run forward. Nothing here takes a lock around the record.
struct PENDING {
    PLATEVENT ev;
    int afterPresents = 0;
    uint32_t atTime = 0;
};

struct HEADLESS {
    uint32_t now = 1000;
    uint32_t frameCost = 0;
    uint64_t slept = 0;
    std::deque<PENDING> events;
    bool paintPending = false;
    int32_t screenW = 480;
    int32_t screenH = 800;
    bool failWindow = false;
    bool windowOpen = false;
    int minimized = 0;
    std::vector<HLPRESENT> presents;
    std::vector<uint16_t> lastPicture;
    bool keepPictures = true;
    POSIXRANDOM random;
    uint64_t seed = 1;
    std::deque<uint32_t> randomQueue;
    uint64_t randomCount = 0;
    std::vector<std::string> debugLines;
    std::string debugPartial;
    bool echo = false;
    std::string programPath;
    PLATLOCK lockResult = PLATLOCK_OK;
    bool locked = false;
};

// Built on the first call, so the state is ready even when another file's static initialiser asks
// for it.
HEADLESS& hl() {
    static HEADLESS h = [] {
        HEADLESS s;
        s.random.seed(1);
        s.programPath = posixProgramPath();
        return s;
    }();
    return h;
}

} // namespace

// Assigning a fresh record drops queued events, pictures and the held lock together. The
// generator's seed and the program path are not covered by the member defaults, so they are set
// again exactly as in hl().
void hlReset() {
    HEADLESS& h = hl();
    h = HEADLESS();
    h.random.seed(1);
    h.programPath = posixProgramPath();
    posixResetFileSyncs();
}

POSIXFILESYNCS hlFileSyncs() { return posixFileSyncs(); }

void hlSetTime(uint32_t ms) { hl().now = ms; }
void hlAdvance(uint32_t ms) { hl().now += ms; }
uint32_t hlTime() { return hl().now; }
void hlSetFrameCost(uint32_t ms) { hl().frameCost = ms; }
uint64_t hlSleptMs() { return hl().slept; }

void hlPushEvent(const PLATEVENT& ev, int afterPresents) {
    hl().events.push_back(PENDING{ev, afterPresents, 0});
}

void hlPushEventAt(const PLATEVENT& ev, uint32_t timeMs) {
    hl().events.push_back(PENDING{ev, 0, timeMs});
}

void hlPushTouch(PLATEVENTTYPE type, int32_t x, int32_t y, int afterPresents) {
    PLATEVENT ev;
    ev.type = type;
    ev.x = x;
    ev.y = y;
    hlPushEvent(ev, afterPresents);
}

void hlQuitAfterPresents(int n) {
    PLATEVENT ev;
    ev.type = PLATEV_QUIT;
    hlPushEvent(ev, n);
}

size_t hlPendingEvents() { return hl().events.size(); }

void hlSetScreenSize(int32_t w, int32_t h) {
    hl().screenW = w;
    hl().screenH = h;
}
void hlFailWindow(bool fail) { hl().failWindow = fail; }
bool hlWindowOpen() { return hl().windowOpen; }
int hlMinimizeCount() { return hl().minimized; }

const std::vector<HLPRESENT>& hlPresents() { return hl().presents; }
const std::vector<uint16_t>& hlLastPicture() { return hl().lastPicture; }
void hlKeepPictures(bool keep) { hl().keepPictures = keep; }

// Values still in the queue stay there and are handed out before the new seed's first number; the
// count runs on too.
void hlSeedRandom(uint64_t seed) {
    hl().random.seed(seed);
    hl().seed = seed;
}
uint64_t hlRandomSeed() { return hl().seed; }
void hlQueueRandom(const std::vector<uint32_t>& values) {
    hl().randomQueue.insert(hl().randomQueue.end(), values.begin(), values.end());
}
uint64_t hlRandomCount() { return hl().randomCount; }

const std::vector<std::string>& hlDebugLines() { return hl().debugLines; }
void hlClearDebugLines() {
    hl().debugLines.clear();
    hl().debugPartial.clear();
}
void hlEchoDebug(bool echo) { hl().echo = echo; }

void hlSetProgramPath(const std::string& path) { hl().programPath = path; }

void hlSetInstanceLock(PLATLOCK result) { hl().lockResult = result; }
bool hlInstanceLocked() { return hl().locked; }

// ---------------------------------------------------------------------------
// platform.h
// ---------------------------------------------------------------------------

bool platWindowOpen(const char16_t*) {
    if (hl().failWindow) return false;
    hl().windowOpen = true;
    return true;
}

void platWindowClose() { hl().windowOpen = false; }

// Only the front event is tested, against both of its conditions. With a first event due after 3
// pictures and a second due after 0, neither comes out until 3 have been shown. A pending paint
// still gets past a front event that is not due, which lets a loop that draws on paints reach the
// awaited count.
bool platPollEvent(PLATEVENT* ev) {
    HEADLESS& h = hl();
    int shown = static_cast<int>(h.presents.size());
    for (auto it = h.events.begin(); it != h.events.end(); ++it) {
        if (it->afterPresents <= shown && h.now >= it->atTime) {
            *ev = it->ev;
            h.events.erase(it);
            return true;
        }
        break; // events keep their order: a later one waits behind an earlier one
    }
    if (h.paintPending) {
        h.paintPending = false;
        *ev = PLATEVENT();
        ev->type = PLATEV_PAINT;
        return true;
    }
    return false;
}

// A flag, not a queue entry: several requests before the next poll give a single paint.
void platInvalidate() { hl().paintPending = true; }

void platScreenSize(int32_t* w, int32_t* h) {
    *w = hl().screenW;
    *h = hl().screenH;
}

void platPresent(const uint16_t* pixels, int32_t w, int32_t h, int32_t pitchBytes) {
    HEADLESS& s = hl();
    HLPRESENT p;
    p.time = s.now;
    p.w = w;
    p.h = h;
    p.pitch = pitchBytes;
    // Recorded even when pixels are not kept, because platPollEvent counts these entries to
    // release events.
    s.presents.push_back(p);
    // The cost is added after the time was noted: at clock 1000 with a cost of 16, the record says
    // 1000 and the clock goes on at 1016.
    s.now += s.frameCost;
    if (!s.keepPictures) return;
    // Every pixel is copied over: no fill first.
    s.lastPicture.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int32_t y = 0; y < h; ++y) {
        // The pitch is in bytes, so the row is found through a byte pointer; any padding at a
        // row's end is left out of the packed copy.
        const uint16_t* row = reinterpret_cast<const uint16_t*>(
            reinterpret_cast<const uint8_t*>(pixels) + static_cast<size_t>(y) * pitchBytes);
        std::copy(row, row + w, s.lastPicture.begin() + static_cast<ptrdiff_t>(y) * w);
    }
}

void platMinimize() { hl().minimized++; }

uint32_t platTickCount() { return hl().now; }

// Returns at once; only the fake clock and the slept total move.
void platSleep(uint32_t ms) {
    hl().now += ms;
    hl().slept += ms;
}

uint32_t platRandom32() {
    HEADLESS& h = hl();
    h.randomCount++;
    // A queued value leaves the seeded generator where it was, so its sequence resumes unshifted
    // once the queue is empty.
    if (!h.randomQueue.empty()) {
        uint32_t v = h.randomQueue.front();
        h.randomQueue.pop_front();
        return v;
    }
    return h.random.next();
}

void platDebugOutput(const char* text) {
    HEADLESS& h = hl();
    if (h.echo) posixWriteStderr(text);
    // Text without a newline waits in debugPartial: "ab" followed by "\n" in a second call gives
    // the one line "ab".
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            h.debugLines.push_back(h.debugPartial);
            h.debugPartial.clear();
        } else {
            h.debugPartial += *p;
        }
    }
}

void platFatalMessage(const char* text) { posixWriteStderr(text); }

std::string platProgramPath() { return hl().programPath; }

PLATLOCK platSingleInstanceLock(const char*) {
    if (hl().lockResult == PLATLOCK_OK) hl().locked = true;
    return hl().lockResult;
}

void platSingleInstanceUnlock() { hl().locked = false; }
