// The folder of a fuzz target's own for the files it writes: made at the
// first call (memory-backed where /dev/shm exists, so writes cost little) and
// removed with all it holds when the program ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

inline const std::string& fuzzFolder(const char* name) {
    static const std::string dir = [name] {
        for (const char* base : {"/dev/shm", "/tmp"}) {
            const std::string pattern = std::string(base) + "/glimbo-fuzz-" + name + "-XXXXXX";
            std::vector<char> path(pattern.begin(), pattern.end());
            path.push_back(0);
            if (mkdtemp(path.data())) return std::string(path.data());
        }
        std::abort();
    }();
    static const bool removed = (std::atexit([] {
                                     std::error_code ec;
                                     std::filesystem::remove_all(dir, ec);
                                 }),
                                 true);
    (void)removed;
    return dir;
}
