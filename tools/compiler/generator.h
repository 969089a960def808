// The data compiler: each generator writes one part of the install folder's
// RES from the sources in assets/. Generators register themselves with
// GLIMBO_GENERATOR and run in the order of their names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct GENCONTEXT {
    std::string assetsDir; // the assets/ folder of the source tree
    std::string outDir;    // the RES folder to fill
};

using GENFUNC = bool (*)(const GENCONTEXT& ctx);

int genRegister(const char* name, GENFUNC fn);

// Writes a file only when its bytes differ from what is there, so the build
// does not touch unchanged data. False when it cannot be written.
bool genWriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool genWriteText(const std::string& path, const std::string& text);
// Reads a whole file of the sources; false when it cannot be read.
bool genReadFile(const std::string& path, std::vector<uint8_t>* out);

#define GLIMBO_GEN_CAT2(a, b) a##b
#define GLIMBO_GEN_CAT(a, b) GLIMBO_GEN_CAT2(a, b)
#define GLIMBO_GENERATOR(name, fn) \
    static const int GLIMBO_GEN_CAT(s_genReg_, __LINE__) = genRegister(name, fn)
