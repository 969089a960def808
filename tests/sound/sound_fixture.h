// A scratch install folder whose RES holds the WAV files a test writes, made
// the install folder of the headless platform; and the fixture of the sound
// tests, which also puts a fake voice device in place.
#pragma once

#include "engine/sound.h"
#include "platform/headless/headless.h"
#include "tests/sound/fake_device.h"
#include "tools/writers/wav.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

struct SCRATCHINSTALL {
    std::string dir;

    SCRATCHINSTALL() {
        hlReset();
        dir = makeTempDir("sound");
        EXPECT_FALSE(dir.empty());
        std::filesystem::create_directories(dir + "/RES");
        hlSetProgramPath(dir + "/glimbo");
    }
    ~SCRATCHINSTALL() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
        hlReset();
    }
    SCRATCHINSTALL(const SCRATCHINSTALL&) = delete;
    SCRATCHINSTALL& operator=(const SCRATCHINSTALL&) = delete;

    void writeRes(const std::string& name, const std::vector<u8>& bytes) const {
        std::ofstream out(dir + "/RES/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { platAudioSetDevice(&device_); }
    void TearDown() override { platAudioSetDevice(nullptr); }

    void writeRes(const std::string& name, const std::vector<u8>& bytes) const { install_.writeRes(name, bytes); }
    // A 16-bit mono file of n samples counting up from 1.
    static std::vector<u8> ramp16(size_t n, u32 rate = 1000) {
        std::vector<s16> s(n);
        for (size_t i = 0; i < n; ++i) s[i] = s16(i + 1);
        return wavWrite16(rate, 1, s);
    }

    SCRATCHINSTALL install_;
    const std::string& dir_ = install_.dir;
    FAKEDEVICE device_;
};
