// Option-file lookup: the first line of the input is the key, the rest the
// file's text. The value always fits the caller's 20-byte buffer.
#include "engine/cfg.h"

#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = data ? reinterpret_cast<const char*>(data) : "";
    if (!data) size = 0;
    const char* nl = size ? static_cast<const char*>(std::memchr(text, '\n', size)) : nullptr;
    size_t keyLen = nl ? static_cast<size_t>(nl - text) : size;
    std::string key(text, keyLen);
    const char* body = nl ? nl + 1 : text + size;
    size_t bodySize = nl ? size - keyLen - 1 : 0;
    char value[21];
    value[20] = 0x5A; // a guard past the 20 bytes handed over
    bool found = cfgLookupText(body, bodySize, key.c_str(), value, 20);
    if (value[20] != 0x5A) std::abort();
    if (found) {
        if (std::strlen(value) > 19) std::abort();
        cfgParseInt(value);
        cfgToUpper(value);
    }
    cfgFindNoCase(key.c_str(), value);
    return 0;
}
