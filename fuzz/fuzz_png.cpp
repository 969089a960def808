// PNG decoding of any bytes: an error or a whole picture, never a read
// outside the data.
#include "engine/png.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PNGSTATE st;
    st.pngConstruct();
    std::vector<u8> rgba;
    u32 w = 0, h = 0;
    bool trns = false;
    bool ok = st.pngDecode(&w, &h, &trns, data, size, &rgba);
    if (ok && rgba.size() != static_cast<size_t>(w) * h * 4) std::abort();
    if (!ok && !rgba.empty()) std::abort();
    st.pngDestroy();
    return 0;
}
