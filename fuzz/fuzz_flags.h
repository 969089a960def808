// A fuzz target's own defaults for libFuzzer's flags, set in its
// LLVMFuzzerInitialize: they go before the command line's flags, and a later
// flag wins, so the command line still rules.
#pragma once

#include "game/save/savefile.h"

#include <initializer_list>
#include <string>
#include <vector>

inline void fuzzDefaultFlags(int* argc, char*** argv, std::initializer_list<std::string> flags) {
    static std::vector<std::string> own;
    static std::vector<char*> args;
    own.assign(flags);
    args.assign(*argv, *argv + *argc);
    size_t at = args.empty() ? 0 : 1;
    for (std::string& flag : own) args.insert(args.begin() + std::ptrdiff_t(at++), flag.data());
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
}

// The save targets' longest input: past the most the game reads of a save
// file, so that the long files' paths are fuzzed too (libFuzzer's own
// default stops at 4,096 bytes).
inline std::string fuzzSaveMaxLen() { return "-max_len=" + std::to_string(SAVE_FILE_MAX_READ + 4096); }
