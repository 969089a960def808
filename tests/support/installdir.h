// Temporary folders for tests: an install folder of its own (so every game
// has its own save file) and a working directory of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A temporary install folder whose RES holds the sample data; lang.bar is
// written with the text given (none: the sample's own). Removed with the
// object.
class INSTALLDIR {
public:
    explicit INSTALLDIR(const char* langBar = nullptr);
    ~INSTALLDIR();
    INSTALLDIR(const INSTALLDIR&) = delete;
    INSTALLDIR& operator=(const INSTALLDIR&) = delete;
    const std::string& path() const { return sPath_; }

private:
    std::string sPath_;
};

// Runs the test in its own working directory (for "vqaset.bar" and
// "cheats.bar"), optionally holding those files with the texts given.
class WORKDIR {
public:
    explicit WORKDIR(const char* vqaset = nullptr, const char* cheats = nullptr);
    ~WORKDIR();
    WORKDIR(const WORKDIR&) = delete;
    WORKDIR& operator=(const WORKDIR&) = delete;

private:
    std::string sPath_;
    std::string sOld_;
};

// Writes a save file into an install folder.
void writeInstallSave(const std::string& dir, const std::vector<uint8_t>& bytes);
// A save of a game that has been started before: English chosen, every
// minigame unlocked (their introductions unseen).
std::vector<uint8_t> unlockedSaveInEnglish();
