// glimbo-data --assets DIR --out RESDIR: compiles the sample data.
#include "tools/compiler/generator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {
// Runs the registered generators over one assets folder and gives them their file helpers.
// Registration happens during static initialisation, before main reads the options and walks the
// map, whose key order is the running order. The map is a local static because generators in other
// source files may register before this file's own globals are built.
std::map<std::string, GENFUNC>& registry() {
    static std::map<std::string, GENFUNC> r;
    return r;
}
} // namespace

// The result only gives the macro's static variable something to be initialised with. A second
// generator of the same name replaces the first, so names must be unique.
int genRegister(const char* name, GENFUNC fn) {
    registry()[name] = fn;
    return 0;
}

bool genReadFile(const std::string& path, std::vector<uint8_t>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool genWriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::vector<uint8_t> old;
    // A missing or unreadable old file counts as different and is written.
    if (genReadFile(path, &old) && old == bytes) return true;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::string tmp = path + ".tmp";
    {
        // Writing beside the target and renaming afterwards keeps a half-written file from taking
        // its place. The inner scope closes the stream, and so flushes it, before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool genWriteText(const std::string& path, const std::string& text) {
    return genWriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

int main(int argc, char** argv) {
    GENCONTEXT ctx;
    std::string only;
    // Options come in pairs; the bound ensures that argv[i + 1] is a real argument.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--assets")) ctx.assetsDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out")) ctx.outDir = argv[i + 1];
        else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    }
    if (ctx.assetsDir.empty() || ctx.outDir.empty()) {
        std::fprintf(stderr, "usage: glimbo-data --assets DIR --out RESDIR [--only NAME]\n");
        return 2;
    }
    std::filesystem::create_directories(ctx.outDir);
    int failed = 0;
    // A failed generator does not stop the later ones; it only makes the exit status 1.
    for (const auto& [name, fn] : registry()) {
        if (!only.empty() && name != only) continue;
        if (!fn(ctx)) {
            std::fprintf(stderr, "glimbo-data: generator '%s' failed\n", name.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
