// The decoders under an exhausted heap: a PNG or a zlib stream whose buffers
// cannot be had fails with its own error number, 45, not as damaged data.
#include "engine/decoderr.h"
#include "engine/inflate.h"
#include "engine/png.h"
#include "tests/memory/failing_new.h"
#include "tools/writers/pngfile.h"
#include "tools/writers/zlibstream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs call with every allocation refused.
template <class CALL>
void withoutHeap(CALL call) {
    failingNew() = FAILINGNEW();
    failingNew().failAt = 0;
    failingNew().onwards = true;
    failingNew().armed = true;
    call();
    failingNew() = FAILINGNEW();
}

TEST(OutOfMemoryDecoders, ADecodeWithoutMemoryFailsWithErrorFortyFive) {
    const std::vector<u8> rgba(16 * 16 * 4, 0x5A);
    const std::vector<u8> png = pngWriteRgba(16, 16, rgba);
    PNGSTATE state;
    state.pngConstruct();
    std::vector<u8> out;
    bool decoded = true;
    withoutHeap([&] { decoded = state.pngDecode(nullptr, nullptr, nullptr, png.data(), png.size(), &out); });
    EXPECT_FALSE(decoded);
    EXPECT_EQ(state.iError_, DEC_ERR_NO_MEMORY);
    // With the heap back the same file decodes.
    EXPECT_TRUE(state.pngDecode(nullptr, nullptr, nullptr, png.data(), png.size(), &out));
    EXPECT_EQ(out, rgba);
    state.pngDestroy();

    const std::vector<u8> stream = zlibCompress(std::vector<u8>(4096, 7));
    INFLATER inf;
    inf.infContextConstruct();
    i32 error = 0;
    withoutHeap([&] { error = inf.infZlibDecompress(stream.data(), stream.size()); });
    EXPECT_EQ(error, DEC_ERR_NO_MEMORY);
    inf.infContextDestroy();
}

} // namespace
