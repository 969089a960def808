// The pack reader on any file: the input is written as the pack file of a
// set of a few entries (their count taken from the first byte), and every
// entry is read in an order taken from the next bytes. A read gives the
// entry's own bytes, or nothing.
#include "engine/pack.h"
#include "platform/headless/headless.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

static std::string s_dir;

static void removeFolder() {
    std::remove((s_dir + "/RES/z0.bar").c_str());
    rmdir((s_dir + "/RES").c_str());
    rmdir(s_dir.c_str());
}

// A folder of this process for the pack file, removed at exit.
static const std::string& folder() {
    if (s_dir.empty()) {
        char tmpl[] = "/tmp/glimbo-fuzz-pack-XXXXXX";
        if (!mkdtemp(tmpl)) std::abort();
        s_dir = tmpl;
        mkdir((s_dir + "/RES").c_str(), 0755);
        std::atexit(removeFolder);
    }
    return s_dir;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = folder();
    hlSetProgramPath(dir + "/glimbo");
    i32 entries = size ? 1 + data[0] % 48 : 3;
    std::string path = dir + "/RES/z0.bar";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);

    const i32 list[] = {0, entries, -1};
    PACK pack;
    pack.pakOpen("z", entries, list);
    std::vector<u8> out;
    for (size_t i = 0; i < static_cast<size_t>(entries) + 4; ++i) {
        i32 e = i < size ? static_cast<i32>(data[i] % (entries + 2)) - 1 : static_cast<i32>(i) - 2;
        i32 n = pack.pakGetSize(e);
        bool ok = pack.pakRead(e, &out);
        if (ok != (n > 0) || (ok && out.size() != static_cast<size_t>(n))) std::abort();
        if (n > static_cast<i64>(size)) std::abort();
    }
    pack.pakClose();
    hlClearDebugLines(); // the headless platform keeps every line otherwise
    return 0;
}
