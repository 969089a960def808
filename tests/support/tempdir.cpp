/*
 * Makes uniquely named folders for tests and deletes them again, contents included, when the
 * owning TEMPDIR goes. Its write methods put files below that folder, and setInstallDir points the
 * headless platform's program path into a given one.
 */
#include "tests/support/tempdir.h"

#include "platform/headless/headless.h"

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>

std::string makeTempDir(const char* tag, const char* base) {
    const std::string name = std::string("glimbo-") + tag + "-XXXXXX";
    // The first attempt uses base when given, the second the system's temporary folder. Without
    // base the first was already there, so there is no second.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::filesystem::path folder =
            attempt == 0 && base ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        std::string tmpl = (folder / name).string();
        // mkdtemp replaces the X's in place, so it needs a writable copy ending in a zero.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back(0);
        if (const char* made = mkdtemp(buf.data())) return made;
        if (!base) break;
    }
    return std::string();
}

TEMPDIR::TEMPDIR(const char* tag, const char* base) : path_(makeTempDir(tag, base)) {}

TEMPDIR::~TEMPDIR() {
    if (path_.empty()) return;
    std::error_code ec;
    // A folder without write permission could not be emptied, so the owner's rights are restored
    // first, on the top folder only.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

void TEMPDIR::write(const std::string& name, const std::vector<u8>& bytes) const {
    std::filesystem::path p = std::filesystem::path(path_) / name;
    // name may contain subfolders, which are created as needed.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TEMPDIR::writeText(const std::string& name, const std::string& text) const {
    write(name, std::vector<u8>(text.begin(), text.end()));
}

void setInstallDir(const std::string& dir) { hlSetProgramPath(dir + "/glimbo"); }
