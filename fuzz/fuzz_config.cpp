// The version lines of RES/config.
#include "shell/shell.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sysReadVersions(data, size);
    // Both values are terminated within their 16 characters.
    if (g_aVersion[15] != 0 || g_aInternalVersion[15] != 0) __builtin_trap();
    return 0;
}
