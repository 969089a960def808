// The monkey's long mode as a command of its own:
//   glimbo_monkey [--frames N] [--seed S] [--frame-limit-ms MS]
// plays random input for N frames (default 100000) with the seed S (default
// 1) over every screen, board and minigame, and prints the frames, the time,
// the screens reached and the faults found. Exit status 0 when none were
// found; a crash, a sanitizer report or a frame slower than the limit
// (default 20000 ms) ends it with another.
#include "tests/support/monkey.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool number(const char* text, u64* out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    if (*end != '\0' || text[0] == '-') return false;
    *out = v;
    return true;
}

int usage() {
    std::fprintf(stderr, "usage: glimbo_monkey [--frames N] [--seed S] [--frame-limit-ms MS]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    MONKEYOPTIONS options;
    options.frames = 100000;
    options.progress = stderr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        u64 value = 0;
        if (i + 1 >= argc || !number(argv[i + 1], &value)) return usage();
        ++i;
        if (arg == "--frames") options.frames = value;
        else if (arg == "--seed") options.seed = value;
        else if (arg == "--frame-limit-ms" && value > 0 && value < 0xFFFFFFFFu) options.frameLimitMs = u32(value);
        else return usage();
    }
    const MONKEYREPORT report = monkeyRun(options);
    std::fputs(monkeySummary(options, report).c_str(), stdout);
    return report.faults.empty() ? 0 : 1;
}
