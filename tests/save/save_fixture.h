// A game object whose install folder is a fresh folder of its own, for the
// save file and achievement tests, with helpers to look at the file.
#pragma once

#include "engine/bytestream.h"
#include "game/game.h"
#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tools/writers/savefile.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

inline std::vector<u8> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::vector<u8>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The fields of a file that was never written.
inline SAVEFILEFIELDS unwrittenFile() {
    SAVEFILEFIELDS f;
    f.written = 0;
    return f;
}

// A slot's 500 bytes as the file holds them.
inline std::vector<u8> slotBytes(const std::vector<u8>& file, int slot) {
    const size_t at = 13 + 500 * static_cast<size_t>(slot);
    if (file.size() < at + 500) return {};
    return std::vector<u8>(file.begin() + static_cast<long>(at), file.begin() + static_cast<long>(at + 500));
}

// The record bytes padded to a whole slot.
inline std::vector<u8> asSlot(std::vector<u8> record) {
    record.resize(500, 0);
    return record;
}

class SaveTest : public ::testing::Test {
protected:
    std::filesystem::path dir_;
    std::unique_ptr<GAME> game_;

    void SetUp() override {
        hlReset();
        // Memory-backed when there is such a folder: saves then cost so little
        // that a kill often lands in the middle of one.
        const std::string made = makeTempDir("save", "/dev/shm");
        ASSERT_FALSE(made.empty());
        dir_ = made;
        hlSetProgramPath((dir_ / "glimbo").string());
    }

    void TearDown() override {
        if (game_) game_->achRelease();
        game_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        hlReset();
    }

    std::string savePath() const { return (dir_ / "save").string(); }
    std::vector<u8> fileBytes() const { return readBytes(savePath()); }
    void putFile(const std::vector<u8>& bytes) const { writeBytes(savePath(), bytes); }

    // A game on this folder, its save file made or checked.
    GAME& start() {
        game_ = sysNewGame(480, 800);
        sysRegisterSaveRecords(game_.get());
        game_->savInit();
        return *game_;
    }

    // A 500-byte stream holding these bytes first.
    static std::unique_ptr<BYTESTREAM> streamOf(const std::vector<u8>& bytes) {
        auto s = std::make_unique<BYTESTREAM>();
        s->bsConstructSized(500);
        for (u8 b : bytes) s->bsWriteU8(b);
        return s;
    }

    // The slot's bytes as savLoadSlot gives them; empty for null.
    std::vector<u8> loaded(int slot) {
        std::unique_ptr<BYTESTREAM> s = game_->savLoadSlot(slot);
        if (!s) return {};
        return std::vector<u8>(s->bsData(), s->bsData() + s->bsUsable());
    }
};
