/*
 * Splits the sample sprite and picture packs into entries and builds sprite banks from them. A
 * pack starts with one little-endian 32-bit size per entry, and the entries' bytes follow in the
 * same order. Both packs are read from disk again for each bank asked for.
 */
#include "sample_packs.h"

#include "engine/bytereader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::vector<std::vector<u8>> readPack(const std::string& path, size_t entries) {
    std::ifstream in(path, std::ios::binary);
    std::vector<u8> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    BYTEREADER r(bytes.data(), bytes.size());
    std::vector<u32> sizes;
    for (size_t i = 0; i < entries; ++i) sizes.push_back(r.u32le());
    std::vector<std::vector<u8>> out;
    for (u32 n : sizes) {
        const u8* p = r.take(n);
        // A null from take becomes an empty entry, so the entries after it keep their index.
        out.emplace_back(p, p ? p + n : p);
    }
    EXPECT_TRUE(r.ok()) << path;
    return out;
}

std::string res() { return std::string(GLIMBO_GAME_DIR) + "/RES/"; }

} // namespace

std::vector<std::vector<u8>> sampleBanks() { return readPack(res() + "s0.bar", 44); }
std::vector<std::vector<u8>> samplePictures() { return readPack(res() + "i0.bar", 43); }

std::unique_ptr<SPRITEBANK> sampleBank(int bank, int picture) {
    const auto banks = sampleBanks();
    const auto pictures = samplePictures();
    // The casts turn a negative number into a huge one, so this check refuses it too.
    if (size_t(bank) >= banks.size() || size_t(picture) >= pictures.size()) return nullptr;
    auto b = std::make_unique<SPRITEBANK>();
    const auto& entry = banks[size_t(bank)];
    const auto& sheet = pictures[size_t(picture)];
    if (!b->sprLoad(entry.data(), entry.size())) return nullptr;
    b->sprSetOwnsImage(true);
    if (!b->sprLoadImage(sheet.data(), sheet.size())) return nullptr;
    return b;
}

