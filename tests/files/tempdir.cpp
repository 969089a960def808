/*
 * Gives a test its own scratch directory, fills it with files and removes it when the object goes.
 * setInstallDir makes such a directory the install folder by naming a program inside it.
 */
#include "tests/files/tempdir.h"

#include "platform/headless/headless.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

TEMPDIR::TEMPDIR() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "glimbo-files-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, zero-terminated copy.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back(0);
    const char* made = mkdtemp(buf.data());
    path_ = made ? made : tmpl;
}

TEMPDIR::~TEMPDIR() {
    std::error_code ec;
    // Restores access a test may have taken away, without which remove_all could fail.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

void TEMPDIR::write(const std::string& name, const std::vector<u8>& bytes) const {
    std::filesystem::path p = std::filesystem::path(path_) / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TEMPDIR::writeText(const std::string& name, const std::string& text) const {
    write(name, std::vector<u8>(text.begin(), text.end()));
}

void setInstallDir(const std::string& dir) { hlSetProgramPath(dir + "/glimbo"); }
