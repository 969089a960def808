// Inflate on any bytes: never a read outside the data, and whenever zlib
// also decodes the same Deflate data, the same output.
#include "engine/inflate.h"
#include "tools/writers/zlibstream.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    INFLATER inf;
    inf.infContextConstruct();
    inf.iOutLimit_ = size_t(8) << 20;
    i32 err = inf.infZlibDecompress(data, size);
    if (err == 0) {
        std::vector<u8> ref;
        if (zlibInflate(data, size, &ref, false) &&
            (ref.size() != inf.iOutLength_ || !std::equal(ref.begin(), ref.end(), inf.pOut_.begin())))
            std::abort();
    }
    inf.infContextDestroy();
    return 0;
}
