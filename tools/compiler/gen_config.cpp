// RES/config: the version lines, copied from assets/config/config.txt.
#include "tools/compiler/generator.h"

static bool genConfig(const GENCONTEXT& ctx) {
    std::vector<uint8_t> bytes;
    if (!genReadFile(ctx.assetsDir + "/config/config.txt", &bytes)) return false;
    return genWriteFile(ctx.outDir + "/config", bytes);
}
GLIMBO_GENERATOR("config", genConfig);
