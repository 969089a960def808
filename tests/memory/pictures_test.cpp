// What an exhausted heap leaves of a picture: one that cannot be made is
// none, and one whose RGB565 copy cannot be made is drawn from its indexes
// and palette, pixel for pixel as with the copy.
#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/pack.h"
#include "tests/memory/failing_new.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every allocation refused while it lives.
struct NOHEAP {
    NOHEAP() {
        failingNew() = FAILINGNEW();
        failingNew().failAt = 0;
        failingNew().onwards = true;
        failingNew().armed = true;
    }
    ~NOHEAP() { failingNew() = FAILINGNEW(); }
};

TEST(OutOfMemoryPictures, APictureWithoutMemoryIsNone) {
    std::vector<u8> px = {0, 1};
    std::vector<u16> pal = {0x1234, 0x5678};
    NOHEAP none;
    EXPECT_EQ(imgCreate(4, 4), nullptr);
    EXPECT_EQ(imgCreateIndexed(2, 1, std::move(px), std::move(pal), 2, 1, false), nullptr);
}

TEST(OutOfMemoryPictures, AnIndexedPictureWithoutRoomForItsCopyDrawsTheSame) {
    const std::vector<u8> px = {0, 1, 2, 1, 2, 0};
    const std::vector<u16> pal = {0x1111, COLOR_KEY, 0x3333, 0x4444, 0x5555, 0x6666};
    for (bool key : {false, true}) {
        SCOPED_TRACE(key);
        auto image = imgCreateIndexed(3, 2, px, pal, 3, 2, key);
        ASSERT_TRUE(image);
        auto drawn = [&](bool heap) {
            CANVAS canvas;
            canvas.gfxAttachPixels(std::vector<u16>(5 * 4, 0x0F0F), 5, 4);
            canvas.gfxSetClip(0, 0, 5, 4);
            if (heap) {
                canvas.gfxDrawImage(image.get(), 1, 1, 0);
            } else {
                NOHEAP none;
                canvas.gfxDrawImage(image.get(), 1, 1, 0);
            }
            return std::vector<u16>(canvas.pPixels_, canvas.pPixels_ + 5 * 4);
        };
        const std::vector<u16> without = drawn(false);
        EXPECT_EQ(image->imgRgbCopyCount(), 0u);
        // The expected pixels from the indexes and bank 0 by hand.
        std::vector<u16> expected(5 * 4, 0x0F0F);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const u16 c = pal[px[size_t(y * 3 + x)]];
                if (!(key && c == COLOR_KEY)) expected[size_t((y + 1) * 5 + x + 1)] = c;
            }
        EXPECT_EQ(without, expected);
        EXPECT_EQ(drawn(true), expected);
        EXPECT_EQ(image->imgRgbCopyCount(), 1u);
    }
}

} // namespace

namespace {

// Every allocation of at least this size refused while it lives.
struct NOLARGE {
    explicit NOLARGE(size_t smallest) {
        failingNew() = FAILINGNEW();
        failingNew().failAt = 0;
        failingNew().onwards = true;
        failingNew().smallest = smallest;
        failingNew().armed = true;
    }
    ~NOLARGE() { failingNew() = FAILINGNEW(); }
};

// A picture whose entry the heap has no room for says so, not that the
// entry is missing; with the memory back the same entry loads.
TEST(OutOfMemoryPictures, ARefusalForLackOfMemoryIsLoggedAsSuch) {
    HARNESS h;
    auto logged = [](const char* text) {
        for (const std::string& line : hlDebugLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    };
    h->pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
    const i32 size = h->pPack_->pakGetSize(10);
    h->pPack_->pakClose();
    ASSERT_GT(size, 1024);
    hlClearDebugLines();
    bool read = true;
    {
        NOLARGE none(1024);
        h->pPack_->pakOpen("i", PICTURE_COUNT, PAK_LIST_I);
        std::vector<u8> entry;
        read = h->pPack_->pakRead(10, &entry);
        h->pPack_->pakClose();
        EXPECT_EQ(h->gameLoadPicture(10, true, true), nullptr);
    }
    EXPECT_FALSE(read);
    EXPECT_TRUE(logged("Picture 10: no memory for it"));
    EXPECT_FALSE(logged("no entry"));
    hlClearDebugLines();
    EXPECT_NE(h->gameLoadPicture(10, true, true), nullptr);
    EXPECT_TRUE(hlDebugLines().empty());
}

} // namespace
