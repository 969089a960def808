// RES/lang.bar: which languages the language menu offers (assets/texts/lang.txt).
#include "tools/compiler/generator.h"

static bool genLang(const GENCONTEXT& ctx) {
    std::vector<uint8_t> bytes;
    if (!genReadFile(ctx.assetsDir + "/texts/lang.txt", &bytes)) return false;
    return genWriteFile(ctx.outDir + "/lang.bar", bytes);
}
GLIMBO_GENERATOR("lang", genLang);
