// Temporary folders for tests.
#include "tests/support/installdir.h"

#include "tests/support/harness.h"
#include "tests/support/tempdir.h"
#include "tools/writers/savefile.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

// RES is a real folder of links, one for each entry of the sample's RES, so no data is copied and
// a save written beside RES stays in the temporary folder.
INSTALLDIR::INSTALLDIR(const char* langBar) {
    sPath_ = makeTempDir("install");
    const fs::path res = fs::path(sPath_) / "RES";
    fs::create_directories(res);
    for (const auto& entry : fs::directory_iterator(fs::path(harnessGameDir()) / "RES")) {
        const std::string name = entry.path().filename().string();
        // Were this entry linked too, the write below would follow the link and overwrite the
        // sample's own file.
        if (langBar && name == "lang.bar") continue;
        fs::create_symlink(entry.path(), res / name);
    }
    if (langBar) std::ofstream(res / "lang.bar", std::ios::binary) << langBar;
}

INSTALLDIR::~INSTALLDIR() {
    // The error code keeps a failed removal from throwing out of the destructor; remove_all
    // deletes the links, not their targets.
    std::error_code ec;
    if (!sPath_.empty()) fs::remove_all(sPath_, ec);
}

WORKDIR::WORKDIR(const char* vqaset, const char* cheats) {
    sOld_ = fs::current_path().string();
    sPath_ = makeTempDir("work");
    fs::current_path(sPath_);
    if (vqaset) std::ofstream("vqaset.bar", std::ios::binary) << vqaset;
    if (cheats) std::ofstream("cheats.bar", std::ios::binary) << cheats;
}

WORKDIR::~WORKDIR() {
    std::error_code ec;
    // The old directory comes back first, so that the process does not stand in the folder being
    // removed.
    fs::current_path(sOld_, ec);
    if (!sPath_.empty()) fs::remove_all(sPath_, ec);
}

void writeInstallSave(const std::string& dir, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir + "/save", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> unlockedSaveInEnglish() {
    SAVEFILEFIELDS save;
    SAVESETTINGSFIELDS settings;
    settings.language = 0;
    save.slots[0] = writeSaveSettings(settings);
    SAVEPROGRESSFIELDS progress;
    // 0x1FFF sets bits 0 to 12.
    progress.unlockedMask = 0x1FFF;
    save.slots[1] = writeSaveProgress(progress);
    return writeSaveFile(save);
}
