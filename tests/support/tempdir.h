// A fresh folder per test, removed afterwards, with helpers to fill it.
#pragma once

#include "engine/types.h"

#include <string>
#include <vector>

// Makes a new folder "glimbo-<tag>-XXXXXX" in base (the system's temporary
// folder when base is null or cannot hold it); "" when none can be made.
std::string makeTempDir(const char* tag, const char* base = nullptr);

class TEMPDIR {
public:
    explicit TEMPDIR(const char* tag = "files", const char* base = nullptr);
    ~TEMPDIR();
    TEMPDIR(const TEMPDIR&) = delete;
    TEMPDIR& operator=(const TEMPDIR&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Writes bytes (or text) to a file below the folder, making folders.
    void write(const std::string& name, const std::vector<u8>& bytes) const;
    void writeText(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

// Makes dir the install folder of the headless platform (a program in it).
void setInstallDir(const std::string& dir);
